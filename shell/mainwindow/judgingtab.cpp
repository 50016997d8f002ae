/*
 * Builds the settings tab that chooses how a sample's points are combined and when a spread
 * warning appears, and moves values between its widgets and a judging::Settings. load fills the
 * widgets for a given scale, setScale follows a later change of scale, and values reads the
 * widgets back. All three share scale_, which bounds both spin boxes and decides which distance
 * counts as the scale's default. A distance equal to that default is left out of the returned
 * settings, so it keeps following the scale.
 */
#include "judgingtab.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Sets the object name and hands the widget back, so a widget can be created and named in one
// expression.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Spin boxes for point distances use two decimals, steps of 0.1 and a decimal comma; their range
// is set later from the scale.
QDoubleSpinBox* pointsBox(const char* name, QWidget* parent) {
    auto* box = named(new QDoubleSpinBox(parent), name);
    box->setLocale(QLocale(QLocale::Czech));
    box->setDecimals(2);
    box->setSingleStep(0.1);
    return box;
}

// The tolerance is half the smallest shown step (0.01), so a default that the two-decimal box
// rounded on display still compares as equal to it.
bool same(double a, double b) {
    return std::abs(a - b) < 0.005;
}

} // namespace

JudgingTab::JudgingTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TSBodovani"));

    auto* rule = new QGroupBox(QStringLiteral(" Výpočet výsledku vzorku "), this);
    RBVypocetStul =
        named(new QRadioButton(QStringLiteral("průměr nebo vážený průměr podle volby u stolu"), rule),
              "RBVypocetStul");
    RBMedian = named(new QRadioButton(QStringLiteral("medián"), rule), "RBMedian");
    RBOdlehle = named(new QRadioButton(QStringLiteral("průměr bez odlehlých hodnot"), rule), "RBOdlehle");
    EOdlehle = pointsBox("EOdlehle", rule);
    auto* ruleLayout = new QGridLayout(rule);
    ruleLayout->addWidget(RBVypocetStul, 0, 0, 1, 3);
    ruleLayout->addWidget(RBMedian, 1, 0, 1, 3);
    ruleLayout->addWidget(RBOdlehle, 2, 0, 1, 3);
    ruleLayout->addWidget(
        new QLabel(QStringLiteral("Vynechat body vzdálené od průměru ostatních o více než"), rule), 3, 0);
    ruleLayout->addWidget(EOdlehle, 3, 1);
    ruleLayout->addWidget(new QLabel(QStringLiteral("bodů"), rule), 3, 2);
    ruleLayout->addWidget(
        new QLabel(
            QStringLiteral("Vždy zůstanou alespoň dvoje body. Obodované vzorky si ponechají svůj výpočet."),
            rule),
        4, 0, 1, 3);
    // The distance box is editable only while the outlier rule is chosen.
    connect(RBOdlehle, &QRadioButton::toggled, EOdlehle, &QWidget::setEnabled);

    auto* spread = new QGroupBox(QStringLiteral(" Kontrola rozptylu "), this);
    CBRozptyl =
        named(new QCheckBox(QStringLiteral("Upozornit na vzorky, u nichž se bodovači rozcházejí o více než"),
                            spread),
              "CBRozptyl");
    ERozptyl = pointsBox("ERozptyl", spread);
    auto* spreadLayout = new QGridLayout(spread);
    spreadLayout->addWidget(CBRozptyl, 0, 0);
    spreadLayout->addWidget(ERozptyl, 0, 1);
    spreadLayout->addWidget(new QLabel(QStringLiteral("bodů"), spread), 0, 2);
    connect(CBRozptyl, &QCheckBox::toggled, ERozptyl, &QWidget::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rule);
    layout->addWidget(spread);
    layout->addStretch();
}

void JudgingTab::load(const judging::Settings& settings, int scale) {
    scale_ = scale;
    // The range is set before the values, so a value above the box's previous maximum is not
    // clamped.
    for (QDoubleSpinBox* box : {EOdlehle, ERozptyl})
        box->setRange(0.01, scale);
    (settings.rule == judging::Rule::Median            ? RBMedian
     : settings.rule == judging::Rule::WithoutOutliers ? RBOdlehle
                                                       : RBVypocetStul)
        ->setChecked(true);
    EOdlehle->setValue(settings.distance(scale));
    // setChecked emits no toggled when the button is already checked, so the enabled states are
    // set here instead of being left to the connections.
    EOdlehle->setEnabled(RBOdlehle->isChecked());
    CBRozptyl->setChecked(settings.spreadWarning);
    ERozptyl->setValue(settings.spreadLimit(scale));
    ERozptyl->setEnabled(settings.spreadWarning);
}

void JudgingTab::setScale(int scale) {
    if (scale == scale_)
        return;
    // Both comparisons must use the old scale_, so they run before it is replaced. Example: going
    // from 20 to 100, an outlier distance still equal to the default for 20 becomes the default
    // for 100, while a typed value stays, clamped if it lies above the new maximum.
    const bool defaultDistance = same(EOdlehle->value(), judging::defaultOutlierDistance(scale_));
    const bool defaultSpread = same(ERozptyl->value(), judging::defaultSpread(scale_));
    scale_ = scale;
    // The range changes before the new defaults are set, so a default above the old maximum is not
    // clamped.
    for (QDoubleSpinBox* box : {EOdlehle, ERozptyl})
        box->setRange(0.01, scale);
    if (defaultDistance)
        EOdlehle->setValue(judging::defaultOutlierDistance(scale));
    if (defaultSpread)
        ERozptyl->setValue(judging::defaultSpread(scale));
}

judging::Settings JudgingTab::values() const {
    judging::Settings settings;
    // With neither the median nor the outlier button checked, the rule chosen at the table
    // applies.
    settings.rule = RBMedian->isChecked()    ? judging::Rule::Median
                    : RBOdlehle->isChecked() ? judging::Rule::WithoutOutliers
                                             : judging::Rule::AsChosen;
    // Only a distance that differs from the current scale's default is stored; otherwise the field
    // keeps what a default-constructed Settings holds.
    if (!same(EOdlehle->value(), judging::defaultOutlierDistance(scale_)))
        settings.outlierDistance = EOdlehle->value();
    settings.spreadWarning = CBRozptyl->isChecked();
    if (!same(ERozptyl->value(), judging::defaultSpread(scale_)))
        settings.spread = ERozptyl->value();
    return settings;
}
