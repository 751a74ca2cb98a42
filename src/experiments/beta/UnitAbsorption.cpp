#include "experiments/beta/UnitAbsorption.h"

#include "frame/Accessibility.h"
#include "frame/DataExport.h"
#include "frame/EventPump.h"
#include "frame/FormKit.h"
#include "frame/Pauses.h"
#include "frame/Printing.h"
#include "frame/SettingButtonRow.h"
#include "frame/SharedSettings.h"
#include "frame/WarningMemo.h"
#include "sim/ProgramWide.h"
#include "widgets/ChartLegend.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/Pictures.h"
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

using FormKit::fixed;
using tavrel::BetaAbsorptionModel;
using tavrel::Real;

namespace {

/** Design values of the inputs: every visit starts from them. */
constexpr int kDefaultCounts = 5;
constexpr int kDefaultDurationMs = 10000;
/** "N0": the 0 mm mean is the reference every ratio is taken to. */
const QString kReferenceText = QStringLiteral("N0");

const QList<SettingButton>& thicknessTable() {
    static const QList<SettingButton> table = {
        {"Button0", "0mm", 0, "Edit0", "Edit13"},     {"Button1", "0.1mm", 0.1, "Edit1", "Edit14"},
        {"Button2", "0.2mm", 0.2, "Edit2", "Edit15"}, {"Button3", "0.3mm", 0.3, "Edit3", "Edit16"},
        {"Button4", "0.4mm", 0.4, "Edit4", "Edit17"}, {"Button5", "0.5mm", 0.5, "Edit5", "Edit18"},
        {"Button6", "0.6mm", 0.6, "Edit6", "Edit19"}, {"Button7", "0.7mm", 0.7, "Edit7", "Edit20"},
        {"Button8", "0.8mm", 0.8, "Edit8", "Edit21"}, {"Button9", "0.9mm", 0.9, "Edit9", "Edit22"},
        {"Button10", "1mm", 1, "Edit10", "Edit23"},   {"Button11", "2mm", 2, "Edit11", "Edit24"},
        {"Button12", "3mm", 3, "Edit12", "Edit25"},
    };
    return table;
}

/** Colours of the thirteen error series, by rank. */
const QColor kErrorColours[13] = {Qt::green,
                                  Qt::yellow,
                                  Qt::blue,
                                  Qt::gray,
                                  Qt::magenta,
                                  QColor(0, 128, 128),
                                  QColor(0, 0, 128),
                                  QColor(128, 0, 0),
                                  QColor(0, 255, 0),
                                  QColor(128, 128, 0),
                                  QColor(128, 0, 128),
                                  QColor(192, 192, 192),
                                  Qt::cyan};
const char* const kErrorTitles[13] = {"erreur 0",   "erreur 0.1", "erreur 0.2", "erreur 0.3",
                                      "erreur 0.4", "erreur 0.5", "erreur 0.6", "erreur 0.7",
                                      "erreur 0.8", "erreur 0.9", "erreur 1",   "erreur 2",
                                      "erreur 3"};

/** A hint kept for screen readers and the caption set, never shown as a tooltip. */
class NoToolTip : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

TForm4::TForm4(QWidget* parent)
    : ExperimentWindow(0, parent), model_(tavrel::ProgramWide<BetaAbsorptionModel>::instance()) {
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QStringLiteral("Absorption par l'Aluminium"));
    buildControls();
    buildChart();
    buildConnections();
    layOut();
    // The thirteen thicknesses' results, as the trace reads them: measured slots only.
    DataExport::offerTables(Chart1, [this] {
        return QList<ExportTable>{DataExport::measuredSlots(
            QStringLiteral("Absorption par l'Aluminium : moyenne et écart type par épaisseur"),
            QStringLiteral("Épaisseur (mm)"), model_.table(),
            tavrel::BetaAbsorptionModel::kThicknessCount)};
    });
}

TForm4::~TForm4() = default;

const CaptionSet& TForm4::FR() {
    using P = CaptionProperty;
    // One row per text, in the order the window applies them.
    // clang-format off
    static const CaptionSet set{
        "FR",
        {
            {"window", P::Caption, 0, "Absorption par l'Aluminium"},
            {"N", P::Caption, 0, "N"},
            {"Moyenne_", P::Caption, 0, "Moyenne"},
            {"EcartType", P::Caption, 0, "EcartType"},
            {"Total", P::Caption, 0, "Total"},
            {"Nb_de_mesures", P::Caption, 0, "Nb de mesures"},
            {"No_de_mesure", P::Caption, 0, "No_de_mesure"},
            {"Label1", P::Caption, 0, "Duree Comptage ms"},
            {"Label2", P::Caption, 0, "arrondi_a"},
            {"Reste", P::Caption, 0, "Reste"},
            {"Label3", P::Caption, 0, "EctTh"},
            {"Label4", P::Caption, 0, "TempsTotal  sec prevu"},
            {"Label5", P::Caption, 0, "Pour chaque épaisseur on a la Moyenne"},
            {"Label8", P::Caption, 0, "et l' EcartType"},
            {"Label6", P::Caption, 0, "La distance doit etre de 4.5cm"},
            {"Label11", P::Caption, 0, "La distance est de 3 cm"},
            {"Activite", P::Caption, 0, "Départ Mesures Activité"},
            {"Fin", P::Caption, 0, "Menu"},
            {"SpinEdit1", P::Hint, 0, "entre 2 et 10 000"},
            {"SpinEdit2", P::Hint, 0, "entre 500 et 1000 000"},
            {"Impression", P::Caption, 0, "Impression_Graphique"},
            {"Button1Imp", P::Caption, 0, "Impression_page"},
            {"Chart1", P::TitleLine, 1, "Ln(Nombre  de désintégrations pour différentes épaisseurs d'Aluminium / N0)"},
            {"Label7", P::Caption, 0, "penteX"},
            {"Label9", P::Caption, 0, "penteY"},
            {"Label10", P::Caption, 0, "r"},
            {"Labelpente", P::Hint, 0, "pente calculée par la méthode d'ajustement linéaire (avec 7 points expérimentaux 0->0,6mm)"},
            {"Labelpente", P::Caption, 0, "pente"},
            {"Labeld", P::Caption, 0, "d"},
            {"Label12", P::Caption, 0, "^2"},
            {"Series1", P::SeriesTitle, 0, "Mesures"},
            {"Series2", P::SeriesTitle, 0, "erreur 0"},
            {"Series3", P::SeriesTitle, 0, "erreur 0.1"},
            {"Series4", P::SeriesTitle, 0, "erreur 0.2"},
            {"Series5", P::SeriesTitle, 0, "erreur 0.3"},
            {"Series6", P::SeriesTitle, 0, "erreur 0.4"},
            {"Series7", P::SeriesTitle, 0, "erreur 0.5"},
            {"Series8", P::SeriesTitle, 0, "erreur 0.6"},
            {"Series9", P::SeriesTitle, 0, "erreur 0.7"},
            {"Series10", P::SeriesTitle, 0, "erreur 0.8"},
            {"Series11", P::SeriesTitle, 0, "erreur 0.9"},
            {"Series12", P::SeriesTitle, 0, "erreur 1"},
            {"Series13", P::SeriesTitle, 0, "erreur 2"},
            {"Series14", P::SeriesTitle, 0, "erreur 3"},
            {"Series15", P::SeriesTitle, 0, "Lissage"},
            {"Series16", P::SeriesTitle, 0, "Béta"},
            {"Series17", P::SeriesTitle, 0, "Ajustement"},
            {"Button1", P::Caption, 0, "0.1mm"},
            {"Button2", P::Caption, 0, "0.2mm"},
            {"Button3", P::Caption, 0, "0.3mm"},
            {"Button4", P::Caption, 0, "0.4mm"},
            {"Button5", P::Caption, 0, "0.5mm"},
            {"Button6", P::Caption, 0, "0.6mm"},
            {"Button7", P::Caption, 0, "0.7mm"},
            {"Button8", P::Caption, 0, "0.8mm"},
            {"Button9", P::Caption, 0, "0.9mm"},
            {"Button10", P::Caption, 0, "1mm"},
            {"Button11", P::Caption, 0, "2mm"},
            {"Button12", P::Caption, 0, "3mm"},
            {"Button0", P::Caption, 0, "0mm"},
            {"Button14Trace", P::Caption, 0, "Trace Béta + Gamma"},
            {"Memo1", P::MemoLine, 1, "La mesure "},
            {"Memo1", P::MemoLine, 2, "sans "},
            {"Memo1", P::MemoLine, 3, "Aluminium  "},
            {"Memo1", P::MemoLine, 4, "épaisseur 0 "},
            {"Memo1", P::MemoLine, 5, "doit être "},
            {"Memo1", P::MemoLine, 6, "faite"},
            {"Button13Fichier", P::Caption, 0, "Rappel Fichier"},
            {"Button13", P::Caption, 0, "Efface tout"},
            {"Button14TraceBeta", P::Caption, 0, "Trace Béta "},
            {"Memo2", P::MemoLine, 1, "Les mesures"},
            {"Memo2", P::MemoLine, 2, "sans "},
            {"Memo2", P::MemoLine, 3, "Aluminium  "},
            {"Memo2", P::MemoLine, 4, "épaisseur 0  et"},
            {"Memo2", P::MemoLine, 5, "épaisseur 3mm"},
            {"Memo2", P::MemoLine, 6, "doivent être "},
            {"Memo2", P::MemoLine, 7, "faites"},
            {"Button14", P::Caption, 0, "Tace Béta seul"},
            {"Memo3", P::MemoLine, 1, "DoubleClicquer sur"},
            {"Memo3", P::MemoLine, 2, " la valeur de la "},
            {"Memo3", P::MemoLine, 3, "moyenne pour "},
            {"Memo3", P::MemoLine, 4, "supprimer la mesure"},
        },
    };
    // clang-format on
    return set;
}

void TForm4::buildControls() {
    QWidget* p = page();

    Label11 = FormKit::label("Label11", QStringLiteral("La distance est de 3 cm"), p);
    QFont bold = Label11->font();
    bold.setBold(true);
    Label11->setFont(bold);

    Nb_de_mesures = FormKit::redBoldLabel("Nb_de_mesures", QStringLiteral("Nb de mesures "), p);
    SpinEdit1 = new SpinEdit(QStringLiteral("SpinEdit1"), 2, 10000, kDefaultCounts, p);
    SpinEdit1->setToolTip(QStringLiteral("entre 2 et 10 000"));
    SpinEdit1->installEventFilter(new NoToolTip(SpinEdit1));
    Label1 = FormKit::redBoldLabel("Label1", QStringLiteral("Duree Comptage ms "), p);
    SpinEdit2 = new SpinEdit(QStringLiteral("SpinEdit2"), 500, 1000000, kDefaultDurationMs, p);
    SpinEdit2->setIncrement(25);
    SpinEdit2->setToolTip(QStringLiteral("entre 500 et 1000 000"));

    Fin->setToolTip(QStringLiteral("Retour menu"));
    Fin->setDefault(true);
    QFont menuFont = Fin->font();
    menuFont.setPixelSize(20);
    Fin->setFont(menuFont);
    Fin->setMinimumSize(89, 59);

    Button14Trace = FormKit::button("Button14Trace", QStringLiteral("Trace Béta + Gamma"), p);
    Button15 = FormKit::button("Button15", QStringLiteral("Impression_page"), p);
    Button14TraceBeta = FormKit::button("Button14TraceBeta", QStringLiteral("Trace Béta "), p);
    Button14 = FormKit::button("Button14", QStringLiteral("Trace Béta seul"), p);
    Button13 = FormKit::button("Button13", QStringLiteral("Efface tout"), p);
    Impression = FormKit::button("Impression", QStringLiteral("Impression_Graphique"), p);

    Label5 = FormKit::label("Label5", QStringLiteral("Pour chaque épaisseur on a la Moyenne"), p);
    Label8 = FormKit::label("Label8", QStringLiteral("et l' EcartType"), p);
    QPalette blue = Label5->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label5->setPalette(blue);
    QPalette fuchsia = Label8->palette();
    fuchsia.setColor(QPalette::WindowText, Qt::magenta);
    Label8->setPalette(fuchsia);

    thicknessRow = new SettingButtonRow(p, thicknessTable());
    for (int k = 0; k < thicknessRow->size(); ++k) {
        Buttons << thicknessRow->button(k);
        MeanEdits << thicknessRow->meanField(k);
        DeviationEdits << thicknessRow->deviationField(k);
        // Thirteen columns share the width: each may narrow below its hint down to a mean
        // of six digits with its decimals.
        Buttons.back()->setMinimumWidth(48);
        for (QLineEdit* field : {MeanEdits.back(), DeviationEdits.back()})
            field->setMinimumWidth(48);
    }

    Memo3 = new QPlainTextEdit(p);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setReadOnly(true);
    Memo3->setFocusPolicy(Qt::NoFocus);
    Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo3->setPlainText(
        QStringLiteral("DoubleClicquer sur\n la valeur de la \nmoyenne pour \n"
                       "supprimer la mesure"));
    Memo3->setAccessibleName(Memo3->toPlainText().simplified());
    connect(Memo3, &QPlainTextEdit::textChanged, Memo3,
            [this] { Memo3->setAccessibleName(Memo3->toPlainText().simplified()); });
    const QFontMetrics metrics(Memo3->font());
    Memo3->setFixedSize(metrics.horizontalAdvance(QStringLiteral("supprimer la mesure")) + 24,
                        4 * metrics.lineSpacing() + 16);

    Memo1 = FormKit::warningMemo(
        "Memo1",
        {QStringLiteral("La mesure "), QStringLiteral("sans "), QStringLiteral("Aluminium  "),
         QStringLiteral("épaisseur 0 "), QStringLiteral("doit être "), QStringLiteral("faite")},
        p);
    Memo2 = FormKit::warningMemo(
        "Memo2",
        {QStringLiteral("Les mesures"), QStringLiteral("sans "), QStringLiteral("Aluminium  "),
         QStringLiteral("épaisseur 0  et"), QStringLiteral("épaisseur 3mm"),
         QStringLiteral("doivent être "), QStringLiteral("faites")},
        p);

    Image3 = FormKit::label("Image3", QString(), p);
    Image3->setPixmap(Pictures::logo(90));
    Image3->setAccessibleName(QStringLiteral("Logo"));

    Edit7a = FormKit::field("Edit7a", p);
    Edit7a->hide();

    // Controls of the window's design that stay hidden and have no function; the caption
    // set still writes their texts.
    const std::pair<const char*, const char*> labels[] = {
        {"N", "N"},
        {"Moyenne_", "Moyenne"},
        {"EcartType", "EcartType"},
        {"Total", "Total"},
        {"No_de_mesure", "No_de_mesure"},
        {"Label2", "arrondi_a"},
        {"Reste", "Reste"},
        {"Label3", "EctTh"},
        {"Label4", "TempsTotal_sec_prevu"},
        {"Label6", "La distance doit etre de 4.5cm"}};
    for (const auto& [name, text] : labels)
        unused_ << FormKit::label(name, QString::fromUtf8(text), p);
    unused_ << FormKit::button("Activite", QStringLiteral("Départ Mesures Activité"), p)
            << FormKit::button("Button1Imp", QStringLiteral("Impression_page"), p)
            << FormKit::button("Button13Fichier", QStringLiteral("Rappel Fichier"), p);
    for (QWidget* hidden : unused_) hidden->hide();
}

void TForm4::buildChart() {
    Chart1 = new ChartPanel(page());
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setTitleLines({QStringLiteral(
        "Ln(Nombre  de désintégrations pour différentes épaisseurs d'Aluminium / N0)")});
    Chart1->setLegendVisible(true);
    // Seventeen entries: inside the plot the legend would hide the points of 2 and 3 mm.
    ChartLegend::placeBesidePlot(Chart1);
    Chart1->setAxisAutomatic(ChartPanel::Axis::Bottom);
    Chart1->setAxisMinorTicks(ChartPanel::Axis::Bottom, 9);
    // Points below −4.5 fall outside the fixed axis and are clipped.
    Chart1->setAxisRange(ChartPanel::Axis::Left, -4.5, 0);
    Chart1->setAxisMinorTicks(ChartPanel::Axis::Left, 4);

    Series << Chart1->addSeries(QStringLiteral("Series1"), {.kind = SeriesKind::Points,
                                                            .title = QStringLiteral("Mesures"),
                                                            .color = QColor(128, 255, 255),
                                                            .outline = Qt::blue,
                                                            .shape = PointShape::Circle,
                                                            .pointSize = 8});
    for (int j = 0; j < 13; ++j)
        Series << Chart1->addSeries(QStringLiteral("Series%1").arg(j + 2),
                                    {.kind = SeriesKind::FastLine,
                                     .title = QString::fromUtf8(kErrorTitles[j]),
                                     .color = kErrorColours[j],
                                     .penWidth = 3});
    Series << Chart1->addSeries(
        QStringLiteral("Series15"),
        {.kind = SeriesKind::Line, .title = QStringLiteral("Lissage"), .color = Qt::black});
    Series << Chart1->addSeries(QStringLiteral("Series16"), {.kind = SeriesKind::Points,
                                                             .title = QStringLiteral("Béta"),
                                                             .color = QColor(255, 128, 128),
                                                             .outline = QColor(255, 128, 0),
                                                             .shape = PointShape::Square,
                                                             .pointSize = 8});
    Series << Chart1->addSeries(
        QStringLiteral("Series17"),
        {.kind = SeriesKind::FastLine, .title = QStringLiteral("Ajustement"), .color = Qt::red});

    // The fit results, inside the chart where the beta points leave room.
    QWidget* results = FormKit::resultPanel("resultatsAjustement");
    Label7 = FormKit::label("Label7", QStringLiteral("penteX"), results);
    Label9 = FormKit::label("Label9", QStringLiteral("penteY"), results);
    Label10 = FormKit::symbolLabel("Label10", QStringLiteral("r"), results);
    Label12 = FormKit::label("Label12", QStringLiteral("^2"), results);
    Labelpente = FormKit::label("Labelpente", QStringLiteral("pente"), results);
    Labeld = FormKit::label("Labeld", QStringLiteral("d"), results);
    Edit30 = FormKit::resultField("Edit30", results);
    Edit31 = FormKit::resultField("Edit31", results);
    Edit32 = FormKit::resultField("Edit32", results);
    Edit33 = FormKit::resultField("Edit33", results);
    Edit34 = FormKit::resultField("Edit34", results);
    const QString regressionHint =
        QStringLiteral("pente calculée par la méthode de régression linéaire");
    const QString originHint = QStringLiteral(
        "pente calculée par la méthode d'ajustement linéaire (avec 7 points expérimentaux "
        "0->0,6mm)");
    Label7->setToolTip(regressionHint);
    Edit30->setToolTip(regressionHint);
    Labelpente->setToolTip(originHint);
    Edit33->setToolTip(originHint);

    auto* grid = new QGridLayout(results);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    auto* rho = new QHBoxLayout;
    rho->setSpacing(0);
    rho->addWidget(Label10);
    rho->addWidget(Label12);
    rho->addStretch();
    grid->addWidget(Label7, 0, 0);
    grid->addWidget(Edit30, 0, 1);
    grid->addWidget(Label9, 1, 0);
    grid->addWidget(Edit31, 1, 1);
    grid->addLayout(rho, 2, 0);
    grid->addWidget(Edit32, 2, 1);
    grid->addWidget(Labelpente, 3, 0);
    grid->addWidget(Edit33, 3, 1);
    grid->addWidget(Labeld, 4, 0);
    grid->addWidget(Edit34, 4, 1);
    Accessibility::nameByLabel(Label7, Edit30);
    Accessibility::nameByLabel(Label9, Edit31);
    Accessibility::nameByLabels({Label10, Label12}, Edit32);
    Accessibility::nameByLabel(Labelpente, Edit33);
    Accessibility::nameByLabel(Labeld, Edit34);
    for (QWidget* control : resultControls()) control->hide();
    Chart1->setCornerWidget(Qt::BottomLeftCorner, results);
}

QList<QWidget*> TForm4::resultControls() const {
    return {Label7, Edit30,     Label9, Edit31, Label10, Label12,
            Edit32, Labelpente, Edit33, Labeld, Edit34};
}

void TForm4::buildConnections() {
    for (int k = 0; k < thicknessRow->size(); ++k)
        connectAction(Buttons[k], [this, k] { ButtonClick(k); });
    // Clearing an entry in the middle of a series would race the series for the same slot.
    connect(thicknessRow, &SettingButtonRow::meanDoubleClicked, this, [this](int k) {
        if (!isPlayingScript()) runHandler([this, k] { EditChange(k); });
    });
    connectAction(Button14Trace, [this] { Button14TraceClick(); });
    connectAction(Button14TraceBeta, [this] { Button14TraceBetaClick(); });
    connectAction(Button14, [this] { Button14Click(); });
    connectAction(Button13, [this] { Button13Click(); });
    connectAction(Button15, [this] { Button15Click(); });
    connectAction(Impression, [this] { ImpressionClick(); });
}

void TForm4::layOut() {
    QWidget* p = page();

    QGridLayout* inputs = FormKit::labelledRows({{Nb_de_mesures, SpinEdit1}, {Label1, SpinEdit2}});
    SpinEdit1->setMinimumWidth(110);
    SpinEdit2->setMinimumWidth(110);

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
    top->addStretch(1);

    auto* captions = new QHBoxLayout;
    captions->addWidget(Label5);
    captions->addSpacing(12);
    captions->addWidget(Label8);
    captions->addStretch(1);

    QGridLayout* measurements = thicknessRow->layout();
    measurements->setHorizontalSpacing(3);
    measurements->setVerticalSpacing(3);

    // The warnings keep their place when hidden, so that showing one moves nothing.
    auto* side = new QVBoxLayout;
    for (WarningMemo* memo : {Memo1, Memo2}) {
        FormKit::keepPlaceWhenHidden(memo);
        side->addWidget(memo);
    }
    side->addStretch(1);
    side->addWidget(Impression);
    side->addWidget(Image3, 0, Qt::AlignHCenter);

    auto* body = new QHBoxLayout;
    Chart1->setMinimumSize(560, 360);
    body->addWidget(Chart1, 1);
    body->addLayout(side);

    auto* pageLayout = new QVBoxLayout(p);
    pageLayout->setContentsMargins(6, 6, 6, 6);
    pageLayout->addLayout(top);
    pageLayout->addLayout(captions);
    pageLayout->addLayout(measurements);
    pageLayout->addLayout(body, 1);

    // Keyboard order: inputs, the thicknesses with their results, the traces, printing, exits.
    QList<QWidget*> order = {SpinEdit1, SpinEdit2};
    for (int k = 0; k < thicknessRow->size(); ++k) order << Buttons[k];
    for (int k = 0; k < thicknessRow->size(); ++k) order << MeanEdits[k];
    for (int k = 0; k < thicknessRow->size(); ++k) order << DeviationEdits[k];
    order << Button14Trace << Button14TraceBeta << Button14 << Button13 << Button15 << Impression
          << Edit30 << Edit31 << Edit32 << Edit33 << Edit34 << Fin << Image1;
    FormKit::chainTabOrder(order);
}

void TForm4::Init() {
    openingSequence();
    playScript([this] {
        for (QPushButton* button : Buttons) press(button);
        EventPump::pumpNow();
        BusyWait(5000);
        press(Button14Trace);
        EventPump::pumpNow();
        for (int i = 0; i < 3; ++i) BusyWait(10000);
        press(Button14TraceBeta);
        EventPump::pumpNow();
        BusyWait(1000);
        for (int i = 0; i < 3; ++i) BusyWait(10000);
        press(Button14);
        EventPump::pumpNow();
        BusyWait(1000);
        for (int i = 0; i < 3; ++i) BusyWait(10000);
    });
}

void TForm4::openingSequence() {
    applyCaptions({&FR()});
    EventPump::pump();
    MeanEdits[0]->setText(kReferenceText);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Edit30, Edit31, Edit32, Label7, Label9, Label10})
        w->hide();
    for (int k = 1; k < MeanEdits.size(); ++k) MeanEdits[k]->clear();
    for (QLineEdit* field : DeviationEdits) field->clear();
    Edit7a->clear();
    Edit33->clear();
    Edit34->clear();
    // "pente" and "d" keep their visibility: after a beta-only trace they stay, emptied.
    Label12->hide();
    model_.resetEntries();
    Button14Trace->setEnabled(true);
    Button14Trace->show();
    Impression->show();
    Chart1->show();
    Memo1->hide();
    Memo2->hide();
    showStopPicture();
}

void TForm4::ButtonClick(int k) {
    EditChange(k);
    Fin->setFocus();
    EventPump::pumpNow();
    const tavrel::SeriesInputs inputs{SpinEdit1->value(), SpinEdit2->value()};
    Edit7a->setText(QString::number(tavrel::SettingSeriesRun::roundedDuration(inputs.durationMs)));
    const tavrel::SeriesStatistics s = model_.measure(k, inputs, *this);
    thicknessRow->showResult(k, fixed(s.mean, 12, 3), fixed(s.deviation, 12, 3));
}

void TForm4::EditChange(int k) {
    thicknessRow->clearFields(k, k == 0 ? kReferenceText : QString());
    model_.clearEntry(k);
}

void TForm4::Button14TraceClick() {
    if (!(model_.table().mean(0) > tavrel::ResultTable::kMeasuredAbove)) {
        Memo1->showWarning();
        return;
    }
    Memo1->hide();
    for (QWidget* control : resultControls()) control->hide();
    const tavrel::BetaGammaTrace trace = model_.traceBetaGamma();
    clearAllSeries();
    QVector<QPointF> points;
    for (const tavrel::LogRatioPoint& p : trace.points)
        points.append(QPointF(double(p.x), double(p.y)));
    series(1)->addPoints(points);
    for (const tavrel::ErrorBar& bar : trace.bars)
        series(2 + bar.rank)
            ->addErrorBar(double(bar.x), double(bar.centre), double(bar.upper - bar.centre));
    QVector<QPointF> smoothed;
    for (const tavrel::ChartPoint& p : trace.smoothed)
        smoothed.append(QPointF(double(p.x), double(p.y)));
    series(15)->addPoints(smoothed);
}

bool TForm4::traceBeta() {
    // A beta point needs the 0 mm reference and the 3 mm background.
    const tavrel::ResultTable& table = model_.table();
    if (!(table.mean(0) >= 0.1L && table.mean(BetaAbsorptionModel::kBackgroundSlot) >= 0.1L)) {
        Memo2->showWarning();
        return false;
    }
    Memo2->hide();
    tavrel::BetaOnlyTrace trace;
    const auto draw = [this](const std::vector<tavrel::ChartPoint>& from, ChartSeries* to) {
        QVector<QPointF> points;
        for (const tavrel::ChartPoint& p : from) points.append(QPointF(double(p.x), double(p.y)));
        to->addPoints(points);
    };
    try {
        model_.traceBeta(trace);
    } catch (...) {
        draw(trace.points, series(16));  // what was drawn before the fit failed stays
        throw;
    }
    draw(trace.points, series(16));
    draw(trace.line, series(17));
    return true;
}

void TForm4::Button14TraceBetaClick() { traceBeta(); }

void TForm4::Button14Click() {
    clearAllSeries();
    if (!traceBeta()) return;
    for (QWidget* control : resultControls()) control->show();
    const tavrel::RegressionResult& fit = model_.fit();
    Edit30->setText(fixed(fit.penteX, 10, 4));
    Edit31->setText(fixed(fit.penteY, 10, 4));
    Edit32->setText(fixed(fit.r2, 7, 5));
    Edit33->setText(fixed(fit.pente, 10, 4));
    Edit34->setText(fixed(fit.d, 10, 5));
}

void TForm4::Button13Click() {
    openingSequence();
    clearAllSeries();
}

void TForm4::Button15Click() { Printing::printWindowPage(this); }

QStringList TForm4::valuePageLines() const {
    const QString m = Printing::kMargin;
    const auto mean = [this](int k) { return MeanEdits[k]->text(); };
    const auto dev = [this](int k) { return DeviationEdits[k]->text(); };
    const QString prefix = m + QStringLiteral(".      Moyennes Ect ");
    const auto three = [&](const char* a, int ka, const char* b, int kb, const char* c, int kc) {
        return prefix + QString::fromLatin1(a) + mean(ka) + "  " + dev(ka) + "  " +
               QString::fromLatin1(b) + mean(kb) + "  " + dev(kb) + "  " + QString::fromLatin1(c) +
               mean(kc) + "  " + dev(kc);
    };
    return {
        m + QStringLiteral(".      Durée de comptage = ") + Edit7a->text() + QStringLiteral("  ms"),
        m + QStringLiteral(".      Nombre de mesures = ") + QString::number(SpinEdit1->value()),
        prefix + QStringLiteral("0.0 mm  ") + mean(0) + "  " + dev(0),
        three("0.1 mm  ", 1, "0.2 mm  ", 2, "0.3 mm  ", 3),
        three("0.4 mm  ", 4, "0.5 mm  ", 5, "0.6 mm  ", 6),
        three("0.7 mm  ", 7, "0.8 mm  ", 8, "0.9 mm  ", 9),
        // As the page has always read: no blank before "2.0 mm".
        prefix + QStringLiteral("1.0 mm  ") + mean(10) + "  " + dev(10) +
            QStringLiteral("2.0 mm  ") + mean(11) + "  " + dev(11) + QStringLiteral("  3 mm  ") +
            mean(12) + "  " + dev(12),
    };
}

void TForm4::ImpressionClick() { Printing::printTextAndChart(this, valuePageLines(), Chart1); }

void TForm4::clearAllSeries() {
    for (ChartSeries* s : Series) s->clear();
}

void TForm4::yield() { pumpRun(); }
