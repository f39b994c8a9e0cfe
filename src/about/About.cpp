#include "about/About.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include "Version.h"
#include "controls/UiFont.h"
#include "pictures/Pictures.h"
#include "widgets/TitleBar.h"

namespace huesnap {

namespace {

constexpr int kWidth = 393;
constexpr int kHeight = 230;
constexpr int kCaptionRight = 151;  // "Web Site:" and "Email:" end here ...
constexpr int kLinkLeft = 160;      // ... so both links start in one column
const QColor kBodyColor(240, 240, 240);
const QColor kLinkColor(0, 0, 255);

TLabel* bodyLabel(QWidget* parent, const QString& caption, const QPoint& at) {
    auto* label = new TLabel(caption, parent);
    label->setColor(kBodyColor);
    label->move(at);
    label->autoSize();
    return label;
}

TLabel* linkLabel(QWidget* parent, const QString& caption, int top) {
    TLabel* label = bodyLabel(parent, caption, {kLinkLeft, top});
    label->setAccessibleRole(QAccessible::Link);
    QFont f = uiFont();
    f.setUnderline(true);
    label->setFont(f);
    label->setTextColor(kLinkColor);
    label->setCursor(Qt::PointingHandCursor);
    label->autoSize();
    return label;
}

}  // namespace

TAboutForm::TAboutForm(platform::DesktopOpener& opener, QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), opener_(opener), owner_(owner) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));
    setFont(uiFont());
    setFixedSize(kWidth, kHeight);
    buildLayout();
    bindHandlers();
}

void TAboutForm::buildLayout() {
    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 0, kWidth, kHeight);
    Panel2->setColor(Qt::black);  // with its border width of 1: the box's black frame

    const TitleBar bar =
        buildTitleBar(Panel2, {"Panel1", "iTitleBar", "lbTitle"}, QStringLiteral("About"));
    Panel1 = bar.panel;
    iTitleBar = bar.gradient;
    lbTitle = bar.caption;
    lbTitle->move(174, 2);
    lbTitle->autoSize();
    iExit = addTitleButton(Panel1, pictures::TitleButton::Exit, 370, QStringLiteral("Close"),
                           QStringLiteral("Close"), "iExit");

    Panel3 = new TPanel(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(1, 21, kWidth - 2, kHeight - 22);
    Panel3->setColor(kBodyColor);

    bOK = createOkButton(Panel3);
    bOK->setObjectName(QStringLiteral("bOK"));

    Image1 = new TImage(Panel3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(40, 32, 32, 32);
    Image1->setPicture(pictures::appIcon(Image1->devicePixelRatioF()));

    Label2 = bodyLabel(Panel3, QString::fromLatin1(kTitle), {104, 38});
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(uiFont(true));
    Label2->autoSize();

    // Right-aligned on their common end, whatever face stands in for the classic one.
    Label4 = bodyLabel(Panel3, QStringLiteral("Web Site:"), {0, 80});
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->move(kCaptionRight - Label4->width(), 80);
    Label5 = bodyLabel(Panel3, QStringLiteral("Email:"), {0, 99});
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->move(kCaptionRight - Label5->width(), 99);

    lbWebSite = linkLabel(Panel3, QString::fromUtf8(kWebHost), 80);
    lbWebSite->setObjectName(QStringLiteral("lbWebSite"));
    lbEmail = linkLabel(Panel3, QString::fromUtf8(kSupportEmail), 99);
    lbEmail->setObjectName(QStringLiteral("lbEmail"));
}

void TAboutForm::bindHandlers() {
    bOK->OnClick = [this](QObject* s) { bOKClick(s); };
    iExit->OnClick = [this](QObject* s) { iExitClick(s); };
    lbWebSite->OnClick = [this](QObject* s) { lbWebSiteClick(s); };
    lbEmail->OnClick = [this](QObject* s) { lbEmailClick(s); };
}

QUrl TAboutForm::webSiteUrl() {
    return QUrl(QStringLiteral("http://") + QString::fromUtf8(kWebHost) +
                QStringLiteral("/product/hsn/index.htm"));
}

QUrl TAboutForm::emailUrl() {
    return QUrl(QStringLiteral("mailto:") + QString::fromUtf8(kSupportEmail));
}

void TAboutForm::FormKeyPress(QObject*, QChar& key) {
    if (key == QChar(13)) Close();
}

void TAboutForm::bOKClick(QObject*) { Close(); }

void TAboutForm::iExitClick(QObject*) { Close(); }

// The opener's result is of no interest: a failure shows nothing and the box stays open.
void TAboutForm::lbWebSiteClick(QObject*) { opener_.open(webSiteUrl()); }

void TAboutForm::lbEmailClick(QObject*) { opener_.open(emailUrl()); }

void TAboutForm::Close() { reject(); }

void TAboutForm::keyPressEvent(QKeyEvent* e) {
    // Every typed character goes to FormKeyPress and nowhere else: the dialog's own
    // handling would close the box on Escape and click a default button on Enter.
    QChar key;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // As typed characters go: Alt+Enter types none and Ctrl+Enter a line feed.
        if (e->modifiers() & Qt::AltModifier) return;
        key = QChar(e->modifiers() & Qt::ControlModifier ? 10 : 13);
    } else if (!e->text().isEmpty()) {
        key = e->text().front();
    } else {
        return;  // a key that types nothing, such as Shift or an arrow
    }
    FormKeyPress(this, key);
}

void TAboutForm::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        centreOnMonitor();
        stayAboveOwner();
    }
    QDialog::showEvent(e);
}

void TAboutForm::centreOnMonitor() {
    QScreen* screen = owner_ != nullptr ? owner_->screen() : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // The owner's monitor alone: the middle of the whole desktop may be a seam between two.
    const QRect monitor = screen->geometry();
    move(monitor.x() + (monitor.width() - width()) / 2,
         monitor.y() + (monitor.height() - height()) / 2);
}

// The owner stays on top of ordinary windows; a box transient for it is stacked above it
// by the window manager, though the box itself is an ordinary window.
void TAboutForm::stayAboveOwner() {
    if (owner_ == nullptr) return;
    QWindow* ownerWindow = owner_->window()->windowHandle();
    if (ownerWindow != nullptr && windowHandle() != nullptr) {
        windowHandle()->setTransientParent(ownerWindow);
    }
}

}  // namespace huesnap
