#pragma once

#include "editorsetup.h"

#include <QDialog>

class QRadioButton;

// The choice how to open a descriptions file: edit an existing one, or create
// one empty, from a variety table, or as a copy of another.
class TFVyber : public QDialog {
    Q_OBJECT
public:
    explicit TFVyber(QWidget* parent = nullptr);

    editorsetup::Mode mode() const;

private slots:
    void BOKClick();
    void BZavritClick();

private:
    QRadioButton* RBOtevrit;
    QRadioButton* RBNovy;
    QRadioButton* RBNovyDB;
    QRadioButton* RBNovySoubor;
};
