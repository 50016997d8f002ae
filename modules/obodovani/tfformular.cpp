/*
 * Shows a score sheet dialog with three fixed columns (mark, description, result) and one editable
 * column per judge, filled from SheetRows. Typing re-enables the recompute action. Recomputing
 * validates all judge cells and either empties the faulty rows and stops, or stores the parsed
 * cells in typed_ and the combined results in computed_. It then writes each formatted result,
 * strikes out left-out points, marks spread rows and, in a blind check, compares with firstEntry_.
 * Closing asks whether to save; a save needs a recompute since the last typing and no remaining
 * blind-check differences, and it sets saved_ before accepting. Afterwards results() builds the
 * SheetRows to store from the result column, typed_ and computed_. A CodeReader moves the cursor
 * to the row of a scanned sample code.
 */
#include "tfformular.h"

#include "codereader.h"
#include "gridfit.h"
#include "judgingsettings.h"
#include "messages.h"
#include "samplecode.h"
#include "scoregrid.h"
#include "windowfit.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Judge j (from 0) sits in column fixedColumns + j; column 2 holds the result.
constexpr int fixedColumns = 3;
constexpr int drawnRowHeight = 20;
constexpr int markWidth = 64;
constexpr int descriptionWidth = 268;
constexpr int pointsWidth = 64;
// Marks the mark cell of a row whose judges differ by more than the spread limit.
const QColor spreadColour(255, 226, 120);
// Marks a judge cell in which the check entry differs from the first entry.
const QColor differenceColour(255, 160, 160);
} // namespace

// typed_, computed_ and firstEntry_ get one slot per row, so each row index is valid in all three.
TFFormular::TFFormular(QWidget* parent, int scale, const QString& caption, int judges, scoring::Kind kind,
                       const QList<SheetRow>& rows, const Options& options)
    : QDialog(parent), scale_(scale), judges_(judges), kind_(kind), rows_(rows), options_(options),
      grid_(new ScoreGrid(scale, this)), typed_(rows.size()), computed_(rows.size()),
      firstEntry_(rows.size()) {
    setObjectName(QStringLiteral("FFormular"));
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* menu = new QMenuBar(this);
    QAction* close = menu->addAction(QStringLiteral("&Konec"));
    close->setObjectName(QStringLiteral("MIKonec"));
    // Kept as a member because its enabled state records typing since the last complete recompute.
    // An action starts enabled, so even an untouched sheet must be recomputed before it can be
    // saved.
    recompute_ = menu->addAction(QStringLiteral("&Přepočítej"));
    recompute_->setObjectName(QStringLiteral("MIPrepocitej"));
    connect(close, &QAction::triggered, this, &TFFormular::MIKonecClick);
    connect(recompute_, &QAction::triggered, this, &TFFormular::MIPrepocitejClick);
    if (options_.blindCheck) {
        QAction* confirm = menu->addAction(QStringLiteral("Potvrdit &hodnotu"));
        confirm->setObjectName(QStringLiteral("MIPotvrdit"));
        connect(confirm, &QAction::triggered, this, &TFFormular::MIPotvrditClick);
    }

    grid_->setObjectName(QStringLiteral("SGForm"));
    connect(grid_, &ScoreGrid::pointsTyped, this, &TFFormular::SGFormPointsTyped);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu);
    layout->addWidget(grid_);

    // Must run before fitToGrid, which measures the filled columns and rows.
    fillGrid();
    fitToGrid();
    connect(new CodeReader(this), &CodeReader::read, this, &TFFormular::sampleCodeRead);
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
    // Rows of 20 pixels at the default font, higher where a larger font needs it.
    const int rowHeight = std::max(drawnRowHeight, grid_->fontMetrics().height() + 4);
    grid_->verticalHeader()->setMinimumSectionSize(0);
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
        // A stored result of 0 is shown as "0,00".
        const QStringList texts{sample.mark(), sample.description, scoring::formatPoints(sample.points)};
        for (int column = 0; column < fixedColumns; ++column) {
            auto* cell = new QTableWidgetItem(texts.at(column));
            cell->setFlags(Qt::NoItemFlags);
            cell->setForeground(fixedText);
            cell->setBackground(fixedBackground);
            grid_->setItem(row, column, cell);
        }
        // Points are shown only when their count matches the number of judges; otherwise the cells
        // stay empty, and in a blind check they are not editable.
        const bool kept = keptPointsFit(sample);
        // A blind check types only the rows that have a first entry.
        const bool editable = !options_.blindCheck || kept;
        // Rows without a first entry keep an empty list, which compareWithFirstEntry skips.
        if (options_.blindCheck && kept)
            firstEntry_[row] = sample.judges;
        for (int column = fixedColumns; column < grid_->columnCount(); ++column) {
            auto* cell = new QTableWidgetItem();
            if (editable) {
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            } else {
                cell->setFlags(Qt::NoItemFlags);
                cell->setBackground(fixedBackground);
            }
            // In a blind check the first entry is not shown, so it is typed anew without seeing
            // it.
            if (kept && !options_.blindCheck)
                cell->setText(judging::pointsText(sample.judges.at(column - fixedColumns)));
            grid_->setItem(row, column, cell);
        }
        if (kept && !options_.blindCheck)
            showLeftOut(row, sample.leftOut);
    }
    gridfit::fitColumns(grid_, gridfit::Width::Scroll);
    if (grid_->rowCount() > 0)
        grid_->setCurrentCell(0, fixedColumns);
}

// The window fits the whole grid, but never exceeds the screen.
void TFFormular::fitToGrid() {
    // For example, four judges give 64 + 268 + 64 + 4 × 64 = 652 pixels plus the frame.
    const int frame = 2 * grid_->frameWidth();
    int width = frame;
    for (int column = 0; column < grid_->columnCount(); ++column)
        width += grid_->columnWidth(column);
    int height = frame + grid_->horizontalHeader()->height() +
                 grid_->verticalHeader()->defaultSectionSize() * grid_->rowCount();
    const int menuHeight = layout()->menuBar()->sizeHint().height();
    // The screen's work area less the window's frame and title bar.
    const QSize available = windowfit::availableClientSize(this);
    const int scrollExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int maxWidth = available.width();
    const int maxHeight = available.height() - menuHeight;
    // A scroll bar in one direction takes room that the other must give.
    if (height > maxHeight)
        width += scrollExtent;
    if (width > maxWidth)
        height += scrollExtent;
    // The menu height is added back after the clamp because maxHeight excluded it.
    setFixedSize(std::min(width, maxWidth), std::min(height, maxHeight) + menuHeight);
}

bool TFFormular::keptPointsFit(const SheetRow& row) const {
    return row.judges.size() == judges_;
}

// value() gives false past the end, so an empty list clears every strike-out and tooltip.
void TFFormular::showLeftOut(int row, const QList<bool>& leftOut) {
    for (int judge = 0; judge < judges_; ++judge) {
        QTableWidgetItem* cell = grid_->item(row, fixedColumns + judge);
        QFont font = grid_->font();
        font.setStrikeOut(leftOut.value(judge));
        cell->setFont(font);
        cell->setToolTip(leftOut.value(judge) ? QStringLiteral("Vynecháno při výpočtu") : QString());
    }
}

// Relies on fillGrid having given every judge cell an item.
QStringList TFFormular::judgesCells(int row) const {
    QStringList cells;
    for (int column = fixedColumns; column < grid_->columnCount(); ++column)
        cells.append(grid_->item(row, column)->text());
    return cells;
}

void TFFormular::SGFormPointsTyped() {
    recompute_->setEnabled(true);
}

// The judge's column stays; from a fixed column the first judge's is taken.
void TFFormular::sampleCodeRead(const QString& text) {
    // Unparseable text skips the loop and is reported as not found, just like a code that is not
    // on this sheet.
    const std::optional<int> code = samplecode::parse(text);
    for (int row = 0; code && row < rows_.size(); ++row) {
        if (rows_.at(row).code != *code)
            continue;
        // Commits an open editor before the cursor leaves its cell.
        grid_->finishEditing();
        grid_->setCurrentCell(row, std::max(grid_->currentColumn(), fixedColumns));
        grid_->setFocus(Qt::OtherFocusReason);
        return;
    }
    samplecode::reportNotFound(text, QStringLiteral("na tomto bodovacím listu"));
}

void TFFormular::MIPrepocitejClick() {
    // Commits the cell being edited so its text is validated too.
    grid_->finishEditing();
    QList<QStringList> cells;
    for (int row = 0; row < grid_->rowCount(); ++row)
        cells.append(judgesCells(row));
    const QList<int> incomplete = scoring::incompleteRows(cells, scale_);
    // A faulty row stops the whole recompute, so no row gets a new result and recompute_ stays
    // enabled, which keeps saving blocked. For example, with four judges, "17", "", "", "" is
    // partly empty and gets emptied. A row with all cells empty passes, but combine yields nothing
    // for it, so its result cell keeps its text.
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
        typed_[row].clear();
        for (const QString& cell : cells.at(row))
            typed_[row].append(cell.isEmpty() ? std::nullopt : scoring::readPoints(cell));
        computed_[row] = scoring::combine(cells.at(row), kind_, options_.outlierDistance);
        if (computed_.at(row)) {
            grid_->item(row, 2)->setText(scoring::formatPoints(computed_.at(row)->value));
            showLeftOut(row, computed_.at(row)->leftOut);
        }
    }
    // Disabled only here, after a complete recompute.
    recompute_->setEnabled(false);
    markSpread();
    if (options_.blindCheck) {
        if (const int differences = compareWithFirstEntry()) {
            messages::notice(
                QStringLiteral("Upozornění"),
                QStringLiteral("Kontrolní zadání se liší od prvního v %1 buňkách (jsou označeny "
                               "červeně).\rOpravte je podle bodovacího lístku, nebo správnou "
                               "hodnotu kontrolního zadání potvrďte položkou \"Potvrdit hodnotu\".")
                    .arg(differences));
        }
    }
}

// Rows whose judges differ by more than the limit: their sample mark is marked.
void TFFormular::markSpread() {
    // Each call resets every mark cell before marking, so a corrected row loses its colour.
    spreadRows_.clear();
    if (!options_.spreadLimit)
        return;
    const QBrush fixedBackground = palette().brush(QPalette::Button);
    for (int row = 0; row < grid_->rowCount(); ++row) {
        QTableWidgetItem* mark = grid_->item(row, 0);
        mark->setBackground(fixedBackground);
        mark->setToolTip(QString());
        if (!computed_.at(row))
            continue;
        // A row with a result has every cell filled, so each typed value is present. For example,
        // 15, 17.5 and 16 against a limit of 2 give a spread of 2.5, and the row is marked.
        const auto [lowest, highest] = std::minmax_element(typed_.at(row).begin(), typed_.at(row).end());
        const double spread = highest->value_or(0) - lowest->value_or(0);
        if (spread > *options_.spreadLimit + 1e-9) {
            spreadRows_.append(row);
            mark->setBackground(spreadColour);
            mark->setToolTip(QStringLiteral("Rozptyl bodů %1").arg(judging::pointsText(spread)));
        }
    }
}

// Marks the cells in which the check entry differs from the first one (a cell
// left empty differs too); the number of such cells.
int TFFormular::compareWithFirstEntry() {
    // typed_.value() gives no value for a missing judge, so that cell counts as differing.
    differing_.clear();
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const QList<double>& first = firstEntry_.at(row);
        for (int judge = 0; judge < first.size(); ++judge) {
            const std::optional<double> typed = typed_.at(row).value(judge);
            const bool differs = !typed || std::abs(*typed - first.at(judge)) > 1e-9;
            markDifference(row, judge, differs);
        }
    }
    return static_cast<int>(differing_.size());
}

void TFFormular::markDifference(int row, int judge, bool differs) {
    QTableWidgetItem* cell = grid_->item(row, fixedColumns + judge);
    if (differs) {
        // differing_ holds (row, judge) pairs; reject() refuses to save while any remain.
        differing_.insert({row, judge});
        cell->setBackground(differenceColour);
        cell->setToolTip(
            QStringLiteral("1. zadání: %1").arg(judging::pointsText(firstEntry_.at(row).at(judge))));
    } else {
        differing_.remove({row, judge});
        cell->setBackground(QBrush());
        cell->setToolTip(QString());
    }
}

// The check entry's value of the current cell is the right one: it replaces
// the first entry there.
void TFFormular::MIPotvrditClick() {
    // Acts only on a cell marked as differing that holds a value, so an empty cell cannot be
    // confirmed.
    const int row = grid_->currentRow();
    const int judge = grid_->currentColumn() - fixedColumns;
    if (!differing_.contains({row, judge}))
        return;
    const std::optional<double> typed = typed_.at(row).value(judge);
    if (!typed)
        return;
    // The confirmed value becomes the first entry, so the next recompute finds the cell equal.
    firstEntry_[row][judge] = *typed;
    markDifference(row, judge, false);
}

// True at once when no row is marked; otherwise the user decides whether to save the listed
// samples anyway.
bool TFFormular::confirmSpread() {
    if (spreadRows_.isEmpty())
        return true;
    QStringList marks;
    for (int row : spreadRows_)
        marks.append(rows_.at(row).mark());
    return messages::ask(
        QStringLiteral("Dotaz"),
        QStringLiteral("Bodovači se rozcházejí o více než %1 bodů u vzorků: %2.\rUložit přesto?")
            .arg(judging::pointsText(*options_.spreadLimit), marks.join(QStringLiteral(", "))));
}

void TFFormular::MIKonecClick() {
    // QDialog::close runs through reject(), so this item asks the same question as the title bar's
    // close button.
    close();
}

void TFFormular::reject() {
    grid_->finishEditing();
    // Yes saves only after all checks pass; No closes without saving; any other answer keeps the
    // dialog open.
    switch (messages::askWithCancel(QStringLiteral("Dotaz"), QStringLiteral("Uložit změny do databáze?"))) {
    case messages::Answer::Yes:
        if (recompute_->isEnabled()) {
            messages::notice(QStringLiteral("Upozornění"),
                             QStringLiteral("Před uložením bodů do databáze je třeba spustit přepočítání."));
            return;
        }
        if (!differing_.isEmpty()) {
            messages::notice(QStringLiteral("Upozornění"),
                             QStringLiteral("Kontrolní zadání se liší od prvního v %1 buňkách. Uložit lze až "
                                            "shodná zadání.")
                                 .arg(differing_.size()));
            return;
        }
        if (!confirmSpread())
            return;
        // Set before accept() so the caller can tell a save from a plain close.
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

// Each result is read back from the shown text, so a row never recomputed keeps its stored result.
// Such a row also keeps the points and flags it came with.
QList<SheetRow> TFFormular::results() const {
    QList<SheetRow> rows = rows_;
    for (int row = 0; row < rows.size(); ++row) {
        SheetRow& sample = rows[row];
        sample.points = scoring::readResult(grid_->item(row, 2)->text());
        const std::optional<scoring::Combined>& computed = computed_.at(row);
        if (!computed)
            continue;
        QList<double> judges;
        // Every typed value is present for a computed row; value_or(0) only fills the type.
        for (const std::optional<double>& points : typed_.at(row))
            judges.append(points.value_or(0));
        const int rule = static_cast<int>(kind_);
        // Unchanged points keep when and where they were typed.
        sample.writePoints = options_.blindCheck || judges != sample.judges ||
                             computed->leftOut != sample.leftOut || rule != sample.rule;
        sample.verified = options_.blindCheck;
        sample.judges = judges;
        sample.leftOut = computed->leftOut;
        sample.rule = rule;
    }
    return rows;
}
