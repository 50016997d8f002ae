#pragma once

#include "sortedtablemodel.h"
#include "tablefile.h"

#include <QDialog>

#include <memory>

class QDataWidgetMapper;
class QLineEdit;
class QPushButton;
class QTableView;

// Maintenance of the wine types and the notes of the exhibition.
class TFVinoTypy : public QDialog {
    Q_OBJECT

public:
    explicit TFVinoTypy(QWidget* parent);
    // False when a table could not be opened (the fatal table error was raised).
    bool isReady() const { return ready_; }

public slots:
    void BAktualizujClick();
    void ETypExit();
    void ENazevExit();
    void BNovyClick();
    void DBGTypyDblClick();
    void EPoznChange();
    void BPridejClick();
    void DBGPoznDblClick();
    void BKonecClick();
    void done(int result) override;

private:
    void buildControls();
    void updateNewTypeButton();
    // Stores the changed note of the grid, a cell still being edited included.
    // A note that is in the list already is refused with a message and the
    // grid shows the stored text again; false then.
    bool storeNoteEdit();
    void takeOpenNoteEditor();

    TableFile types_;
    TableFile notes_;
    // Declared after the tables so that it goes before their connections close.
    std::unique_ptr<SortedTableModel> typesModel_;
    std::unique_ptr<SortedTableModel> notesModel_;
    QDataWidgetMapper* mapper_ = nullptr;
    QTableView* DBGTypy = nullptr;
    QTableView* DBGPozn = nullptr;
    QLineEdit* DBETyp = nullptr;
    QLineEdit* DBENazev = nullptr;
    QLineEdit* ETyp = nullptr;
    QLineEdit* ENazev = nullptr;
    QLineEdit* EPozn = nullptr;
    QPushButton* BNovy = nullptr;
    QPushButton* BPridej = nullptr;
    bool ready_ = false;
};
