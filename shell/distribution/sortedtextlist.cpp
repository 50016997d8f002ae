/*
 * Makes list widgets that stay sorted by Czech collation. create turns sorting on, and add inserts
 * CzechItem, whose operator< the list uses.
 */
#include "sortedtextlist.h"

#include "czechcollation.h"

namespace sortedtextlist {

namespace {
class CzechItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    // Compares by czech::less on the item texts, in place of the default text order.
    bool operator<(const QListWidgetItem& other) const override { return czech::less(text(), other.text()); }
};
} // namespace

QListWidget* create(QWidget* parent, const QString& objectName) {
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setSortingEnabled(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QListWidgetItem* add(QListWidget* list, const QString& text, const QVariant& data) {
    auto* item = new CzechItem(text);
    // An invalid value leaves UserRole unset.
    if (data.isValid())
        item->setData(Qt::UserRole, data);
    list->addItem(item);
    return item;
}

} // namespace sortedtextlist
