#pragma once

#include "backupfiles.h"
#include "tablefile.h"
#include "tablesource.h"

#include <QDialog>

class DirectoryList;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

// Backup of the exhibition's files into a directory the user picks.
class TFZalohovani : public QDialog {
    Q_OBJECT

public:
    explicit TFZalohovani(QWidget* parent);
    bool isReady() const { return ready_; }

public slots:
    void DirectoryLBChange();
    void RBNecoClick();
    void RBVseClick();
    void BOKClick();

private:
    void buildControls();
    void plan();
    void showFigures();
    bool full() const;
    // Copies one found file beside the target; false ends the walk.
    bool copyOne(const backupfiles::FoundFile& file, const QString& target, const QString& tooLargeCaption,
                 backupfiles::CopySet& copies);
    void reportFailure(const QString& target, const backupfiles::CopySet& copies);
    // Takes the exhibition's tables as they are now; false (and the error shown) when it cannot.
    bool readTables();

    TableFile install_;
    QList<backupfiles::InstallEntry> entries_;
    TableSource tables_;
    backupfiles::Plan plan_;
    backupfiles::Space space_;
    QString targetDir_;
    qint64 remainingBytes_ = 0;
    int filesLeft_ = 0;
    int fileCount_ = 0;

    DirectoryList* DirectoryLB = nullptr;
    QRadioButton* RBNeco = nullptr;
    QRadioButton* RBVse = nullptr;
    QCheckBox* CBDir = nullptr;
    QLabel* LSize = nullptr;
    QLabel* LFree = nullptr;
    QLabel* LPozor = nullptr;
    QLabel* LZbytek = nullptr;
    QPushButton* BOK = nullptr;
    QProgressBar* BiGSize = nullptr;
    QProgressBar* BiGFile = nullptr;
    bool ready_ = false;
};
