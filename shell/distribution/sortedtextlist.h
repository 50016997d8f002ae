#pragma once

#include <QListWidget>
#include <QString>

// A list "sorted as text": its items keep Czech alphabetical order, so the
// line of crate 10 stands before the line of crate 2.
namespace sortedtextlist {

QListWidget* create(QWidget* parent, const QString& objectName);
// Adds an item at its place in the order; `data` is kept under Qt::UserRole.
QListWidgetItem* add(QListWidget* list, const QString& text, const QVariant& data = QVariant());

} // namespace sortedtextlist
