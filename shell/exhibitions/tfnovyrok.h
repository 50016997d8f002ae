#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QWidget;

// The choice of the exhibition of this run: an existing one of the current
// list, a new one (administrator), another list or a new list. Accepted when
// an exhibition is chosen; it cannot be closed any other way than by that or
// by ending the program.
class TFNovyRok : public QDialog {
    Q_OBJECT
public:
    explicit TFNovyRok(QWidget* parent = nullptr);

public slots:
    void reject() override;

private slots:
    void PCSlozkyChange(int index);
    void SBRokChange(int year);
    void LBRokyClick(QListWidgetItem* item);
    void LBRokyDblClick(QListWidgetItem* item);
    void BOtevriClick();
    void BNovyClick();
    void BZmenitClick();
    void BNovaClick();
    void BServerClick();
    void BKonecClick();
    void BVerzeClick();

private:
    void buildListPage();
    void buildFunctionsPage();
    void readDescription();
    // Reads the list description when the data root has a Data.info and
    // enables the page "Funkce" accordingly.
    void showDataRoot();
    void enableFunctions(bool enabled);
    void scanYears();
    void showStatus(const QString& text);
    void showPage(int index);

    QGroupBox* GBNazev;
    QLabel* LNazev;
    QLabel* LFirma;
    QTabWidget* PCSlozky;
    QWidget* TSVyberDatabazi;
    QWidget* TSFunkce;
    QLabel* LDataDir;
    QLabel* LObec;
    QLabel* LVystava;
    QLabel* LPoradatel;
    QPushButton* BZmenit;
    QPushButton* BNova;
    QPushButton* BEnd;
    QPushButton* BServer;
    QLabel* LDBDir;
    QLabel* LRok;
    QScrollBar* SBRok;
    QLabel* LJinyRok;
    QListWidget* LBRoky;
    QPushButton* BNovy;
    QPushButton* BOtevri;
    QPushButton* BKonec;
    QLabel* Label1;
    QLabel* LVerze;
    QPushButton* BVerze;
    QLabel* PanelText;

    int currentPage_ = 0;
    bool changingPage_ = false;
};
