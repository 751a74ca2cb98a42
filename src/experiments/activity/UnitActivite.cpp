#include "experiments/activity/UnitActivite.h"

#include "frame/CountSourceChoice.h"
#include "frame/EventPump.h"
#include "frame/FormKit.h"
#include "frame/Language.h"
#include "frame/MeasurementJournal.h"
#include "frame/Pauses.h"
#include "frame/Printing.h"
#include "frame/SessionStamp.h"
#include "frame/SharedSettings.h"
#include "frame/WarningMemo.h"
#include "sim/FloatError.h"
#include "sim/ProgramWide.h"
#include "sim/RealTimeCounting.h"
#include "sim/TickClock.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/NamedColours.h"
#include "widgets/Pictures.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <span>
#include <vector>

using FormKit::fixed;
using FormKit::general;
using tavrel::Real;

namespace {

/** Design values of the inputs: every visit starts from them. */
constexpr int kDefaultMeasurements = 10000;
// At the first distance, 3 cm, this duration gives a mean of 50 × 8 × 0.04 = 16 counts per
// measurement.
constexpr int kDefaultDurationMs = 50;
// These two are positions in RadioGroup2's item list, "oui" then "non"; reordering the items means
// changing them too.
constexpr int kRealTimeYes = 0;
constexpr int kRealTimeNo = 1;
/** Above this mean the final histogram is drawn as an area: bars would be thinner than a pixel. */
constexpr Real kAreaAboveMean = 5000;

/** The kind of a run in the session. */
const QString kRunKind = QStringLiteral("run");
/** The counts of a run in the session: arrays "counts.000", "counts.001", … in the order drawn. */
const QString kCountsArray = QStringLiteral("counts");
}  // namespace

TForm1::TForm1(QWidget* parent)
    : ExperimentWindow(1, parent), model_(tavrel::ProgramWide<tavrel::ActivityModel>::instance()) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(TAVREL_TR("Activité"));
    buildControls();
    buildChart();
    buildConnections();
    layOut();
}

TForm1::~TForm1() = default;

const CaptionSet& TForm1::FR() {
    using P = CaptionProperty;
    // One row per line, kept whole so that each text reads as the window shows it.
    // clang-format off
    static const CaptionSet set{
        "FR",
        {
            {"window", P::Caption, 0, QT_TR_NOOP("Activité")},
            {"Moyenne_", P::Caption, 0, QT_TR_NOOP("Moyenne")},
            {"EcartType", P::Caption, 0, QT_TR_NOOP("EcartType")},
            {"Total", P::Caption, 0, QT_TR_NOOP("Total")},
            {"Nb_de_mesures", P::Caption, 0, QT_TR_NOOP("Nb de mesures")},
            {"No_de_mesure", P::Caption, 0, QT_TR_NOOP("No_de_mesure")},
            {"Label1", P::Caption, 0, QT_TR_NOOP("Duree Comptage ms")},
            {"Label2", P::Caption, 0, QT_TR_NOOP("arrondi_a")},
            {"Reste", P::Caption, 0, QT_TR_NOOP("Reste")},
            {"Label3", P::Caption, 0, QT_TR_NOOP("EctTh")},
            {"Label4", P::Caption, 0, QT_TR_NOOP("TempsTotal (sec)")},
            {"Label5", P::Caption, 0, QT_TR_NOOP("Mesure en cours")},
            {"Image1", P::Hint, 0, QT_TR_NOOP("Arret d'urgence et sortie du programme")},
            {"SpinEdit1", P::Hint, 0, QT_TR_NOOP("entre 2 et 60 000")},
            {"SpinEdit2", P::Hint, 0, QT_TR_NOOP("entre 50 et 100 000")},
            {"Chart1", P::TitleLine, 1, QT_TR_NOOP("Diagramme en batons des nombres de désintégrations par unité")},
            //: Line 2 of the title of the chart Chart1: the title's sentence goes on from line 1,
            //: "Diagramme en batons des nombres de désintégrations par unité".
            {"Chart1", P::TitleLine, 2, QT_TR_NOOP(" de temps de comptage")},
            {"Series1", P::SeriesTitle, 0, QT_TR_NOOP("Mesures")},
            {"Series5", P::SeriesTitle, 0, QT_TR_NOOP("Mesures")},
            {"Series3", P::SeriesTitle, 0, QT_TR_NOOP("Gauss")},
            {"Series2", P::SeriesTitle, 0, QT_TR_NOOP("Poisson")},
            {"Memo1", P::MemoLine, 1, "La "},
            {"Memo1", P::MemoLine, 2, "moyenne "},
            {"Memo1", P::MemoLine, 3, "max "},
            {"Memo1", P::MemoLine, 4, "autorisée "},
            {"Memo1", P::MemoLine, 5, "par la "},
            {"Memo1", P::MemoLine, 6, "factorielle "},
            {"Memo1", P::MemoLine, 7, "est 1754"},
            {"Impression", P::Caption, 0, QT_TR_NOOP("Impression_Graphique")},
            {"Button1", P::Caption, 0, QT_TR_NOOP("Impression_page")},
            {"Button2Fichier", P::Caption, 0, QT_TR_NOOP("Rappel Fichier")},
            {"RadioGroup1", P::Hint, 0, QT_TR_NOOP("choix de la distance source-compteur")},
            {"RadioGroup1", P::Caption, 0, QT_TR_NOOP("Distance en cm")},
            {"RadioGroup2", P::Hint, 0, QT_TR_NOOP("affiche ou n'affiche pas la construction de l'histogramme")},
            {"RadioGroup2", P::Caption, 0, QT_TR_NOOP("Tracé temps réel")},
            {"RadioGroup2", P::Item, 1, QT_TR_NOOP("oui")},
            {"RadioGroup2", P::Item, 2, QT_TR_NOOP("non")},
            {"Activite", P::Caption, 0, QT_TR_NOOP("Départ Mesures Activité")},
            {"Fin", P::Caption, 0, QT_TR_NOOP("Menu")},
            {"Button2", P::Caption, 0, QT_TR_NOOP("STOP")},
            {"Edit6", P::Text, 0, QT_TR_NOOP("Gauss ou Poisson ?")},
        },
    };
    // clang-format on
    return set;
}

void TForm1::buildControls() {
    QWidget* p = page();

    Edit2 = FormKit::field("Edit2", p);
    Edit2->setFrame(false);
    Edit2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Edit2->setAccessibleName(TAVREL_TR("Date, heure et noms de la séance"));
    // The stamp grows with the students' names (up to about seventy characters), so that the
    // window and its print carry them whole; a longer one shows its start, the date.
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& stamp) {
        Edit2->setMinimumWidth(std::min(FormKit::readOutWidth(Edit2, stamp),
                                        70 * Edit2->fontMetrics().averageCharWidth()));
        Edit2->setCursorPosition(0);
    });

    Label5 = FormKit::redBoldLabel("Label5", TAVREL_TR("Mesure en cours"), p, 6);
    Label5->hide();

    Image3 = FormKit::label("Image3", QString(), p);
    Image3->setPixmap(Pictures::logo(100));
    Image3->setAccessibleName(TAVREL_TRANSLATE("Tavrel", "Logo"));

    Nb_de_mesures = FormKit::redBoldLabel("Nb_de_mesures", TAVREL_TR("Nb de mesures"), p);
    SpinEdit1 = new SpinEdit(QStringLiteral("SpinEdit1"), 2, 60000, kDefaultMeasurements, p);
    SpinEdit1->setToolTip(TAVREL_TR("entre 2 et 60 000"));

    Label1 = FormKit::redBoldLabel("Label1", TAVREL_TR("Duree Comptage ms"), p);
    SpinEdit2 = new SpinEdit(QStringLiteral("SpinEdit2"), 50, 100000, kDefaultDurationMs, p);
    SpinEdit2->setIncrement(25);
    SpinEdit2->setToolTip(TAVREL_TR("entre 50 et 100 000"));

    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), TAVREL_TR("Distance en cm"),
                                 {QStringLiteral("3"), QStringLiteral("4.25"), QStringLiteral("6"),
                                  QStringLiteral("8.5"), QStringLiteral("12")},
                                 5, 0, p);
    RadioGroup1->setToolTip(TAVREL_TR("choix de la distance source-compteur"));
    chosenDistance_ = RadioGroup1->currentText();

    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), TAVREL_TR("Tracé temps réel"),
                                 {TAVREL_TR("oui"), TAVREL_TR("non")}, 2, kRealTimeNo, p);
    RadioGroup2->setToolTip(TAVREL_TR("affiche ou n'affiche pas la construction de l'histogramme"));

    Activite = FormKit::button("Activite", TAVREL_TR("Départ Mesures Activité"), p);
    Activite->setDefault(true);
    QFont startFont = Activite->font();
    startFont.setBold(true);
    Activite->setFont(startFont);
    Activite->setMinimumHeight(36);

    No_de_mesure = FormKit::label("No_de_mesure", TAVREL_TR("No_de_mesure"), p);
    Edit5 = FormKit::field("Edit5", p);
    Moyenne_ = FormKit::label("Moyenne_", TAVREL_TR("Moyenne"), p);
    Edit2M = FormKit::field("Edit2M", p);
    EcartType = FormKit::label("EcartType", TAVREL_TR("EcartType"), p);
    Edit3E = FormKit::field("Edit3E", p);
    Label3 = FormKit::label("Label3", TAVREL_TR("EctTh"), p);
    Edit4th = FormKit::field("Edit4th", p);
    Total = FormKit::label("Total", TAVREL_TR("Total"), p);
    Edit4T = FormKit::field("Edit4T", p);
    Label4 = FormKit::label("Label4", TAVREL_TR("TempsTotal (sec)"), p);
    Edit1 = FormKit::field("Edit1", p);

    Button1 = FormKit::button("Button1", TAVREL_TR("Impression_page"), p);

    Edit6 = FormKit::field("Edit6", p);
    Edit6->setAlignment(Qt::AlignCenter);
    Edit6->setText(TAVREL_TR("Gauss ou Poisson ?"));
    QFont questionFont = Edit6->font();
    questionFont.setPointSize(questionFont.pointSize() + 10);
    questionFont.setBold(true);
    Edit6->setFont(questionFont);
    QPalette questionPalette = Edit6->palette();
    questionPalette.setColor(QPalette::Text, NamedColours::red);
    Edit6->setPalette(questionPalette);
    Edit6->setAccessibleName(TAVREL_TR("Réponse à la question Gauss ou Poisson"));

    // Controls of the window's design that stay hidden and have no function; the caption
    // set still writes their texts.
    Label2 = FormKit::label("Label2", TAVREL_TR("arrondi_a"), p);
    Reste = FormKit::label("Reste", TAVREL_TR("Reste"), p);
    //: A warning of the window's design, kept hidden: one sentence, broken by the window into
    //: lines as narrow as the French ones.
    Memo1 = FormKit::warningMemo("Memo1",
                                 TAVREL_TR("La \n"
                                           "moyenne \n"
                                           "max \n"
                                           "autorisée \n"
                                           "par la \n"
                                           "factorielle \n"
                                           "est 1754")
                                     .split(QLatin1Char('\n')),
                                 p);
    Impression = FormKit::button("Impression", TAVREL_TR("Impression_Graphique"), p);
    Button2Fichier = FormKit::button("Button2Fichier", TAVREL_TR("Rappel Fichier"), p);
    Button2 = FormKit::button("Button2", TAVREL_TR("STOP"), p);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Label2, Reste, Memo1, Impression, Button2Fichier, Button2})
        hidden->hide();
}

void TForm1::buildChart() {
    Chart1 = new ChartPanel(page());
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setTitleLines(
        {TAVREL_TR("Diagramme en batons des nombres de désintégrations par unité"),
         TAVREL_TR(" de temps de comptage")});
    Chart1->setLegendVisible(true);
    Chart1->setAxisAutomatic(ChartPanel::Axis::Bottom);
    Chart1->setAxisAutomatic(ChartPanel::Axis::Left);

    // In the legend's order: the histogram (bars, or an area for large means), then the curves.
    Series1 = Chart1->addSeries(QStringLiteral("Series1"), {.kind = SeriesKind::Bars,
                                                            .title = TAVREL_TR("Mesures"),
                                                            .color = NamedColours::red,
                                                            .outline = NamedColours::red,
                                                            .brush = Qt::HorPattern});
    Series5 = Chart1->addSeries(QStringLiteral("Series5"), {.kind = SeriesKind::Area,
                                                            .title = TAVREL_TR("Mesures"),
                                                            .color = NamedColours::red,
                                                            .brush = Qt::SolidPattern});
    Series3 = Chart1->addSeries(QStringLiteral("Series3"), {.kind = SeriesKind::Points,
                                                            .title = TAVREL_TR("Gauss"),
                                                            .color = NamedColours::yellow,
                                                            .outline = NamedColours::blue,
                                                            .shape = PointShape::Diamond,
                                                            .pointSize = 8});
    Series2 = Chart1->addSeries(QStringLiteral("Series2"), {.kind = SeriesKind::Points,
                                                            .title = TAVREL_TR("Poisson"),
                                                            .color = QColor(128, 255, 0),
                                                            .outline = NamedColours::blue,
                                                            .shape = PointShape::Circle,
                                                            .pointSize = 7});
    // Exported as counts of counts; the laws' expected numbers of measurements are not
    // whole, six significant digits are more than their comparison with the bars needs.
    const ExportColumn decays{TAVREL_TR("Nombre de désintégrations"), NumberStyle::fixed(12, 0)};
    for (ChartSeries* histogram : {Series1, Series5})
        histogram->setExportColumns(decays,
                                    {TAVREL_TR("Nombre de mesures"), NumberStyle::fixed(12, 0)});
    for (ChartSeries* law : {Series3, Series2})
        law->setExportColumns(decays,
                              {TAVREL_TR("Nombre de mesures attendu"), NumberStyle::general(6)});
}

// The choice of real-time display and the two number fields need no connection: ActiviteClick()
// reads them when a run starts.
void TForm1::buildConnections() {
    connectAction(Activite, [this] { ActiviteClick(); });
    connectAction(Button1, [this] { Button1Click(); });
    connect(RadioGroup1, &RadioGroup::itemClicked, this, [this](int) { RadioGroup1Click(); });
}

// Arranges the existing controls in a pinned top row, a left panel of fixed width with inputs and
// results, and the chart above the question field on the right. Fin and Image1 are not created by
// buildControls() and must already exist here.
void TForm1::layOut() {
    QWidget* p = page();

    auto* top = new QHBoxLayout;
    top->addWidget(Edit2, 2);
    top->addStretch(1);
    // Label5 is shown and hidden by each run; keeping its place stops the rest of the row from
    // shifting.
    FormKit::keepPlaceWhenHidden(Label5);
    top->addWidget(Label5);
    top->addStretch(1);
    top->addWidget(Image1);
    top->addSpacing(12);
    Fin->setMinimumWidth(100);
    top->addWidget(Fin);

    // Each field sits to the right of its label and is announced by it.
    QGridLayout* inputs = FormKit::labelledRows({{Nb_de_mesures, SpinEdit1}, {Label1, SpinEdit2}});
    QGridLayout* results = FormKit::labelledRows({{No_de_mesure, Edit5},
                                                  {Moyenne_, Edit2M},
                                                  {EcartType, Edit3E},
                                                  {Label3, Edit4th},
                                                  {Total, Edit4T},
                                                  {Label4, Edit1}});

    auto* logoRow = new QHBoxLayout;
    logoRow->addStretch();
    logoRow->addWidget(Image3);
    logoRow->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(logoRow);
    left->addSpacing(6);
    left->addLayout(inputs);
    left->addWidget(RadioGroup1);
    left->addWidget(RadioGroup2);
    left->addSpacing(6);
    left->addWidget(Activite);
    left->addSpacing(12);
    left->addLayout(results);
    left->addSpacing(12);
    left->addWidget(Button1);
    left->addStretch(1);

    auto* leftPanel = new QWidget(p);
    leftPanel->setObjectName(QStringLiteral("panneauGauche"));
    // Installing the layout makes the controls in it children of this panel, although they were
    // created as children of the page.
    leftPanel->setLayout(left);
    leftPanel->setFixedWidth(330);

    auto* right = new QVBoxLayout;
    right->addWidget(Chart1, 1);
    right->addWidget(Edit6);
    Chart1->setMinimumSize(600, 480);

    auto* body = new QHBoxLayout;
    body->addWidget(leftPanel);
    // The stretch gives the right-hand side all the width gained when the window grows, as the
    // left panel is fixed.
    body->addLayout(right, 1);

    auto* pageLayout = new QVBoxLayout(p);
    pageLayout->addLayout(body, 1);
    // The stamp, "Mesure en cours", the stop picture and "Menu" stay in view above the page.
    pinRow(top);

    // Each read-out as wide as the widest value its fields allow: N = 60 000 counts of up to
    // 32 000 on average (D = 100 000 ms at 3 cm).
    FormKit::fitReadOut(Edit5, QStringLiteral("60000"));
    // Twelve significant digits, as many as general() is asked for when the mean is written.
    FormKit::fitReadOut(Edit2M, QStringLiteral("31999.9876543"));
    FormKit::fitReadOut(Edit3E, QStringLiteral("9999.999"));
    FormKit::fitReadOut(Edit4th, QStringLiteral("9999.999"));
    // The largest expected total: 60000 counts × a mean of 32000 = 1920000000.
    FormKit::fitReadOut(Edit4T, QStringLiteral("1920000000"));
    FormKit::fitReadOut(Edit1, QStringLiteral("99999.99"));
    FormKit::fitReadOut(Edit2, QStringLiteral("26_12_26_23_59_"));
    for (QWidget* spin : {static_cast<QWidget*>(SpinEdit1), static_cast<QWidget*>(SpinEdit2)})
        FormKit::fitSpin(spin);

    // Keyboard order: inputs, start, read-outs, print, question, then the ways out.
    const QList<QWidget*> order = {
        SpinEdit1, SpinEdit2, RadioGroup1, RadioGroup2, Activite, Edit5, Edit2M, Edit3E,
        Edit4th,   Edit4T,    Edit1,       Button1,     Edit6,    Edit2, Fin,    Image1};
    FormKit::chainTabOrder(order);
}

void TForm1::Init() {
    applyCaptions({&FR()});
    EventPump::pump();
    emptyFields();
    Edit2->setText(SessionStamp());
    clearSeries();
    showStopPicture();
    const CounterAddress source = CountSourceChoice::current();
    showCountSource(source.isSimulation()
                        ? QString()
                        : CountSourceChoice::pinnedText(CountSourceChoice::describe(source)));
    playScript([this] {
        // A short real-time run at 8.5 cm, so that the histogram is seen building up.
        RadioGroup2->setItemIndex(kRealTimeYes);
        RadioGroup1->setItemIndex(3);
        SpinEdit1->setValue(400);
        SpinEdit2->setValue(50);
        press(Activite);
        TempoX(20000);
        TempoX(20000);
        // A long run at 3 cm, where the histogram is close to the Gauss curve.
        RadioGroup2->setItemIndex(kRealTimeNo);
        RadioGroup1->setItemIndex(0);
        SpinEdit1->setValue(10000);
        SpinEdit2->setValue(250);
        press(Activite);
        TempoX(20000);
        TempoX(20000);
    });
}

void TForm1::ActiviteClick() {
    // A connected counter counts in a run of its own; the simulation's run below is untouched.
    if (!CountSourceChoice::current().isSimulation() && !sharedSettings().isDemo()) {
        countFromCounter();
        return;
    }
    // The generator forms π = 4·arctan 1 itself.
    Label5->show();
    clearSeries();
    EventPump::pump();
    emptyFields();

    tavrel::ActivityInputs inputs;
    inputs.measurementCount = SpinEdit1->value();
    inputs.distanceIndex = RadioGroup1->itemIndex();
    inputs.realTime = RadioGroup2->itemIndex() == kRealTimeYes;
    EventPump::pump();

    inputs.durationMs = SpinEdit2->value();
    const std::int32_t mean =
        tavrel::ActivityModel::meanFor(inputs.durationMs, inputs.distanceIndex);
    EventPump::pump();

    model_.generate(mean, inputs.measurementCount);
    model_.resetAccumulation();
    realTimeRedraws_ = 0;
    const std::int64_t startTick = tavrel::tickCountMs();
    EventPump::pump();

    model_.count(inputs.realTime, *this);

    showStatistics(model_.statistics());
    std::int64_t elapsedMs = 0;
    if (inputs.measurementCount >= 2) elapsedMs = drawFinalChart(startTick);

    Label5->hide();
    recordRun(inputs, mean, elapsedMs);
    if (sharedSettings().isDemo()) {
        EventPump::pumpNow();
        TempoX(10000);
        TempoX(10000);
        TempoX(10000);
    }
}

void TForm1::countFromCounter() {
    Label5->show();
    clearSeries();
    emptyFields();
    tavrel::ActivityInputs inputs;
    inputs.measurementCount = SpinEdit1->value();
    inputs.distanceIndex = RadioGroup1->itemIndex();
    inputs.realTime = RadioGroup2->itemIndex() == kRealTimeYes;
    inputs.durationMs = SpinEdit2->value();

    std::unique_ptr<tavrel::CountSource> source;
    try {
        source = CountSourceChoice::open();
    } catch (const tavrel::CountSourceError& e) {
        Label5->hide();
        throw std::runtime_error(CountSourceChoice::message(e).toStdString());
    }
    const QString counter = QString::fromStdString(source->description());
    showCountSource(CountSourceChoice::pinnedText(counter));
    // A counter that reports counts per second counts whole seconds: the field shows the
    // duration it counts.
    tavrel::RealTimeCounting counting(inputs.durationMs, source->durationStepMs());
    inputs.durationMs = counting.durationUsedMs();
    SpinEdit2->setValue(inputs.durationMs);
    realTimeRedraws_ = 0;
    const std::int64_t startTick = tavrel::tickCountMs();
    const auto n = static_cast<std::size_t>(inputs.measurementCount);

    // The run lasts as long as the counter counts: it reads for a few ms at a time and gives
    // the interface control back between readings; the fields grow with each measurement.
    QString fault;
    try {
        source->start();
        std::size_t shown = 0;
        Real runningSum = 0;
        while (counting.counts().size() < n) {
            counting.add(source->read(CountSourceChoice::kReadMs));
            const std::vector<std::int32_t>& counts = counting.counts();
            const std::size_t before = shown;
            for (; shown < counts.size() && shown < n; ++shown) {
                runningSum += counts[shown];
                onMeasurement(static_cast<std::int32_t>(shown + 1), counts[shown], runningSum);
            }
            if (inputs.realTime && shown > before && shown > 5) {
                model_.restore(std::span<const std::int32_t>(counts).first(shown));
                const auto range = model_.range();
                Series1->clear();
                for (std::int32_t k = range->lo; k <= range->hi; ++k)
                    Series1->addXY(k, model_.histogram()[k]);
                ++realTimeRedraws_;
            }
            pumpRun();
        }
    } catch (const tavrel::CountSourceError& e) {
        // The measurements taken before the fault stay: they are shown and kept.
        fault = CountSourceChoice::message(e);
    }
    source->stop();
    const std::size_t taken = std::min(counting.counts().size(), n);
    if (taken >= 1) {
        model_.restore(std::span<const std::int32_t>(counting.counts()).first(taken));
        showStatistics(model_.statistics());
        std::int64_t elapsedMs = 0;
        if (taken >= 2) elapsedMs = drawFinalChart(startTick);
        tavrel::ActivityInputs taken_inputs = inputs;
        taken_inputs.measurementCount = static_cast<std::int32_t>(taken);
        recordRun(taken_inputs, 0, elapsedMs, counter);
    }
    Label5->hide();
    if (counting.beyondResolution())
        fault += (fault.isEmpty() ? QString() : QStringLiteral("\n")) +
                 CountSourceChoice::beyondResolutionMessage();
    if (!fault.isEmpty()) throw std::runtime_error(fault.toStdString());
}

// The mean keeps up to 12 significant digits, the deviations three decimals and the total none, as
// it is a sum of whole counts. The mean and total replace the running values left by
// onMeasurement().
void TForm1::showStatistics(const tavrel::SeriesStatistics& statistics) {
    Edit2M->setText(general(statistics.mean, 12, 3));
    Edit3E->setText(fixed(statistics.deviation, 10, 3));
    Edit4th->setText(fixed(statistics.theoreticalDeviation, 10, 3));
    Edit4T->setText(fixed(statistics.total, 12, 0));
}

std::int64_t TForm1::drawFinalChart(std::int64_t startTick) {
    QApplication::beep();
    model_.computePoissonCurve(*model_.range());
    // The elapsed time covers the counting loop and the Poisson curve.
    const std::int64_t elapsedMs = tavrel::tickCountMs() - startTick;
    // N′ is the measurement-count field as it reads now: the user may have changed it.
    showFinalChart(elapsedMs, SpinEdit1->value(), SessionStamp());
    return elapsedMs;
}

void TForm1::showFinalChart(std::int64_t elapsedMs, std::int32_t nPrime, const QString& stamp) {
    const tavrel::HistogramRange range = *model_.range();
    clearSeries();
    Edit1->setText(fixed(static_cast<Real>(elapsedMs) * 0.001L, 12, 2));

    const auto& poisson = model_.poissonCurve();
    for (std::int32_t k = range.lo; k <= range.hi; ++k)
        Series2->addXY(k, static_cast<double>(poisson[static_cast<std::size_t>(k - range.lo)]));

    const auto gauss = model_.gaussCurve(range, nPrime);
    for (std::int32_t k = range.lo; k <= range.hi; ++k)
        Series3->addXY(k, static_cast<double>(gauss[static_cast<std::size_t>(k - range.lo)]));

    ChartSeries* histogram = model_.statistics().mean > kAreaAboveMean ? Series5 : Series1;
    const tavrel::Histogram& h = model_.histogram();
    for (std::int32_t k = range.first; k <= range.hi; ++k) histogram->addXY(k, h[k]);

    Edit2->setText(stamp);
}

void TForm1::recordRun(const tavrel::ActivityInputs& inputs, std::int32_t mean,
                       std::int64_t elapsedMs, const QString& counter) {
    SessionMeasurement m;
    m.kind = kRunKind;
    // The run's inputs, then the controls as they read at its end (the user may change them
    // while it counts): N′ of the Gauss curve is the count field's value there.
    m.values = {
        {QStringLiteral("measurementCount"), inputs.measurementCount},
        {QStringLiteral("durationMs"), inputs.durationMs},
        {QStringLiteral("distanceIndex"), inputs.distanceIndex},
        {QStringLiteral("realTime"), inputs.realTime},
        {QStringLiteral("generatorMean"), mean},
        {QStringLiteral("fields"),
         QJsonObject{{QStringLiteral("SpinEdit1"), SpinEdit1->value()},
                     {QStringLiteral("SpinEdit2"), SpinEdit2->value()},
                     {QStringLiteral("RadioGroup1"), RadioGroup1->itemIndex()},
                     {QStringLiteral("RadioGroup2"), RadioGroup2->itemIndex()}}},
        {QStringLiteral("elapsedMs"), static_cast<qint64>(elapsedMs)},
        {QStringLiteral("stamp"), Edit2->text()},
        {QStringLiteral("realTimeRedraws"), realTimeRedraws_},
        // What the read-outs showed, for whoever reads the session; a restore counts the
        // counts again and writes them in the interface's language of the moment.
        {QStringLiteral("shown"), QJsonObject{{QStringLiteral("Edit5"), Edit5->text()},
                                              {QStringLiteral("Edit2M"), Edit2M->text()},
                                              {QStringLiteral("Edit3E"), Edit3E->text()},
                                              {QStringLiteral("Edit4th"), Edit4th->text()},
                                              {QStringLiteral("Edit4T"), Edit4T->text()},
                                              {QStringLiteral("Edit1"), Edit1->text()}}},
    };
    // Counted by a real counter: which one, for whoever reads the session.
    if (!counter.isEmpty()) m.values.insert(QStringLiteral("counter"), counter);
    const auto& counts = model_.counts();
    MeasurementJournal::putPieces(m, kCountsArray,
                                  std::span<const std::int32_t>(counts).subspan(
                                      1, static_cast<std::size_t>(model_.measurementCount())));
    recordMeasurement(std::move(m));
}

void TForm1::restoreMeasurements(const QList<SessionMeasurement>& chain) {
    // Each run replaces all that the window shows: the last one is what it showed when left.
    const auto last = std::find_if(chain.crbegin(), chain.crend(),
                                   [](const SessionMeasurement& m) { return m.kind == kRunKind; });
    if (last == chain.crend()) return;
    const QJsonObject& v = last->values;
    const qint64 n = v.value(QStringLiteral("measurementCount")).toInteger(-1);
    const std::vector<std::int32_t> counts = MeasurementJournal::takePieces(*last, kCountsArray, n);
    model_.restore(counts);

    const QJsonObject fields = v.value(QStringLiteral("fields")).toObject();
    SpinEdit1->setValue(fields.value(QStringLiteral("SpinEdit1")).toInt(kDefaultMeasurements));
    SpinEdit2->setValue(fields.value(QStringLiteral("SpinEdit2")).toInt(kDefaultDurationMs));
    RadioGroup1->setItemIndex(fields.value(QStringLiteral("RadioGroup1")).toInt(0));
    RadioGroup2->setItemIndex(fields.value(QStringLiteral("RadioGroup2")).toInt(kRealTimeNo));
    chosenDistance_ = RadioGroup1->currentText();
    realTimeRedraws_ = v.value(QStringLiteral("realTimeRedraws")).toInt(0);

    if (v.value(QStringLiteral("realTime")).toBool()) Edit5->setText(QString::number(n));
    showStatistics(model_.statistics());
    if (n >= 2) {
        model_.computePoissonCurve(*model_.range());
        showFinalChart(v.value(QStringLiteral("elapsedMs")).toInteger(),
                       fields.value(QStringLiteral("SpinEdit1")).toInt(static_cast<int>(n)),
                       v.value(QStringLiteral("stamp")).toString());
    }
}

// Pauses, then redraws the histogram of the measurements counted so far. The pause is ten times
// the duration field as it reads now, 500 for 50 ms, so editing the field during a run changes the
// pace but not the mean.
void TForm1::TraceTempsReel() {
    TempoX(10LL * SpinEdit2->value());
    // The histogram's own range, whatever the mean: a large mean must not leave the
    // chart empty until the end of the run. Only the range is cleared and re-added and
    // the replot is queued, so a redraw costs far less than the pause before it.
    const auto range = model_.range();
    if (!range) return;
    Series1->clear();
    const tavrel::Histogram& h = model_.histogram();
    for (std::int32_t k = range->lo; k <= range->hi; ++k) Series1->addXY(k, h[k]);
    ++realTimeRedraws_;
}

void TForm1::Button1Click() { Printing::printWindowPage(this); }

void TForm1::Button2Click() { Stop(); }

// Keeps the distance as text; the run itself uses the item's index.
void TForm1::RadioGroup1Click() { chosenDistance_ = RadioGroup1->currentText(); }

// Shows progress during a real-time run. The division is sound because measurements are numbered
// from 1: a sum of 15 after 6 measurements shows 2.5. The deviations stay empty until
// showStatistics().
void TForm1::onMeasurement(std::int32_t i, std::int32_t, Real runningSum) {
    Edit5->setText(QString::number(i));
    Edit2M->setText(general(runningSum / i, 12, 3));
    Edit4T->setText(fixed(runningSum, 12, 0));
}

// The measurement number is not needed, since the model has already added measurement i to the
// histogram that is about to be drawn.
void TForm1::onRealTimeTrace(std::int32_t) { TraceTempsReel(); }

// Called once per measurement, and twice in a real-time run, so that the window can respond while
// the loop is running.
void TForm1::yield() { pumpRun(); }

// Clears the six result fields. The stamp in Edit2 and the answer in Edit6 are left alone, so a
// new run does not erase what was typed there.
void TForm1::emptyFields() {
    for (QLineEdit* field : {Edit1, Edit5, Edit2M, Edit4T, Edit3E, Edit4th}) field->clear();
}

// Clears both histogram series as well as the curves, because the previous run may have used
// either one, depending on its mean.
void TForm1::clearSeries() {
    for (ChartSeries* series : {Series1, Series5, Series3, Series2}) series->clear();
}
