/*
 * Builds dialogs and controls with names, hints and behaviour set in one place. Each builder
 * creates its widget under the given parent, which then owns it, and returns it.
 */
#include "shellwidgets.h"

#include "hints.h"
#include "windowfit.h"

#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace shellwidgets {

void setUpDialog(QDialog* dialog, const QString& objectName, const QString& caption, int width, int height,
                 bool closable) {
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(caption);
    // CustomizeWindowHint makes the window keep only the listed title-bar hints. Closable adds the
    // system menu and close button.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closable)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    dialog->setWindowFlags(flags);
    windowfit::fixOnShow(dialog, QSize(width, height));
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // With autoDefault off, Enter in a dialog does not press whichever button has focus.
    b->setAutoDefault(false);
    hints::set(b, hint);
    return b;
}

QLineEdit* edit(QWidget* parent, const QString& name, int maxLength, int hint) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // Zero or a negative length keeps QLineEdit's default limit.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    hints::set(e, hint);
    return e;
}

QTableView* grid(QWidget* parent, const QString& name, const QString& hint) {
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setToolTip(hint);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are 20 px high.
    view->verticalHeader()->setDefaultSectionSize(20);
    return view;
}

void closingMenu(QDialog* dialog, QLayout* layout, const QString& caption) {
    auto* menu = new QMenuBar(dialog);
    menu->addAction(caption, dialog, &QDialog::close);
    // setMenuBar places the bar above every item of the layout.
    layout->setMenuBar(menu);
}

QGroupBox* infoGroup(QWidget* parent, const QStringList& lines) {
    auto* group = new QGroupBox(QStringLiteral(" Informace "), parent);
    // The QLabel selector reaches the child labels, so each line is blue on white.
    group->setStyleSheet(QStringLiteral("QGroupBox { background: white; color: blue; font-weight: bold; }"
                                        "QLabel { color: blue; background: white; }"));
    auto* layout = new QVBoxLayout(group);
    for (const QString& line : lines) {
        auto* label = new QLabel(line, group);
        // Long lines wrap within the group's width.
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    return group;
}

} // namespace shellwidgets
