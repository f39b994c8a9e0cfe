// The main window's controls, at the positions and with the settings they are designed with.
#include <QFont>

#include "ButtonSkin.h"
#include "DialogChars.h"
#include "Main.h"
#include "Pictures.h"
#include "SystemColors.h"
#include "UiFont.h"

namespace huesnap {

namespace {

const QColor kPanelColor(240, 240, 240);
const QStringList kColorNames = {"aqua",   "black",  "blue",  "fuchsia", "gray",   "green",
                                 "lime",   "maroon", "navy",  "olive",   "purple", "red",
                                 "silver", "teal",   "white", "yellow"};

TImage* titleButton(QWidget* parent, pictures::TitleButton which, int left, const QString& hint) {
    auto* img = new TImage(parent);
    const QImage picture = pictures::titleButton(which);
    img->setGeometry(left, 0, picture.width(), picture.height());  // size follows the picture
    img->setPicture(picture);
    img->setToolTip(hint);
    return img;
}

TTransparentButton* programButton(QWidget* parent, const QString& caption, int top) {
    auto* b = new TTransparentButton(parent);
    applyProgramButtonLook(*b);
    b->move(15, top);
    b->setCaption(caption);
    return b;
}

}  // namespace

void TMainForm::buildLayout() {
    setFont(uiFont());
    OwnForm = new TPanel(this);
    OwnForm->setGeometry(0, 0, 128, 462);
    OwnForm->setColor(Qt::black);  // with its border width of 1: a black frame round everything
    buildTitleBar();
    buildBody();
    buildValueFields();

    ActionList1 = new QActionGroup(this);
    ActionList1->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    Action1 = new QAction(ActionList1);
    Action1->setShortcut(QKeySequence(Qt::Key_F5));
    // The main window's keys, also while the named colour list is dropped down (a pop-up of its
    // own); a modal box in front of the window still keeps them from it.
    Action1->setShortcutContext(Qt::ApplicationShortcut);
    addAction(Action1);
    Action2 = new QAction(ActionList1);
    Action2->setShortcut(QKeySequence(Qt::Key_F6));
    Action2->setShortcutContext(Qt::ApplicationShortcut);
    addAction(Action2);
    nameControls();
}

// Every control answers to its name, as the tests and tools look them up.
void TMainForm::nameControls() {
    OwnForm->setObjectName(QStringLiteral("OwnForm"));
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Image2->setObjectName(QStringLiteral("Image2"));
    bDown->setObjectName(QStringLiteral("bDown"));
    bHelp->setObjectName(QStringLiteral("bHelp"));
    bUp->setObjectName(QStringLiteral("bUp"));
    bMin->setObjectName(QStringLiteral("bMin"));
    bExit->setObjectName(QStringLiteral("bExit"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Shape3->setObjectName(QStringLiteral("Shape3"));
    cBox->setObjectName(QStringLiteral("cBox"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5->setObjectName(QStringLiteral("Label5"));
    imgZoom->setObjectName(QStringLiteral("imgZoom"));
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Label6->setObjectName(QStringLiteral("Label6"));
    Label7->setObjectName(QStringLiteral("Label7"));
    Label8->setObjectName(QStringLiteral("Label8"));
    bCopy->setObjectName(QStringLiteral("bCopy"));
    bAbout->setObjectName(QStringLiteral("bAbout"));
    bStart->setObjectName(QStringLiteral("bStart"));
    Label9->setObjectName(QStringLiteral("Label9"));
    Label10->setObjectName(QStringLiteral("Label10"));
    Label11->setObjectName(QStringLiteral("Label11"));
    Label12->setObjectName(QStringLiteral("Label12"));
    Label13->setObjectName(QStringLiteral("Label13"));
    Label14->setObjectName(QStringLiteral("Label14"));
    Label15->setObjectName(QStringLiteral("Label15"));
    Label16->setObjectName(QStringLiteral("Label16"));
    Panel4->setObjectName(QStringLiteral("Panel4"));
    numZoom->setObjectName(QStringLiteral("numZoom"));
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    cList->setObjectName(QStringLiteral("cList"));
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    Action1->setObjectName(QStringLiteral("Action1"));
    Action2->setObjectName(QStringLiteral("Action2"));
}

void TMainForm::buildTitleBar() {
    Panel2 = new TPanel(OwnForm);
    Panel2->setGeometry(1, 1, 126, 20);
    Panel2->setColor(kPanelColor);

    Image2 = new TImage(Panel2);
    Image2->setGeometry(0, 0, 126, 20);
    Image2->setPicture(pictures::titleBarGradient(), true);

    bDown = titleButton(Panel2, pictures::TitleButton::Down, 63, "Continue to work.");
    bDown->hide();
    bHelp = titleButton(Panel2, pictures::TitleButton::Help, 42, "Need Help? Please Click here!");
    bUp = titleButton(Panel2, pictures::TitleButton::Up, 63, "Stay here.");
    bMin = titleButton(Panel2, pictures::TitleButton::Min, 84, "Have a rest.");
    bExit = titleButton(Panel2, pictures::TitleButton::Exit, 105, "Say GoodBye to me.");

    Label1 = new TLabel("HSN", Panel2);
    Label1->setFont(uiFont(true));
    Label1->setTextColor(Qt::white);
    Label1->setTransparent(true);
    Label1->setGeometry(6, 3, 25, 13);
    Label1->fitCaption();
}

TLabel* TMainForm::addLabel(const QString& caption, const QRect& geometry) {
    auto* label = new TLabel(caption, Panel3);
    label->setColor(kPanelColor);
    label->setGeometry(geometry);
    label->fitCaption();
    return label;
}

void TMainForm::buildBody() {
    Panel3 = new TPanel(OwnForm);
    Panel3->setGeometry(1, 21, 126, 440);
    Panel3->setColor(kPanelColor);

    Shape3 = new TShape(Panel3);
    Shape3->setGeometry(11, 5, 103, 103);
    cBox = new TSwatch(Panel3);
    cBox->setGeometry(12, 130, 101, 21);
    cBox->setColor(QColor(16, 116, 192));
    Label2 = addLabel("R:", {13, 155, 11, 13});
    Label3 = addLabel("G:", {13, 171, 11, 13});
    Label4 = addLabel("B:", {13, 187, 10, 13});
    Label5 = addLabel("Zoom:", {40, 113, 30, 13});
    imgZoom = new TImage(Panel3);
    imgZoom->setGeometry(12, 6, 101, 101);
    Shape1 = new TShape(Panel3);
    Shape1->setGeometry(43, 57, 41, 1);
    Shape2 = new TShape(Panel3);
    Shape2->setGeometry(63, 37, 1, 41);
    Label6 = addLabel("HTML:", {13, 246, 33, 13});
    Label7 = addLabel("Delphi:", {13, 265, 33, 13});
    Label8 = addLabel("VB:", {13, 303, 17, 13});
    bCopy = programButton(Panel3, "Copy - F6", 351);
    bAbout = programButton(Panel3, "About", 378);
    bAbout->setAutoGray(false);
    bStart = programButton(Panel3, "Start - F5", 324);
    Label9 = addLabel("Color Name:", {13, 205, 58, 13});
    Label10 = addLabel("C++:", {13, 284, 22, 13});
    Label11 = addLabel("H:", {62, 155, 11, 13});
    Label12 = addLabel("S:", {62, 171, 10, 13});
    Label13 = addLabel("L:", {62, 187, 9, 13});
    Label14 = addLabel("%", {104, 156, 8, 13});
    Label15 = addLabel("%", {104, 172, 8, 13});
    Label16 = addLabel("%", {104, 188, 8, 13});

    Panel4 = new TPanel(Panel3);
    Panel4->setGeometry(80, 112, 33, 16);
    Panel4->setLoweredBevel(true);
    numZoom = new TEdit("2", Panel4);
    numZoom->setGeometry(1, 1, 18, 13);
    numZoom->setMaxLength(2);
    UpDown1 = new TUpDown(Panel4);
    UpDown1->setGeometry(19, 1, 13, 13);
    UpDown1->setRange(1, 20);
    UpDown1->setPosition(2);
    UpDown1->setAssociate(numZoom);
}

void TMainForm::buildValueFields() {
    cList = new TComboBox(Panel3);
    cList->setGeometry(13, 221, 101, 21);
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
