/*
 * Declares the restore dialog, whose slot names follow its widgets' object names. isReady tells
 * openRestore whether construction got past opening the install table.
 */
#pragma once

#include "backupfiles.h"
#include "tablefile.h"

#include <QDialog>

class DirectoryList;
class QLabel;
class QPushButton;

// Restore of an exhibition's files from a backup made by the backup window.
class TFObnoveni : public QDialog {
    Q_OBJECT

public:
    explicit TFObnoveni(QWidget* parent);
    bool isReady() const { return ready_; }

public slots:
    void DirectoryLBChange();
    void BObnovitClick();

private:
    void buildControls();
    void restore();
    void showCount(int left);

    TableFile install_;
    QList<backupfiles::InstallEntry> entries_;
    // full_ and count_ describe the backup currently selected and are set by DirectoryLBChange.
    bool full_ = false;
    int count_ = 0;

    DirectoryList* DirectoryLB = nullptr;
    QLabel* LDate = nullptr;
    QLabel* LTime = nullptr;
    QLabel* LTyp = nullptr;
    QLabel* LSoub = nullptr;
    QPushButton* BObnovit = nullptr;
    bool ready_ = false;
};
