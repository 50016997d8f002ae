#pragma once

#include "samplenumbering.h"
#include "tablefile.h"

#include <QDialog>

#include <optional>

class LookupGrid;
class PendingPanel;
namespace preregistration {
struct PendingRow;
}
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

// The registration of samples at the reception desk: supplier, variety,
// vintage and note typed from the keyboard, each sample saved with its number
// and crate, the tables saved automatically every so many samples or minutes.
class TFVzorek : public QDialog {
    Q_OBJECT
public:
    // Reads the exhibition and its settings from the global state.
    explicit TFVzorek(QWidget* parent);
    ~TFVzorek() override;

    // False when a table could not be opened (the fatal error was shown).
    bool opened() const { return opened_; }

public slots:
    void TimerMinTimer();

private slots:
    void EPrijmeniChange();
    void EOdrudaChange();
    void SBRokChange(int year);
    void CBAktivniClick();
    void DBGOsobaDblClick();
    void DBGVinoDblClick();
    void BVlozClick();
    void BStejnyClick();
    void BKonecClick();
    void BZrusitClick();
    void BEndClick();
    // The labels of the supplier whose sample was saved last.
    void BStitkyClick();
    void BPrevzitClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void buildEntry();
    void buildLookup();
    void arrangeWindow();
    bool openTables(int failureNumber);
    void loadSuppliers();
    void loadVarieties();
    void fillNotes();
    void readOtherDesksChanges();
    void greet();
    void buildPending();
    void loadPending();
    void takePending(const preregistration::PendingRow& row);

    void clearForm();
    void validateForm();
    void searchGrids();
    void setDefaultButton(QPushButton* button);

    void fieldLeft(QWidget* field, QWidget* next);
    void supplierFieldLeft(QLineEdit* field);
    void varietyLeft(QWidget* next);
    void vintageLeft();
    void noteLeft(QWidget* next);
    void chooseVariety(const QString& code, const QString& letter, const QString& type);
    void leaveFocusedField();

    std::optional<SampleEntry> saveSample();
    SampleEntry entry() const;
    void showSaved(int number, int crate);
    void automaticSave();
    bool entryEmpty() const;

    TableFile samples_;
    TableFile notes_;
    TableFile suppliers_;
    TableFile varieties_;
    SampleNumbering numbering_;
    bool opened_ = false;
    bool varietiesByName_ = false;
    bool discarding_ = false;
    int lastSupplier_ = 0; // of the sample saved last in this window
    int pendingCode_ = 0;  // the pre-registered bottle the form holds, 0 for none

    QLineEdit* EPrijmeni = nullptr;
    QLineEdit* EJmeno = nullptr;
    QLineEdit* EAdresa = nullptr;
    QLineEdit* EObec = nullptr;
    QLineEdit* EOdruda = nullptr;
    QLineEdit* ERocnik = nullptr;
    QScrollBar* SBRok = nullptr;
    QComboBox* CBPoznamka = nullptr;
    QCheckBox* CBNatural = nullptr;
    QLabel* LPismVino = nullptr;
    QLabel* LVino = nullptr;
    QLabel* LTypVino = nullptr;
    QPushButton* BVloz = nullptr;
    QPushButton* BStejny = nullptr;
    QPushButton* BKonec = nullptr;
    QPushButton* BZrusit = nullptr;
    QPushButton* BEnd = nullptr;
    QPushButton* BStitky = nullptr;
    QLabel* LVzorek = nullptr;
    QLabel* LOsoba = nullptr;
    QLabel* LPismeno = nullptr;
    QLabel* LCislo = nullptr;
    QLabel* LBox = nullptr;
    QGroupBox* GBNatural = nullptr;
    QLabel* LNatural = nullptr;
    QCheckBox* CBAktivni = nullptr;
    LookupGrid* DBGOsoba = nullptr;
    LookupGrid* DBGVino = nullptr;
    QTimer* TimerMin = nullptr;
    QWidget* entryPanel_ = nullptr;
    QWidget* lookupPanel_ = nullptr;
    PendingPanel* pendingPanel_ = nullptr;
};
