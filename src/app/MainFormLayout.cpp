// The main window's controls, at the positions and with the settings they are designed with.
#include <QFont>
#include <QGuiApplication>

#include "app/MainForm.h"
#include "controls/UiFont.h"
#include "pictures/Pictures.h"
#include "widgets/ButtonSkin.h"
#include "widgets/DialogChars.h"
#include "widgets/TitleBar.h"

namespace huesnap {

namespace {

const QColor kPanelColor(240, 240, 240);
const QStringList kColorNames = {"aqua",   "black",  "blue",  "fuchsia", "gray",   "green",
                                 "lime",   "maroon", "navy",  "olive",   "purple", "red",
                                 "silver", "teal",   "white", "yellow"};

// Every control answers to its name, as the tests and tools look them up.
template <class Control>
Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

TTransparentButton* programButton(QWidget* parent, const char* name, const QString& caption,
                                  int top) {
    auto* b = named(new TTransparentButton(parent), name);
    applyProgramButtonLook(*b);
    b->setFont(unshapedUiFont(true));
    b->move(15, top);
    b->setCaption(caption);
    return b;
}

// A line edit lays out its empty text in the application's font before it takes the font it
// inherits, which made the application's font, that nothing in the window shows, a font to
// load at start. While the window's controls are made, the application's font is the
// window's; what was the application's font is so again afterwards (as one the program set:
// a desktop font changed while it runs no longer reaches its message boxes and menus).
class ApplicationFontWhile {
public:
    explicit ApplicationFontWhile(const QFont& font) : previous_(QGuiApplication::font()) {
        QGuiApplication::setFont(font);
    }
    ~ApplicationFontWhile() { QGuiApplication::setFont(previous_); }
    ApplicationFontWhile(const ApplicationFontWhile&) = delete;
    ApplicationFontWhile& operator=(const ApplicationFontWhile&) = delete;

private:
    QFont previous_;
};

// The face as shaped text; said outright, as the window's own font is not.
QFont shapedUiFont() {
    QFont f = uiFont();
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

}  // namespace

void TMainForm::buildLayout() {
    // The window's texts are fixed, or digits drawn as the readout draws them; only names
    // typed in the colour-name box are shaped.
    setFont(unshapedUiFont());
    {
        const ApplicationFontWhile sameFont(font());
        buildControls();
    }

    ActionList1 = named(new QActionGroup(this), "ActionList1");
    ActionList1->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    Action1 = named(new QAction(ActionList1), "Action1");
    Action1->setShortcut(QKeySequence(Qt::Key_F5));
    // The main window's keys, also while the named colour list is dropped down (a pop-up of its
    // own); a modal box in front of the window still keeps them from it.
    Action1->setShortcutContext(Qt::ApplicationShortcut);
    addAction(Action1);
    Action2 = named(new QAction(ActionList1), "Action2");
    Action2->setShortcut(QKeySequence(Qt::Key_F6));
    Action2->setShortcutContext(Qt::ApplicationShortcut);
    addAction(Action2);
    // Only the window's own: with the colour-name list dropped down, Escape closes the list.
    cancelPicking_ = new QAction(this);
    cancelPicking_->setShortcut(QKeySequence(Qt::Key_Escape));
    cancelPicking_->setShortcutContext(Qt::WindowShortcut);
    cancelPicking_->setEnabled(false);
    addAction(cancelPicking_);
}

void TMainForm::buildControls() {
    OwnForm = named(new TPanel(this), "OwnForm");
    OwnForm->setGeometry(0, 0, mainwindow::kWidth, mainwindow::kFullHeight);
    OwnForm->setColor(Qt::black);  // with its border width of 1: a black frame round everything
    buildTitleBar();
    buildBody();
    buildValueFields();
}

void TMainForm::buildTitleBar() {
    const TitleBar bar = huesnap::buildTitleBar(OwnForm, {"Panel2", "Image2", "Label1"}, "HSN");
    Panel2 = bar.panel;
    Panel2->setColor(kPanelColor);
    Image2 = bar.gradient;
    using pictures::TitleButton;
    bDown =
        addTitleButton(Panel2, TitleButton::Down, 63, "Roll down", "Continue to work.", "bDown");
    bDown->hide();
    bHelp = addTitleButton(Panel2, TitleButton::Help, 42, "Help", "Need Help? Please Click here!",
                           "bHelp");
    bUp = addTitleButton(Panel2, TitleButton::Up, 63, "Roll up", "Stay here.", "bUp");
    bMin = addTitleButton(Panel2, TitleButton::Min, 84, "Minimise", "Have a rest.", "bMin");
    bExit = addTitleButton(Panel2, TitleButton::Exit, 105, "Close", "Say GoodBye to me.", "bExit");
    Label1 = bar.caption;
    Label1->setFont(unshapedUiFont(true));
    Label1->setGeometry(6, 3, 25, 13);
    Label1->fitCaption();
}

TLabel* TMainForm::addLabel(const char* name, const QString& caption, const QRect& geometry) {
    auto* label = named(new TLabel(caption, Panel3), name);
    label->setColor(kPanelColor);
    label->setGeometry(geometry);
    label->fitCaption();
    return label;
}

void TMainForm::buildBody() {
    Panel3 = named(new TPanel(OwnForm), "Panel3");
    Panel3->setGeometry(1, mainwindow::kRolledUpHeight, mainwindow::kWidth - 2,
                        mainwindow::kFullHeight - mainwindow::kRolledUpHeight - 1);
    Panel3->setColor(kPanelColor);

    Shape3 = named(new TShape(Panel3), "Shape3");
    Shape3->setGeometry(11, 5, 103, 103);
    cBox = named(new TSwatch(Panel3), "cBox");
    cBox->setGeometry(12, 130, 101, 21);
    cBox->setColor(QColor(16, 116, 192));
    Label2 = addLabel("Label2", "R:", {13, 155, 11, 13});
    Label3 = addLabel("Label3", "G:", {13, 171, 11, 13});
    Label4 = addLabel("Label4", "B:", {13, 187, 10, 13});
    Label5 = addLabel("Label5", "Zoom:", {40, 113, 30, 13});
    imgZoom = named(new TImage(Panel3), "imgZoom");
    imgZoom->setGeometry(12, 6, 101, 101);
    imgZoom->setAccessibleName("Magnifier");
    Shape1 = named(new TShape(Panel3), "Shape1");
    Shape1->setGeometry(43, 57, 41, 1);
    Shape2 = named(new TShape(Panel3), "Shape2");
    Shape2->setGeometry(63, 37, 1, 41);
    Label6 = addLabel("Label6", "HTML:", {13, 246, 33, 13});
    Label7 = addLabel("Label7", "Delphi:", {13, 265, 33, 13});
    Label8 = addLabel("Label8", "VB:", {13, 303, 17, 13});
    bCopy = programButton(Panel3, "bCopy", "Copy - F6", 351);
    bAbout = programButton(Panel3, "bAbout", "About", 378);
    bAbout->setAutoGray(false);
    bStart = programButton(Panel3, "bStart", "Start - F5", 324);
    Label9 = addLabel("Label9", "Color Name:", {13, 205, 58, 13});
    Label10 = addLabel("Label10", "C++:", {13, 284, 22, 13});
    Label11 = addLabel("Label11", "H:", {62, 155, 11, 13});
    Label12 = addLabel("Label12", "S:", {62, 171, 10, 13});
    Label13 = addLabel("Label13", "L:", {62, 187, 9, 13});
    Label14 = addLabel("Label14", "%", {104, 156, 8, 13});
    Label15 = addLabel("Label15", "%", {104, 172, 8, 13});
    Label16 = addLabel("Label16", "%", {104, 188, 8, 13});

    Panel4 = named(new TPanel(Panel3), "Panel4");
    Panel4->setGeometry(80, 112, 33, 16);
    Panel4->setLoweredBevel(true);
    numZoom = named(new TEdit("2", Panel4), "numZoom");
    numZoom->setGeometry(1, 1, 18, 13);
    numZoom->setMaxLength(2);
    numZoom->setAccessibleName("Zoom factor");
    UpDown1 = named(new TUpDown(Panel4), "UpDown1");
    UpDown1->setAccessibleName("Change zoom factor");
    UpDown1->setGeometry(19, 1, 13, 13);
    UpDown1->setRange(1, 20);
    UpDown1->setPosition(2);
    UpDown1->setAssociate(numZoom);
}

void TMainForm::buildValueFields() {
    cList = named(new TComboBox(Panel3), "cList");
    // What the user types is shaped; the names in the list are fixed texts.
    cList->setTypedFont(shapedUiFont());
    cList->setGeometry(13, 221, 101, 21);
    cList->setAccessibleName("Colour name");
    cList->addItems(kColorNames);  // already in sorted order
    cList->setCurrentIndex(-1);
    cList->setEditText(QString());

    fields_ = std::make_unique<fields::ValueFields>(Panel3);
    using fields::Field;
    cR = fields_->field(Field::R);
    cG = fields_->field(Field::G);
    cB = fields_->field(Field::B);
    cH = fields_->field(Field::H);
    cS = fields_->field(Field::S);
    cL = fields_->field(Field::L);
    cHTML = fields_->field(Field::Html);
    cDelphi = fields_->field(Field::Delphi);
    cVC = fields_->field(Field::Cpp);
    cVB = fields_->field(Field::VB);
    Panel5 = fields_->frame(Field::R);
    Panel6 = fields_->frame(Field::G);
    Panel7 = fields_->frame(Field::B);
    Panel8 = fields_->frame(Field::Html);
    Panel9 = fields_->frame(Field::Delphi);
    Panel10 = fields_->frame(Field::VB);
    Panel1 = fields_->frame(Field::Cpp);
    Panel11 = fields_->frame(Field::H);
    Panel12 = fields_->frame(Field::S);
    Panel13 = fields_->frame(Field::L);

    // Tab order of the body: zoom box, then the frames in their designed order.
    QWidget* order[] = {numZoom, cR, cG, cB, cHTML, cDelphi, cVB, cList, cVC, cH, cS, cL};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace huesnap
