/*
 * Puts together the window in which counts behind five lead thicknesses become a plot of Ln(N/N0)
 * against thickness with a fitted line. Its constructor hands the base class a description of the
 * series, then the finished widgets, and the base class works from both. All measurements and fits
 * live in one program-wide model, which this window reaches through lead() and does not own. For a
 * plot, control goes from Trace() to Regression(), which has the model fit and the fields written;
 * only then are the points, the line and the error bars read back and drawn.
 */
#include "experiments/lead/UnitPLomb.h"

#include "frame/EventPump.h"
#include "frame/FormKit.h"
#include "frame/Language.h"
#include "frame/SessionStamp.h"
#include "frame/WarningMemo.h"
#include "sim/ProgramWide.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/NamedColours.h"
#include "widgets/Pictures.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"
#include "widgets/SymbolLabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using tavrel::LeadAbsorptionModel;

namespace {

// Gives the same object at each call, so the model handed to the base class in the constructor is
// the one that Regression() and Trace() work on. The window keeps no copy of its own that could
// fall out of step.
LeadAbsorptionModel& lead() { return tavrel::ProgramWide<LeadAbsorptionModel>::instance(); }

}  // namespace

// Order matters throughout. lead() and describe() run before any member of this class is
// initialised, so describe() and describeResults() must not read widgets or other members.
// Controls and charts are then created, their pointers are passed to the base class, and the
// buttons are connected last.
TForm5::TForm5(QWidget* parent) : SettingSeriesWindow(lead(), describe(), parent) {
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(TAVREL_TR("Absorption par le Plomb"));
    buildControls();
    buildCharts();
    // The widget pointers are read at this moment, and topRow() reads more of them, so this call
    // has to stay below buildControls(). Moved above it, it would pass pointers that have not been
    // set yet.
    setBaseWidgets({.topRow = topRow(),
                    .captionLead = {Label6},
                    .warnings = {Memo1},
                    .preconditionWarning = Memo1,
                    .bottomField = Edit4,
                    .traceButton = Button14Trace,
                    .actions = {Button14Trace, Button1EffaceTout, Button1Imp, Impression},
                    .runFields = {.count = Edit1C, .time = Edit1Ect}});
    buildConnections();
}

// Nothing is released here: the model belongs to ProgramWide and outlives the window, and the
// widgets were created with parents, which delete them.
TForm5::~TForm5() = default;

const LeadAbsorptionModel& TForm5::model() const { return lead(); }

// Collects the fixed facts about this experiment for the base class: captions, labels, the five
// thicknesses, chart series and table columns. It runs while the base class is still being
// constructed, so it may use only constants, translations and FR().
SettingSeriesDescription TForm5::describe() {
    SettingSeriesDescription d;
    d.captions = &FR();
    d.countsLabel = TAVREL_TR("Nb de mesures");
    d.durationLabel = TAVREL_TR("Duree_Comptage ms");
    d.durationHint = TAVREL_TR("entre 500 et 1000 000");
    // The position in this list is the slot number k of the model, so the order must match
    // LeadAbsorptionModel::thicknessMm(k): entry 3 is 15 mm, and thicknessMm(3) is 15. Inserting
    // or reordering an entry here alone would file counts under the wrong thickness. Slot 0 names
    // the aluminium because it is the measurement without lead.
    d.settings = {{"Button0", "0mm (3mm Al)", 0, "Edit0", "Edit13"},
                  {"Button9", "5mm", 5, "Edit1", "Edit22"},
                  {"Button10", "10mm", 10, "Edit2", "Edit23"},
                  {"Button11", "15mm", 15, "Edit11", "Edit24"},
                  {"Button12", "20mm", 20, "Edit12", "Edit25"}};
    d.chartTitle =
        TAVREL_TR("Ln(Nombre  de désintégrations pour différentes épaisseurs de Plomb / N0)");
    d.seriesUnderBars = {{.kind = SeriesKind::FastLine,
                          .title = TAVREL_TR("régression"),
                          .color = NamedColours::green}};
    // Listed in the order of the thicknesses. Trace() selects an error series by number, through
    // bar.rank, so the order carries meaning and is not just a matter of looks.
    d.errorBars = {{TAVREL_TR("Erreur pt0"), NamedColours::yellow},
                   {TAVREL_TR("Erreur 5mm"), NamedColours::blue},
                   {TAVREL_TR("Erreur 10mm"), NamedColours::gray},
                   {TAVREL_TR("Erreur 15mm"), NamedColours::fuchsia},
                   {TAVREL_TR("Erreur 20mm"), NamedColours::teal}};
    // Ln(N/N0) with the four decimals of the fit's slope fields.
    d.settingColumn = {TAVREL_TR("Épaisseur (mm)"), NumberStyle::general(6)};
    d.valueColumn = {QStringLiteral("Ln(N/N0)"), NumberStyle::fixed(10, 4)};
    describeResults(d);
    return d;
}

// Second half of describe(), which calls it on the description it is still filling. It adds the
// export texts, the lines of results and the controls that stay hidden.
void TForm5::describeResults(SettingSeriesDescription& d) {
    d.exportTitle = TAVREL_TR("Absorption par le Plomb : moyenne et écart type par épaisseur");
    d.exportSettingHeader = TAVREL_TR("Épaisseur (mm)");
    // The number beside each label is the index of the thickness in d.settings. The three lines
    // hold slot 0, slots 1 to 3, and slot 4, so each slot appears exactly once.
    d.valueLines = {{{QStringLiteral("0.0 mm  "), 0}},
                    // Each result is set off from the next thickness by two blanks, so that
                    // a deviation and the label after it never read as one number.
                    {{QStringLiteral("5 mm  "), 1},
                     {QStringLiteral("  10 mm  "), 2},
                     {QStringLiteral("  15 mm  "), 3}},
                    {{QStringLiteral("20 mm  "), 4}}};
    // Status controls of a series that this window keeps hidden; the caption set still
    // writes their texts.
    d.hiddenLabels = {
        {"Moyenne_", QT_TR_NOOP("Moyenne")}, {"EcartType", QT_TR_NOOP("EcartType")},
        {"Total", QT_TR_NOOP("Total")},      {"No_de_mesure", QT_TR_NOOP("No_de_mesure")},
        {"Label2", QT_TR_NOOP("arrondi_a")}, {"Reste", QT_TR_NOOP("Reste")},
        {"Label3", QT_TR_NOOP("EctTh")}};
    // These names have caption rows in FR() too, so a button renamed here has to be renamed there
    // as well.
    d.hiddenButtons = {{"Activite", QT_TR_NOOP("Départ Mesures Activité")},
                       {"Button1Fichier", QT_TR_NOOP("Rappel Fichier")}};
}

// The set is a local static: built at the first call and kept until the program ends. That is why
// describe() can store its address. QT_TR_NOOP only marks a text for the translators and leaves it
// in French here. The memo lines are unmarked because buildControls() has each memo translated as
// one whole sentence. Memo and title lines are numbered from 1.
const CaptionSet& TForm5::FR() {
    using P = CaptionProperty;
    // clang-format off
    static const CaptionSet set{
        "FR",
        seriesCaptionRows("Absorption par le Plomb", {
            {"Label1", P::Caption, 0, QT_TR_NOOP("Duree_Comptage ms")},
            {"Label2", P::Caption, 0, QT_TR_NOOP("arrondi_a")},
            {"Reste", P::Caption, 0, QT_TR_NOOP("Reste")},
            {"Label3", P::Caption, 0, QT_TR_NOOP("EctTh")},
            {"Label4", P::Caption, 0, QT_TR_NOOP("TempsTotal sec prevu")},
            {"Label5", P::Caption, 0, QT_TR_NOOP("Pour chaque épaisseur on a la Moyenne")},
            {"Label8", P::Caption, 0, QT_TR_NOOP("et l' EcartType")},
            {"Label6", P::Caption, 0, QT_TR_NOOP("La distance est de 3cm")},
            {"Activite", P::Caption, 0, QT_TR_NOOP("Départ Mesures Activité")},
            {"Fin", P::Caption, 0, QT_TR_NOOP("Menu")},
            {"SpinEdit1", P::Hint, 0, QT_TR_NOOP("entre 2 et 10 000")},
            {"SpinEdit2", P::Hint, 0, QT_TR_NOOP("entre 500 et 1000 000")},
            {"Impression", P::Caption, 0, QT_TR_NOOP("Impression_Graphique")},
            {"Button1Imp", P::Caption, 0, QT_TR_NOOP("Impression_page")},
            {"Chart1", P::TitleLine, 1, QT_TR_NOOP("Ln(Nombre  de désintégrations pour différentes épaisseurs de plomb / N0)")},
            {"Pente_X", P::Hint, 0, QT_TR_NOOP("pente calculée par régression linéaire de Y en X (distance comptée verticalement)")},
            {"Pente_X", P::Caption, 0, QT_TR_NOOP("Pente X")},
            {"Pente_Y", P::Hint, 0, QT_TR_NOOP("pente calculée par régression linéaire de X en Y (distance comptée horizontalement)")},
            {"Pente_Y", P::Caption, 0, QT_TR_NOOP("Pente Y")},
            {"Label7", P::Caption, 0, QT_TR_NOOP("^2")},
            {"Label9", P::Caption, 0, QT_TR_NOOP("pente")},
            {"Label10", P::Caption, 0, "d"},
            {"Label11", P::Caption, 0, QT_TR_NOOP("Ajustement linéaire y:=ax")},
            {"Label12", P::Caption, 0, QT_TR_NOOP("Regression linéaire y:=ax+b")},
            {"Series1", P::SeriesTitle, 0, QT_TR_NOOP("Mesures")},
            {"Series2", P::SeriesTitle, 0, QT_TR_NOOP("régression")},
            {"Series3", P::SeriesTitle, 0, QT_TR_NOOP("Erreur pt0")},
            {"Series4", P::SeriesTitle, 0, QT_TR_NOOP("Erreur 5mm")},
            {"Series5", P::SeriesTitle, 0, QT_TR_NOOP("Erreur 10mm")},
            {"Series6", P::SeriesTitle, 0, QT_TR_NOOP("Erreur 15mm")},
            {"Series7", P::SeriesTitle, 0, QT_TR_NOOP("Erreur 20mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button10", P::Caption, 0, QT_TR_NOOP("10mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button11", P::Caption, 0, QT_TR_NOOP("15mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button12", P::Caption, 0, QT_TR_NOOP("20mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button0", P::Caption, 0, QT_TR_NOOP("0mm (3mm Al)")},
            {"Button14Trace", P::Caption, 0, QT_TR_NOOP("Trace")},
            {"Memo1", P::MemoLine, 1, "La mesure "},
            {"Memo1", P::MemoLine, 2, "avec 3mm"},
            {"Memo1", P::MemoLine, 3, "d'Aluminium "},
            {"Memo1", P::MemoLine, 4, "doit être "},
            {"Memo1", P::MemoLine, 5, "faite en "},
            {"Memo1", P::MemoLine, 6, "premier"},
            {"Memo1", P::MemoLine, 7, "et il faut au "},
            {"Memo1", P::MemoLine, 8, "moins 2 points"},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button9", P::Caption, 0, QT_TR_NOOP("5mm")},
            {"Button1Fichier", P::Caption, 0, QT_TR_NOOP("Rappel Fichier")},
            {"Button1EffaceTout", P::Caption, 0, QT_TR_NOOP("Efface tout")},
            {"Memo2", P::MemoLine, 1, "DoubleClicquer sur la "},
            {"Memo2", P::MemoLine, 2, "valeur de la moyenne pour "},
            {"Memo2", P::MemoLine, 3, "supprimer la mesure"},
        }),
    };
    // clang-format on
    return set;
}

// Creates the controls peculiar to this window, after the shared ones. topRow() later arranges
// both kinds together, so a control added to that row has to be created by the time this method
// returns.
void TForm5::buildControls() {
    buildSharedControls();
    QWidget* p = page();
    Button14Trace = FormKit::button("Button14Trace", TAVREL_TR("Trace"), p);
    Button1EffaceTout = FormKit::button("Button1EffaceTout", TAVREL_TR("Efface tout"), p);
    Button1Imp = FormKit::button("Button1Imp", TAVREL_TR("Impression_page"), p);
    Impression = FormKit::button("Impression", TAVREL_TR("Impression_Graphique"), p);
    Impression->hide();  // until the window opens

    Label4 = FormKit::label("Label4", TAVREL_TR("TempsTotal prevu (sec)"), p);
    Edit1Ect = FormKit::field("Edit1Ect", p);
    // Read-only stops typing but not setText(), so the program can still write here. The
    // constructor passes this field as the run's time field, and Edit1C as its count field.
    Edit1Ect->setReadOnly(true);
    Label6 = FormKit::label("Label6", TAVREL_TR("La distance est de 3cm"), p);
    FormKit::setColour(Label6, NamedColours::red);
    N = FormKit::label("N", QStringLiteral("N"), p);
    Edit1C = FormKit::field("Edit1C", p);
    Edit1C->setReadOnly(true);
    Edit4 = bottomLine(TAVREL_TR("Date, heure et noms de la séance"));
    Image7 = FormKit::label("Image7", QString(), p);
    Image7->setPixmap(Pictures::logo(90));
    // The label shows a picture and has no text, so a screen reader would otherwise have nothing
    // to announce.
    Image7->setAccessibleName(TAVREL_TRANSLATE("Tavrel", "Logo"));

    //: A hint under the results: one sentence, broken by the window into lines as narrow
    //: as the French ones.
    Memo2 = hintMemo("Memo2",
                     TAVREL_TR("DoubleClicquer sur la \n"
                               "valeur de la moyenne pour \n"
                               "supprimer la mesure")
                         .split(QLatin1Char('\n')),
                     QStringLiteral("valeur de la moyenne pour "));
    //: A warning in red beside the chart, shown when a plot cannot be drawn: one sentence,
    //: broken by the window into lines as narrow as the French ones.
    Memo1 = FormKit::warningMemo("Memo1",
                                 TAVREL_TR("La mesure \n"
                                           "avec 3mm\n"
                                           "d'Aluminium \n"
                                           "doit être \n"
                                           "faite en \n"
                                           "premier\n"
                                           "et il faut au \n"
                                           "moins 2 points")
                                     .split(QLatin1Char('\n')),
                                 p);
}

// buildChart() has to come first, since the lines after it already use Chart1. The panel with the
// fit results is then filled and set into a corner of the chart.
void TForm5::buildCharts() {
    buildChart();
    Chart1->setLegendVisible(false);
    // A fixed range suits logarithms of a ratio: the reference lies at Ln(1) = 0, and the expected
    // value at 20 mm is −0.09 × 20 = −1.8. This leaves room for scatter and error bars on both
    // sides. A mean under about 5 % of N0 would fall below −3 and off the scale.
    Chart1->setAxisRange(ChartPanel::Axis::Left, -3, 1);
    Chart1->setAxisMinorTicks(ChartPanel::Axis::Left, 4);
    // The thickness axis follows the plotted data instead, as the thicknesses measured differ from
    // one plot to the next.
    Chart1->setAxisAutomatic(ChartPanel::Axis::Bottom);
    Chart1->setAxisMinorTicks(ChartPanel::Axis::Bottom, 9);
    Chart1->hide();  // until the window opens

    QWidget* results = FormKit::resultPanel("resultatsAjustement");
    Label12 = FormKit::label("Label12", TAVREL_TR("Regression linéaire y=ax+b"), results);
    Pente_X = FormKit::label("Pente_X", TAVREL_TR("Pente_X"), results);
    Pente_X->setToolTip(TAVREL_TR(
        "pente calculée par régression linéaire de Y en X (distance comptée verticalement)"));
    // Each fit field is tied to one figure of the fit, with its width and number of decimals. Four
    // decimals are needed for slopes of this size: −0.09 per mm would leave a single significant
    // digit with two.
    EditR1 = fitField("EditR1", FitFigure::PenteX, 10, 4, results);
    Pente_Y = FormKit::label("Pente_Y", TAVREL_TR("Pente_Y"), results);
    Pente_Y->setToolTip(TAVREL_TR(
        "pente calculée par régression linéaire de X en Y (distance comptée horizontalement)"));
    EditR3 = fitField("EditR3", FitFigure::PenteY, 10, 4, results);
    Label7 = FormKit::label("Label7", TAVREL_TR("^2"), results);
    EditR2 = fitField("EditR2", FitFigure::R2, 7, 5, results);
    Rho = FormKit::symbolLabel("Rho", QStringLiteral("r"), results);
    Label11 = FormKit::label("Label11", TAVREL_TR("Ajustement linéaire y=ax"), results);
    Label9 = FormKit::label("Label9", TAVREL_TR("pente"), results);
    // This is the slope of the line that Trace() draws, which passes through the origin because
    // the 0 mm point is Ln(N0/N0) = 0. With −0.09 the line reaches −0.9 at 10 mm. The slopes in
    // the upper group are shown as numbers only.
    Edit6 = fitField("Edit6", FitFigure::Pente, 7, 5, results);
    Label10 = FormKit::label("Label10", TAVREL_TR("d"), results);
    Edit7 = fitField("Edit7", FitFigure::D, 7, 5, results);
    // One inner list is one row: first the regression with an intercept and its r², then the fit
    // through the origin.
    layOutFitPanel(results, {{Label12},
                             {Pente_X, EditR1},
                             {Pente_Y, EditR3},
                             {Rho, EditR2, Label7},
                             {Label11},
                             {Label9, Edit6},
                             {Label10, Edit7}});
    Chart1->setCornerWidget(Qt::BottomLeftCorner, results);
}

// The four buttons connected here are those the constructor lists as actions; a new action button
// belongs in both places.
void TForm5::buildConnections() {
    connectAction(Button14Trace, [this] { Button14TraceClick(); });
    connectAction(Button1EffaceTout, [this] { Button1EffaceToutClick(); });
    connectAction(Button1Imp, [this] { Button1ImpClick(); });
    connectAction(Impression, [this] { ImpressionClick(); });
    connectSettings();
}

// Called from the constructor, inside the call that hands over the widgets. The action grid takes
// row, then column: plotting and erasing stand on the left, the two print buttons on the right.
QLayout* TForm5::topRow() {
    QGridLayout* inputs = FormKit::labelledRows(
        {{Nb_de_mesures, SpinEdit1}, {Label1, SpinEdit2}, {Label4, Edit1Ect}, {N, Edit1C}});

    auto* actions = new QGridLayout;
    actions->addWidget(Button14Trace, 0, 0);
    actions->addWidget(Button1EffaceTout, 1, 0);
    actions->addWidget(Button1Imp, 0, 1);
    actions->addWidget(Impression, 1, 1);

    return inputsMenuActionsHint({inputs}, actions, Memo2, Image7);
}

// The plot step is appended after the steps for the settings, because a plot needs the 0 mm series
// and at least one other thickness.
QList<ScriptStep> TForm5::script() const {
    return eachSettingInTurn(10000) << ScriptStep{{Button14Trace}, {10000, 10000, 10000, 10000}};
}

// Clearing the series matches the model, which is emptied when the window opens, so no curve
// stands without its counts.
void TForm5::openSpecific() {
    Fin->setFocus();
    Edit4->setText(SessionStamp());
    clearAllSeries();
}

// Removes the old curve and the old fit figures along with showing the warning, so that results of
// an earlier plot don't stand beside it as if they were current. Having measured 10 mm but not 0
// mm is one case that rules out a plot.
void TForm5::refuseRecalculation() {
    Memo1->showWarning();
    clearAllSeries();
    clearFitFields();
}

// Needs a nonzero reference at 0 mm and another thickness. With 5000 ms periods the expected
// counts are 100 at 0 mm and 41 at 10 mm, so the second point enters the fit as Ln(41/100) ≈
// −0.89. If the fit throws, both the model's previous fit and the displayed figures stay as they
// were.
void TForm5::Regression() {
    lead().regression();  // a failing fit throws here, before any field is written
    showFit();
}

// The fit comes first because the model builds the line from its current fit. The chart is cleared
// only once the new data is in hand, so a failing fit leaves the previous curve in place.
void TForm5::Trace() {
    Regression();
    const tavrel::AttenuationTrace trace = lead().trace();
    clearAllSeries();
    // Narrows the model's Real values to the double that QPointF takes. The point's halfWidth is
    // left out, as the bars are drawn separately below.
    const auto point = [](const tavrel::LogRatioPoint& p) {
        return QPointF(double(p.x), double(p.y));
    };
    plot(TAVREL_TR("Mesures"), trace.points, point);
    plot(TAVREL_TR("régression"), trace.line, point);
    // The last argument is a distance from the centre, not a position on the axis: a centre of
    // −0.90 with an upper end of −0.85 gives 0.05.
    for (const tavrel::ErrorBar& bar : trace.bars)
        errorSeries(bar.rank)->addErrorBar(double(bar.x), double(bar.centre),
                                           double(bar.upper - bar.centre));
}
