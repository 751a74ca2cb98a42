#include "experiments/sound/UnitSon.h"

#include "experiments/sound/ClickSound.h"
#include "frame/EventPump.h"
#include "frame/FormKit.h"
#include "frame/Language.h"
#include "frame/MeasurementJournal.h"
#include "frame/Printing.h"
#include "sim/Real.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/NamedColours.h"
#include "widgets/Pictures.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <span>

namespace {

/** Design values of the inputs: every visit starts from them. */
constexpr int kDefaultGridSize = 40;
constexpr int kDefaultHalfLifeS = 5;
/** The left axis at design, before the first curve sets it to 0..N0. */
constexpr double kDesignLeftMax = 1000;

/** The grid's n × n nuclei, with "N0" once a run has started, in the interface language. */
QString product(int n, bool initial) {
    return Language::text(initial ? QT_TRANSLATE_NOOP("Tavrel", "(No=%1x%1)=%2")
                                  : QT_TRANSLATE_NOOP("Tavrel", "(%1x%1)=%2"))
        .arg(n)
        .arg(n * n);
}

void makeBorderless(QLineEdit* edit) { edit->setFrame(false); }

// Keys of a recorded run: its inputs and kind, its own time, the texts it showed; its array,
// every waiting time drawn, four per batch.
const QString kGridSize = QStringLiteral("gridSize");
const QString kHalfLife = QStringLiteral("halfLifeS");
const QString kWithCurve = QStringLiteral("withCurve");
const QString kElapsed = QStringLiteral("elapsedMs");
const QString kShown = QStringLiteral("shown");
const QString kFields = QStringLiteral("fields");
const QString kIntervals = QStringLiteral("intervals");

}  // namespace

Tform9::Tform9(QWidget* parent)
    : ExperimentWindow(0, parent), click_(std::make_unique<ClickSound>()) {
    setObjectName(QStringLiteral("Tform9"));
    setWindowTitle(TAVREL_TR("Illustration sonore "));
    buildControls();
    buildChart();
    buildConnections();
    layOut();
}

Tform9::~Tform9() = default;

// The previous click is destroyed here, so this belongs between runs, not inside one. The new one
// must not be null, because runModel() dereferences it unchecked.
void Tform9::setClick(std::unique_ptr<tavrel::DecayClick> click) { click_ = std::move(click); }

void Tform9::buildControls() {
    QWidget* p = page();
    p->setAutoFillBackground(true);
    QPalette white = p->palette();
    white.setColor(QPalette::Window, Qt::white);
    p->setPalette(white);

    Impression = FormKit::button("Impression", TAVREL_TR("Impression 1page"), p);
    Fin->setDefault(true);  // Enter closes the window
    Button1 = FormKit::button("Button1", TAVREL_TR("Départ  Son + courbe"), p);
    son = FormKit::button("son", TAVREL_TR("Son uniquement"), p);
    for (QPushButton* start : {Button1, son}) {
        QFont bold = start->font();
        bold.setBold(true);
        start->setFont(bold);
        start->setMinimumHeight(36);
        start->setAutoDefault(false);  // Enter stays with "Menu"
    }
    Impression->setAutoDefault(false);

    Taille = FormKit::redBoldLabel("Taille", TAVREL_TR("Taille"), p);
    SpinEdit3 = new SpinEdit(QStringLiteral("SpinEdit3"), 10, 60, kDefaultGridSize, p);
    SpinEdit3->setIncrement(2);
    Edit4 = FormKit::field("Edit4", p);
    makeBorderless(Edit4);
    Edit4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont narrow = Edit4->font();
    narrow.setStretch(QFont::Condensed);
    Edit4->setFont(narrow);
    Edit4->setAccessibleName(TAVREL_TR("Nombre de noyaux"));

    Label1 = FormKit::redBoldLabel("Label1", TAVREL_TR("Période (s)"), p);
    SpinEdit4 = new SpinEdit(QStringLiteral("SpinEdit4"), 3, 20, kDefaultHalfLifeS, p);

    Label8 = FormKit::label("Label8", TAVREL_TR("Activité initiale"), p);
    Edit11 = FormKit::field("Edit11", p);
    Label9 = FormKit::label("Label9", TAVREL_TR("Activité en cours"), p);
    Edit12 = FormKit::field("Edit12", p);
    Label11 = FormKit::label("Label11", TAVREL_TR("Durée simulation (s)"), p);
    Edit6 = FormKit::field("Edit6", p);
    makeBorderless(Edit6);
    Label10 = FormKit::label("Label10", TAVREL_TR("durée cumulée des désintégrations ms"), p);
    Edit13 = FormKit::field("Edit13", p);
    makeBorderless(Edit13);
    Label13 = FormKit::label("Label13", TAVREL_TR("Noyaux présents"), p);
    Edit3 = FormKit::field("Edit3", p);
    makeBorderless(Edit3);
    Edit3->setStyleSheet(QStringLiteral("background: transparent;"));

    Label12 = FormKit::redBoldLabel("Label12", TAVREL_TR("C'est fini"), p, 10);
    Label12->hide();
    Image3 = FormKit::label("Image3", QString(), p);
    Image3->setPixmap(Pictures::logo(100));
    Image3->setAccessibleName(TAVREL_TRANSLATE("Tavrel", "Logo"));
}

void Tform9::buildChart() {
    Chart2 = new ChartPanel(page());
    Chart2->setObjectName(QStringLiteral("Chart2"));
    Chart2->setTitleLines(
        {TAVREL_TR("Evolution du nombre de noyaux radioactifs en fonction du temps")});
    Chart2->setLegendVisible(false);
    Chart2->setAxisRange(ChartPanel::Axis::Left, 0, kDesignLeftMax);
    Chart2->setAxisMinorTicks(ChartPanel::Axis::Left, 4);
    Chart2->setAxisAutomatic(ChartPanel::Axis::Bottom);
    Series3 = Chart2->addSeries(QStringLiteral("Series3"), {.kind = SeriesKind::FastLine,
                                                            .title = TAVREL_TR("N(t)"),
                                                            .color = NamedColours::lime,
                                                            .penWidth = 2,
                                                            .inLegend = false});
    Series3->setExportColumns({TAVREL_TR("Temps (ms)"), NumberStyle::fixed(12, 0)},
                              {QStringLiteral("N"), NumberStyle::fixed(12, 0)});
}

// The lambdas capture this and read nothing else, so the handlers see the inputs as they are at
// the moment of the click.
void Tform9::buildConnections() {
    connectAction(Button1, [this] { Button1Click(); });
    connectAction(son, [this] { sonClick(); });
    connectAction(Impression, [this] { ImpressionClick(); });
}

void Tform9::layOut() {
    QWidget* p = page();

    auto* top = new QHBoxLayout;
    top->addWidget(Impression);
    top->addStretch(1);
    Fin->setMinimumWidth(100);
    top->addWidget(Fin);

    auto* starts = new QHBoxLayout;
    starts->addWidget(Button1);
    starts->addWidget(son);
    starts->addSpacing(12);
    starts->addWidget(Image1);
    starts->addStretch(1);

    // The grid size with its product text under the spin control, then the other inputs
    // and read-outs, each field to the right of its label and named by it.
    QGridLayout* inputs = FormKit::labelledRows({{Taille, SpinEdit3},
                                                 {Label1, SpinEdit4},
                                                 {Label8, Edit11},
                                                 {Label9, Edit12},
                                                 {Label11, Edit6}});
    // The product row goes between the first two rows: move the later rows down one.
    for (int row = inputs->rowCount() - 1; row >= 1; --row) {
        for (int column = 0; column < 2; ++column) {
            QLayoutItem* item = inputs->itemAtPosition(row, column);
            inputs->removeItem(item);
            inputs->addItem(item, row + 1, column);
        }
    }
    inputs->addWidget(Edit4, 1, 1);
    inputs->setVerticalSpacing(10);

    auto* left = new QVBoxLayout;
    left->addLayout(inputs);
    left->addStretch(1);
    auto* leftPanel = new QWidget(p);
    leftPanel->setObjectName(QStringLiteral("panneauGauche"));
    leftPanel->setLayout(left);
    leftPanel->setFixedWidth(290);

    // Over the chart: the cumulative decay time on the left, the nuclei present on the
    // right. They stay in view while the chart is hidden in sound-only runs.
    auto* overChart = new QHBoxLayout;
    overChart->addWidget(Label10);
    overChart->addWidget(Edit13);
    overChart->addStretch(1);
    overChart->addWidget(Label13);
    overChart->addWidget(Edit3);
    Label10->setBuddy(Edit13);
    Edit13->setAccessibleName(Label10->text());
    Label13->setBuddy(Edit3);
    Edit3->setAccessibleName(Label13->text());

    FormKit::keepPlaceWhenHidden(Chart2);
    Chart2->setMinimumSize(520, 420);
    auto* middle = new QVBoxLayout;
    middle->addLayout(overChart);
    middle->addWidget(Chart2, 1);

    FormKit::keepPlaceWhenHidden(Label12);
    auto* right = new QVBoxLayout;
    right->addSpacing(40);
    right->addWidget(Label12, 0, Qt::AlignHCenter);
    right->addSpacing(20);
    right->addWidget(Image3, 0, Qt::AlignHCenter);
    right->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addWidget(leftPanel);
    body->addLayout(middle, 1);
    body->addLayout(right);

    auto* pageLayout = new QVBoxLayout(p);
    pageLayout->addLayout(body, 1);
    // The print, "Menu", the starts and the stop picture stay in view above the page.
    auto* pinned = new QVBoxLayout;
    pinned->addLayout(top);
    pinned->addLayout(starts);
    pinRow(pinned);

    // Read-outs as wide as their widest values: 60 × 60 nuclei, half-life 3 s.
    FormKit::fitReadOut(Edit4, product(60, true));
    FormKit::fitReadOut(Edit11, QStringLiteral("99999"));
    FormKit::fitReadOut(Edit12, QStringLiteral("99999"));
    FormKit::fitReadOut(Edit6, QStringLiteral("99999"));
    FormKit::fitReadOut(Edit13, QStringLiteral("9999999"));
    FormKit::fitReadOut(Edit3, QStringLiteral("3600"));
    FormKit::fitSpin(SpinEdit3);
    FormKit::fitSpin(SpinEdit4);

    // Keyboard order as the screen reads: printing and "Menu" on the top row, the starts, the
    // inputs with their read-outs down the left column, then the read-outs over the chart.
    const QList<QWidget*> order = {Impression, Fin,    Button1, son,   SpinEdit3, Edit4,
                                   SpinEdit4,  Edit11, Edit12,  Edit6, Edit13,    Edit3};
    FormKit::chainTabOrder(order);
}

void Tform9::Init() {
    Edit4->setText(product(SpinEdit3->value(), false));
    for (QLineEdit* field : {Edit3, Edit6, Edit11, Edit12, Edit13}) field->clear();
    EventPump::pumpNow();
    showStopPicture();
    Label12->hide();
    EventPump::pumpNow();
    playScript([this] { press(Button1); });
}

std::int32_t Tform9::prepareRun() {
    const int n = SpinEdit3->value();
    Edit4->setText(product(n, true));
    Edit3->setText(QString::number(n * n));
    return n;
}

void Tform9::Button1Click() {
    beginRun(true);
    runModel(true);
}

void Tform9::sonClick() {
    beginRun(false);
    runModel(false);
}

void Tform9::beginRun(bool withCurve) {
    Label12->hide();
    Edit6->setText(QStringLiteral(" "));
    if (!withCurve) {
        Edit13->setText(QStringLiteral(" "));
        prepareRun();
        Chart2->hide();
        return;
    }
    Chart2->show();
    const std::int32_t n = prepareRun();
    Chart2->setAxisRange(ChartPanel::Axis::Left, 0, static_cast<double>(n) * n);
    Chart2->setAxisLogarithmic(ChartPanel::Axis::Left, false);
    Chart2->setAxisAutomatic(ChartPanel::Axis::Bottom);
    Series3->clear();
}

void Tform9::runModel(bool withCurve) {
    withCurve_ = withCurve;
    lastRun_ = {};
    intervals_.clear();
    runGridSize_ = SpinEdit3->value();
    runHalfLife_ = SpinEdit4->value();
    lastRun_ = model_.run(runGridSize_, runHalfLife_, *this, *click_);
    // Only a run that went to its end: "Menu" in the middle ends it before this.
    recordMeasurement(recordedRun());
}

SessionMeasurement Tform9::recordedRun() const {
    SessionMeasurement m;
    m.kind = kRunKind;
    m.values.insert(kGridSize, runGridSize_);
    m.values.insert(kHalfLife, runHalfLife_);
    m.values.insert(kWithCurve, withCurve_);
    // The fields as they read at the end (changed during the run, they no longer say its inputs).
    m.values.insert(kFields, QJsonObject{{QStringLiteral("SpinEdit3"), SpinEdit3->value()},
                                         {QStringLiteral("SpinEdit4"), SpinEdit4->value()}});
    m.values.insert(kElapsed, static_cast<qint64>(lastRun_.elapsedMs));
    m.values.insert(kShown,
                    MeasurementJournal::shownTexts({Edit4, Edit11, Edit12, Edit6, Edit13, Edit3}));
    m.intArrays.insert(kIntervals, intervals_);
    return m;
}

void Tform9::restoreMeasurements(const QList<SessionMeasurement>& chain) {
    for (const SessionMeasurement& m : chain) {
        if (m.kind != kRunKind) continue;
        const QList<qint32> intervals = m.intArrays.value(kIntervals);
        SpinEdit3->setValue(m.values.value(kGridSize).toInt());
        SpinEdit4->setValue(m.values.value(kHalfLife).toInt());
        withCurve_ = m.values.value(kWithCurve).toBool();
        beginRun(withCurve_);
        lastRun_ = {};
        intervals_.clear();
        // The clicks were heard when the run was made: going through it again is silent.
        lastRun_ = model_.replay(SpinEdit3->value(), SpinEdit4->value(),
                                 std::span(intervals.cbegin(), intervals.cend()),
                                 m.values.value(kElapsed).toInteger(), *this);
        const QJsonObject fields = m.values.value(kFields).toObject();
        if (!fields.isEmpty()) {
            SpinEdit3->setValue(fields.value(QStringLiteral("SpinEdit3")).toInt());
            SpinEdit4->setValue(fields.value(QStringLiteral("SpinEdit4")).toInt());
        }
    }
}

void Tform9::ImpressionClick() { Printing::printWindowPage(this); }

// Sets presentBefore_ before any click can show it. The curve starts at time 0 with all N0 nuclei,
// and the first pump paints the activity before that point is added.
void Tform9::onStart(std::int32_t n0, std::int32_t a0) {
    presentBefore_ = n0;
    Edit11->setText(QString::number(a0));
    pumpRun();
    if (withCurve_) {
        Series3->addXY(0, n0);
        pumpRun();
    }
}

void Tform9::onDraw(std::int64_t totalMs) {
    for (std::int32_t interval : model_.lastIntervals()) intervals_.append(interval);
    Edit13->setText(QString::number(totalMs));
    Edit12->clear();
}

void Tform9::onActivity(std::int32_t activity) {
    Edit12->setText(QString::number(activity));
    pumpRun();
}

void Tform9::onClick(std::int32_t) {
    // With a curve, onBatchEnd() writes Edit3 instead.
    if (withCurve_) return;
    // N falls by four only once the batch is played: the read-out lags the clicks.
    Edit3->setText(QString::number(presentBefore_));
    pumpRun();
}

// presentBefore_ is stored ahead of the early return because sound-only runs depend on it: if a
// batch takes N from 1600 to 1596, its clicks show 1600 and the next batch's clicks show 1596.
void Tform9::onBatchEnd(std::int32_t n, std::int64_t totalMs) {
    presentBefore_ = n;
    if (!withCurve_) return;
    Edit3->setText(QString::number(n));
    Series3->addXY(static_cast<double>(totalMs), n);
    pumpRun();
}

// Called during the wait before a click. With kPumpMarginMs at 5, a call with 5 ms left still
// processes events and one with 4 ms left does not.
void Tform9::whileWaiting(std::int64_t remainingMs) {
    // The stop picture and "Menu" answer during long waits; a pass that could run into the
    // click's time is left for after it.
    if (remainingMs >= kPumpMarginMs) pumpRun();
}

void Tform9::onEnd(std::int64_t elapsedMs) {
    // This is the run's wall time, unlike the cumulative decay time in Edit13: 12700 ms gives 12.7
    // and is shown as 13.
    const std::int64_t seconds = tavrel::Round(static_cast<tavrel::Real>(elapsedMs) * 0.001L);
    if (!withCurve_) {
        Label12->show();
        // In a sound-only run the last batch's N has been stored but not yet shown, as no click
        // follows it; with a curve onBatchEnd() has already written it.
        Edit3->setText(QString::number(presentBefore_));
        Edit6->setText(QString::number(seconds));
    } else {
        Edit6->setText(QString::number(seconds));
        Label12->show();
    }
    // Both branches only change widgets; this pump paints their final state before the run
    // returns.
    EventPump::pumpNow();
}
