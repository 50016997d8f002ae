#pragma once

#include <QString>

class QDialog;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

// Small builders shared by the windows of the main program, so that every
// window names and dresses its controls the same way.
namespace shellwidgets {

// A centred dialog, fixed at its size or what its contents need, without system-menu buttons when `closable` is false.
void setUpDialog(QDialog* dialog, const QString& objectName, const QString& caption, int width, int height,
                 bool closable);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int hint);
QLineEdit* edit(QWidget* parent, const QString& name, int maxLength, int hint);
// A read-only grid of whole rows, one selected at a time.
QTableView* grid(QWidget* parent, const QString& name, const QString& hint);
// A menu bar whose single item closes the dialog ("&Konec", "&Zavřít").
void closingMenu(QDialog* dialog, QLayout* layout, const QString& caption);
// The white " Informace " group with blue bold caption and blue lines.
QGroupBox* infoGroup(QWidget* parent, const QStringList& lines);

} // namespace shellwidgets
