#include "platform/windows/WindowsDialogFont.h"

#include <shlobj.h>
#include <shlwapi.h>
#include <windows.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QSaveFile>
#include <QStringList>

#include "platform/BitmapFontFile.h"
#include "platform/Logging.h"

namespace huesnap::platform {

namespace {

const QString kFace = QStringLiteral("MS Sans Serif");
// The private copy's name: the system's face keeps all its sizes under its own.
const QString kPrivateFace = QStringLiteral("Huesnap Dialog");
constexpr double kCharacterPixels = 11;  // 8 points at 96 DPI
const QStringList kSansSerifs{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                              QStringLiteral("DejaVu Sans")};
constexpr qint64 kLargestFontFile = 4 << 20;
const wchar_t* const kFontsKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
const wchar_t* const kSubstitutesKey =
    L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes";

QString fontsFolder() {
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &path))) {
        folder = QString::fromWCharArray(path);
    }
    CoTaskMemFree(path);
    return folder;
}

// The files the system lists for the face: a value named "MS Sans Serif" or
// "MS Sans Serif 8,10,12,14,18,24", with a path that is absolute or in the Fonts folder.
QStringList registeredFiles() {
    QStringList files;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kFontsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        qCWarning(lcPlatform, "dialog font: the system's font list cannot be read");
        return files;
    }
    const QString folder = fontsFolder();
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD nameLength = 256;
        wchar_t data[MAX_PATH];
        DWORD dataBytes = sizeof(data) - sizeof(wchar_t);
        DWORD type = 0;
        const LONG result = RegEnumValueW(key, i, name, &nameLength, nullptr, &type,
                                          reinterpret_cast<BYTE*>(data), &dataBytes);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) continue;
        const QString entry = QString::fromWCharArray(name, int(nameLength));
        if (entry != kFace && !entry.startsWith(kFace + u' ')) continue;
        data[dataBytes / sizeof(wchar_t)] = L'\0';
        const QString file = QString::fromWCharArray(data);
        files << (PathIsRelativeW(data) && !folder.isEmpty() ? folder + u'\\' + file : file);
    }
    RegCloseKey(key);
    return files;
}

// The scalable face the system puts in the classic dialog face's place.
QStringList substitutes() {
    QStringList names;
    wchar_t data[256];
    DWORD bytes = sizeof(data);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, kSubstitutesKey, L"MS Shell Dlg", RRF_RT_REG_SZ, nullptr,
                     data, &bytes) == ERROR_SUCCESS) {
        // A substitute may name a character set after a comma.
        names << QString::fromWCharArray(data).section(u',', 0, 0).trimmed();
    }
    names << QStringLiteral("Microsoft Sans Serif") << QStringLiteral("Tahoma");
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

// Writes the renamed size where only this user writes, named by its content so that every
// run of the program shares one copy and none is left behind per run.
QString writePrivateCopy(const QByteArray& fnt) {
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(fnt, QCryptographicHash::Sha256).toHex());
    const QString folder = QDir::tempPath() + QStringLiteral("/huesnap-fonts");
    const QString path = folder + QStringLiteral("/dialog-") + hash.left(16) + ".fnt";
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.read(fnt.size() + 1) == fnt) return path;
    existing.close();
    if (!QDir().mkpath(folder)) return {};
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(fnt) != fnt.size() || !out.commit()) {
        return {};
    }
    return path;
}

enum class PrivateSize { Loaded, NoneFits, Failed };

// Loads the system's size of the face for characters of that height as a face of its own.
PrivateSize loadPrivateSize(double characterPixels) {
    const QStringList files = registeredFiles();
    if (files.isEmpty()) {
        qCWarning(lcPlatform, "dialog font: the system lists no %s", qPrintable(kFace));
    }
    PrivateSize outcome = PrivateSize::Failed;
    for (const QString& name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcPlatform, "dialog font: %s: %s", qPrintable(name),
                      qPrintable(file.errorString()));
            continue;
        }
        const BitmapFontFile font = BitmapFontFile::parse(file.read(kLargestFontFile));
        if (!font.ok()) {
            qCWarning(lcPlatform, "dialog font: %s: %s", qPrintable(name),
                      qPrintable(font.error()));
            continue;
        }
        const BitmapFontStrike* strike = font.strikeForCharacterHeight(characterPixels);
        if (strike == nullptr) {
            qCInfo(lcPlatform, "dialog font: %s has no size for %g-pixel characters",
                   qPrintable(name), characterPixels);
            outcome = PrivateSize::NoneFits;
            continue;
        }
        const QString copy = writePrivateCopy(strike->renamed(kPrivateFace.toLatin1()));
        if (copy.isEmpty()) {
            qCWarning(lcPlatform, "dialog font: no private copy could be written");
            return PrivateSize::Failed;
        }
        const std::wstring wide = QDir::toNativeSeparators(copy).toStdWString();
        if (AddFontResourceExW(wide.c_str(), FR_PRIVATE, nullptr) == 0) {
            qCWarning(lcPlatform, "dialog font: the system does not load %s", qPrintable(copy));
            return PrivateSize::Failed;
        }
        // Qt reads the system's faces once; loaded after that, the face stays out of its reach.
        if (!QFontDatabase::hasFamily(kPrivateFace)) {
            qCWarning(lcPlatform, "dialog font: Qt does not list %s once loaded",
                      qPrintable(kPrivateFace));
            RemoveFontResourceExW(wide.c_str(), FR_PRIVATE, nullptr);
            return PrivateSize::Failed;
        }
        qCInfo(lcPlatform, "dialog font: the %d-point size of %s (cell height %d) from %s",
               strike->points, qPrintable(name), strike->cellHeight, qPrintable(copy));
        return PrivateSize::Loaded;
    }
    return outcome;
}

// The face by name, as the windows asked for it before: where the system lacks it, a sans
// serif rather than whatever face Qt would take.
QString classicFace(const QStringList& scalable) {
    QFont::insertSubstitutions(kFace, scalable + kSansSerifs);
    qCInfo(lcPlatform, "dialog font: %s by name", qPrintable(kFace));
    return kFace;
}

}  // namespace

QString WindowsDialogFont::load(double devicePixelRatio) {
    const QStringList scalable = substitutes();
    // Qt draws a bitmap face scaled as a cut-off picture of its unscaled glyphs, so on a
    // scaled screen no size of it serves.
    if (devicePixelRatio == 1.0) {
        const PrivateSize size = loadPrivateSize(kCharacterPixels);
        if (size == PrivateSize::Loaded) return kPrivateFace;
        if (size == PrivateSize::Failed) return classicFace(scalable);
    }
    // The scalable face the system uses in the bitmap face's place, or a common sans serif.
    for (const QString& name : scalable + kSansSerifs) {
        if (QFontDatabase::hasFamily(name)) {
            qCInfo(lcPlatform, "dialog font: %s at %g times the size", qPrintable(name),
                   devicePixelRatio);
            return name;
        }
    }
    return classicFace(scalable);
}

}  // namespace huesnap::platform
