/*
 * Checks a shown window for visual layout faults and returns each one as a line of text. The
 * faults include clipped texts of labels, buttons, group boxes, fields, combo lists, grids, memos,
 * chart labels and tab bars, disabled widgets drawn in their active colour, overlapping controls,
 * and a window larger than its screen. find first runs findInShownPages on the window as it is. It
 * then switches each visible tab widget to every other enabled page, runs the checks again and
 * restores the page that was shown. findInShownPages walks all visible descendants, skips separate
 * windows and the widgets Qt builds inside controls, sends each widget to one check through
 * checkContents and collects controls for a pairwise overlap test. Allowances lists object names
 * of grids that may scroll sideways and memos that may scroll vertically.
 */
#include "layoutfaults.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWindow>

namespace layoutfaults {

namespace {

QString nameOf(const QWidget* widget) {
    // Gives the class name followed by the object name, or "(unnamed)", so that faults name both
    // the kind of widget and the widget itself.
    const QString name = widget->objectName();
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                       name.isEmpty() ? QStringLiteral("(unnamed)") : name);
}

QString sizeText(QSize size) {
    // Formats a size as width×height, for example 120×24.
    return QStringLiteral("%1×%2").arg(size.width()).arg(size.height());
}

// A widget that Qt builds inside another control (the edit of a combo box, the
// viewport and scroll bars of a grid, the buttons of a tab bar) is judged as
// part of that control.
bool isPartOfControl(const QWidget* widget, const QWidget* window) {
    // child always holds the widget one step below parent as the loop walks up towards the window.
    const QWidget* child = widget;
    for (const QWidget* parent = widget->parentWidget(); parent && parent != window;
         child = parent, parent = parent->parentWidget()) {
        // Any combo box, spin box, tab bar or header view between the widget and the window makes
        // the widget part of that control.
        if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent) ||
            qobject_cast<const QTabBar*>(parent) || qobject_cast<const QHeaderView*>(parent))
            return true;
        // Only the contents placed in a QScrollArea are controls of their own.
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent);
            area && (!qobject_cast<const QScrollArea*>(area) || child != area->viewport() || widget == child))
            return true;
    }
    // For example, the viewport of a QScrollArea or its scroll bar counts as part of the area, but
    // a label inside the area's content widget reaches the viewport through a different child and
    // is checked on its own.
    return false;
}

QString plainText(QString text) {
    // Removes every & that is not followed by another &, as mnemonic markers are: "&Open" becomes
    // "Open", and "&&Save" becomes "&Save".
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// The text of a push button needs its width plus the style's margins.
QSize pushButtonNeeds(const QPushButton* button) {
    const QFontMetrics metrics = button->fontMetrics();
    // The button margin from the style is added once to the text width.
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    int width = metrics.horizontalAdvance(plainText(button->text())) + margin;
    // An icon adds its width plus 4 px; the height needed is only the font height.
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    return {width, metrics.height()};
}

QString clipped(const QWidget* widget, QSize needed, QSize has) {
    return QStringLiteral("%1 needs %2, has %3").arg(nameOf(widget), sizeText(needed), sizeText(has));
}

void checkLabel(const QLabel* label, QStringList& faults) {
    // Labels with no text, or labels that show a pixmap, are not measured.
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return;
    const QRect contents = label->contentsRect();
    if (label->wordWrap()) {
        // A word-wrapped label is measured by the height its text needs at its current width; the
        // wrapped branch returns here without the width test below.
        const int height = label->heightForWidth(label->width());
        if (height > label->height())
            faults << clipped(label, {label->width(), height}, label->size());
        return;
    }
    // This only sets the size given in the message; the test itself compares the text size with
    // the contents rectangle.
    const QSize needed = label->sizeHint() - QSize(label->margin() * 2, label->margin() * 2);
    // TextShowMnemonic measures & markers as they are drawn and not as characters.
    const QSize text = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
    if (text.width() > contents.width() || text.height() > contents.height())
        faults << clipped(label, needed, label->size());
}

void checkButton(const QAbstractButton* button, QStringList& faults) {
    // Only push buttons, check boxes and radio buttons are measured; other buttons, such as tool
    // buttons, return without a check.
    QSize needed;
    if (const auto* push = qobject_cast<const QPushButton*>(button))
        needed = pushButtonNeeds(push);
    else if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))
        needed = button->sizeHint();
    else
        return;
    // Buttons without text, for example icon-only ones, are skipped.
    if (button->text().isEmpty())
        return;
    if (needed.width() > button->width() || needed.height() > button->height())
        faults << clipped(button, needed, button->size());
}

void checkGroupBox(const QGroupBox* group, QStringList& faults) {
    // The option is filled as the style would fill it for painting, so subControlRect gives the
    // position of the title.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label =
        group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    const int titleWidth = group->fontMetrics().horizontalAdvance(plainText(group->title()));
    // The title must end inside the box: left edge of the label plus title width against the width
    // of the group box.
    if (label.left() + titleWidth > group->width())
        faults << clipped(group, {label.left() + titleWidth, group->height()}, group->size());
    if (group->layout()) {
        // The box must also be at least as large as the minimum its layout needs for its contents.
        const QSize minimum = group->layout()->totalMinimumSize();
        if (minimum.width() > group->width() || minimum.height() > group->height())
            faults << clipped(group, minimum, group->size());
    }
}

// The shown text of an edit, spin box or combo box fits its field; its height
// fits the font.
void checkField(const QWidget* field, const QString& text, QStringList& faults) {
    const QSize minimum = field->minimumSizeHint();
    // A field shorter than its minimum size hint cuts the font vertically.
    if (minimum.height() > field->height())
        faults << clipped(field, {field->width(), minimum.height()}, field->size());
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    // Room for text: width minus the frame on both sides minus 4 px; for example 100 px with a 2
    // px frame leaves 92 px, or 76 px for a combo box when the scroll bar extent is 16.
    int room = field->width() - 2 * frame - 4;
    if (qobject_cast<const QComboBox*>(field))
        room -= field->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, field);
    // Spin boxes lose the same extent for their arrows, unless the arrows are turned off.
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(field);
        spin && spin->buttonSymbols() != QAbstractSpinBox::NoButtons)
        room -= field->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, field);
    const int width = field->fontMetrics().horizontalAdvance(text);
    if (width > room)
        faults << QStringLiteral("%1 shows \"%2\" in %3 px, needs %4 px")
                      .arg(nameOf(field), text)
                      .arg(room)
                      .arg(width);
}

void checkGrid(const QAbstractItemView* view, const Allowances& allowances, QStringList& faults) {
    const auto* table = qobject_cast<const QTableView*>(view);
    // Only table views with a model are checked; other item views return here.
    if (!table || !view->model())
        return;
    const int rows = view->model()->rowCount();
    // With at least one row, a viewport lower than the first row shows no row whole.
    if (rows > 0 && view->viewport()->height() < table->rowHeight(0))
        faults << QStringLiteral("%1 shows no whole row").arg(nameOf(view));
    // Any horizontal scroll range means columns reach past the viewport, unless the grid is listed
    // in the allowances.
    if (!allowances.sidewaysGrids.contains(view->objectName()) && view->horizontalScrollBar()->maximum() > 0)
        faults << QStringLiteral("%1 hides columns: %2 px of columns in a %3 px viewport")
                      .arg(nameOf(view))
                      .arg(table->horizontalHeader()->length())
                      .arg(view->viewport()->width());
    // Only the first row is compared: its height against what the vertical header's font needs.
    if (table->verticalHeader()->isVisible() && rows > 0 &&
        table->verticalHeader()->sectionSizeHint(0) > table->rowHeight(0))
        faults << QStringLiteral("%1 rows of %2 px, the font needs %3 px")
                      .arg(nameOf(view))
                      .arg(table->rowHeight(0))
                      .arg(table->verticalHeader()->sectionSizeHint(0));
    const QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        // Hidden or zero-width columns are skipped on purpose.
        if (table->isColumnHidden(column) || header->sectionSize(column) == 0)
            continue;
        // A column needs the wider of its contents and its header text; the header counts only
        // when it is visible.
        const int needed = std::max(view->sizeHintForColumn(column),
                                    header->isVisible() ? header->sectionSizeHint(column) : 0);
        if (needed > header->sectionSize(column))
            faults << QStringLiteral("%1 column %2 \"%3\" of %4 px cuts contents of %5 px")
                          .arg(nameOf(view))
                          .arg(column)
                          .arg(view->model()->headerData(column, Qt::Horizontal).toString())
                          .arg(header->sectionSize(column))
                          .arg(needed);
    }
}

// The list that a combo box opens shows its longest item whole: the item's
// text and what its delegate adds around a text (measured on a text too long
// for the minimum width some styles give a list item).
void checkComboList(QComboBox* combo, QStringList& faults) {
    // An empty combo box is skipped without opening its list.
    if (combo->count() == 0)
        return;
    // The list is opened so that its viewport has the width it really gets, and it is closed again
    // before any fault is added.
    combo->showPopup();
    const QAbstractItemView* view = combo->view();
    const QFontMetrics metrics = view->fontMetrics();
    QStyleOptionViewItem option;
    option.initFrom(view);
    const QString probe(40, QLatin1Char('M'));
    QStandardItemModel probeModel;
    probeModel.appendRow(new QStandardItem(probe));
    // around is what the delegate adds beyond the text; for example a hint of 420 px for a 400 px
    // probe gives 20 px, which is added to each item's text width.
    const int around = view->itemDelegate()->sizeHint(option, probeModel.index(0, 0)).width() -
                       metrics.horizontalAdvance(probe);
    const int room = view->viewport()->width();
    int needed = 0;
    QString longest;
    for (int row = 0; row < combo->count(); ++row) {
        // The strict > keeps the first of several equally long items.
        const int width = metrics.horizontalAdvance(combo->itemText(row)) + around;
        if (width > needed) {
            needed = width;
            longest = combo->itemText(row);
        }
    }
    combo->hidePopup();
    if (needed > room)
        faults << QStringLiteral("%1 lists \"%2\" in %3 px, needs %4 px")
                      .arg(nameOf(combo), longest)
                      .arg(room)
                      .arg(needed);
}

// Every line of a memo shows whole: not wrapped, not scrolled sideways, and
// in view unless the memo is a list meant to scroll.
void checkMemo(const QAbstractScrollArea* memo, const QTextDocument* document, const Allowances& allowances,
               QStringList& faults) {
    // Empty documents are not checked.
    if (document->isEmpty())
        return;
    // The text width is the scroll maximum plus the viewport width; for example a maximum of 50 in
    // a 300 px viewport means 350 px of text.
    if (memo->horizontalScrollBar()->maximum() > 0)
        faults << QStringLiteral("%1 scrolls its lines sideways: %2 px of text in a %3 px viewport")
                      .arg(nameOf(memo))
                      .arg(memo->horizontalScrollBar()->maximum() + memo->viewport()->width())
                      .arg(memo->viewport()->width());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A block laid out in more than one line has wrapped.
        if (block.layout() && block.layout()->lineCount() > 1)
            faults << QStringLiteral("%1 wraps \"%2\" into %3 lines in a %4 px viewport")
                          .arg(nameOf(memo), block.text())
                          .arg(block.layout()->lineCount())
                          .arg(memo->viewport()->width());
    }
    // Lines hidden below the viewport are a fault unless the memo is listed as meant to scroll.
    if (!allowances.scrollingMemos.contains(memo->objectName()) && memo->verticalScrollBar()->maximum() > 0)
        faults << QStringLiteral("%1 hides lines in a %2 px viewport")
                      .arg(nameOf(memo))
                      .arg(memo->viewport()->height());
}

// Each category label of a chart has its room in the plot: a line's height
// beside a horizontal bar, its width under a column.
void checkChart(const QChartView* view, QStringList& faults) {
    const QChart* chart = view->chart();
    const QRectF plot = chart->plotArea();
    const QList<QAbstractAxis*> axes = chart->axes();
    for (QAbstractAxis* axis : axes) {
        auto* categories = qobject_cast<QBarCategoryAxis*>(axis);
        if (!categories || categories->count() == 0 || !axis->labelsVisible())
            continue;
        const QFontMetrics metrics(axis->labelsFont());
        const bool vertical = axis->orientation() == Qt::Vertical;
        // Room per category is the plot's extent divided by the count; for example a 600 px wide
        // plot with 4 categories gives 150 px per name.
        const double room = (vertical ? plot.height() : plot.width()) / categories->count();
        int needed = metrics.height();
        // Labels under columns need the width of the widest label; labels beside bars keep the
        // font height set above.
        if (!vertical) {
            needed = 0;
            for (const QString& label : categories->categories())
                needed = std::max(needed, metrics.horizontalAdvance(label));
        }
        if (room < needed)
            faults << QStringLiteral("%1 gives each of its %2 names %3 px, they need %4 px")
                          .arg(nameOf(view))
                          .arg(categories->count())
                          .arg(int(room))
                          .arg(needed);
    }
    // A label the chart had no room for ends in dots.
    const QList<QGraphicsItem*> items = view->scene()->items();
    for (const QGraphicsItem* item : items) {
        // dynamic_cast is needed because a QGraphicsItem is not a QObject, so qobject_cast cannot
        // be used here.
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->isVisible() && text->toPlainText().endsWith(QLatin1String("...")))
            faults << QStringLiteral("%1 cuts a label to \"%2\"").arg(nameOf(view), text->toPlainText());
    }
}

void checkTabs(const QTabWidget* tabs, QStringList& faults) {
    // The whole tab bar must fit the width of the tab widget.
    const QSize needed = tabs->tabBar()->sizeHint();
    if (needed.width() > tabs->width())
        faults << clipped(tabs, needed, tabs->size());
}

void checkContents(QWidget* widget, const Allowances& allowances, QStringList& faults) {
    // The first type that matches wins, so each widget gets at most one content check; widgets of
    // other types are not checked here.
    if (auto* label = qobject_cast<QLabel*>(widget))
        checkLabel(label, faults);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        checkButton(button, faults);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        checkGroupBox(group, faults);
    else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        checkField(combo, combo->currentText(), faults);
        checkComboList(combo, faults);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        checkMemo(plain, plain->document(), allowances, faults);
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        checkMemo(rich, rich->document(), allowances, faults);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        checkField(spin, spin->text(), faults);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        checkField(edit, edit->echoMode() == QLineEdit::Normal ? edit->text() : QString(), faults);
    else if (auto* chart = qobject_cast<QChartView*>(widget))
        checkChart(chart, faults);
    else if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        checkGrid(view, allowances, faults);
    else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
        checkTabs(tabs, faults);
}

// A disabled caption is drawn in the palette's disabled colour; one that was
// given the same colour for every state looks active.
void checkDisabledLook(const QWidget* widget, QStringList& faults) {
    // Only disabled widgets are checked.
    if (widget->isEnabled())
        return;
    QPalette::ColorRole role;
    // Only buttons and labels have a caption role to compare; other widgets return.
    if (qobject_cast<const QAbstractButton*>(widget))
        role = QPalette::ButtonText;
    else if (qobject_cast<const QLabel*>(widget))
        role = QPalette::WindowText;
    else
        return;
    const QPalette& palette = widget->palette();
    // A colour that is equal in the disabled and active groups makes the disabled widget look
    // active.
    if (palette.color(QPalette::Disabled, role) == palette.color(QPalette::Active, role))
        faults << QStringLiteral("%1 is disabled but drawn in its active colour").arg(nameOf(widget));
}

// The part of a control that its ancestors let show, in the window's coordinates.
QRect shownRect(const QWidget* widget, const QWidget* window) {
    // Starts with the widget's rectangle in window coordinates and cuts it by each ancestor up to
    // the window; a widget clipped away entirely ends with an invalid rectangle.
    QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* parent = widget->parentWidget(); parent && parent != window;
         parent = parent->parentWidget())
        rect &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    return rect;
}

bool isControl(const QWidget* widget) {
    // These kinds of widget take part in the overlap check; plain container widgets do not.
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QScrollBar*>(widget) ||
           qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QTabWidget*>(widget);
}

void checkOverlaps(const QList<QWidget*>& controls, const QWidget* window, QStringList& faults) {
    // Each unordered pair of controls is compared once.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect first = shownRect(controls[i], window);
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            // Nested controls, such as a label inside a group box, are expected to cover each
            // other and are skipped.
            if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i]))
                continue;
            const QRect overlap = first & shownRect(controls[j], window);
            // Controls that only touch at an edge give an empty intersection and are not reported.
            if (overlap.isValid() && !overlap.isEmpty())
                faults << QStringLiteral("%1 and %2 overlap by %3")
                              .arg(nameOf(controls[i]), nameOf(controls[j]), sizeText(overlap.size()));
        }
    }
}

void checkWindowSize(const QWidget* window, QStringList& faults) {
    const QScreen* screen = window->screen();
    // The available geometry of the window's own screen, compared with the outer size including
    // the frame.
    const QSize available = screen->availableGeometry().size();
    const QSize outer = window->frameGeometry().size();
    if (outer.width() > available.width() || outer.height() > available.height())
        faults << QStringLiteral("%1 is %2 with its frame on a screen of %3")
                      .arg(nameOf(window), sizeText(outer), sizeText(available));
}

QStringList findInShownPages(QWidget* window, const Allowances& allowances) {
    QStringList faults;
    checkWindowSize(window, faults);
    QList<QWidget*> controls;
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* widget : children) {
        // Hidden widgets, separate windows such as popups, and parts of other controls are
        // skipped.
        if (!widget->isVisibleTo(window) || widget->isWindow() || isPartOfControl(widget, window))
            continue;
        checkContents(widget, allowances, faults);
        checkDisabledLook(widget, faults);
        // Only controls with some part left visible are compared for overlap.
        if (isControl(widget) && shownRect(widget, window).isValid())
            controls.append(widget);
    }
    checkOverlaps(controls, window, faults);
    return faults;
}

} // namespace

QStringList find(QWidget* window, const Allowances& allowances) {
    // The pages that are current now are checked first, as the window stands.
    QStringList faults = findInShownPages(window, allowances);
    // The pages behind tabs are shown one after another, each tab widget's in
    // turn, and put back as they were.
    const QList<QTabWidget*> tabWidgets = window->findChildren<QTabWidget*>();
    for (QTabWidget* tabs : tabWidgets) {
        // Visibility is tested with the pages as they are when the walk reaches this tab widget.
        if (!tabs->isVisibleTo(window))
            continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            // The current page was already checked; disabled tabs are not opened.
            if (page == shown || !tabs->isTabEnabled(page))
                continue;
            tabs->setCurrentIndex(page);
            // Pending layout requests are handled at once, so that the new page has its final
            // geometry before it is measured.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            faults += findInShownPages(window, allowances);
        }
        tabs->setCurrentIndex(shown);
        // Layouts are settled again after the restore, so the next tab widget is checked with this
        // one back on its original page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    // Faults outside the tab pages, such as window size, are found on every pass and are reported
    // only once.
    faults.removeDuplicates();
    return faults;
}

} // namespace layoutfaults
