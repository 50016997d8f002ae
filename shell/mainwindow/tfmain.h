/*
 * Declares the main dialog. It has one private slot for each menu item, named after that item's
 * action, plus helpers that build the menu and enable items by name, and the widgets those helpers
 * share.
 */
#pragma once

#include <QDialog>
#include <QKeySequence>

class LogoPicture;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;

// The main window: the logo and the menu from which every command of the
// program is started. Closing it shows the farewell window, stores the window
// state and the machine settings and ends the run.
class TFMain : public QDialog {
    Q_OBJECT
public:
    explicit TFMain(QWidget* parent = nullptr);

public slots:
    // Overridden so that every way of closing passes through the farewell window and the settings
    // writes.
    void done(int result) override;

private slots:
    void NastaveniProgramuClick();
    void AktualizaceClick();
    void ZlohovaniDatClick();
    void ObnoveniDatClick();
    void DatabazovyServerClick();
    void NastaveniTiskarnyClick();
    void NovePrihlaseniClick();
    void KonecClick();
    void RegistraceVzorkuClick();
    void StitkyVzorkuClick();
    void PrihlaskyVzorkuClick();
    void PripravaBodovaniClick();
    void VystupyProBodovaniClick();
    void ObodovaniVzorkuClick();
    void KatalogClick();
    void VysledkyClick();
    void PopisyOdrudClick();
    void SmazVzorekClick();
    void UpravDataDodavateluClick();
    void UpravDataOdrudClick();
    void UpravDataTypuClick();
    void TiskDatabazeOsobClick();
    void ZruseniOsobClick();
    void ExPristupDataVzorkuClick();
    void ExPristupDataOsobClick();
    void ExPristupDataVinClick();
    void ExPristupDataTypuClick();
    void ExPristupDataPoznClick();
    void StatVseobecneClick();
    void StatVinaClick();
    void StatOsobClick();
    void StatObceClick();
    void OProgramuClick();
    void VerzekomponentClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildMenu();
    QMenu* addMenu(QMenu* parent, const QString& caption, const QString& name);
    // The handler is a member slot of this class, connected to the action's triggered signal.
    QAction* addItem(QMenu* menu, const QString& caption, const QString& name, void (TFMain::*handler)(),
                     const QKeySequence& shortcut = {});
    void applyAdministrator();
    void applyState();
    void exclusiveAccess(const QString& tableFile, int width, int height);
    // Clears the size limits while maximised and fixes the size again in the normal state.
    void fitToState();

    // Parent of the top-level menus; addMenu uses it when no parent menu is given.
    QMenuBar* MMenu;
    LogoPicture* ImageLogo;
    // The label over the logo that marks an administrator login.
    QLabel* LDemo;
    // Set by the first done, so any later call returns at once.
    bool closing_ = false;
};
