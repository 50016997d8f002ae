#include "tfformular.h"

#include "messages.h"
#include "scoregrid.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int fixedColumns = 3;
constexpr int rowHeight = 20;
constexpr int markWidth = 64;
constexpr int descriptionWidth = 268;
constexpr int pointsWidth = 64;
} // namespace

TFFormular::TFFormular(QWidget* parent, int scale, const QString& caption, int judges, scoring::Kind kind,
                       const QList<SheetRow>& rows)
    : QDialog(parent), scale_(scale), judges_(judges), kind_(kind), rows_(rows),
      grid_(new ScoreGrid(scale, this)) {
    setObjectName(QStringLiteral("FFormular"));
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* menu = new QMenuBar(this);
    QAction* close = menu->addAction(QStringLiteral("&Konec"));
    close->setObjectName(QStringLiteral("MIKonec"));
    recompute_ = menu->addAction(QStringLiteral("&Přepočítej"));
    recompute_->setObjectName(QStringLiteral("MIPrepocitej"));
    connect(close, &QAction::triggered, this, &TFFormular::MIKonecClick);
    connect(recompute_, &QAction::triggered, this, &TFFormular::MIPrepocitejClick);

    grid_->setObjectName(QStringLiteral("SGForm"));
    connect(grid_, &ScoreGrid::pointsTyped, this, &TFFormular::SGFormPointsTyped);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu);
    layout->addWidget(grid_);

    fillGrid();
    fitToGrid();
}

void TFFormular::fillGrid() {
    grid_->setColumnCount(fixedColumns + judges_);
    grid_->setRowCount(static_cast<int>(rows_.size()));
    QStringList headings{QStringLiteral("Vzorek"), QStringLiteral("Odrůda - poznámka [ročník]"),
                         QStringLiteral("Body")};
    for (int judge = 1; judge <= judges_; ++judge)
        headings.append(QStringLiteral("Body %1").arg(judge));
    grid_->setHorizontalHeaderLabels(headings);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid_->horizontalHeader()->setFixedHeight(rowHeight);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionsClickable(false);
    grid_->setColumnWidth(0, markWidth);
    grid_->setColumnWidth(1, descriptionWidth);
    grid_->setColumnWidth(2, pointsWidth);
    for (int column = fixedColumns; column < grid_->columnCount(); ++column)
        grid_->setColumnWidth(column, pointsWidth);

    // Fixed cells are neither editable nor reachable by Tab; they keep the
    // look of fixed cells, not of disabled ones.
    const QBrush fixedText = palette().brush(QPalette::WindowText);
    const QBrush fixedBackground = palette().brush(QPalette::Button);
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const SheetRow& sample = rows_.at(row);
        const QStringList texts{sample.mark(), sample.description, scoring::formatPoints(sample.points)};
        for (int column = 0; column < fixedColumns; ++column) {
            auto* cell = new QTableWidgetItem(texts.at(column));
            cell->setFlags(Qt::NoItemFlags);
            cell->setForeground(fixedText);
            cell->setBackground(fixedBackground);
            grid_->setItem(row, column, cell);
        }
        for (int column = fixedColumns; column < grid_->columnCount(); ++column) {
            auto* cell = new QTableWidgetItem();
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            grid_->setItem(row, column, cell);
        }
    }
    if (grid_->rowCount() > 0)
        grid_->setCurrentCell(0, fixedColumns);
}

// The window fits the whole grid, but never exceeds the screen.
void TFFormular::fitToGrid() {
    const int frame = 2 * grid_->frameWidth();
    int width = frame;
    for (int column = 0; column < grid_->columnCount(); ++column)
        width += grid_->columnWidth(column);
    int height = frame + rowHeight * (grid_->rowCount() + 1);
    const int menuHeight = layout()->menuBar()->sizeHint().height();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, width, height + menuHeight);
    const int scrollExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int maxWidth = available.width();
    const int maxHeight = available.height() - menuHeight;
    // A scroll bar in one direction takes room that the other must give.
    if (height > maxHeight)
        width += scrollExtent;
    if (width > maxWidth)
        height += scrollExtent;
    setFixedSize(std::min(width, maxWidth), std::min(height, maxHeight) + menuHeight);
}

QStringList TFFormular::judgesCells(int row) const {
    QStringList cells;
    for (int column = fixedColumns; column < grid_->columnCount(); ++column)
        cells.append(grid_->item(row, column)->text());
    return cells;
}

void TFFormular::SGFormPointsTyped() {
    recompute_->setEnabled(true);
}

void TFFormular::MIPrepocitejClick() {
    grid_->finishEditing();
    QList<QStringList> cells;
    for (int row = 0; row < grid_->rowCount(); ++row)
        cells.append(judgesCells(row));
    const QList<int> incomplete = scoring::incompleteRows(cells, scale_);
    if (!incomplete.isEmpty()) {
        for (int row : incomplete) {
            for (int column = fixedColumns; column < grid_->columnCount(); ++column)
                grid_->item(row, column)->setText(QString());
        }
        messages::notice(
            QStringLiteral("Upozornění"),
            QStringLiteral("Některé hodnoty neodpovídají podmínkám:\r- chyba v zadání čísla\r- hodnota "
                           "je mimo rozsah bodových hodnot\r- hodnota u některého z bodovačů nebyla "
                           "zadána\rU těchto vzorků byly zadané hodnoty smazány a přepočet nebyl "
                           "proveden!"));
        return;
    }
    for (int row = 0; row < grid_->rowCount(); ++row) {
        if (const std::optional<double> value = scoring::result(cells.at(row), kind_))
            grid_->item(row, 2)->setText(scoring::formatPoints(*value));
    }
    recompute_->setEnabled(false);
}

void TFFormular::MIKonecClick() {
    close();
}

void TFFormular::reject() {
    grid_->finishEditing();
    switch (messages::askWithCancel(QStringLiteral("Dotaz"), QStringLiteral("Uložit změny do databáze?"))) {
    case messages::Answer::Yes:
        if (recompute_->isEnabled()) {
            messages::notice(QStringLiteral("Upozornění"),
                             QStringLiteral("Před uložením bodů do databáze je třeba spustit přepočítání."));
            return;
        }
        saved_ = true;
        accept();
        return;
    case messages::Answer::No:
        QDialog::reject();
        return;
    default:
        return;
    }
}

QList<SheetRow> TFFormular::results() const {
    QList<SheetRow> rows = rows_;
    for (int row = 0; row < rows.size(); ++row)
        rows[row].points = scoring::readResult(grid_->item(row, 2)->text());
    return rows;
}
