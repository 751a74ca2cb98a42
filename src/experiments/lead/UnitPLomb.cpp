#include "experiments/lead/UnitPLomb.h"

#include "frame/Accessibility.h"
#include "frame/DataExport.h"
#include "frame/EventPump.h"
#include "frame/FormKit.h"
#include "frame/Pauses.h"
#include "frame/Printing.h"
#include "frame/SessionStamp.h"
#include "frame/SettingButtonRow.h"
#include "frame/WarningMemo.h"
#include "sim/ProgramWide.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/Pictures.h"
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

using FormKit::fixed;
using tavrel::LeadAbsorptionModel;
using tavrel::Real;

namespace {

constexpr int kDefaultCounts = 5;
constexpr int kDefaultDurationMs = 10000;

const QList<SettingButton>& thicknessTable() {
    static const QList<SettingButton> table = {
        {"Button0", "0mm (3mm Al)", 0, "Edit0", "Edit13"},
        {"Button9", "5mm", 5, "Edit1", "Edit22"},
        {"Button10", "10mm", 10, "Edit2", "Edit23"},
        {"Button11", "15mm", 15, "Edit11", "Edit24"},
        {"Button12", "20mm", 20, "Edit12", "Edit25"},
    };
    return table;
}

const QColor kErrorColours[5] = {Qt::yellow, Qt::blue, Qt::gray, Qt::magenta, QColor(0, 128, 128)};
const char* const kErrorTitles[5] = {"Erreur pt0", "Erreur 5mm", "Erreur 10mm", "Erreur 15mm",
                                     "Erreur 20mm"};

}  // namespace

TForm5::TForm5(QWidget* parent)
    : ExperimentWindow(0, parent), model_(tavrel::ProgramWide<LeadAbsorptionModel>::instance()) {
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("Absorption par le Plomb"));
    buildControls();
    buildChart();
    layOut();
    // The five thicknesses' results, as the plot reads them: measured slots only.
    DataExport::offerTables(Chart1, [this] {
        return QList<ExportTable>{DataExport::measuredSlots(
            QStringLiteral("Absorption par le Plomb : moyenne et écart type par épaisseur"),
            QStringLiteral("Épaisseur (mm)"), model_.table(),
            tavrel::LeadAbsorptionModel::kThicknessCount)};
    });
    runFields_ = std::make_unique<SeriesRunFields>(
        SeriesRunFields::Fields{.count = Edit1C, .time = Edit1Ect}, [this] { pumpRun(); });

    for (int k = 0; k < thicknessRow->size(); ++k)
        connectAction(Buttons[k], [this, k] { ButtonClick(k); });
    // Emptying a slot in the middle of a series would race the series for the same slot.
    connect(thicknessRow, &SettingButtonRow::meanDoubleClicked, this, [this](int k) {
        if (!isPlayingScript()) runHandler([this, k] { EditChange(k); });
    });
    connectAction(Button14Trace, [this] { Button14TraceClick(); });
    connectAction(Button1EffaceTout, [this] { Button1EffaceToutClick(); });
    connectAction(Button1Imp, [this] { Button1ImpClick(); });
    connectAction(Impression, [this] { ImpressionClick(); });
    for (SpinEdit* spin : {SpinEdit1, SpinEdit2})
        connect(spin, &SpinEdit::valueChanged, this, [this] { showPredictedTime(); });
}

TForm5::~TForm5() = default;

const CaptionSet& TForm5::FR() {
    using P = CaptionProperty;
    // clang-format off
    static const CaptionSet set{
        "FR",
        {
            {"window", P::Caption, 0, "Absorption par le Plomb"},
            {"N", P::Caption, 0, "N"},
            {"Moyenne_", P::Caption, 0, "Moyenne"},
            {"EcartType", P::Caption, 0, "EcartType"},
            {"Total", P::Caption, 0, "Total"},
            {"Nb_de_mesures", P::Caption, 0, "Nb de mesures"},
            {"No_de_mesure", P::Caption, 0, "No_de_mesure"},
            {"Label1", P::Caption, 0, "Duree_Comptage ms"},
            {"Label2", P::Caption, 0, "arrondi_a"},
            {"Reste", P::Caption, 0, "Reste"},
            {"Label3", P::Caption, 0, "EctTh"},
            {"Label4", P::Caption, 0, "TempsTotal sec prevu"},
            {"Label5", P::Caption, 0, "Pour chaque épaisseur on a la Moyenne"},
            {"Label8", P::Caption, 0, "et l' EcartType"},
            {"Label6", P::Caption, 0, "La distance est de 3cm"},
            {"Activite", P::Caption, 0, "Départ Mesures Activité"},
            {"Fin", P::Caption, 0, "Menu"},
            {"SpinEdit1", P::Hint, 0, "entre 2 et 10 000"},
            {"SpinEdit2", P::Hint, 0, "entre 500 et 1000 000"},
            {"Impression", P::Caption, 0, "Impression_Graphique"},
            {"Button1Imp", P::Caption, 0, "Impression_page"},
            {"Chart1", P::TitleLine, 1, "Ln(Nombre  de désintégrations pour différentes épaisseurs de plomb / N0)"},
            {"Pente_X", P::Hint, 0, "pente calculée par régression linéaire de Y en X (distance comptée verticalement)"},
            {"Pente_X", P::Caption, 0, "Pente X"},
            {"Pente_Y", P::Hint, 0, "pente calculée par régression linéaire de X en Y (distance comptée horizontalement)"},
            {"Pente_Y", P::Caption, 0, "Pente Y"},
            {"Label7", P::Caption, 0, "^2"},
            {"Label9", P::Caption, 0, "pente"},
            {"Label10", P::Caption, 0, "d"},
            {"Label11", P::Caption, 0, "Ajustement linéaire y:=ax"},
            {"Label12", P::Caption, 0, "Regression linéaire y:=ax+b"},
            {"Series1", P::SeriesTitle, 0, "Mesures"},
            {"Series2", P::SeriesTitle, 0, "régression"},
            {"Series3", P::SeriesTitle, 0, "Erreur pt0"},
            {"Series4", P::SeriesTitle, 0, "Erreur 5mm"},
            {"Series5", P::SeriesTitle, 0, "Erreur 10mm"},
            {"Series6", P::SeriesTitle, 0, "Erreur 15mm"},
            {"Series7", P::SeriesTitle, 0, "Erreur 20mm"},
            {"Button10", P::Caption, 0, "10mm"},
            {"Button11", P::Caption, 0, "15mm"},
            {"Button12", P::Caption, 0, "20mm"},
            {"Button0", P::Caption, 0, "0mm (3mm Al)"},
            {"Button14Trace", P::Caption, 0, "Trace"},
            {"Memo1", P::MemoLine, 1, "La mesure "},
            {"Memo1", P::MemoLine, 2, "avec 3mm"},
            {"Memo1", P::MemoLine, 3, "d'Aluminium "},
            {"Memo1", P::MemoLine, 4, "doit être "},
            {"Memo1", P::MemoLine, 5, "faite en "},
            {"Memo1", P::MemoLine, 6, "premier"},
            {"Memo1", P::MemoLine, 7, "et il faut au "},
            {"Memo1", P::MemoLine, 8, "moins 2 points"},
            {"Button9", P::Caption, 0, "5mm"},
            {"Button1Fichier", P::Caption, 0, "Rappel Fichier"},
            {"Button1EffaceTout", P::Caption, 0, "Efface tout"},
            {"Memo2", P::MemoLine, 1, "DoubleClicquer sur la "},
            {"Memo2", P::MemoLine, 2, "valeur de la moyenne pour "},
            {"Memo2", P::MemoLine, 3, "supprimer la mesure"},
        },
    };
    // clang-format on
    return set;
}

void TForm5::buildControls() {
    QWidget* p = page();

    Nb_de_mesures = FormKit::redBoldLabel("Nb_de_mesures", QStringLiteral("Nb de mesures"), p);
    SpinEdit1 = new SpinEdit(QStringLiteral("SpinEdit1"), 2, 10000, kDefaultCounts, p);
    SpinEdit1->setToolTip(QStringLiteral("entre 2 et 10 000"));
    Label1 = FormKit::redBoldLabel("Label1", QStringLiteral("Duree_Comptage ms"), p);
    SpinEdit2 = new SpinEdit(QStringLiteral("SpinEdit2"), 500, 1000000, kDefaultDurationMs, p);
    SpinEdit2->setIncrement(25);
    SpinEdit2->setToolTip(QStringLiteral("entre 500 et 1000 000"));
    Label4 = FormKit::label("Label4", QStringLiteral("TempsTotal prevu (sec)"), p);
    Edit1Ect = FormKit::field("Edit1Ect", p);
    Edit1Ect->setReadOnly(true);
    Label6 = FormKit::label("Label6", QStringLiteral("La distance est de 3cm"), p);
    FormKit::setColour(Label6, Qt::red);
    N = FormKit::label("N", QStringLiteral("N"), p);
    Edit1C = FormKit::field("Edit1C", p);
    Edit1C->setReadOnly(true);

    Fin->setDefault(true);
    QFont menuFont = Fin->font();
    menuFont.setPixelSize(20);
    Fin->setFont(menuFont);
    Fin->setMinimumSize(89, 59);

    Label5 = FormKit::label("Label5", QStringLiteral("Pour chaque épaisseur on a la Moyenne"), p);
    FormKit::setColour(Label5, Qt::blue);
    Label8 = FormKit::label("Label8", QStringLiteral("et l' EcartType"), p);
    FormKit::setColour(Label8, Qt::magenta);
    thicknessRow = new SettingButtonRow(p, thicknessTable());
    for (int k = 0; k < thicknessRow->size(); ++k) {
        Buttons << thicknessRow->button(k);
        MeanEdits << thicknessRow->meanField(k);
        DeviationEdits << thicknessRow->deviationField(k);
    }

    Button14Trace = FormKit::button("Button14Trace", QStringLiteral("Trace"), p);
    Button1EffaceTout = FormKit::button("Button1EffaceTout", QStringLiteral("Efface tout"), p);
    Button1Imp = FormKit::button("Button1Imp", QStringLiteral("Impression_page"), p);
    Impression = FormKit::button("Impression", QStringLiteral("Impression_Graphique"), p);
    Impression->hide();

    Memo2 = new QPlainTextEdit(p);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setFocusPolicy(Qt::NoFocus);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setPlainText(
        QStringLiteral("DoubleClicquer sur la \nvaleur de la moyenne pour \nsupprimer la mesure"));
    Memo2->setAccessibleName(Memo2->toPlainText().simplified());
    connect(Memo2, &QPlainTextEdit::textChanged, Memo2,
            [this] { Memo2->setAccessibleName(Memo2->toPlainText().simplified()); });
    const QFontMetrics metrics(Memo2->font());
    Memo2->setFixedSize(
        metrics.horizontalAdvance(QStringLiteral("valeur de la moyenne pour ")) + 24,
        3 * metrics.lineSpacing() + 16);

    Memo1 = FormKit::warningMemo(
        "Memo1",
        {QStringLiteral("La mesure "), QStringLiteral("avec 3mm"), QStringLiteral("d'Aluminium "),
         QStringLiteral("doit être "), QStringLiteral("faite en "), QStringLiteral("premier"),
         QStringLiteral("et il faut au "), QStringLiteral("moins 2 points")},
        p);

    Edit4 = FormKit::field("Edit4", p);
    Edit4->setFrame(false);
    Edit4->setReadOnly(true);
    Edit4->setAccessibleName(QStringLiteral("Date, heure et noms de la séance"));
    Image3 = FormKit::label("Image3", QString(), p);
    Image3->setPixmap(Pictures::logo(90));
    Image3->setAccessibleName(QStringLiteral("Logo"));
    Image7 = FormKit::label("Image7", QString(), p);
    Image7->setPixmap(Pictures::logo(90));
    Image7->setAccessibleName(QStringLiteral("Logo"));

    // Status controls of a series that this window keeps hidden; the caption set still
    // writes their texts.
    const std::pair<const char*, const char*> labels[] = {
        {"Moyenne_", "Moyenne"}, {"EcartType", "EcartType"},
        {"Total", "Total"},      {"No_de_mesure", "No_de_mesure"},
        {"Label2", "arrondi_a"}, {"Reste", "Reste"},
        {"Label3", "EctTh"}};
    for (const auto& [name, text] : labels)
        unused_ << FormKit::label(name, QString::fromUtf8(text), p);
    unused_ << FormKit::button("Activite", QStringLiteral("Départ Mesures Activité"), p)
            << FormKit::button("Button1Fichier", QStringLiteral("Rappel Fichier"), p);
    for (QWidget* hidden : unused_) hidden->hide();
}

void TForm5::buildChart() {
    Chart1 = new ChartPanel(page());
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setTitleLines({QStringLiteral(
        "Ln(Nombre  de désintégrations pour différentes épaisseurs de Plomb / N0)")});
    Chart1->setLegendVisible(false);
    Chart1->setAxisRange(ChartPanel::Axis::Left, -3, 1);
    Chart1->setAxisMinorTicks(ChartPanel::Axis::Left, 4);
    Chart1->setAxisAutomatic(ChartPanel::Axis::Bottom);
    Chart1->setAxisMinorTicks(ChartPanel::Axis::Bottom, 9);
    Chart1->hide();

    Series << Chart1->addSeries(QStringLiteral("Series1"), {.kind = SeriesKind::Points,
                                                            .title = QStringLiteral("Mesures"),
                                                            .color = QColor(128, 255, 255),
                                                            .outline = Qt::blue,
                                                            .shape = PointShape::Circle,
                                                            .pointSize = 8});
    Series << Chart1->addSeries(
        QStringLiteral("Series2"),
        {.kind = SeriesKind::FastLine, .title = QStringLiteral("régression"), .color = Qt::green});
    for (int j = 0; j < 5; ++j)
        Series << Chart1->addSeries(QStringLiteral("Series%1").arg(j + 3),
                                    {.kind = SeriesKind::FastLine,
                                     .title = QString::fromUtf8(kErrorTitles[j]),
                                     .color = kErrorColours[j],
                                     .penWidth = 3});

    QWidget* results = FormKit::resultPanel("resultatsAjustement");
    Label12 = FormKit::label("Label12", QStringLiteral("Regression linéaire y=ax+b"), results);
    Pente_X = FormKit::label("Pente_X", QStringLiteral("Pente_X"), results);
    Pente_Y = FormKit::label("Pente_Y", QStringLiteral("Pente_Y"), results);
    Rho = FormKit::symbolLabel("Rho", QStringLiteral("r"), results);
    Label7 = FormKit::label("Label7", QStringLiteral("^2"), results);
    Label11 = FormKit::label("Label11", QStringLiteral("Ajustement linéaire y=ax"), results);
    Label9 = FormKit::label("Label9", QStringLiteral("pente"), results);
    Label10 = FormKit::label("Label10", QStringLiteral("d"), results);
    EditR1 = FormKit::resultField("EditR1", results);
    EditR3 = FormKit::resultField("EditR3", results);
    EditR2 = FormKit::resultField("EditR2", results);
    Edit6 = FormKit::resultField("Edit6", results);
    Edit7 = FormKit::resultField("Edit7", results);
    Pente_X->setToolTip(QStringLiteral(
        "pente calculée par régression linéaire de Y en X (distance comptée verticalement)"));
    Pente_Y->setToolTip(QStringLiteral(
        "pente calculée par régression linéaire de X en Y (distance comptée horizontalement)"));

    auto* grid = new QGridLayout(results);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    auto* rho = new QHBoxLayout;
    rho->setSpacing(0);
    rho->addWidget(Rho);
    rho->addWidget(Label7);
    rho->addStretch();
    grid->addWidget(Label12, 0, 0, 1, 2);
    grid->addWidget(Pente_X, 1, 0);
    grid->addWidget(EditR1, 1, 1);
    grid->addWidget(Pente_Y, 2, 0);
    grid->addWidget(EditR3, 2, 1);
    grid->addLayout(rho, 3, 0);
    grid->addWidget(EditR2, 3, 1);
    grid->addWidget(Label11, 4, 0, 1, 2);
    grid->addWidget(Label9, 5, 0);
    grid->addWidget(Edit6, 5, 1);
    grid->addWidget(Label10, 6, 0);
    grid->addWidget(Edit7, 6, 1);
    Accessibility::nameByLabel(Pente_X, EditR1);
    Accessibility::nameByLabel(Pente_Y, EditR3);
    Accessibility::nameByLabels({Rho, Label7}, EditR2);
    Accessibility::nameByLabel(Label9, Edit6);
    Accessibility::nameByLabel(Label10, Edit7);
    Chart1->setCornerWidget(Qt::BottomLeftCorner, results);
}

void TForm5::layOut() {
    QWidget* p = page();

    QGridLayout* inputs = FormKit::labelledRows(
        {{Nb_de_mesures, SpinEdit1}, {Label1, SpinEdit2}, {Label4, Edit1Ect}, {N, Edit1C}});
    SpinEdit1->setMinimumWidth(110);
    SpinEdit2->setMinimumWidth(110);

    auto* actions = new QGridLayout;
    actions->addWidget(Button14Trace, 0, 0);
    actions->addWidget(Button1EffaceTout, 1, 0);
    actions->addWidget(Button1Imp, 0, 1);
    actions->addWidget(Impression, 1, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(inputs);
    top->addSpacing(16);
    top->addWidget(Fin, 0, Qt::AlignTop);
    top->addSpacing(16);
    top->addLayout(actions);
    top->addSpacing(16);
    top->addWidget(Memo2, 0, Qt::AlignTop);
    top->addStretch(1);
    top->addWidget(Image7, 0, Qt::AlignTop);

    auto* captions = new QHBoxLayout;
    captions->addWidget(Label6);
    captions->addSpacing(24);
    captions->addWidget(Label5);
    captions->addSpacing(12);
    captions->addWidget(Label8);
    captions->addStretch(1);

    FormKit::keepPlaceWhenHidden(Memo1);
    auto* side = new QVBoxLayout;
    side->addWidget(Memo1);
    side->addStretch(1);
    side->addWidget(Image3, 0, Qt::AlignHCenter);

    auto* body = new QHBoxLayout;
    Chart1->setMinimumSize(560, 360);
    body->addWidget(Chart1, 1);
    body->addLayout(side);

    auto* pageLayout = new QVBoxLayout(p);
    pageLayout->setContentsMargins(6, 6, 6, 6);
    pageLayout->addLayout(top);
    pageLayout->addLayout(captions);
    pageLayout->addLayout(thicknessRow->layout());
    pageLayout->addLayout(body, 1);
    pageLayout->addWidget(Edit4);

    QList<QWidget*> order = {SpinEdit1, SpinEdit2};
    for (QPushButton* b : Buttons) order << b;
    for (QLineEdit* e : MeanEdits) order << e;
    for (QLineEdit* e : DeviationEdits) order << e;
    order << Button14Trace << Button1EffaceTout << Button1Imp << Impression << EditR1 << EditR3
          << EditR2 << Edit6 << Edit7 << Fin << Image1;
    FormKit::chainTabOrder(order);
}

void TForm5::Init() {
    openingSequence();
    playScript([this] {
        for (QPushButton* button : Buttons) {
            press(button);
            EventPump::pumpNow();
            BusyWait(10000);
        }
        press(Button14Trace);
        EventPump::pumpNow();
        for (int i = 0; i < 4; ++i) BusyWait(10000);
    });
}

void TForm5::openingSequence() {
    applyCaptions({&FR()});
    EventPump::pump();
    Fin->setFocus();
    for (int k = 0; k < thicknessRow->size(); ++k) thicknessRow->clearFields(k);
    clearFitFields();
    runFields_->clear();
    Edit1Ect->clear();
    showPredictedTime();
    model_.resetEntries();
    Button14Trace->setEnabled(true);
    Button14Trace->show();
    Chart1->show();
    Impression->show();
    Edit4->setText(SessionStamp());
    clearAllSeries();
    showStopPicture();
}

void TForm5::showPredictedTime() {
    runFields_->showPredicted(
        tavrel::SettingSeriesRun::predictedSeconds({SpinEdit1->value(), SpinEdit2->value()}));
}

void TForm5::ButtonClick(int k) {
    EditChange(k);
    Fin->setFocus();
    EventPump::pumpNow();
    const tavrel::SeriesInputs inputs{SpinEdit1->value(), SpinEdit2->value()};
    runFields_->begin(inputs.n);
    const tavrel::SeriesStatistics s = model_.measure(k, inputs, *runFields_);
    runFields_->finish(s, model_.bench().lastElapsedSeconds());
    thicknessRow->showResult(k, fixed(s.mean, 12, 3), fixed(s.deviation, 12, 3));
}

void TForm5::EditChange(int k) {
    thicknessRow->clearFields(k);
    model_.clearEntry(k);
}

void TForm5::Button14TraceClick() {
    if (!model_.canTrace()) {
        Memo1->showWarning();
        clearAllSeries();
        clearFitFields();
        return;
    }
    Trace();
    Memo1->hide();
}

void TForm5::Regression() {
    model_.regression();  // a failing fit throws here, before any field is written
    const tavrel::RegressionResult& fit = model_.fit();
    EditR1->setText(fixed(fit.penteX, 10, 4));
    EditR3->setText(fixed(fit.penteY, 10, 4));
    EditR2->setText(fixed(fit.r2, 7, 5));
    Edit6->setText(fixed(fit.pente, 7, 5));
    Edit7->setText(fixed(fit.d, 7, 5));
}

void TForm5::Trace() {
    Regression();
    const tavrel::AttenuationTrace trace = model_.trace();
    clearAllSeries();
    QVector<QPointF> points, line;
    for (const tavrel::LogRatioPoint& p : trace.points)
        points.append(QPointF(double(p.x), double(p.y)));
    for (const tavrel::LogRatioPoint& p : trace.line)
        line.append(QPointF(double(p.x), double(p.y)));
    series(1)->addPoints(points);
    series(2)->addPoints(line);
    for (const tavrel::ErrorBar& bar : trace.bars)
        series(3 + bar.rank)
            ->addErrorBar(double(bar.x), double(bar.centre), double(bar.upper - bar.centre));
}

void TForm5::Button1EffaceToutClick() { Init(); }

void TForm5::Button1ImpClick() { Printing::printWindowPage(this); }

QStringList TForm5::valuePageLines() const {
    const QString m = Printing::kMargin;
    const auto mean = [this](int k) { return MeanEdits[k]->text(); };
    const auto dev = [this](int k) { return DeviationEdits[k]->text(); };
    const QString prefix = m + QStringLiteral(".      Moyennes Ect ");
    const QString duration =
        model_.bench().hasRun() ? QString::number(model_.bench().lastRoundedDuration()) : QString();
    return {
        m + QStringLiteral(".      Durée de comptage = ") + duration + QStringLiteral("  ms"),
        m + QStringLiteral(".      Nombre de mesures = ") + QString::number(SpinEdit1->value()),
        prefix + QStringLiteral("0.0 mm  ") + mean(0) + "  " + dev(0),
        // As the page has always read: no blank before "10 mm".
        prefix + QStringLiteral("5 mm  ") + mean(1) + "  " + dev(1) + QStringLiteral("10 mm  ") +
            mean(2) + "  " + dev(2) + QStringLiteral("  15 mm  ") + mean(3) + "  " + dev(3),
        prefix + QStringLiteral("20 mm  ") + mean(4) + "  " + dev(4),
    };
}

void TForm5::ImpressionClick() { Printing::printTextAndChart(this, valuePageLines(), Chart1); }

void TForm5::clearAllSeries() {
    for (ChartSeries* s : Series) s->clear();
}

void TForm5::clearFitFields() {
    for (QLineEdit* e : {EditR1, EditR2, EditR3, Edit6, Edit7}) e->clear();
}
