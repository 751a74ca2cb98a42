#include "experiments/distance/UnitDistance.h"

#include "frame/FormKit.h"
#include "frame/Language.h"
#include "frame/SessionStamp.h"
#include "frame/SharedSettings.h"
#include "frame/WarningMemo.h"
#include "sim/ProgramWide.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/NamedColours.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"
#include "widgets/SymbolLabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using tavrel::DistanceModel;

namespace {

DistanceModel& distance() { return tavrel::ProgramWide<DistanceModel>::instance(); }

}  // namespace

TForm6::TForm6(QWidget* parent) : SettingSeriesWindow(distance(), describe(), parent) {
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(TAVREL_TR("Influence de la Distance"));
    buildControls();
    buildCharts();
    // The count just drawn, its index and the counts to come are not shown in this window.
    setBaseWidgets({.topRow = topRow(),
                    .warnings = {Memo1},
                    .preconditionWarning = Memo1,
                    .bottomField = Edit4,
                    .traceButton = Button14Trace,
                    .actions = {Button14Trace, Button1Imp, Impression},
                    .runFields = {.runningMean = Edit2M,
                                  .total = Edit4T,
                                  .deviation = Edit3E,
                                  .theoreticalDeviation = Edit4th,
                                  .time = Edit1Ect}});
    buildConnections();
}

TForm6::~TForm6() = default;

const DistanceModel& TForm6::model() const { return distance(); }

SettingSeriesDescription TForm6::describe() {
    SettingSeriesDescription d;
    d.captions = &FR();
    d.countsLabel = TAVREL_TR("Nb de mesures");
    d.durationLabel = TAVREL_TR("Durée de Comptage ms");
    d.minimumDurationMs = 50;
    d.defaultDurationMs = 1000;
    d.durationHint = TAVREL_TR("entre 50 et 1000 000");
    d.settings = {{"Button2", "3cm", 0.03, "Edit6", "Edit7"},
                  {"Button0", "4,25cm", 0.0425, "Edit0", "Edit13"},
                  {"Button9", "6cm", 0.06, "Edit1", "Edit22"},
                  {"Button10", "8.5cm", 0.085, "Edit2", "Edit23"},
                  {"Button11", "12cm", 0.12, "Edit11", "Edit24"}};
    d.chartTitle = TAVREL_TR("Nombre  de désintégrations en fonction de 1/(distance)^2");
    d.seriesUnderBars = {{.kind = SeriesKind::FastLine,
                          .title = TAVREL_TR("Ajustement"),
                          .color = NamedColours::green}};
    d.errorBars = {{TAVREL_TR("erreur 3"), NamedColours::yellow},
                   {TAVREL_TR("erreur 4.5"), NamedColours::blue},
                   {TAVREL_TR("erreur 6"), NamedColours::gray},
                   {TAVREL_TR("erreur 8.5"), NamedColours::fuchsia},
                   {TAVREL_TR("erreur 12"), NamedColours::fuchsia}};
    // The slope through the origin in counts·m², with eight decimals.
    d.fitWidest = QStringLiteral("-00000.00000000");
    // The mean count and its deviation as the fields under the buttons show them.
    d.settingColumn = {QStringLiteral("1/d² (m⁻²)"), NumberStyle::general(6)};
    d.valueColumn = {QStringLiteral("N"), NumberStyle::fixed(12, 3)};
    describeResults(d);
    return d;
}

void TForm6::describeResults(SettingSeriesDescription& d) {
    d.exportTitle = TAVREL_TR("Influence de la Distance : moyenne et écart type par distance");
    d.exportSettingHeader = QStringLiteral("Distance (m)");
    d.valueLines = {{{QStringLiteral("3 cm  "), 0}},
                    {{QStringLiteral("4.25 cm  "), 1},
                     {QStringLiteral("  6 cm  "), 2},
                     {QStringLiteral("  8.5 cm  "), 3}},
                    {{QStringLiteral("12 cm  "), 4}}};
    // Controls of the design without a function here, kept hidden; the caption set still
    // writes their texts.
    d.hiddenLabels = {{"N", QT_TR_NOOP("N")},
                      {"No_de_mesure", QT_TR_NOOP("No_de_mesure")},
                      {"Reste", QT_TR_NOOP("Reste")}};
    d.hiddenButtons = {{"Activite", QT_TR_NOOP("Départ Mesures Activité")},
                       {"Button12", QT_TR_NOOP("20mm")},
                       {"Button1Fichier", QT_TR_NOOP("Rappel Fichier")},
                       {"Button1", QT_TR_NOOP("Sauve")}};
}

const CaptionSet& TForm6::FR() {
    using P = CaptionProperty;
    // clang-format off
    static const CaptionSet set{
        "FR",
        seriesCaptionRows("Influence de la Distance", {
            {"Label1", P::Caption, 0, QT_TR_NOOP("Durée de Comptage ms")},
            {"Reste", P::Caption, 0, QT_TR_NOOP("Reste")},
            {"Label3", P::Caption, 0, QT_TR_NOOP("EctTh")},
            {"Label4", P::Caption, 0, QT_TR_NOOP("TempsTotal_sec_prevu")},
            {"Label5", P::Caption, 0, QT_TR_NOOP("Pour chaque épaisseur on a la Moyenne")},
            {"Label8", P::Caption, 0, QT_TR_NOOP("et l' EcartType")},
            {"Memo2", P::MemoLine, 1, "DoubleClicquer sur "},
            {"Memo2", P::MemoLine, 2, "la valeur de la "},
            {"Memo2", P::MemoLine, 3, "moyenne pour "},
            {"Memo2", P::MemoLine, 4, "supprimer la mesure"},
            {"Activite", P::Caption, 0, QT_TR_NOOP("Départ Mesures Activité")},
            {"Fin", P::Caption, 0, QT_TR_NOOP("Menu")},
            {"SpinEdit1", P::Hint, 0, QT_TR_NOOP("entre 2 et 10 000")},
            {"SpinEdit2", P::Hint, 0, QT_TR_NOOP("entre 50 et 1000 000")},
            {"Impression", P::Caption, 0, QT_TR_NOOP("Impression_Graphique")},
            {"Button1Imp", P::Caption, 0, QT_TR_NOOP("Impression_page")},
            {"Chart1", P::TitleLine, 1, QT_TR_NOOP("Nombre  de désintégrations en fonction de 1/(distance)^2")},
            {"Rho", P::Caption, 0, QT_TR_NOOP("^2")},
            {"Pente_X", P::Hint, 0, QT_TR_NOOP("pente calculée par la méthode de régression linéaire")},
            {"Pente_X", P::Caption, 0, QT_TR_NOOP("Pente_X")},
            {"Pente_Y", P::Caption, 0, QT_TR_NOOP("Pente_Y")},
            {"Label2", P::Hint, 0, QT_TR_NOOP("pente calculée par la méthode d'ajustement linéaire")},
            {"Label2", P::Caption, 0, QT_TR_NOOP("Pente")},
            {"Label6", P::Caption, 0, "d"},
            {"Label7", P::Caption, 0, "r"},
            {"Series1", P::SeriesTitle, 0, QT_TR_NOOP("Mesures")},
            {"Series2", P::SeriesTitle, 0, QT_TR_NOOP("Ajustement")},
            {"Series3", P::SeriesTitle, 0, QT_TR_NOOP("erreur 3")},
            {"Series4", P::SeriesTitle, 0, QT_TR_NOOP("erreur 4.5")},
            {"Series5", P::SeriesTitle, 0, QT_TR_NOOP("erreur 6")},
            {"Series6", P::SeriesTitle, 0, QT_TR_NOOP("erreur 8.5")},
            {"Series7", P::SeriesTitle, 0, QT_TR_NOOP("erreur 12")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button10", P::Caption, 0, QT_TR_NOOP("8.5cm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button11", P::Caption, 0, QT_TR_NOOP("12cm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button12", P::Caption, 0, QT_TR_NOOP("20mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button0", P::Caption, 0, QT_TR_NOOP("4,25cm")},
            {"Button14Trace", P::Caption, 0, QT_TR_NOOP("Trace")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button9", P::Caption, 0, QT_TR_NOOP("6cm")},
            {"Memo1", P::MemoLine, 1, "Il faut "},
            {"Memo1", P::MemoLine, 2, "au "},
            {"Memo1", P::MemoLine, 3, "moins "},
            {"Memo1", P::MemoLine, 4, "deux "},
            {"Memo1", P::MemoLine, 5, "points"},
            {"Button1Fichier", P::Caption, 0, QT_TR_NOOP("Rappel Fichier")},
            {"Button1", P::Caption, 0, QT_TR_NOOP("Sauve")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button2", P::Caption, 0, QT_TR_NOOP("3cm")},
        }),
    };
    // clang-format on
    return set;
}

void TForm6::buildControls() {
    buildSharedControls();
    QWidget* p = page();
    Button14Trace = FormKit::button("Button14Trace", TAVREL_TR("Trace"), p);
    Button1Imp = FormKit::button("Button1Imp", TAVREL_TR("Impression_page"), p);
    Impression = FormKit::button("Impression", TAVREL_TR("Impression_Graphique"), p);
    // Both shown when the window opens.
    Button14Trace->hide();
    Impression->hide();

    Moyenne_ = FormKit::label("Moyenne_", TAVREL_TR("Moyenne"), p);
    Edit2M = FormKit::readOnlyField("Edit2M", p);
    Total = FormKit::label("Total", QStringLiteral("Total"), p);
    Edit4T = FormKit::readOnlyField("Edit4T", p);
    EcartType = FormKit::label("EcartType", TAVREL_TR("EcartType"), p);
    Edit3E = FormKit::readOnlyField("Edit3E", p);
    Label3 = FormKit::label("Label3", TAVREL_TR("EctTh"), p);
    Edit4th = FormKit::readOnlyField("Edit4th", p);
    Label4 = FormKit::label("Label4", TAVREL_TR("TempsTotal_sec_prevu"), p);
    Edit1Ect = FormKit::readOnlyField("Edit1Ect", p);
    Edit4 = bottomLine(TAVREL_TR("Noms des utilisateurs"));

    //: A hint under the results: one sentence, broken by the window into lines as narrow
    //: as the French ones.
    Memo2 = hintMemo("Memo2",
                     TAVREL_TR("DoubleClicquer sur \n"
                               "la valeur de la \n"
                               "moyenne pour \n"
                               "supprimer la mesure")
                         .split(QLatin1Char('\n')),
                     QStringLiteral("supprimer la mesure"));
    //: A warning in red beside the chart, shown when a plot cannot be drawn: one sentence,
    //: broken by the window into lines as narrow as the French ones.
    Memo1 = FormKit::warningMemo("Memo1",
                                 TAVREL_TR("Il faut \n"
                                           "au \n"
                                           "moins \n"
                                           "deux \n"
                                           "points")
                                     .split(QLatin1Char('\n')),
                                 p);
}

void TForm6::buildCharts() {
    buildChart();
    Chart1->setLegendVisible(false);
    Chart1->setAxisAutomatic(ChartPanel::Axis::Bottom);
    Chart1->setAxisMinimum(ChartPanel::Axis::Bottom, 0);
    Chart1->setAxisMinorTicks(ChartPanel::Axis::Bottom, 15);
    Chart1->setAxisAutomatic(ChartPanel::Axis::Left);
    Chart1->setAxisMinimum(ChartPanel::Axis::Left, 0);
    Chart1->setAxisMinorTicks(ChartPanel::Axis::Left, 4);
    Chart1->hide();  // until the window opens

    QWidget* results = FormKit::resultPanel("resultatsAjustement");
    Pente_X = FormKit::label("Pente_X", TAVREL_TR("Pente_X"), results);
    Pente_X->setToolTip(TAVREL_TR("pente calculée par la méthode de régression linéaire"));
    EditR1 = fitField("EditR1", FitFigure::PenteX, 10, 4, results);
    Pente_Y = FormKit::label("Pente_Y", TAVREL_TR("Pente_Y"), results);
    EditR3 = fitField("EditR3", FitFigure::PenteY, 10, 4, results);
    Rho = FormKit::label("Rho", TAVREL_TR("^2"), results);
    EditR2 = fitField("EditR2", FitFigure::R2, 7, 5, results);
    Label7 = FormKit::symbolLabel("Label7", QStringLiteral("r"), results);
    Label2 = FormKit::label("Label2", TAVREL_TR("Pente"), results);
    Label2->setToolTip(TAVREL_TR("pente calculée par la méthode d'ajustement linéaire"));
    Edit8 = fitField("Edit8", FitFigure::Pente, 10, 8, results);
    Label6 = FormKit::label("Label6", TAVREL_TR("d"), results);
    Edit9 = fitField("Edit9", FitFigure::D, 10, 8, results);
    layOutFitPanel(results, {{Pente_X, EditR1},
                             {Pente_Y, EditR3},
                             {Label7, EditR2, Rho},
                             {Label2, Edit8},
                             {Label6, Edit9}});
    // The points rise to the right from the origin: the lower right corner stays free.
    Chart1->setCornerWidget(Qt::BottomRightCorner, results);
}

void TForm6::buildConnections() {
    connectAction(Button14Trace, [this] { Button14TraceClick(); });
    connectAction(Button1Imp, [this] { Button1ImpClick(); });
    connectAction(Impression, [this] { ImpressionClick(); });
    connectSettings();
}

QLayout* TForm6::topRow() {
    QGridLayout* inputs = FormKit::labelledRows(
        {{Nb_de_mesures, SpinEdit1}, {Label1, SpinEdit2}, {Label4, Edit1Ect}});
    QGridLayout* run = FormKit::labelledRows(
        {{Moyenne_, Edit2M}, {Total, Edit4T}, {EcartType, Edit3E}, {Label3, Edit4th}});

    auto* actions = new QVBoxLayout;
    actions->addWidget(Button14Trace);
    actions->addWidget(Button1Imp);
    actions->addWidget(Impression);
    actions->addStretch(1);

    return inputsMenuActionsHint({inputs, run}, actions, Memo2);
}

// The trace step is appended after the steps for the distances, because a fit needs at least two
// measured points.
QList<ScriptStep> TForm6::script() const {
    return eachSettingInTurn(10000) << ScriptStep{{Button14Trace}, {10000, 10000, 10000, 10000}};
}

// Empties the chart so that curves from an earlier opening do not stay beside a table that starts
// afresh.
void TForm6::openSpecific() {
    Fin->setFocus();
    clearAllSeries();
    // The bottom field shows the users' names rather than the stamp.
    Edit4->setText(sharedSettings().userNames());
}

void TForm6::Regression() {
    distance().regression();  // a failing fit throws here, before any field is written
    showFit();
}

void TForm6::Trace() {
    clearAllSeries();
    Regression();
    const tavrel::InverseSquareTrace trace = distance().trace();
    const auto point = [](const tavrel::InverseSquarePoint& p) {
        return QPointF(double(p.x), double(p.mean));
    };
    plot(TAVREL_TR("Mesures"), trace.points, point);
    plot(TAVREL_TR("Ajustement"), trace.line, point);
    // The bar of the j-th point measured goes to the j-th error series, whatever its distance.
    for (std::size_t j = 0; j < trace.points.size(); ++j) {
        const tavrel::InverseSquarePoint& p = trace.points[j];
        errorSeries(static_cast<int>(j))
            ->addErrorBar(double(p.x), double(p.mean), double(p.deviation));
    }
}
