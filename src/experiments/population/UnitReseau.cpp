#include "experiments/population/UnitReseau.h"

#include "frame/EventPump.h"
#include "frame/FormKit.h"
#include "frame/Language.h"
#include "frame/MeasurementJournal.h"
#include "frame/Pauses.h"
#include "frame/Printing.h"
#include "frame/SharedSettings.h"
#include "sim/FloatError.h"
#include "sim/ProgramWide.h"
#include "sim/Real.h"
#include "sim/TickClock.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/MouseZoom.h"
#include "widgets/NamedColours.h"
#include "widgets/Pictures.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"
#include "widgets/SymbolLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <span>
#include <thread>

using FormKit::general;

namespace {

/** Design values of the inputs: every visit starts from them. */
constexpr int kDefaultPerMille = 23;
constexpr int kDefaultGridSize = 40;
constexpr int kDefaultSteps = 100;
/** Steps of the demonstration's run. */
constexpr int kDemoSteps = 60;
/** The demonstration's pause after its run, as long as the interval window's. */
constexpr int kDemoHolds = 5;
constexpr int kDemoHoldCount = 10000;
/** Pace of the steps on screen: a frame at least, 50 ms at most, 3 s for a run if it can. */
constexpr int kShortestStepMs = 16;
constexpr int kLongestStepMs = 50;
constexpr int kRunOnScreenMs = 3000;
constexpr int kLinear = 0;
/**
 * Markers of half-size 3 px; from a grid of 41 on, half-size 1 px, or the circles of
 * neighbouring nuclei would merge. The kit's point size is the marker's width.
 */
constexpr int kLargestGridOfLargePoints = 40;
constexpr int kLargePointSize = 2 * 3 + 1;
constexpr int kSmallPointSize = 2 * 1 + 1;

// Keys of a recorded run: its inputs, the scale it drew on, its time, the texts it showed;
// its arrays: the places of the decays in the order they came, and the decays of each step.
const QString kGridSize = QStringLiteral("gridSize");
const QString kPerMille = QStringLiteral("perMille");
const QString kSteps = QStringLiteral("steps");
const QString kScale = QStringLiteral("scale");
const QString kElapsed = QStringLiteral("elapsedMs");
const QString kShown = QStringLiteral("shown");
const QString kDecayColumns = QStringLiteral("decayColumns");
const QString kDecayRows = QStringLiteral("decayRows");
const QString kStepDecays = QStringLiteral("stepDecays");

/** Shows a widget again when the scope ends, however the scope is left. */
class ShowAgain {
public:
    explicit ShowAgain(QWidget* widget) : widget_(widget) { widget_->hide(); }
    ~ShowAgain() { widget_->show(); }
    ShowAgain(const ShowAgain&) = delete;
    ShowAgain& operator=(const ShowAgain&) = delete;

private:
    QWidget* widget_;
};

QLineEdit* borderless(QLineEdit* edit) {
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::white);
    edit->setPalette(palette);
    return edit;
}

}  // namespace

TForm8::TForm8(QWidget* parent)
    : ExperimentWindow(0, parent),
      model_(tavrel::ProgramWide<tavrel::PopulationModel>::instance()) {
    setObjectName(QStringLiteral("TForm8"));
    setWindowTitle(TAVREL_TR("Population de noyaux radioactifs"));
    buildControls();
    buildCharts();
    buildConnections();
    layOut();
}

TForm8::~TForm8() {
    // The grid-size field gives up the focus, and says its editing finished, while the
    // window's children are destroyed: by then nothing of this window may answer it.
    SpinEdit3->disconnect(this);
}

void TForm8::buildControls() {
    QWidget* p = page();
    QPalette white = p->palette();
    white.setColor(QPalette::Window, Qt::white);
    p->setPalette(white);
    p->setAutoFillBackground(true);

    Impression = FormKit::button("Impression", TAVREL_TR("Impression 1page"), p);
    Button1 = FormKit::button("Button1", TAVREL_TR("Départ "), p);
    Button1->setDefault(true);
    setEnterInFieldPresses(Button1);  // Enter in a field starts the run with its value
    QFont startFont = Button1->font();
    startFont.setBold(true);
    Button1->setFont(startFont);
    Button1->setMinimumWidth(110);
    Fin->setMinimumWidth(100);

    Image3 = FormKit::label("Image3", QString(), p);
    Image3->setPixmap(Pictures::logo(56));
    Image3->setAccessibleName(TAVREL_TRANSLATE("Tavrel", "Logo"));

    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), TAVREL_TR("Tracé"),
                                 {TAVREL_TR("Linéaire"), TAVREL_TR("Semi-log")}, 2, kLinear, p);
    FormKit::keepPlaceWhenHidden(RadioGroup1);  // hidden during a run

    Label1 = FormKit::redBoldLabel("Label1", TAVREL_TR("proba*1000"), p);
    SpinEdit1 = new SpinEdit(QStringLiteral("SpinEdit1"), 1, 1000, kDefaultPerMille, p);
    SpinEdit1->setToolTip(TAVREL_TR("entre 1 et 1000"));

    Label5 = FormKit::label("Label5", TAVREL_TR("Probabilité de désintégration"), p);
    Edit1 = FormKit::readOnlyField("Edit1", p);
    Label6 = FormKit::label("Label6", TAVREL_TR("pendant        t"), p);
    // The Δ of "pendant Δt" sits in the gap that Label6 leaves for it.
    Label7 = FormKit::symbolLabel("Label7", QStringLiteral("D"), Label6);
    Edit1->setAccessibleName(TAVREL_TR("Probabilité de désintégration pendant Δt"));

    Taille = FormKit::redBoldLabel("Taille", TAVREL_TR("Taille"), p);
    SpinEdit3 = new SpinEdit(QStringLiteral("SpinEdit3"), 10, 100, kDefaultGridSize, p);
    SpinEdit3->setToolTip(TAVREL_TR("entre 2 et 100"));
    Edit6 = borderless(FormKit::field("Edit6", p));
    Label4 = FormKit::label("Label4", TAVREL_TR("Temps de calcul (ms)"), p);
    Edit4 = borderless(FormKit::field("Edit4", p));
    QFont narrow = Edit4->font();
    narrow.setStretch(QFont::Condensed);
    Edit4->setFont(narrow);
    Edit4->setAccessibleName(TAVREL_TR("Nombre de noyaux de la grille"));

    Label3 = FormKit::redBoldLabel("Label3", TAVREL_TR("Durée"), p);
    SpinEdit2 = new SpinEdit(QStringLiteral("SpinEdit2"), 10, 1000, kDefaultSteps, p);
    SpinEdit2->setToolTip(TAVREL_TR("entre 10 et 1000"));
    Label2 = FormKit::redBoldLabel("Label2", TAVREL_TR("t"), p);
    Edit2 = FormKit::readOnlyField("Edit2", p);
    Edit5 = borderless(FormKit::readOnlyField("Edit5", p));
    Edit5->setAccessibleName(TAVREL_TR("No x p(t)"));
    QFont bold = Edit5->font();
    bold.setBold(true);
    Edit5->setFont(bold);
}

void TForm8::buildCharts() {
    Chart1 = new ChartPanel(page());
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setTitleLines({TAVREL_TR("Position des noyaux radioactifs")});
    Chart1->setLegendVisible(false);
    Chart1->setAxisVisible(ChartPanel::Axis::Bottom, false);
    Chart1->setAxisVisible(ChartPanel::Axis::Left, false);
    Chart1->setAxisRange(ChartPanel::Axis::Bottom, 0, 100);
    Chart1->setAxisRange(ChartPanel::Axis::Left, 0, 100);
    // Equal scales on both axes: the grid's cells are square whatever the window's shape.
    Chart1->setSquarePlotArea(true);
    MouseZoom::enable(Chart1);  // a corner of a large grid can be looked at closely
    // Both grids grow by single points over a run: their drawings are kept and only the
    // new points drawn at each redraw, so that a step costs what its decays cost.
    Series1 = Chart1->addSeries(QStringLiteral("Series1"), {.kind = SeriesKind::GrowingPoints,
                                                            .title = TAVREL_TR("Noyaux présents"),
                                                            .color = NamedColours::red,
                                                            .shape = PointShape::Circle,
                                                            .pointSize = kLargePointSize});
    Series2 =
        Chart1->addSeries(QStringLiteral("Series2"), {.kind = SeriesKind::GrowingPoints,
                                                      .title = TAVREL_TR("Noyaux désintégrés"),
                                                      .color = QColor(0, 255, 128),
                                                      .shape = PointShape::Circle,
                                                      .pointSize = kLargePointSize});

    Chart2 = new ChartPanel(page());
    Chart2->setObjectName(QStringLiteral("Chart2"));
    Chart2->setTitleLines(
        {TAVREL_TR("Evolution du nombre de noyaux radioactifs en fontion du temps")});
    Chart2->setTitleColor(NamedColours::blue);
    Chart2->setLegendVisible(false);
    Chart2->setAxisRange(ChartPanel::Axis::Left, 0, 1000);
    Chart2->setAxisMinorTicks(ChartPanel::Axis::Left, 4);
    Chart2->setAxisRange(ChartPanel::Axis::Bottom, 0, 1000);
    Series3 =
        Chart2->addSeries(QStringLiteral("Series3"), {.kind = SeriesKind::FastLine,
                                                      .title = TAVREL_TR("Noyaux présents N(t)"),
                                                      .color = NamedColours::red,
                                                      .penWidth = 2});
    // Exported as the grid's places and the whole steps and counts the fields show.
    for (ChartSeries* grid : {Series1, Series2})
        grid->setExportColumns({TAVREL_TR("Colonne"), NumberStyle::fixed(12, 0)},
                               {TAVREL_TR("Ligne"), NumberStyle::fixed(12, 0)});
    Series3->setExportColumns({TAVREL_TR("t (en Δt)"), NumberStyle::fixed(12, 0)},
                              {QStringLiteral("N"), NumberStyle::fixed(12, 0)});

    Edit3 = FormKit::field("Edit3", page());
    Edit3->setReadOnly(true);
    Edit3->setFrame(false);
    Edit3->setToolTip(TAVREL_TR("nb de noyaux présents"));
    Edit3->setAccessibleName(TAVREL_TR("nb de noyaux présents"));
    Edit3->setAttribute(Qt::WA_TranslucentBackground);
    QPalette clear = Edit3->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    Edit3->setPalette(clear);
    QFont bold = Edit3->font();
    bold.setBold(true);
    Edit3->setFont(bold);
    Edit3->setFixedWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("000000")) + 12);
    Chart2->setCornerWidget(Qt::TopRightCorner, Edit3);
}

void TForm8::buildConnections() {
    connectAction(Button1, [this] { Button1Click(); });
    connectAction(Impression, [this] { ImpressionClick(); });
    connect(RadioGroup1, &RadioGroup::itemClicked, this, [this](int) { RadioGroup1Click(); });
    connect(SpinEdit3, &SpinEdit::valueChanged, this, [this](int) { SpinEdit3Change(); });
    connect(SpinEdit3, &SpinEdit::editingFinished, this, [this] { SpinEdit3Change(); });
}

void TForm8::layOut() {
    QWidget* p = page();

    auto* top = new QHBoxLayout;
    top->addWidget(Impression);
    top->addSpacing(8);
    top->addWidget(Button1);
    top->addSpacing(8);
    top->addWidget(Fin);
    top->addSpacing(12);
    top->addWidget(Image1);
    top->addSpacing(12);
    top->addWidget(RadioGroup1);
    top->addStretch(1);
    top->addWidget(Image3);

    // k with p under its caption "Probabilité de désintégration / pendant Δt".
    auto* probability = new QGridLayout;
    probability->addWidget(Label1, 0, 0);
    probability->addWidget(SpinEdit1, 1, 0);
    probability->addWidget(Label5, 0, 1);
    probability->addWidget(Edit1, 1, 1);
    probability->addWidget(Label6, 2, 1);
    Label1->setBuddy(SpinEdit1);
    SpinEdit1->setAccessibleName(Label1->text());

    // The last run's time above the grid's product, under a label of its own.
    auto* elapsed = new QHBoxLayout;
    elapsed->addWidget(Label4);
    elapsed->addWidget(Edit6);
    Label4->setBuddy(Edit6);
    Edit6->setAccessibleName(Label4->text());
    auto* grid = new QGridLayout;
    grid->addWidget(Taille, 0, 0);
    grid->addWidget(SpinEdit3, 1, 0);
    grid->addLayout(elapsed, 0, 1);
    grid->addWidget(Edit4, 1, 1);
    Taille->setBuddy(SpinEdit3);
    SpinEdit3->setAccessibleName(Taille->text());

    auto* steps = new QGridLayout;
    steps->addWidget(Label3, 0, 0);
    steps->addWidget(SpinEdit2, 1, 0);
    steps->addWidget(Label2, 0, 1);
    steps->addWidget(Edit2, 1, 1);
    Label3->setBuddy(SpinEdit2);
    SpinEdit2->setAccessibleName(Label3->text());
    Label2->setBuddy(Edit2);
    Edit2->setAccessibleName(Label2->text());

    for (SpinEdit* spin : {SpinEdit1, SpinEdit3, SpinEdit2}) spin->setMinimumWidth(80);
    Edit1->setMinimumWidth(110);
    // Read-outs as wide as their widest values: a 100 × 100 grid over 1000 steps.
    FormKit::fitReadOut(Edit1, QStringLiteral("0.999"));
    // The read-outs' texts are words as well as numbers: as wide as the language writes them.
    FormKit::fitReadOut(
        Edit4, Language::text(QT_TRANSLATE_NOOP("Tavrel", "(No=%1x%1)=%2")).arg(100).arg(10000));
    FormKit::fitReadOut(Edit6, QStringLiteral("999999"));
    FormKit::fitReadOut(Edit2, QStringLiteral("1000"));
    FormKit::fitReadOut(Edit5,
                        Language::text(QT_TRANSLATE_NOOP("Tavrel", "No x p(t)=%1")).arg(9990));
    FormKit::fitReadOut(Edit3, QStringLiteral("10000"));
    Edit2->setMaximumWidth(FormKit::readOutWidth(Edit2, QStringLiteral("1000")) + 20);
    for (SpinEdit* spin : {SpinEdit1, SpinEdit3, SpinEdit2}) FormKit::fitSpin(spin);

    auto* inputs = new QHBoxLayout;
    inputs->addLayout(probability);
    inputs->addSpacing(24);
    inputs->addLayout(grid);
    inputs->addSpacing(24);
    inputs->addLayout(steps);
    inputs->addSpacing(24);
    inputs->addWidget(Edit5, 0, Qt::AlignBottom);
    inputs->addStretch(1);

    auto* charts = new QHBoxLayout;
    charts->addWidget(Chart1, 1);
    charts->addWidget(Chart2, 1);
    Chart1->setMinimumSize(360, 360);
    Chart2->setMinimumSize(360, 360);

    auto* pageLayout = new QVBoxLayout(p);
    // "Impression 1page", "Départ ", "Menu" and the stop picture stay in view above the page.
    pinRow(top);
    pageLayout->addLayout(inputs);
    pageLayout->addLayout(charts, 1);
    placeDelta();

    // Keyboard order as the screen reads: the top row, the inputs of the second row with the
    // grid's figures, its read-only results, then the number of nuclei on the curve.
    const QList<QWidget*> order = {Impression, Button1, Fin,   RadioGroup1, SpinEdit1,
                                   SpinEdit3,  Edit6,   Edit4, SpinEdit2,   Edit1,
                                   Edit2,      Edit5,   Edit3};
    FormKit::chainTabOrder(order);
}

void TForm8::changeEvent(QEvent* event) {
    ExperimentWindow::changeEvent(event);
    // A new size of text (the program's zoom) moves the gap that the Δ sits in.
    if (event->type() == QEvent::FontChange && Label6) placeDelta();
}

void TForm8::placeDelta() {
    // Right before the "t", in the run of spaces that Label6 keeps for it.
    const QFontMetrics metrics(Label6->font());
    const int beforeT = metrics.horizontalAdvance(QStringLiteral("pendant        "));
    Label7->setFont(Label6->font());
    Label7->adjustSize();
    Label7->move(beforeT - Label7->width(), 0);
    Label6->setMinimumHeight(Label7->height());
}

void TForm8::Init() {
    const int n = SpinEdit3->value();
    Edit4->setText(Language::text(QT_TRANSLATE_NOOP("Tavrel", "(%1x%1)=%2")).arg(n).arg(n * n));
    EventPump::pumpNow();
    showStopPicture();
    EventPump::pumpNow();
    playScript([this] {
        SpinEdit2->setValue(kDemoSteps);
        press(Button1);
        EventPump::pumpNow();
        for (int i = 0; i < kDemoHolds; ++i) BusyWait(kDemoHoldCount);
    });
}

void TForm8::Button1Click() {
    inputs_.gridSize = SpinEdit3->value();
    inputs_.probabilityPerMille = SpinEdit1->value();
    inputs_.steps = SpinEdit2->value();
    semiLog_ = RadioGroup1->itemIndex() != kLinear;
    stepMs_ = stepOnScreenMs(inputs_.steps);
    pending_.clear();
    decayColumns_.clear();
    decayRows_.clear();
    stepDecays_.clear();
    {
        // The scale cannot be changed in the middle of a run: the group comes back at its end.
        ShowAgain scale(RadioGroup1);
        model_.run(inputs_, *this);
    }
    // Only a run that made all its steps: one the user left with "Menu" ends before this.
    recordMeasurement(recordedRun());
}

SessionMeasurement TForm8::recordedRun() const {
    SessionMeasurement m;
    m.kind = kRunKind;
    m.values.insert(kGridSize, inputs_.gridSize);
    m.values.insert(kPerMille, inputs_.probabilityPerMille);
    m.values.insert(kSteps, inputs_.steps);
    m.values.insert(kScale, semiLog_ ? 1 : kLinear);
    m.values.insert(kElapsed, static_cast<qint64>(elapsedMs_));
    m.values.insert(kShown,
                    MeasurementJournal::shownTexts({Edit1, Edit4, Edit6, Edit2, Edit5, Edit3}));
    m.intArrays.insert(kDecayColumns, decayColumns_);
    m.intArrays.insert(kDecayRows, decayRows_);
    m.intArrays.insert(kStepDecays, stepDecays_);
    return m;
}

void TForm8::restoreMeasurements(const QList<SessionMeasurement>& chain) {
    for (const SessionMeasurement& m : chain) {
        if (m.kind == kRunKind) {
            showRun(m);
        } else if (m.kind == kScaleKind) {
            // What the click did, without writing it again.
            const QSignalBlocker quiet(RadioGroup1);
            RadioGroup1->setItemIndex(m.values.value(kScale).toInt());
            Series3->clear();
        }
    }
}

void TForm8::showRun(const SessionMeasurement& run) {
    const QList<qint32> columns = run.intArrays.value(kDecayColumns);
    const QList<qint32> rows = run.intArrays.value(kDecayRows);
    const QList<qint32> stepDecays = run.intArrays.value(kStepDecays);
    inputs_.gridSize = run.values.value(kGridSize).toInt();
    inputs_.probabilityPerMille = run.values.value(kPerMille).toInt();
    inputs_.steps = run.values.value(kSteps).toInt();
    qsizetype decays = 0;
    for (qint32 k : stepDecays) decays += k;
    if (stepDecays.size() != inputs_.steps || decays != columns.size())
        throw tavrel::FloatError(tavrel::FloatError::Kind::RangeCheck);
    model_.restore(inputs_.gridSize, inputs_.steps, std::span(columns.cbegin(), columns.cend()),
                   std::span(rows.cbegin(), rows.cend()));

    SpinEdit1->setValue(inputs_.probabilityPerMille);
    SpinEdit3->setValue(inputs_.gridSize);
    SpinEdit2->setValue(inputs_.steps);
    {
        const QSignalBlocker quiet(RadioGroup1);  // the run's scale, no new choice
        RadioGroup1->setItemIndex(run.values.value(kScale).toInt());
    }
    semiLog_ = RadioGroup1->itemIndex() != kLinear;
    pending_.clear();

    // The run's reports, in their order, all at once: the grid full, then every decay.
    const std::int32_t n = inputs_.gridSize;
    onStart(n * n, tavrel::PopulationModel::probabilityFor(inputs_.probabilityPerMille));
    // Drawn empty on the new axes, as the run's first pass draws them, whenever the pump
    // passes: a chart lays its axes out from what it drew last (QCustomPlot keeps the room
    // an axis took for its labels), so the run's last drawing depends on its first one.
    Chart1->replotNow();
    Chart2->replotNow();
    // The charts drawn empty on their new axes, as the run's first pass draws them: an axis
    // keeps the room for its labels that it took at its first drawing on a new scale.
    for (std::int32_t a = 1; a <= n; ++a)
        for (std::int32_t b = 1; b <= n; ++b) pending_.append(QPointF(a, b));
    Series1->addPoints(pending_);
    pending_.clear();
    addCurvePoint(0, n * n);
    for (qsizetype k = 0; k < columns.size(); ++k) pending_.append(QPointF(columns[k], rows[k]));
    Series2->addPoints(pending_);
    pending_.clear();
    std::int32_t present = n * n;
    for (std::int32_t t = 1; t <= inputs_.steps; ++t) {
        present -= stepDecays[t - 1];
        addCurvePoint(t, present);
    }
    Edit2->setText(QString::number(inputs_.steps));
    Edit3->setText(QString::number(present));
    onElapsed(run.values.value(kElapsed).toInteger());
    // Drawn now, as the run's end was: a chart's axes lay themselves out from the drawing
    // before, and the next run's drawing must start from this one.
}

void TForm8::onStart(std::int32_t n0, double p) {
    const int n = inputs_.gridSize;
    // N0, the number of nuclei at the start ("No" in the French texts).
    Edit4->setText(Language::text(QT_TRANSLATE_NOOP("Tavrel", "(No=%1x%1)=%2")).arg(n).arg(n0));
    Edit3->setText(QString::number(n0));
    Edit1->setText(general(p));
    Edit5->setText(Language::text(QT_TRANSLATE_NOOP("Tavrel", "No x p(t)=%1"))
                       .arg(general(static_cast<tavrel::Real>(n0) * p)));

    // Axes from 0 to n + 1: the grid fills the chart with a margin of one cell.
    Chart1->setAxisRange(ChartPanel::Axis::Bottom, 0, n + 1);
    Chart1->setAxisRange(ChartPanel::Axis::Left, 0, n + 1);
    if (semiLog_) {
        Chart2->setAxisLogarithmic(ChartPanel::Axis::Left, true);
        Chart2->setAxisAutomatic(ChartPanel::Axis::Left);
    } else {
        Chart2->setAxisLogarithmic(ChartPanel::Axis::Left, false);
        Chart2->setAxisRange(ChartPanel::Axis::Left, 0, n0);
    }
    Chart2->setAxisRange(ChartPanel::Axis::Bottom, 0, inputs_.steps);

    for (ChartSeries* series : {Series1, Series2, Series3}) series->clear();
    // Kept for the later runs of this visit, as the students last saw the grid.
    if (n > kLargestGridOfLargePoints) {
        Series1->setPointSize(kSmallPointSize);
        Series2->setPointSize(kSmallPointSize);
    }
    pending_.reserve(n0);
    pumpRun();
}

void TForm8::onPresent(std::int32_t a, std::int32_t b) { pending_.append(QPointF(a, b)); }

void TForm8::onInitialPoint(std::int32_t t, std::int32_t n) {
    Series1->addPoints(pending_);
    pending_.clear();
    addCurvePoint(t, n);
    pumpRun();
    shownAt_ = tavrel::tickCountMs();
}

void TForm8::onDecay(std::int32_t a, std::int32_t b) {
    pending_.append(QPointF(a, b));
    decayColumns_.append(a);
    decayRows_.append(b);
}

void TForm8::onStepEnd(std::int32_t t, std::int32_t n) {
    stepDecays_.append(static_cast<qint32>(pending_.size()));
    // The grid before this step has been seen; the sweep itself took no time to speak of.
    holdStep();
    // The step's decays, green over their red points, in one addition.
    Series2->addPoints(pending_);
    pending_.clear();
    pumpRun();
    Edit2->setText(QString::number(t));
    Edit3->setText(QString::number(n));
    addCurvePoint(t, n);
    pumpRun();
    shownAt_ = tavrel::tickCountMs();
}

int TForm8::stepOnScreenMs(int steps) {
    const int share = steps > 0 ? (kRunOnScreenMs + steps - 1) / steps : kLongestStepMs;
    return std::clamp(share, kShortestStepMs, kLongestStepMs);
}

void TForm8::holdStep() {
    // Strictly more than the pace on the millisecond counter: a reading can come at the very
    // end of its millisecond, so only one more guarantees the whole time. The machine's own
    // clock ends the wait as well, should the counter be held still (tests pin it).
    const std::int64_t realStart = tavrel::TickClock::systemMs();
    std::int64_t last = tavrel::tickCountMs();
    while (last - shownAt_ <= stepMs_ && tavrel::TickClock::systemMs() - realStart <= stepMs_) {
        pumpRun();  // "Menu" and the stop picture answer while the step is shown
        const std::int64_t now = tavrel::tickCountMs();
        // Nothing to wait for within this millisecond: the processor is given away.
        if (now == last) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        last = now;
    }
}

void TForm8::onElapsed(std::int64_t ms) {
    elapsedMs_ = ms;
    Edit6->setText(QString::number(ms));
}

void TForm8::addCurvePoint(std::int32_t t, std::int32_t n) {
    // On the semi-log scale a point of N = 0 has no place: the chart leaves it out (the curve
    // ends at its last non-zero point) and keeps it for the export.
    Series3->addXY(t, n);
}

void TForm8::RadioGroup1Click() {
    Series3->clear();
    // The emptied curve is what the window shows from now on.
    SessionMeasurement m;
    m.kind = kScaleKind;
    m.values.insert(kScale, RadioGroup1->itemIndex());
    recordMeasurement(m);
}

void TForm8::SpinEdit3Change() {
    // While the size is typed, the emptied product is painted at once. When the editing ends
    // because the focus moved away (a click on "Départ ", Tab), this runs inside the delivery
    // of the press or the key that moved it: a pass of the event loop there would hand the
    // click's release, already waiting, to the button before its press, and the click would
    // be lost. The field is then confirmed without a pass; the next paint shows it.
    const bool typing = SpinEdit3->hasFocus();
    if (typing) EventPump::pump();
    Edit4->clear();
    if (typing) EventPump::pump();
}

void TForm8::ImpressionClick() { Printing::printWindowPage(this); }
