#include "platform/PlatformLoader.h"

#include <QGuiApplication>
#include <QStringList>

#include "platform/ClipboardKeeper.h"
#include "platform/Logging.h"
#include "platform/Platform.h"
#include "platform/QtServices.h"

#if HUESNAP_HAVE_NATIVE_X11
#include "platform/x11/ClipboardKeeperX11.h"
#include "platform/x11/X11PointerGrab.h"
#include "platform/x11/X11PointerLocator.h"
#include "platform/x11/X11ShmScreenGrabber.h"
#endif
#if HUESNAP_HAVE_PORTAL
#include "platform/kwin/KWinScreenGrabber.h"
#include "platform/portal/PortalScreenGrabber.h"
#endif
#if HUESNAP_HAVE_WINDOWS_CURSOR
#include "platform/windows/WindowsPointerLocator.h"
#endif

namespace huesnap::platform {

BuildFeatures builtWith() {
    BuildFeatures build;
#if HUESNAP_HAVE_NATIVE_X11
    build.nativeX11 = true;
#endif
#if HUESNAP_HAVE_PORTAL
    build.portal = true;
#endif
#if HUESNAP_HAVE_WINDOWS_CURSOR
    build.windowsCursor = true;
#endif
#if HUESNAP_HAVE_POSIX_SIGNALS
    build.posixSignals = true;
#endif
#if HUESNAP_SYSTEM_KEEPS_CLIPBOARD
    build.systemKeepsClipboard = true;
#endif
    return build;
}

PlatformFacts PlatformFacts::current() {
    return {builtWith(), SessionEnvironment::current(),
            qGuiApp != nullptr ? QGuiApplication::platformName() : QString(),
            qgetenv("HUESNAP_GRABBER")};
}

namespace {

const char* name(ScreenGrab grab) {
    return grab == ScreenGrab::X11Shm ? "the X server's shared-memory grab" : "Qt's screen grab";
}

void chooseScreen(const PlatformFacts& f, PlatformPlan& p) {
    const bool onX11 = f.qtPlatform == QLatin1String("xcb");
    if (f.build.nativeX11 && onX11) {
        p.screen = ScreenGrab::X11Shm;
        p.screenWhy = QStringLiteral("Qt runs on X11");
    } else {
        p.screen = ScreenGrab::Qt;
        p.screenWhy = f.build.nativeX11
                          ? QStringLiteral("Qt runs on '%1', not on X11").arg(f.qtPlatform)
                          : QStringLiteral("built without the native X11 services");
    }
    if (f.session.isWayland()) {
        p.portal = f.build.portal;
        p.screenWhy += f.build.portal ? QStringLiteral(
                                            "; a Wayland session, whose windows an X11 client "
                                            "cannot see: the desktop portal takes the picture")
                                      : QStringLiteral(
                                            "; a Wayland session, but built without D-Bus: no "
                                            "portal, and the X11 grab there comes back black");
        // Its portal draws the pointer into the picture; KWin's own interface leaves it out.
        if (f.build.portal && f.session.isKde()) {
            p.kwin = true;
            p.screenWhy += QStringLiteral(
                "; KDE Plasma: KWin's own screenshots first, which hold no pointer, where KWin "
                "offers them to this program (its installed desktop entry names them)");
        }
    }
    if (f.grabberAsked.isEmpty()) return;
    const QString asked =
        QStringLiteral("; HUESNAP_GRABBER=%1").arg(QString::fromUtf8(f.grabberAsked));
    if (f.grabberAsked == "x11" && f.build.nativeX11) {
        p.screen = ScreenGrab::X11Shm;
        p.portal = false;
        p.kwin = false;
        p.screenWhy = asked.mid(2);
    } else if (f.grabberAsked == "qt") {
        p.screen = ScreenGrab::Qt;
        p.portal = false;
        p.kwin = false;
        p.screenWhy = asked.mid(2);
    } else if (f.grabberAsked == "portal" && f.build.portal) {
        p.portal = true;
        p.kwin = false;
        p.screenWhy = asked.mid(2);
    } else if (f.grabberAsked == "kwin" && f.build.portal) {
        p.portal = true;
        p.kwin = true;
        p.screenWhy = asked.mid(2);
    } else if (f.grabberAsked == "x11" || f.grabberAsked == "portal" || f.grabberAsked == "kwin") {
        p.screenWhy += asked + QStringLiteral(" ignored: this build has no such grab");
    } else {
        p.screenWhy += asked + QStringLiteral(" ignored: known are x11, qt, portal and kwin");
    }
}

}  // namespace

PlatformPlan choosePlatform(const PlatformFacts& f) {
    PlatformPlan p;
    chooseScreen(f, p);
    const bool onX11 = f.qtPlatform == QLatin1String("xcb");

    if (f.build.nativeX11 && onX11) {
        p.pointer = PointerAccess::X11;
        p.pointerWhy = QStringLiteral("Qt runs on X11");
    } else if (f.build.windowsCursor) {
        p.pointer = PointerAccess::Windows;
        p.pointerWhy = QStringLiteral(
            "exact under the per-monitor DPI awareness Qt gives the process; other programs' "
            "popups get clicks while picking");
    } else {
        p.pointer = PointerAccess::QtOnly;
        p.pointerWhy = f.build.nativeX11
                           ? QStringLiteral("Qt runs on '%1', not on X11").arg(f.qtPlatform)
                           : QStringLiteral("built without the native X11 services");
        p.pointerWhy += QStringLiteral(
            ": positions rounded to logical pixels, and other "
            "programs' popups get clicks while picking");
    }

    if (f.build.systemKeepsClipboard) {
        p.keeper = ClipboardKeeping::BySystem;
        p.keeperWhy = QStringLiteral("the system keeps copied text once the program ends");
    } else if (f.build.nativeX11 && onX11) {
        p.keeper = ClipboardKeeping::X11Holder;
        p.keeperWhy = QStringLiteral(
            "on X11 copied text goes with its owner unless a clipboard "
            "manager takes it: a holder serves it after the program");
    } else {
        p.keeper = ClipboardKeeping::Nothing;
        p.keeperWhy = f.build.nativeX11
                          ? QStringLiteral("no holder for Qt on '%1'").arg(f.qtPlatform)
                          : QStringLiteral("built without the native X11 services");
        p.keeperWhy += QStringLiteral(": copied text stays only where a clipboard manager runs");
    }

    if (f.build.posixSignals) {
        p.close = CloseHandling::Signals;
        p.closeWhy = QStringLiteral(
            "SIGTERM, SIGINT and SIGHUP close the program as its close "
            "command does");
    } else {
        p.close = CloseHandling::BySystem;
        p.closeWhy = QStringLiteral("the system closes the windows itself");
    }
    return p;
}

QStringList describe(const PlatformPlan& p) {
    QString screen = p.portal ? QStringLiteral("the desktop portal, else %1").arg(name(p.screen))
                              : QString::fromLatin1(name(p.screen));
    if (p.kwin) screen.prepend(QStringLiteral("KWin's screenshot interface, else "));
    const char* pointer = p.pointer == PointerAccess::X11       ? "the X server's"
                          : p.pointer == PointerAccess::Windows ? "the system's cursor position"
                                                                : "Qt's alone";
    const char* keeper = p.keeper == ClipboardKeeping::X11Holder  ? "a holder"
                         : p.keeper == ClipboardKeeping::BySystem ? "the system"
                                                                  : "nothing";
    const char* close = p.close == CloseHandling::Signals ? "signals" : "the system";
    return {
        QStringLiteral("screen grab: %1 (%2)").arg(screen, p.screenWhy),
        QStringLiteral("pointer position and grab: %1 (%2)")
            .arg(QLatin1String(pointer), p.pointerWhy),
        QStringLiteral("copied text after exit: kept by %1 (%2)")
            .arg(QLatin1String(keeper), p.keeperWhy),
        QStringLiteral("close requests: %1 (%2)").arg(QLatin1String(close), p.closeWhy),
    };
}

namespace {

// Without the native services or a portal the plan has nothing to choose here.
std::unique_ptr<ScreenGrabber> screenGrabber([[maybe_unused]] const PlatformPlan& plan) {
    std::unique_ptr<ScreenGrabber> native;
#if HUESNAP_HAVE_NATIVE_X11
    if (plan.screen == ScreenGrab::X11Shm) native = std::make_unique<X11ShmScreenGrabber>();
#endif
    if (!native) native = std::make_unique<QtScreenGrabber>();
#if HUESNAP_HAVE_PORTAL
    if (plan.portal) {
        auto portal = std::make_unique<PortalScreenGrabber>(
            std::make_unique<PortalScreenshot>(QDBusConnection::sessionBus()), std::move(native));
        if (!plan.kwin) return portal;
        return std::make_unique<KWinScreenGrabber>(
            std::make_unique<KWinScreenshot>(QDBusConnection::sessionBus()), std::move(portal));
    }
#endif
    return native;
}

}  // namespace

Services createNativeServices() {
    const PlatformPlan plan = choosePlatform(PlatformFacts::current());
    for (const QString& line : describe(plan)) qCInfo(lcPlatform).noquote() << line;
    Services s;
    s.screen = screenGrabber(plan);
#if HUESNAP_HAVE_NATIVE_X11
    if (plan.pointer == PointerAccess::X11) {
        s.pointer = std::make_unique<X11PointerLocator>();
        s.pointerGrab = std::make_unique<X11PointerGrab>();
    }
#endif
#if HUESNAP_HAVE_WINDOWS_CURSOR
    if (plan.pointer == PointerAccess::Windows)
        s.pointer = std::make_unique<WindowsPointerLocator>();
#endif
    if (!s.pointer) s.pointer = std::make_unique<NoPointerLocator>();
    if (!s.pointerGrab) s.pointerGrab = std::make_unique<NoPointerGrab>();
    s.clipboard = std::make_unique<QtClipboard>();
    s.opener = std::make_unique<QtDesktopOpener>();
    s.errorBox = std::make_unique<QtErrorBox>();
    return s;
}

void keepCopiedTextAfterExit([[maybe_unused]] const LocalPath& programFolder) {
    [[maybe_unused]] const PlatformPlan plan = choosePlatform(PlatformFacts::current());
#if HUESNAP_HAVE_NATIVE_X11
    if (plan.keeper == ClipboardKeeping::X11Holder) {
        keepCopiedTextWithHolder(programFolder);
        return;
    }
#endif
}

}  // namespace huesnap::platform
