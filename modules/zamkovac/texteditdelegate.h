#pragma once

#include <QStyledItemDelegate>

// Every field is edited as plain text, numbers too: the model decides whether
// the text is a value of the field's type. (Spin boxes would cut decimals and
// could not clear a field.)
class TextEditDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // Shown as typed: no group separators, every decimal digit.
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};
