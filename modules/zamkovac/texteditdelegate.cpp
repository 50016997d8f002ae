#include "texteditdelegate.h"

#include <QLineEdit>
#include <QLocale>

namespace {

// The value as the user types it: whole numbers without group separators,
// real numbers with the decimal separator of the locale and every digit kept.
QString editorText(const QVariant& value, QLocale locale) {
    if (value.isNull())
        return QString();
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

} // namespace

QWidget* TextEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    return editor;
}

void TextEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    static_cast<QLineEdit*>(editor)->setText(editorText(index.data(Qt::EditRole), editor->locale()));
}

void TextEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    const QString text = static_cast<QLineEdit*>(editor)->text();
    // Leaving a cell unchanged is no edit.
    if (text != editorText(index.data(Qt::EditRole), editor->locale()))
        model->setData(index, text, Qt::EditRole);
}

QString TextEditDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    return editorText(value, locale);
}
