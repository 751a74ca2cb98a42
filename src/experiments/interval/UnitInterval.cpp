#include "experiments/interval/UnitInterval.h"

#include "frame/Accessibility.h"
#include "frame/CountSourceChoice.h"
#include "frame/EventPump.h"
#include "frame/FormKit.h"
#include "frame/Language.h"
#include "frame/MeasurementJournal.h"
#include "frame/Pauses.h"
#include "frame/Printing.h"
#include "frame/SharedSettings.h"
#include "sim/FloatError.h"
#include "sim/ProgramWide.h"
#include "sim/RealTimeCounting.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/NamedColours.h"
#include "widgets/Pictures.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"
#include "widgets/SymbolLabel.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <span>
#include <vector>

using FormKit::fixed;
using tavrel::Real;

namespace {

/** Design values of the inputs: every visit starts from them. */
constexpr int kDefaultIntervals = 4000;
constexpr int kDefaultClassWidthUs = 100;
constexpr int kDefaultDistance = 3;  // 8.5 cm
/** The lower charts' share of the visible height, and their least height. */
constexpr double kLowerShare = 0.62;
// In pixels. It governs while the share is smaller: 0.62 × 500 = 310 gives way to 360, and the
// share takes over once the visible height passes about 580.
constexpr int kLowerMinimum = 360;

// Copies the model's points into the Qt type the charts take, in the same order and units, which
// keeps Qt out of the model. An empty list gives an empty vector.
QVector<QPointF> toPoints(const std::vector<tavrel::IntervalPoint>& points) {
    QVector<QPointF> out;
    out.reserve(static_cast<qsizetype>(points.size()));
    for (const tavrel::IntervalPoint& p : points) out.append(QPointF(p.x, p.y));
    return out;
}

/** Kinds in the session: a run that drew its intervals, and a re-trace of the stored ones. */
const QString kRunKind = QStringLiteral("run");
const QString kRetraceKind = QStringLiteral("retrace");
/** The drawing in the session: arrays "intervals.000", "intervals.001", … in the order drawn. */
const QString kIntervalsArray = QStringLiteral("intervals");
QJsonObject inputsObject(const tavrel::IntervalInputs& inputs) {
    return {{QStringLiteral("intervalCount"), inputs.intervalCount},
            {QStringLiteral("classWidthUs"), inputs.classWidthUs},
            {QStringLiteral("distanceIndex"), inputs.distanceIndex},
            {QStringLiteral("distribution"), static_cast<int>(inputs.distribution)}};
}

tavrel::IntervalInputs inputsFrom(const QJsonObject& o) {
    tavrel::IntervalInputs inputs;
    inputs.intervalCount = o.value(QStringLiteral("intervalCount")).toInt(-1);
    inputs.classWidthUs = o.value(QStringLiteral("classWidthUs")).toInt(-1);
    inputs.distanceIndex = o.value(QStringLiteral("distanceIndex")).toInt(kDefaultDistance);
    inputs.distribution = o.value(QStringLiteral("distribution")).toInt() == 1
                              ? tavrel::IntervalDistribution::Counter
                              : tavrel::IntervalDistribution::Theoretical;
    return inputs;
}

/** Clears the reuse flag when the re-trace ends, also when its run fails. */
class ReuseScope {
public:
    // Raises the flag for the lifetime of the object, so it must be a named local: an unnamed
    // temporary would drop the flag again before the run starts.
    explicit ReuseScope(tavrel::IntervalModel& model) : model_(model) { model_.setReuse(true); }
    // Sets the flag to false rather than back to its earlier value, so a re-trace also ends the
    // reuse that the demonstration left switched on.
    ~ReuseScope() { model_.setReuse(false); }
    // A copy would clear the flag at its own destruction, while the original scope was still
    // running.
    ReuseScope(const ReuseScope&) = delete;
    ReuseScope& operator=(const ReuseScope&) = delete;

private:
    // Not owned. The model has to outlive the scope, which the program-wide instance does.
    tavrel::IntervalModel& model_;
};

/** A result field of a chart: its label above it. */
void addResult(QGridLayout* grid, int column, QWidget* label, QLineEdit* field) {
    // Aligned to the bottom of its cell, so that a label rests on its field even when a neighbour
    // in the row is taller.
    grid->addWidget(label, 0, column, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(field, 1, column);
    field->setFixedWidth(96);
}

}  // namespace

TForm2::TForm2(QWidget* parent)
    : ExperimentWindow(0, parent), model_(tavrel::ProgramWide<tavrel::IntervalModel>::instance()) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(TAVREL_TR("Intervalles de temps entre deux désintégrations"));
    buildControls();
    buildCharts();
    buildConnections();
    layOut();
}

TForm2::~TForm2() = default;

const CaptionSet& TForm2::FR() {
    using P = CaptionProperty;
    // clang-format off
    static const CaptionSet set{
        "FR",
        {
            {"window", P::Caption, 0, QT_TR_NOOP("Intervalles de temps entre deux désintégrations")},
            {"Nb_de_mesures", P::Caption, 0, QT_TR_NOOP("Nb de mesures")},
            {"MoyenneI", P::Caption, 0, QT_TR_NOOP("Moyenne en microseconde")},
            {"Compte_I", P::Caption, 0, QT_TR_NOOP("Compte I")},
            {"Recapitulation", P::Caption, 0, QT_TR_NOOP("max")},
            {"Label3", P::Caption, 0, QT_TR_NOOP("Largeur des classes de l'histogramme en microseconde=tr ")},
            {"min", P::Caption, 0, QT_TR_NOOP("min")},
            {"No_Mesure", P::Caption, 0, QT_TR_NOOP("No_Mesure")},
            {"Reste", P::Caption, 0, QT_TR_NOOP("Reste")},
            {"Image1", P::Hint, 0, QT_TR_NOOP("Arret d'urgence et sortie du programme")},
            {"Fin", P::Caption, 0, QT_TR_NOOP("Menu")},
            {"SpinEdit1", P::Hint, 0, QT_TR_NOOP("entre 100 et 64 000")},
            {"Button1intervalles", P::Caption, 0, QT_TR_NOOP("Départ Mesures Intervalles de temps")},
            {"SpinEdit3", P::Hint, 0, QT_TR_NOOP("entre 25 et 1000")},
            {"Chart2", P::TitleLine, 1, QT_TR_NOOP("Liste des intervalles de temps (microseconde)")},
            //: Line 2 of the title of the chart Chart2: the title's sentence goes on from line 1,
            //: "Liste des intervalles de temps (microseconde)".
            {"Chart2", P::TitleLine, 2, QT_TR_NOOP(" entre 2 désintégrations successives")},
            {"Chart3", P::TitleLine, 1, QT_TR_NOOP("Ln (Probabilité de non-désintégration pendant la durée dt")},
            //: Line 2 of the title of the chart Chart3: the title's sentence goes on from line 1,
            //: "Ln (Probabilité de non-désintégration pendant la durée dt".
            {"Chart3", P::TitleLine, 2, QT_TR_NOOP(" entre les instants t et t+dt)   (abscisse en ms) ")},
            {"Label4", P::Caption, 0, QT_TR_NOOP("penteX")},
            {"Label5", P::Caption, 0, QT_TR_NOOP("^2")},
            {"Label6", P::Caption, 0, QT_TR_NOOP("penteY")},
            {"Memo2", P::MemoLine, 1, "1/Moyenne"},
            {"Button1imp", P::Caption, 0, QT_TR_NOOP("Imprime1")},
            {"Impression", P::Caption, 0, QT_TR_NOOP("Impression_page")},
            {"Imprime2", P::Caption, 0, QT_TR_NOOP("Imprime2")},
            {"Button1Fichier", P::Caption, 0, QT_TR_NOOP("Rappel Fichier")},
            {"Button1ReTrace", P::Hint, 0, QT_TR_NOOP("comme son nom l'indique !")},
            {"Button1ReTrace", P::Caption, 0, QT_TR_NOOP("ReTrace si modif. de tr")},
            {"RadioGroup1", P::Hint, 0, QT_TR_NOOP("choix de la distance")},
            {"RadioGroup1", P::Caption, 0, QT_TR_NOOP("Distance en cm")},
            {"Chart1", P::TitleLine, 1, QT_TR_NOOP("Histogramme des intervalles de temps (ms)")},
            //: Line 2 of the title of the chart Chart1: the title's sentence goes on from line 1,
            //: "Histogramme des intervalles de temps (ms)".
            {"Chart1", P::TitleLine, 2, QT_TR_NOOP(" entre 2 désintégrations successives")},
            {"Chart4", P::TitleLine, 1, QT_TR_NOOP("Ln(histogramme des temps entre 2 désintégrations)")},
            {"Label1", P::Caption, 0, QT_TR_NOOP("pente")},
            {"Label2", P::Caption, 0, QT_TR_NOOP("ordonnée à l'origine")},
            {"Label7", P::Caption, 0, QT_TR_NOOP("^2")},
            {"RadioGroup2", P::Hint, 0, QT_TR_NOOP("Le compteur Geiger a un temps mort de 0,1ms")},
            {"RadioGroup2", P::Caption, 0, QT_TR_NOOP("Choix de la distribution")},
            {"RadioGroup2", P::Item, 1, QT_TR_NOOP("Distribution théorique")},
            {"RadioGroup2", P::Item, 2, QT_TR_NOOP("Compteur Geiger (delta T mini=0.1ms)")},
        },
    };
    // clang-format on
    return set;
}

void TForm2::buildControls() {
    QWidget* p = page();

    // The design's texts; the caption set puts the French ones in place at activation.
    Image1->setToolTip(TAVREL_TR("Arret d'urgence et sortie du progra"));

    RadioGroup2 = new RadioGroup(
        QStringLiteral("RadioGroup2"), TAVREL_TR("Choix de la distribution"),
        {TAVREL_TR("Distribution théorique"), TAVREL_TR("Compteur Geiger (delta T mini=0.1ms)")}, 1,
        0, p);
    RadioGroup2->setToolTip(TAVREL_TR("Le compteuur Geiger a un temps mort de 0,1ms"));
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), TAVREL_TR("Distance en cm"),
                                 {QStringLiteral("3"), QStringLiteral("4.25"), QStringLiteral("6"),
                                  QStringLiteral("8.5"), QStringLiteral("12")},
                                 5, kDefaultDistance, p);
    RadioGroup1->setToolTip(TAVREL_TR("choix de la distance"));

    Nb_de_mesures = FormKit::redBoldLabel("Nb_de_mesures", TAVREL_TR("Nb de mesures"), p);
    SpinEdit1 = new SpinEdit(QStringLiteral("SpinEdit1"), 100, 64000, kDefaultIntervals, p);
    SpinEdit1->setIncrement(100);
    SpinEdit1->setToolTip(TAVREL_TR("entre 100 et 64 000"));
    Label3 = FormKit::redBoldLabel(
        "Label3", TAVREL_TR("Largeur des classes de l'histogramme en ms (tr) "), p);
    Label3->setWordWrap(true);
    SpinEdit3 = new SpinEdit(QStringLiteral("SpinEdit3"), 25, 1000, kDefaultClassWidthUs, p);
    SpinEdit3->setIncrement(25);
    SpinEdit3->setToolTip(TAVREL_TR("entre 25 et 1000"));

    MoyenneI = FormKit::label("MoyenneI", TAVREL_TR("Moyenne en microseconde"), p);
    Edit9 = FormKit::field("Edit9", p);
    min = FormKit::label("min", TAVREL_TR("min"), p);
    Edit1min = FormKit::field("Edit1min", p);
    Recapitulation = FormKit::label("Recapitulation", TAVREL_TR("max"), p);
    QPalette blue = Recapitulation->palette();
    blue.setColor(QPalette::WindowText, NamedColours::blue);
    Recapitulation->setPalette(blue);
    EditRecap = FormKit::field("EditRecap", p);

    // A borderless one-line text that reads as a label.
    Memo2 = new QPlainTextEdit(TAVREL_TR("1/Moyenne"), p);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setFrameShape(QFrame::NoFrame);
    Memo2->setFocusPolicy(Qt::NoFocus);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->document()->setDocumentMargin(2);
    Memo2->viewport()->setAutoFillBackground(false);
    Memo2->setStyleSheet(QStringLiteral("background: transparent;"));
    Memo2->setFixedHeight(Memo2->fontMetrics().lineSpacing() + 8);
    Memo2->setAccessibleName(TAVREL_TR("1/Moyenne"));
    Edit4 = FormKit::field("Edit4", p);

    Button1intervalles =
        FormKit::button("Button1intervalles", TAVREL_TR("Départ Mesures Intervalles de temps"), p);
    QFont startFont = Button1intervalles->font();
    startFont.setBold(true);
    Button1intervalles->setFont(startFont);
    Button1intervalles->setMinimumHeight(36);
    Button1ReTrace = FormKit::button("Button1ReTrace", TAVREL_TR("ReTrace si modif. de tr"), p);
    Button1ReTrace->setToolTip(TAVREL_TR("comme son nom l'indique !"));
    Impression = FormKit::button("Impression", TAVREL_TR("Impression_page"), p);
    // Enter right after opening goes back to the menu.
    Fin->setDefault(true);

    Image3 = FormKit::label("Image3", QString(), p);
    Image3->setPixmap(Pictures::logo(64));
    Image3->setAccessibleName(TAVREL_TRANSLATE("Tavrel", "Logo"));

    Compte_I = FormKit::label("Compte_I", TAVREL_TR("Compte_I"), p);
    Edit8 = FormKit::field("Edit8", p);
    No_Mesure = FormKit::label("No_Mesure", TAVREL_TR("No_Mesure"), p);
    Edit5 = FormKit::field("Edit5", p);
    Reste = FormKit::label("Reste", TAVREL_TR("Reste"), p);
    Edit_decompte = FormKit::field("Edit_decompte", p);

    Button1imp = FormKit::button("Button1imp", TAVREL_TR("Imprime1"), p);
    Imprime2 = FormKit::button("Imprime2", TAVREL_TR("Imprime2"), p);
    Button1Fichier = FormKit::button("Button1Fichier", TAVREL_TR("Rappel Fichier"), p);
    for (QWidget* hidden : std::initializer_list<QWidget*>{Button1imp, Imprime2, Button1Fichier})
        hidden->hide();
}

void TForm2::buildCharts() {
    QWidget* p = page();
    const auto makeChart = [p](const char* name, const QStringList& title) {
        auto* chart = new ChartPanel(p);
        chart->setObjectName(QString::fromLatin1(name));
        chart->setTitleLines(title);
        chart->setLegendVisible(false);
        chart->setAxisAutomatic(ChartPanel::Axis::Bottom);
        chart->setAxisAutomatic(ChartPanel::Axis::Left);
        chart->setMinimumSize(320, 260);
        return chart;
    };

    Chart2 = makeChart("Chart2", {TAVREL_TR("Liste des intervalles de temps (microseconde)"),
                                  TAVREL_TR(" entre 2 désintégrations successives")});
    Series4 = Chart2->addSeries(QStringLiteral("Series4"), {.kind = SeriesKind::Points,
                                                            .title = TAVREL_TR("Intervalles"),
                                                            .color = NamedColours::red,
                                                            .shape = PointShape::Dot,
                                                            .pointSize = 1});

    Chart1 = makeChart("Chart1", {TAVREL_TR("Histogramme des intervalles de temps (ms)"),
                                  TAVREL_TR(" entre 2 désintégrations successives")});
    Series1 = Chart1->addSeries(QStringLiteral("Series1"), {.kind = SeriesKind::Area,
                                                            .title = TAVREL_TR("Histogramme"),
                                                            .color = NamedColours::red,
                                                            .outline = NamedColours::red,
                                                            .brush = Qt::NoBrush,
                                                            .inLegend = false});

    Chart4 = makeChart("Chart4", {TAVREL_TR("Ln(histogramme des temps entre 2 désintégrations)")});
    Series2 = Chart4->addSeries(QStringLiteral("Series2"), {.kind = SeriesKind::Points,
                                                            .title = TAVREL_TR("Ln(histogramme)"),
                                                            .color = NamedColours::lime,
                                                            .shape = PointShape::Square,
                                                            .pointSize = 2});
    Series3 = Chart4->addSeries(QStringLiteral("Series3"), {.kind = SeriesKind::Line,
                                                            .title = TAVREL_TR("Droite ajustée"),
                                                            .color = NamedColours::blue,
                                                            .shape = PointShape::Square,
                                                            .pointSize = 3});

    Chart3 =
        makeChart("Chart3", {TAVREL_TR("Ln (Probabilité de non-désintégration pendant la durée dt"),
                             TAVREL_TR(" entre les instants t et t+dt)   (abscisse en ms) ")});
    Series5 = Chart3->addSeries(QStringLiteral("Series5"), {.kind = SeriesKind::FastLine,
                                                            .title = TAVREL_TR("Ln(probabilité)"),
                                                            .color = NamedColours::red,
                                                            .penWidth = 2});
    // Added after the curve, so drawn over it, and as wide: a one-pixel dashed line over the
    // two-pixel curve it fits melted into it and could not be seen.
    Series6 = Chart3->addSeries(QStringLiteral("Series6"), {.kind = SeriesKind::Line,
                                                            .title = TAVREL_TR("Droite ajustée"),
                                                            .color = NamedColours::green,
                                                            .penWidth = 2,
                                                            .penStyle = Qt::DashDotDotLine});

    // Exported columns. Intervals are whole microseconds and the classes start at whole
    // multiples of tr µs, so three decimals of a millisecond are exact. Ln(histogram) has the
    // decimals of its fit's ordinate field; Ln(probability) one more, for its steps from one
    // class to the next can be as small as 5·10⁻⁴ (20 decays per second, tr = 25 µs).
    Series4->setExportColumns({TAVREL_TR("N° de l'intervalle"), NumberStyle::fixed(12, 0)},
                              {TAVREL_TR("Intervalle (µs)"), NumberStyle::fixed(12, 0)});
    const ExportColumn classStart{TAVREL_TR("Début de classe (ms)"), NumberStyle::fixed(12, 3)};
    Series1->setExportColumns(classStart, {TAVREL_TR("Nombre"), NumberStyle::fixed(12, 0)});
    for (ChartSeries* s : {Series2, Series3})
        s->setExportColumns(classStart, {TAVREL_TR("Ln(nombre)"), NumberStyle::fixed(10, 3)});
    for (ChartSeries* s : {Series5, Series6})
        s->setExportColumns({TAVREL_TR("Temps (ms)"), NumberStyle::fixed(12, 3)},
                            {TAVREL_TR("Ln(probabilité)"), NumberStyle::fixed(10, 4)});

    // The fit results inside the charts, each field under its label.
    const auto resultsPanel = [](ChartPanel* chart) {
        QWidget* panel = FormKit::resultPanel("resultatsAjustement");
        panel->setObjectName(chart->objectName() + panel->objectName());
        panel->setParent(chart);
        auto* grid = new QGridLayout(panel);
        grid->setContentsMargins(4, 2, 4, 2);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(1);
        return std::pair{panel, grid};
    };
    const auto rhoSquared = [](SymbolLabel* rho, QLabel* square, QWidget* parent) {
        auto* pair = new QWidget(parent);
        auto* row = new QHBoxLayout(pair);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(rho);
        row->addWidget(square);
        return pair;
    };

    {
        auto [panel, grid] = resultsPanel(Chart4);
        Label1 = FormKit::label("Label1", TAVREL_TR("pente"), panel);
        Edit7 = FormKit::field("Edit7", panel);
        Label2 = FormKit::label("Label2", TAVREL_TR("ordonnée à l'origine"), panel);
        Edit10 = FormKit::field("Edit10", panel);
        Label8 = FormKit::symbolLabel("Label8", QStringLiteral("r"), panel);
        Label7 = FormKit::label("Label7", TAVREL_TR("^2"), panel);
        Edit11 = FormKit::field("Edit11", panel);
        addResult(grid, 0, Label1, Edit7);
        addResult(grid, 1, Label2, Edit10);
        addResult(grid, 2, rhoSquared(Label8, Label7, panel), Edit11);
        Accessibility::nameByLabel(Label1, Edit7);
        Accessibility::nameByLabel(Label2, Edit10);
        Accessibility::nameByLabels({Label8, Label7}, Edit11);
        Chart4->setCornerWidget(Qt::TopRightCorner, panel);
    }
    {
        auto [panel, grid] = resultsPanel(Chart3);
        Label4 = FormKit::label("Label4", TAVREL_TR("penteX"), panel);
        Edit1 = FormKit::field("Edit1", panel);
        Label6 = FormKit::label("Label6", TAVREL_TR("penteY"), panel);
        Edit3 = FormKit::field("Edit3", panel);
        Label9 = FormKit::symbolLabel("Label9", QStringLiteral("r"), panel);
        Label5 = FormKit::label("Label5", TAVREL_TR("^2"), panel);
        Edit2 = FormKit::field("Edit2", panel);
        addResult(grid, 0, Label4, Edit1);
        addResult(grid, 1, Label6, Edit3);
        addResult(grid, 2, rhoSquared(Label9, Label5, panel), Edit2);
        Accessibility::nameByLabel(Label4, Edit1);
        Accessibility::nameByLabel(Label6, Edit3);
        Accessibility::nameByLabels({Label9, Label5}, Edit2);
        Chart3->setCornerWidget(Qt::TopRightCorner, panel);
    }
}

void TForm2::buildConnections() {
    connectAction(Button1intervalles, [this] { Button1intervallesClick(); });
    connectAction(Button1ReTrace, [this] { Button1ReTraceClick(); });
    connectAction(Impression, [this] { ImpressionClick(); });
    // valueChanged also fires when code sets the value. Connecting after buildControls() keeps the
    // initial value from triggering the handler during construction.
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int) { SpinEdit3Change(); });
}

void TForm2::layOut() {
    QWidget* p = page();

    // Inputs: the generator, the distance, N and the class width.
    auto* inputs = new QVBoxLayout;
    inputs->addWidget(RadioGroup2);
    inputs->addWidget(RadioGroup1);
    inputs->addStretch(1);

    QGridLayout* counts = FormKit::labelledRows({{Nb_de_mesures, SpinEdit1}, {Label3, SpinEdit3}});
    SpinEdit1->setMinimumWidth(90);
    SpinEdit3->setMinimumWidth(90);
    FormKit::fitSpin(SpinEdit1);
    FormKit::fitSpin(SpinEdit3);
    FormKit::wrapOnTwoLines(Label3);
    auto* start = new QVBoxLayout;
    start->addLayout(counts);
    start->addSpacing(6);
    start->addWidget(Button1intervalles);
    start->addWidget(Button1ReTrace);
    start->addStretch(1);

    QGridLayout* results = FormKit::labelledRows({{MoyenneI, Edit9},
                                                  {min, Edit1min},
                                                  {Recapitulation, EditRecap},
                                                  {Compte_I, Edit8},
                                                  {No_Mesure, Edit5},
                                                  {Reste, Edit_decompte}});
    results->addWidget(Memo2, 6, 0);
    results->addWidget(Edit4, 6, 1);
    Accessibility::nameByParts(Edit4, {TAVREL_TR("1/Moyenne")});
    Memo2->setMaximumWidth(MoyenneI->sizeHint().width() + 8);
    for (QLineEdit* field : {Edit9, Edit1min, EditRecap, Edit8, Edit5, Edit_decompte, Edit4})
        field->setMaximumWidth(130);

    // The ways out and the print stay in view above the page, which scrolls to the lower
    // charts.
    auto* exits = new QHBoxLayout;
    exits->addStretch(1);
    exits->addWidget(Image3, 0, Qt::AlignVCenter);
    exits->addSpacing(12);
    exits->addWidget(Impression, 0, Qt::AlignVCenter);
    exits->addSpacing(12);
    exits->addWidget(Image1, 0, Qt::AlignVCenter);
    exits->addSpacing(12);
    Fin->setMinimumWidth(100);
    exits->addWidget(Fin, 0, Qt::AlignVCenter);
    pinRow(exits);

    // Read-outs as wide as their widest values: intervals of up to seconds at 12 cm, the
    // rate up to 320 per second, slopes per ms and ρ² of the fits.
    FormKit::fitReadOut(Edit9, QStringLiteral("999999.9"));
    FormKit::fitReadOut(Edit1min, QStringLiteral("99999"));
    FormKit::fitReadOut(EditRecap, QStringLiteral("9999999"));
    FormKit::fitReadOut(Edit4, QStringLiteral("9999.99"));
    for (QLineEdit* slope : {Edit7, Edit1, Edit3})
        FormKit::fitReadOut(slope, QStringLiteral("-9999.99"));
    FormKit::fitReadOut(Edit10, QStringLiteral("-99.999"));
    for (QLineEdit* rho : {Edit11, Edit2}) FormKit::fitReadOut(rho, QStringLiteral("0.99999"));

    auto* top = new QHBoxLayout;
    top->addLayout(inputs, 3);
    top->addSpacing(8);
    top->addLayout(start, 3);
    top->addSpacing(8);
    top->addLayout(results, 3);

    auto* upperCharts = new QHBoxLayout;
    upperCharts->addWidget(Chart2, 1);
    upperCharts->addWidget(Chart1, 1);
    upper_ = new QWidget(p);
    upper_->setObjectName(QStringLiteral("partieHaute"));
    auto* upperLayout = new QVBoxLayout(upper_);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addLayout(top);
    upperLayout->addLayout(upperCharts, 1);

    lower_ = new QWidget(p);
    lower_->setObjectName(QStringLiteral("partieBasse"));
    auto* lowerLayout = new QHBoxLayout(lower_);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(Chart4, 1);
    lowerLayout->addWidget(Chart3, 1);

    auto* pageLayout = new QVBoxLayout(p);
    pageLayout->addWidget(upper_);
    pageLayout->addWidget(lower_);
    fitPageToViewport();

    // Keyboard order as the screen reads: printing and "Menu" in the row above the page, the
    // choices, the inputs and the runs, the read-outs beside them, then the charts' results.
    const QList<QWidget*> order = {
        Impression,     Fin,   RadioGroup2, SpinEdit1, SpinEdit3, RadioGroup1, Button1intervalles,
        Button1ReTrace, Edit9, Edit1min,    EditRecap, Edit8,     Edit5,       Edit_decompte,
        Edit4,          Edit7, Edit10,      Edit11,    Edit1,     Edit3,       Edit2};
    FormKit::chainTabOrder(order);
}

void TForm2::fitPageToViewport() {
    // The inputs and the two upper charts fill what the screen shows; the two lower charts
    // come below, so that the window always scrolls to bring them into view.
    // The scroll area fills the window under the pinned row; its viewport may not have
    // followed a resize yet.
    const int pinned = pinnedRow()->isHidden() ? 0 : pinnedRow()->sizeHint().height();
    // A page wider than the window (large text on a small screen) adds a scroll bar under it.
    const int scrollBar = page()->minimumSizeHint().width() > width()
                              ? style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                              : 0;
    // The floor of 500 keeps the upper part usable in a low window, where the page simply scrolls
    // further.
    const int visible = std::max(height() - pinned - scrollBar, 500);
    // For a window 800 pixels high with an 80-pixel pinned row and no scroll bar, visible is 720:
    // the upper part gets at least 708 and the lower one max(360, 446) = 446. Together they exceed
    // 720, so the page scrolls.
    upper_->setMinimumHeight(visible - 12);
    lower_->setMinimumHeight(std::max(kLowerMinimum, static_cast<int>(visible * kLowerShare)));
}

void TForm2::resizeEvent(QResizeEvent* event) {
    ExperimentWindow::resizeEvent(event);
    fitPageToViewport();
}

void TForm2::changeEvent(QEvent* event) {
    ExperimentWindow::changeEvent(event);
    // A new size of text (the program's zoom) has scaled every height, the page's parts
    // too: they are fitted to the screen again.
    if (event->type() == QEvent::FontChange && upper_ && lower_) fitPageToViewport();
}

void TForm2::Init() {
    applyCaptions({&FR()});
    FormKit::wrapOnTwoLines(Label3);  // the caption set's text, longer than the design's
    EventPump::pump();
    Fin->setFocus();
    for (QLineEdit* field : {Edit9, Edit1min, EditRecap, Edit4, Edit2}) field->clear();
    clearSeries();
    model_.setReuse(false);
    showStopPicture();
    const CounterAddress source = CountSourceChoice::current();
    showCountSource(source.isSimulation()
                        ? QString()
                        : CountSourceChoice::pinnedText(CountSourceChoice::describe(source)));
    playScript([this] {
        press(Button1intervalles);
        EventPump::pumpNow();
        BusyWait(10000);
        // The next run would analyse the same intervals; the lower charts come into view,
        // whole, whatever the zoom and the screen.
        model_.setReuse(true);
        scrollToShow(lower_);
        repaint();
        for (int i = 0; i < 4; ++i) BusyWait(10000);
    });
}

// Takes one snapshot of the controls, so that a run works on fixed values even if a control
// changes while it is pumping events.
tavrel::IntervalInputs TForm2::readInputs() const {
    tavrel::IntervalInputs inputs;
    inputs.intervalCount = SpinEdit1->value();
    // Passed on as an index from 0 to 4, which the model uses as the power of two dividing the
    // rate.
    inputs.distanceIndex = RadioGroup1->itemIndex();
    inputs.distribution = RadioGroup2->itemIndex() == 1 ? tavrel::IntervalDistribution::Counter
                                                        : tavrel::IntervalDistribution::Theoretical;
    inputs.classWidthUs = SpinEdit3->value();
    return inputs;
}

void TForm2::Button1intervallesClick() {
    // Nothing to analyse again yet: say so before anything on screen changes.
    if (model_.reuse() && model_.drawnCount() == 0) throw tavrel::NothingToAnalyse();

    const bool reused = model_.reuse();
    // A connected counter measures in a run of its own; the simulation's run below is untouched.
    if (!reused && !CountSourceChoice::current().isSimulation() && !sharedSettings().isDemo()) {
        measureFromCounter();
        return;
    }
    // A new drawing replaces the one the session's chain may hold.
    if (!reused) drawingInChain_ = false;
    const tavrel::IntervalInputs inputs = readInputs();
    analyseAndShow(inputs);
    recordAnalysis(inputs, reused);
}

void TForm2::measureFromCounter() {
    std::unique_ptr<tavrel::CountSource> source;
    try {
        source = CountSourceChoice::open();
    } catch (const tavrel::CountSourceError& e) {
        throw std::runtime_error(CountSourceChoice::message(e).toStdString());
    }
    const QString counter = QString::fromStdString(source->description());
    showCountSource(CountSourceChoice::pinnedText(counter));
    // Intervals need each pulse's time: a counter that reports counts per second has none.
    if (!source->givesPulseTimes())
        throw std::runtime_error(
            Language::text(QT_TRANSLATE_NOOP("Tavrel",
                                             "Le compteur %1 ne donne que des comptages par "
                                             "seconde : il ne mesure pas les intervalles entre "
                                             "impulsions."))
                .arg(counter)
                .toStdString());

    tavrel::IntervalInputs inputs = readInputs();
    const auto n = static_cast<std::size_t>(inputs.intervalCount);
    clearSeries();
    emptyFields();
    tavrel::RealTimeCounting counting(1000, source->durationStepMs());
    // The run lasts as long as the pulses take to come; the interval list grows as they do.
    QString fault;
    try {
        source->start();
        std::size_t shown = 0;
        while (counting.intervalsUs().size() < n) {
            counting.add(source->read(CountSourceChoice::kReadMs));
            const std::vector<std::int64_t>& got = counting.intervalsUs();
            for (; shown < got.size() && shown < n; ++shown)
                Series4->addXY(static_cast<double>(shown + 1),
                               static_cast<double>(got[shown]) / 1000);
            Edit5->setText(QString::number(shown));
            pumpRun();
        }
    } catch (const tavrel::CountSourceError& e) {
        // The intervals measured before the fault stay: they are analysed and kept.
        fault = CountSourceChoice::message(e);
    }
    source->stop();
    Edit5->clear();
    const std::vector<std::int64_t>& got = counting.intervalsUs();
    const std::size_t taken = std::min(got.size(), n);
    // The histogram's classes reach so far at the narrowest width: a longer wait is said.
    const std::int64_t longest =
        static_cast<std::int64_t>(tavrel::IntervalModel::kHistogramClasses) *
            tavrel::IntervalModel::kNarrowestClassUs -
        1;
    std::vector<std::int32_t> intervals;
    for (std::size_t i = 0; i < taken; ++i) {
        if (got[i] > longest) {
            fault += (fault.isEmpty() ? QString() : QStringLiteral("\n")) +
                     Language::text(
                         "Un intervalle de %1 µs dépasse ce que l'histogramme tient "
                         "(%2 µs) : rapprochez la source du compteur.")
                         .arg(got[i])
                         .arg(longest);
            intervals.clear();
            break;
        }
        intervals.push_back(static_cast<std::int32_t>(got[i]));
    }
    if (!intervals.empty()) {
        model_.restoreDrawing(intervals);
        drawingInChain_ = false;
        inputs.intervalCount = static_cast<std::int32_t>(intervals.size());
        {
            ReuseScope reuse(model_);
            analyseAndShow(inputs);
        }
        recordAnalysis(inputs, false, counter);
    }
    if (counting.beyondResolution())
        fault += (fault.isEmpty() ? QString() : QStringLiteral("\n")) +
                 CountSourceChoice::beyondResolutionMessage();
    if (!fault.isEmpty()) throw std::runtime_error(fault.toStdString());
}

void TForm2::analyseAndShow(const tavrel::IntervalInputs& inputs) {
    clearSeries();
    emptyFields();
    model_.start(inputs);

    const tavrel::IntervalSummary& summary = model_.summary();
    Edit9->setText(fixed(summary.mean, 12, 1));
    EditRecap->setText(QString::number(summary.max));
    Edit1min->setText(QString::number(summary.min));
    pumpRun();
    Edit4->setText(fixed(model_.measuredRate(), 12, 2));

    Series4->addPoints(toPoints(model_.intervalList()));
    pumpRun();
    Series1->addPoints(toPoints(model_.histogramPoints()));
    Series2->addPoints(toPoints(model_.logHistogramPoints()));

    model_.fitHistogram();
    const tavrel::RegressionResult& histogramFit = model_.histogramFit();
    Edit7->setText(fixed(histogramFit.penteX * 1000, 10, 2));
    Edit10->setText(fixed(histogramFit.ordX, 10, 3));
    Edit11->setText(fixed(histogramFit.r2, 7, 5));
    Series3->addPoints(toPoints(model_.fittedLine(histogramFit)));

    Series5->addPoints(toPoints(model_.logSurvivalPoints()));
    model_.fitSurvival();
    const tavrel::RegressionResult& survivalFit = model_.survivalFit();
    Edit1->setText(fixed(survivalFit.penteX * 1000, 10, 2));
    Edit3->setText(fixed(survivalFit.penteY * 1000, 10, 2));
    Edit2->setText(fixed(survivalFit.r2, 7, 5));
    Series6->addPoints(toPoints(model_.fittedLine(survivalFit)));
    pumpRun();
}

void TForm2::recordAnalysis(const tavrel::IntervalInputs& inputs, bool reused,
                            const QString& counter) {
    SessionMeasurement m;
    m.kind = reused ? kRetraceKind : kRunKind;
    const QJsonObject shown = MeasurementJournal::shownTexts(
        {Edit9, Edit1min, EditRecap, Edit4, Edit7, Edit10, Edit11, Edit1, Edit3, Edit2});
    // The inputs the analysis read, then the controls as they read at its end; what the
    // fields show, for whoever reads the session (a restore analyses the drawing anew and
    // writes it in the interface's language of the moment).
    m.values = {
        {QStringLiteral("inputs"), inputsObject(inputs)},
        {QStringLiteral("fields"),
         QJsonObject{{QStringLiteral("SpinEdit1"), SpinEdit1->value()},
                     {QStringLiteral("SpinEdit3"), SpinEdit3->value()},
                     {QStringLiteral("RadioGroup1"), RadioGroup1->itemIndex()},
                     {QStringLiteral("RadioGroup2"), RadioGroup2->itemIndex()}}},
        {QStringLiteral("drawnCount"), model_.drawnCount()},
        {QStringLiteral("shown"), shown},
    };
    // Measured by a real counter: which one, for whoever reads the session.
    if (!counter.isEmpty()) m.values.insert(QStringLiteral("counter"), counter);
    // The drawing goes with the first measurement of the chain that analyses it; a re-trace
    // of it later in the chain refers to it.
    if (!drawingInChain_) {
        const auto& intervals = model_.intervals();
        MeasurementJournal::putPieces(m, kIntervalsArray,
                                      std::span<const std::int32_t>(intervals).subspan(
                                          1, static_cast<std::size_t>(model_.drawnCount())));
    }
    recordMeasurement(std::move(m));
    drawingInChain_ = true;
}

void TForm2::restoreMeasurements(const QList<SessionMeasurement>& chain) {
    // Each run or re-trace replaces all that the window shows: the last one is what it showed
    // when left, analysing the last drawing recorded up to it.
    const SessionMeasurement* last = nullptr;
    const SessionMeasurement* drawing = nullptr;
    for (const SessionMeasurement& m : chain) {
        if (m.kind != kRunKind && m.kind != kRetraceKind) continue;
        last = &m;
        if (m.intArrays.contains(MeasurementJournal::pieceName(kIntervalsArray, 0))) drawing = &m;
    }
    if (!last) return;
    if (!drawing) throw tavrel::FloatError(tavrel::FloatError::Kind::RangeCheck);
    model_.restoreDrawing(MeasurementJournal::takePieces(
        *drawing, kIntervalsArray, drawing->values.value(QStringLiteral("drawnCount")).toInt(-1)));
    drawingInChain_ = true;

    const QJsonObject fields = last->values.value(QStringLiteral("fields")).toObject();
    SpinEdit1->setValue(fields.value(QStringLiteral("SpinEdit1")).toInt(kDefaultIntervals));
    SpinEdit3->setValue(fields.value(QStringLiteral("SpinEdit3")).toInt(kDefaultClassWidthUs));
    RadioGroup1->setItemIndex(fields.value(QStringLiteral("RadioGroup1")).toInt(kDefaultDistance));
    RadioGroup2->setItemIndex(fields.value(QStringLiteral("RadioGroup2")).toInt(0));
    ReuseScope reuse(model_);
    analyseAndShow(inputsFrom(last->values.value(QStringLiteral("inputs")).toObject()));
}

// Runs the ordinary handler with the flag up. Going from tr = 100 to 200 regroups the same
// intervals into classes twice as wide; a larger N is cut to what was drawn, and a changed
// distance or distribution draws nothing new. With no drawing yet, the handler throws at its first
// check and the screen stays as it was.
void TForm2::Button1ReTraceClick() {
    ReuseScope reuse(model_);
    Button1intervallesClick();
}

void TForm2::ImpressionClick() { Printing::printWindowPage(this); }

// The fields a run writes. A result added to Button1intervallesClick() belongs here too, or its
// old value would stay visible beside new ones while a run is under way or after it fails.
void TForm2::emptyFields() {
    for (QLineEdit* field :
         {Edit9, Edit1min, EditRecap, Edit4, Edit7, Edit10, Edit11, Edit1, Edit3, Edit2})
        field->clear();
}

// The run handler only adds points, so without this step a second run would be drawn on top of the
// first. A new series has to join the list.
void TForm2::clearSeries() {
    for (ChartSeries* series : {Series4, Series1, Series2, Series3, Series5, Series6})
        series->clear();
}
