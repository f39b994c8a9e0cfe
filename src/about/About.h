#pragma once

#include <QChar>
#include <QDialog>
#include <QPointer>
#include <QUrl>

#include "about/OkButton.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "platform/Platform.h"

namespace huesnap {

// The About box: the program's icon, name and version and two links. Shown modally; closed
// by OK, the close image or Enter, never by Escape.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    // owner: the window the box belongs to and stays above while it is shown. It is not
    // the box's parent: the box is a window of the application, not of the owner.
    explicit TAboutForm(platform::DesktopOpener& opener, QWidget* owner = nullptr);

    // --- Controls, in creation order ----------------------------------------------------
    TPanel* Panel2;
    TPanel* Panel1;
    TImage* iTitleBar;
    TImage* iExit;
    TLabel* lbTitle;
    TPanel* Panel3;
    TOkButton* bOK;
    TImage* Image1;
    TLabel* Label2;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* lbWebSite;
    TLabel* lbEmail;

    // --- Handlers -------------------------------------------------------------------------
    void FormKeyPress(QObject* sender, QChar& key);
    void bOKClick(QObject* sender);
    void iExitClick(QObject* sender);
    void lbWebSiteClick(QObject* sender);
    void lbEmailClick(QObject* sender);

    // Ends the modal showing (with the cancel result) and hides the box.
    void Close();

    // The two link targets.
    static QUrl webSiteUrl();
    static QUrl emailUrl();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void buildLayout();
    void bindHandlers();
    void centreOnMonitor();
    void stayAboveOwner();

    platform::DesktopOpener& opener_;
    QPointer<QWidget> owner_;
};

}  // namespace huesnap
