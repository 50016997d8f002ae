#pragma once

#include "pendingtable.h"

#include <QGroupBox>
#include <QHash>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The bottles applied for beforehand, at the registration window: a search by
// the supplier's name or a pending code (a scanner types the code and Enter),
// the matching bottles, and the button that confirms the bottle the form
// holds. Shown only when the exhibition has bottles not brought yet.
class PendingPanel : public QGroupBox {
    Q_OBJECT
public:
    using PendingRow = preregistration::PendingRow;

    explicit PendingPanel(QWidget* parent = nullptr);

    // Reads the bottles not brought yet; varietyNames gives each code its name.
    void load(const QString& exhibitionDir, QHash<QString, QString> varietyNames);
    bool hasPending() const { return !rows_.isEmpty(); }

    QLineEdit* searchField() const { return EPrihlaska; }
    QPushButton* confirmButton() const { return BPrevzit; }

    // The form holds this bottle now (nullopt: none); shown in the panel.
    void setCurrent(const std::optional<PendingRow>& row);
    const std::optional<PendingRow>& current() const { return current_; }
    // The bottle was saved as a sample: it leaves the list.
    void brought(int pendingCode);
    // The supplier's first bottle not brought yet.
    std::optional<PendingRow> nextOf(const SupplierEntry& supplier) const;

signals:
    // The desk chose this bottle: the form takes it.
    void chosen(const preregistration::PendingRow& row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EPrihlaskaChange();
    void chooseRow(int row);
    void searchEntered();

    QList<PendingRow> rows_;
    QList<PendingRow> shown_;
    std::optional<PendingRow> current_;
    QHash<QString, QString> varietyNames_;

    QLineEdit* EPrihlaska;
    QTableWidget* DBGPrihlasky;
    QLabel* LPrihlaska;
    QPushButton* BPrevzit;
};
