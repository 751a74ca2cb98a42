#include "experiments/beta/UnitAbsorption.h"

#include "frame/FormKit.h"
#include "frame/Language.h"
#include "frame/WarningMemo.h"
#include "sim/FloatError.h"
#include "sim/ProgramWide.h"
#include "widgets/ChartLegend.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/NamedColours.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"
#include "widgets/SymbolLabel.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using tavrel::BetaAbsorptionModel;

namespace {

/** A hint kept for screen readers and the caption set, never shown as a tooltip. */
class NoToolTip : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true ends the event before the widget sees it, so the hint text stays stored in
    // the widget but no bubble opens. Other events go on to the default filter, which lets them
    // through; swallowing them too would cut the spin box off from keys and mouse.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) return true;
        return QObject::eventFilter(watched, event);
    }
};

// QPointF holds qreal coordinates, so the model's Real values are converted explicitly here, at
// the moment of drawing, and the computation before it stays in Real.
QPointF chartPoint(const tavrel::ChartPoint& p) { return QPointF(double(p.x), double(p.y)); }

BetaAbsorptionModel& beta() { return tavrel::ProgramWide<BetaAbsorptionModel>::instance(); }

}  // namespace

TForm4::TForm4(QWidget* parent) : SettingSeriesWindow(beta(), describe(), parent) {
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(TAVREL_TR("Absorption par l'Aluminium"));
    buildControls();
    buildCharts();
    setBaseWidgets(
        {.topRow = topRow(),
         .warnings = {Memo1, Memo2},
         .preconditionWarning = Memo1,
         .sideWidget = Impression,
         .traceButton = Button14Trace,
         .actions = {Button14Trace, Button14TraceBeta, Button14, Button13, Button15, Impression}});
    buildConnections();
    for (QWidget* control : resultControls()) control->hide();
}

TForm4::~TForm4() = default;

const BetaAbsorptionModel& TForm4::model() const { return beta(); }

SettingSeriesDescription TForm4::describe() {
    SettingSeriesDescription d;
    d.captions = &FR();
    d.countsLabel = TAVREL_TR("Nb de mesures ");
    d.durationLabel = TAVREL_TR("Duree Comptage ms ");
    d.durationHint = TAVREL_TR("entre 500 et 1000 000");
    d.settings = {
        {"Button0", "0mm", 0, "Edit0", "Edit13"},     {"Button1", "0.1mm", 0.1, "Edit1", "Edit14"},
        {"Button2", "0.2mm", 0.2, "Edit2", "Edit15"}, {"Button3", "0.3mm", 0.3, "Edit3", "Edit16"},
        {"Button4", "0.4mm", 0.4, "Edit4", "Edit17"}, {"Button5", "0.5mm", 0.5, "Edit5", "Edit18"},
        {"Button6", "0.6mm", 0.6, "Edit6", "Edit19"}, {"Button7", "0.7mm", 0.7, "Edit7", "Edit20"},
        {"Button8", "0.8mm", 0.8, "Edit8", "Edit21"}, {"Button9", "0.9mm", 0.9, "Edit9", "Edit22"},
        {"Button10", "1mm", 1, "Edit10", "Edit23"},   {"Button11", "2mm", 2, "Edit11", "Edit24"},
        {"Button12", "3mm", 3, "Edit12", "Edit25"},
    };
    // "N0": the 0 mm mean is the reference every ratio is taken to.
    d.referenceText = TAVREL_TR("N0");
    d.chartTitle =
        TAVREL_TR("Ln(Nombre  de désintégrations pour différentes épaisseurs d'Aluminium / N0)");
    {
        using namespace NamedColours;
        d.errorBars = {{TAVREL_TR("erreur 0"), green},     {TAVREL_TR("erreur 0.1"), yellow},
                       {TAVREL_TR("erreur 0.2"), blue},    {TAVREL_TR("erreur 0.3"), gray},
                       {TAVREL_TR("erreur 0.4"), fuchsia}, {TAVREL_TR("erreur 0.5"), teal},
                       {TAVREL_TR("erreur 0.6"), navy},    {TAVREL_TR("erreur 0.7"), maroon},
                       {TAVREL_TR("erreur 0.8"), lime},    {TAVREL_TR("erreur 0.9"), olive},
                       {TAVREL_TR("erreur 1"), purple},    {TAVREL_TR("erreur 2"), silver},
                       {TAVREL_TR("erreur 3"), aqua}};
    }
    d.seriesOverBars = {
        {.kind = SeriesKind::Line, .title = TAVREL_TR("Lissage"), .color = NamedColours::black},
        {.kind = SeriesKind::Points,
         .title = TAVREL_TR("Béta"),
         .color = QColor(255, 128, 128),
         .outline = QColor(255, 128, 0),
         .shape = PointShape::Square,
         .pointSize = 8},
        {.kind = SeriesKind::FastLine,
         .title = TAVREL_TR("Ajustement"),
         .color = NamedColours::red}};
    // Ln(N/N0) with the four decimals of the fit's slope fields; the beta part's own ratio
    // on the beta points and their fit.
    d.settingColumn = {TAVREL_TR("Épaisseur (mm)"), NumberStyle::general(6)};
    d.valueColumn = {QStringLiteral("Ln(N/N0)"), NumberStyle::fixed(10, 4)};
    const ExportColumn betaRatio{QStringLiteral("Ln(Nβ/N0β)"), NumberStyle::fixed(10, 4)};
    d.otherValueColumns = {{TAVREL_TR("Béta"), betaRatio}, {TAVREL_TR("Ajustement"), betaRatio}};
    describeResults(d);
    return d;
}

void TForm4::describeResults(SettingSeriesDescription& d) {
    d.exportTitle = TAVREL_TR("Absorption par l'Aluminium : moyenne et écart type par épaisseur");
    d.exportSettingHeader = TAVREL_TR("Épaisseur (mm)");
    const auto three = [](const char* a, int ka, const char* b, int kb, const char* c, int kc) {
        return QList<ValueEntry>{{QString::fromLatin1(a), ka},
                                 {QStringLiteral("  ") + QString::fromLatin1(b), kb},
                                 {QStringLiteral("  ") + QString::fromLatin1(c), kc}};
    };
    d.valueLines = {{{QStringLiteral("0.0 mm  "), 0}},
                    three("0.1 mm  ", 1, "0.2 mm  ", 2, "0.3 mm  ", 3),
                    three("0.4 mm  ", 4, "0.5 mm  ", 5, "0.6 mm  ", 6),
                    three("0.7 mm  ", 7, "0.8 mm  ", 8, "0.9 mm  ", 9),
                    // As the page has always read: no blank before "2.0 mm".
                    {{QStringLiteral("1.0 mm  "), 10},
                     {QStringLiteral("2.0 mm  "), 11},
                     {QStringLiteral("  3 mm  "), 12}}};
    // Controls of the window's design that stay hidden and have no function; the caption
    // set still writes their texts.
    d.hiddenLabels = {{"N", QT_TR_NOOP("N")},
                      {"Moyenne_", QT_TR_NOOP("Moyenne")},
                      {"EcartType", QT_TR_NOOP("EcartType")},
                      {"Total", QT_TR_NOOP("Total")},
                      {"No_de_mesure", QT_TR_NOOP("No_de_mesure")},
                      {"Label2", QT_TR_NOOP("arrondi_a")},
                      {"Reste", QT_TR_NOOP("Reste")},
                      {"Label3", QT_TR_NOOP("EctTh")},
                      {"Label4", QT_TR_NOOP("TempsTotal_sec_prevu")},
                      {"Label6", QT_TR_NOOP("La distance doit etre de 4.5cm")}};
    d.hiddenButtons = {{"Activite", QT_TR_NOOP("Départ Mesures Activité")},
                       {"Button1Imp", QT_TR_NOOP("Impression_page")},
                       {"Button13Fichier", QT_TR_NOOP("Rappel Fichier")}};
}

const CaptionSet& TForm4::FR() {
    using P = CaptionProperty;
    // One row per text, in the order the window applies them.
    // clang-format off
    static const CaptionSet set{
        "FR",
        seriesCaptionRows("Absorption par l'Aluminium", {
            {"Label1", P::Caption, 0, QT_TR_NOOP("Duree Comptage ms")},
            {"Label2", P::Caption, 0, QT_TR_NOOP("arrondi_a")},
            {"Reste", P::Caption, 0, QT_TR_NOOP("Reste")},
            {"Label3", P::Caption, 0, QT_TR_NOOP("EctTh")},
            {"Label4", P::Caption, 0, QT_TR_NOOP("TempsTotal  sec prevu")},
            {"Label5", P::Caption, 0, QT_TR_NOOP("Pour chaque épaisseur on a la Moyenne")},
            {"Label8", P::Caption, 0, QT_TR_NOOP("et l' EcartType")},
            {"Label6", P::Caption, 0, QT_TR_NOOP("La distance doit etre de 4.5cm")},
            {"Label11", P::Caption, 0, QT_TR_NOOP("La distance est de 3 cm")},
            {"Activite", P::Caption, 0, QT_TR_NOOP("Départ Mesures Activité")},
            {"Fin", P::Caption, 0, QT_TR_NOOP("Menu")},
            {"SpinEdit1", P::Hint, 0, QT_TR_NOOP("entre 2 et 10 000")},
            {"SpinEdit2", P::Hint, 0, QT_TR_NOOP("entre 500 et 1000 000")},
            {"Impression", P::Caption, 0, QT_TR_NOOP("Impression_Graphique")},
            {"Button1Imp", P::Caption, 0, QT_TR_NOOP("Impression_page")},
            {"Chart1", P::TitleLine, 1, QT_TR_NOOP("Ln(Nombre  de désintégrations pour différentes épaisseurs d'Aluminium / N0)")},
            {"Label7", P::Caption, 0, QT_TR_NOOP("penteX")},
            {"Label9", P::Caption, 0, QT_TR_NOOP("penteY")},
            {"Label10", P::Caption, 0, "r"},
            {"Labelpente", P::Hint, 0, QT_TR_NOOP("pente calculée par la méthode d'ajustement linéaire (avec 7 points expérimentaux 0->0,6mm)")},
            {"Labelpente", P::Caption, 0, QT_TR_NOOP("pente")},
            {"Labeld", P::Caption, 0, "d"},
            {"Label12", P::Caption, 0, QT_TR_NOOP("^2")},
            {"Series1", P::SeriesTitle, 0, QT_TR_NOOP("Mesures")},
            {"Series2", P::SeriesTitle, 0, QT_TR_NOOP("erreur 0")},
            {"Series3", P::SeriesTitle, 0, QT_TR_NOOP("erreur 0.1")},
            {"Series4", P::SeriesTitle, 0, QT_TR_NOOP("erreur 0.2")},
            {"Series5", P::SeriesTitle, 0, QT_TR_NOOP("erreur 0.3")},
            {"Series6", P::SeriesTitle, 0, QT_TR_NOOP("erreur 0.4")},
            {"Series7", P::SeriesTitle, 0, QT_TR_NOOP("erreur 0.5")},
            {"Series8", P::SeriesTitle, 0, QT_TR_NOOP("erreur 0.6")},
            {"Series9", P::SeriesTitle, 0, QT_TR_NOOP("erreur 0.7")},
            {"Series10", P::SeriesTitle, 0, QT_TR_NOOP("erreur 0.8")},
            {"Series11", P::SeriesTitle, 0, QT_TR_NOOP("erreur 0.9")},
            {"Series12", P::SeriesTitle, 0, QT_TR_NOOP("erreur 1")},
            {"Series13", P::SeriesTitle, 0, QT_TR_NOOP("erreur 2")},
            {"Series14", P::SeriesTitle, 0, QT_TR_NOOP("erreur 3")},
            {"Series15", P::SeriesTitle, 0, QT_TR_NOOP("Lissage")},
            {"Series16", P::SeriesTitle, 0, QT_TR_NOOP("Béta")},
            {"Series17", P::SeriesTitle, 0, QT_TR_NOOP("Ajustement")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button1", P::Caption, 0, QT_TR_NOOP("0.1mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button2", P::Caption, 0, QT_TR_NOOP("0.2mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button3", P::Caption, 0, QT_TR_NOOP("0.3mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button4", P::Caption, 0, QT_TR_NOOP("0.4mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button5", P::Caption, 0, QT_TR_NOOP("0.5mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button6", P::Caption, 0, QT_TR_NOOP("0.6mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button7", P::Caption, 0, QT_TR_NOOP("0.7mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button8", P::Caption, 0, QT_TR_NOOP("0.8mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button9", P::Caption, 0, QT_TR_NOOP("0.9mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button10", P::Caption, 0, QT_TR_NOOP("1mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button11", P::Caption, 0, QT_TR_NOOP("2mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button12", P::Caption, 0, QT_TR_NOOP("3mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button0", P::Caption, 0, QT_TR_NOOP("0mm")},
            {"Button14Trace", P::Caption, 0, QT_TR_NOOP("Trace Béta + Gamma")},
            {"Memo1", P::MemoLine, 1, "La mesure "},
            {"Memo1", P::MemoLine, 2, "sans "},
            {"Memo1", P::MemoLine, 3, "Aluminium  "},
            {"Memo1", P::MemoLine, 4, "épaisseur 0 "},
            {"Memo1", P::MemoLine, 5, "doit être "},
            {"Memo1", P::MemoLine, 6, "faite"},
            {"Button13Fichier", P::Caption, 0, QT_TR_NOOP("Rappel Fichier")},
            {"Button13", P::Caption, 0, QT_TR_NOOP("Efface tout")},
            {"Button14TraceBeta", P::Caption, 0, QT_TR_NOOP("Trace Béta ")},
            {"Memo2", P::MemoLine, 1, "Les mesures"},
            {"Memo2", P::MemoLine, 2, "sans "},
            {"Memo2", P::MemoLine, 3, "Aluminium  "},
            {"Memo2", P::MemoLine, 4, "épaisseur 0  et"},
            {"Memo2", P::MemoLine, 5, "épaisseur 3mm"},
            {"Memo2", P::MemoLine, 6, "doivent être "},
            {"Memo2", P::MemoLine, 7, "faites"},
            {"Button14", P::Caption, 0, QT_TR_NOOP("Tace Béta seul")},
            {"Memo3", P::MemoLine, 1, "DoubleClicquer sur"},
            {"Memo3", P::MemoLine, 2, " la valeur de la "},
            {"Memo3", P::MemoLine, 3, "moyenne pour "},
            {"Memo3", P::MemoLine, 4, "supprimer la mesure"},
        }),
    };
    // clang-format on
    return set;
}

void TForm4::buildControls() {
    buildSharedControls();
    // Thirteen columns share the width: each may narrow below its hint down to the widest
    // mean of its thickness, which the family keeps its fields wide enough for.
    for (QPushButton* button : Buttons) button->setMinimumWidth(48);
    settingRow()->layout()->setHorizontalSpacing(3);
    settingRow()->layout()->setVerticalSpacing(3);
    SpinEdit1->installEventFilter(new NoToolTip(SpinEdit1));
    Fin->setToolTip(TAVREL_TR("Retour menu"));

    QWidget* p = page();
    Button14Trace = FormKit::button("Button14Trace", TAVREL_TR("Trace Béta + Gamma"), p);
    Button14TraceBeta = FormKit::button("Button14TraceBeta", TAVREL_TR("Trace Béta "), p);
    Button14 = FormKit::button("Button14", TAVREL_TR("Trace Béta seul"), p);
    Button13 = FormKit::button("Button13", TAVREL_TR("Efface tout"), p);
    Button15 = FormKit::button("Button15", TAVREL_TR("Impression_page"), p);
    Impression = FormKit::button("Impression", TAVREL_TR("Impression_Graphique"), p);

    Label11 = FormKit::label("Label11", TAVREL_TR("La distance est de 3 cm"), p);
    QFont bold = Label11->font();
    bold.setBold(true);
    Label11->setFont(bold);
    Edit7a = FormKit::field("Edit7a", p);
    Edit7a->hide();

    //: A hint under the results: one sentence, broken by the window into lines as narrow
    //: as the French ones.
    Memo3 = hintMemo("Memo3",
                     TAVREL_TR("DoubleClicquer sur\n"
                               " la valeur de la \n"
                               "moyenne pour \n"
                               "supprimer la mesure")
                         .split(QLatin1Char('\n')),
                     QStringLiteral("supprimer la mesure"));
    //: A warning in red beside the chart, shown when a plot cannot be drawn: one sentence,
    //: broken by the window into lines as narrow as the French ones.
    Memo1 = FormKit::warningMemo("Memo1",
                                 TAVREL_TR("La mesure \n"
                                           "sans \n"
                                           "Aluminium  \n"
                                           "épaisseur 0 \n"
                                           "doit être \n"
                                           "faite")
                                     .split(QLatin1Char('\n')),
                                 p);
    //: A warning in red beside the chart, shown when a plot cannot be drawn: one sentence,
    //: broken by the window into lines as narrow as the French ones.
    Memo2 = FormKit::warningMemo("Memo2",
                                 TAVREL_TR("Les mesures\n"
                                           "sans \n"
                                           "Aluminium  \n"
                                           "épaisseur 0  et\n"
                                           "épaisseur 3mm\n"
                                           "doivent être \n"
                                           "faites")
                                     .split(QLatin1Char('\n')),
                                 p);
}

void TForm4::buildCharts() {
    buildChart();
    Chart1->setLegendVisible(true);
    Chart1->setAxisAutomatic(ChartPanel::Axis::Bottom);
    Chart1->setAxisMinorTicks(ChartPanel::Axis::Bottom, 9);
    // Points below −4.5 fall outside the fixed axis and are clipped.
    Chart1->setAxisRange(ChartPanel::Axis::Left, -4.5, 0);
    Chart1->setAxisMinorTicks(ChartPanel::Axis::Left, 4);

    const QString regressionHint =
        TAVREL_TR("pente calculée par la méthode de régression linéaire");
    const QString adjustmentHint = TAVREL_TR(
        "pente calculée par la méthode d'ajustement linéaire (avec 7 points expérimentaux "
        "0->0,6mm)");
    QWidget* results = FormKit::resultPanel("resultatsAjustement");
    Label7 = FormKit::label("Label7", TAVREL_TR("penteX"), results);
    Label7->setToolTip(regressionHint);
    Edit30 = fitField("Edit30", FitFigure::PenteX, 10, 4, results);
    Edit30->setToolTip(regressionHint);
    Label9 = FormKit::label("Label9", TAVREL_TR("penteY"), results);
    Edit31 = fitField("Edit31", FitFigure::PenteY, 10, 4, results);
    Label12 = FormKit::label("Label12", TAVREL_TR("^2"), results);
    Edit32 = fitField("Edit32", FitFigure::R2, 7, 5, results);
    Label10 = FormKit::symbolLabel("Label10", QStringLiteral("r"), results);
    Labelpente = FormKit::label("Labelpente", TAVREL_TR("pente"), results);
    Labelpente->setToolTip(adjustmentHint);
    Edit33 = fitField("Edit33", FitFigure::Pente, 10, 4, results);
    Edit33->setToolTip(adjustmentHint);
    Labeld = FormKit::label("Labeld", TAVREL_TR("d"), results);
    Edit34 = fitField("Edit34", FitFigure::D, 10, 5, results);
    layOutFitPanel(results, {{Label7, Edit30},
                             {Label9, Edit31},
                             {Label10, Edit32, Label12},
                             {Labelpente, Edit33},
                             {Labeld, Edit34}});
    // Seventeen entries: inside the plot the legend would hide the points of 2 and 3 mm, and
    // no corner of the plot stays free of points whatever was measured. The legend goes beside
    // the plot in two columns, the fit results under it.
    ChartLegend::placeBesidePlot(Chart1, 9, results);
}

void TForm4::buildConnections() {
    addTrace(kBetaTrace, [this] { traceBeta(); });
    addTrace(kBetaAloneTrace, [this] { traceBetaAlone(); });
    connectAction(Button14Trace, [this] { Button14TraceClick(); });
    connectAction(Button14TraceBeta, [this] { Button14TraceBetaClick(); });
    connectAction(Button14, [this] { Button14Click(); });
    connectAction(Button13, [this] { Button13Click(); });
    connectAction(Button15, [this] { Button15Click(); });
    connectAction(Impression, [this] { ImpressionClick(); });
    connectSettings();
}

// Places from left to right the distance label above the inputs, the menu button, the grid of
// actions and the deletion hint. Impression is left out because sideWidget() hands it over for
// another place.
QLayout* TForm4::topRow() {
    QGridLayout* inputs = FormKit::labelledRows({{Nb_de_mesures, SpinEdit1}, {Label1, SpinEdit2}});

    // The left column holds the beta and gamma trace above the page print, the right column the
    // two beta traces above the button that clears everything.
    auto* traces = new QGridLayout;
    traces->addWidget(Button14Trace, 0, 0);
    traces->addWidget(Button15, 1, 0);
    traces->addWidget(Button14TraceBeta, 0, 1);
    traces->addWidget(Button14, 1, 1);
    traces->addWidget(Button13, 2, 1);
    traces->addWidget(Image1, 2, 0, Qt::AlignCenter);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(Label11);
    left->addLayout(inputs);
    top->addLayout(left);
    top->addSpacing(16);
    top->addWidget(Fin, 0, Qt::AlignTop);
    top->addSpacing(16);
    top->addLayout(traces);
    top->addSpacing(16);
    top->addWidget(Memo3, 0, Qt::AlignTop);
    // The stretch at the end takes up all spare width, so the groups stay together at the left
    // when the window is widened.
    top->addStretch(1);
    return top;
}

// The order follows what each step needs. The thickness buttons come first, since without the 0 mm
// and 3 mm means the traces have nothing to work with; then the full trace, the beta trace drawn
// over it, and last the beta trace on an emptied chart. The two beta steps put 1000 in front of
// the common waits, giving {1000, 10000, 10000, 10000}.
QList<ScriptStep> TForm4::script() const {
    const QList<int> watch = {10000, 10000, 10000};
    return {{Buttons, {5000}},
            {{Button14Trace}, watch},
            {{Button14TraceBeta}, QList<int>{1000} + watch},
            {{Button14}, QList<int>{1000} + watch}};
}

// Puts the window back to its state before any trace. Button13Click() depends on this as well,
// through the opening sequence.
void TForm4::openSpecific() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{Edit30, Edit31, Edit32, Label7, Label9, Label10})
        w->hide();
    // With the field empty, durationText() returns an empty text until the next series starts, so
    // the duration of an earlier session is not reported.
    Edit7a->clear();
    // "pente" and "d" keep their visibility: after a beta-only trace they stay, emptied.
    Label12->hide();
    Memo1->hide();
    Memo2->hide();
}

// Stores the duration as rounded by the run, not as typed. The inputs can be edited afterwards,
// while durationText() goes on giving the value that belongs to the last series.
void TForm4::seriesStarting(const tavrel::SeriesInputs& inputs) {
    Edit7a->setText(QString::number(tavrel::SettingSeriesRun::roundedDuration(inputs.durationMs)));
}

QString TForm4::durationText() const { return Edit7a->text(); }

// The group is hidden by the constructor and by the beta and gamma trace, and shown by
// Button14Click(). The list is built afresh at each call from the current pointers, so it is
// usable only after build().
QList<QWidget*> TForm4::resultControls() const {
    return {Label7, Edit30,     Label9, Edit31, Label10, Label12,
            Edit32, Labelpente, Edit33, Labeld, Edit34};
}

void TForm4::recalculateSpecific() {
    Memo1->hide();
    for (QWidget* control : resultControls()) control->hide();
    const tavrel::BetaGammaTrace trace = beta().traceBetaGamma();
    clearAllSeries();
    plot(TAVREL_TR("Mesures"), trace.points,
         [](const tavrel::LogRatioPoint& p) { return QPointF(double(p.x), double(p.y)); });
    for (const tavrel::ErrorBar& bar : trace.bars)
        errorSeries(bar.rank)->addErrorBar(double(bar.x), double(bar.centre),
                                           double(bar.upper - bar.centre));
    plot(TAVREL_TR("Lissage"), trace.smoothed, chartPoint);
}

bool TForm4::traceBeta() {
    // A beta point needs the 0 mm reference and the 3 mm background.
    const tavrel::ResultTable& table = beta().table();
    if (!(table.mean(0) >= 0.1L && table.mean(BetaAbsorptionModel::kBackgroundSlot) >= 0.1L)) {
        Memo2->showWarning();
        return false;
    }
    Memo2->hide();
    tavrel::BetaOnlyTrace trace;
    try {
        beta().traceBeta(trace);
    } catch (const tavrel::FloatError&) {
        // The fit fails (all points at one thickness, no slope to take) once the points are
        // gathered: they are drawn, and the error is reported.
        plot(TAVREL_TR("Béta"), trace.points, chartPoint);
        throw;
    }
    plot(TAVREL_TR("Béta"), trace.points, chartPoint);
    plot(TAVREL_TR("Ajustement"), trace.line, chartPoint);
    return true;
}

void TForm4::traceBetaAlone() {
    clearAllSeries();
    if (!traceBeta()) return;
    for (QWidget* control : resultControls()) control->show();
    showFit();
}
