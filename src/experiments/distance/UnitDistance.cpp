#include "experiments/distance/UnitDistance.h"

#include "frame/Accessibility.h"
#include "frame/DataExport.h"
#include "frame/EventPump.h"
#include "frame/FormKit.h"
#include "frame/Pauses.h"
#include "frame/Printing.h"
#include "frame/SessionStamp.h"
#include "frame/SettingButtonRow.h"
#include "frame/SharedSettings.h"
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
using tavrel::DistanceModel;
using tavrel::Real;

namespace {

constexpr int kDefaultCounts = 5;
constexpr int kDefaultDurationMs = 1000;

const QList<SettingButton>& distanceTable() {
    static const QList<SettingButton> table = {
        {"Button2", "3cm", 0.03, "Edit6", "Edit7"},
        {"Button0", "4,25cm", 0.0425, "Edit0", "Edit13"},
        {"Button9", "6cm", 0.06, "Edit1", "Edit22"},
        {"Button10", "8.5cm", 0.085, "Edit2", "Edit23"},
        {"Button11", "12cm", 0.12, "Edit11", "Edit24"},
    };
    return table;
}

const QColor kErrorColours[5] = {Qt::yellow, Qt::blue, Qt::gray, Qt::magenta, Qt::magenta};
const char* const kErrorTitles[5] = {"erreur 3", "erreur 4.5", "erreur 6", "erreur 8.5",
                                     "erreur 12"};

}  // namespace

TForm6::TForm6(QWidget* parent)
    : ExperimentWindow(0, parent), model_(tavrel::ProgramWide<DistanceModel>::instance()) {
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QStringLiteral("Influence de la Distance"));
    buildControls();
    buildChart();
    layOut();
    // The five distances' results, as the plot reads them: measured slots only.
    DataExport::offerTables(Chart1, [this] {
        return QList<ExportTable>{DataExport::measuredSlots(
            QStringLiteral("Influence de la Distance : moyenne et écart type par distance"),
            QStringLiteral("Distance (m)"), model_.table(), tavrel::DistanceModel::kDistanceCount)};
    });
    // The count just drawn, its index and the counts to come are not shown in this window.
    runFields_ =
        std::make_unique<SeriesRunFields>(SeriesRunFields::Fields{.runningMean = Edit2M,
                                                                  .total = Edit4T,
                                                                  .deviation = Edit3E,
                                                                  .theoreticalDeviation = Edit4th,
                                                                  .time = Edit1Ect},
                                          [this] { pumpRun(); });

    for (int k = 0; k < distanceRow->size(); ++k)
        connectAction(Buttons[k], [this, k] { ButtonClick(k); });
    connect(distanceRow, &SettingButtonRow::meanDoubleClicked, this, [this](int k) {
        if (!isPlayingScript()) runHandler([this, k] { EditChange(k); });
    });
    connectAction(Button14Trace, [this] { Button14TraceClick(); });
    connectAction(Button1Imp, [this] { Button1ImpClick(); });
    connectAction(Impression, [this] { ImpressionClick(); });
    // The predicted time follows the inputs, as in the gamma window.
    for (SpinEdit* spin : {SpinEdit1, SpinEdit2})
        connect(spin, &SpinEdit::valueChanged, this, [this] { showPredictedTime(); });
}

TForm6::~TForm6() = default;

const CaptionSet& TForm6::FR() {
    using P = CaptionProperty;
    // clang-format off
    static const CaptionSet set{
        "FR",
        {
            {"window", P::Caption, 0, "Influence de la Distance"},
            {"N", P::Caption, 0, "N"},
            {"Moyenne_", P::Caption, 0, "Moyenne"},
            {"EcartType", P::Caption, 0, "EcartType"},
            {"Total", P::Caption, 0, "Total"},
            {"Nb_de_mesures", P::Caption, 0, "Nb de mesures"},
            {"No_de_mesure", P::Caption, 0, "No_de_mesure"},
            {"Label1", P::Caption, 0, "Durée de Comptage ms"},
            {"Reste", P::Caption, 0, "Reste"},
            {"Label3", P::Caption, 0, "EctTh"},
            {"Label4", P::Caption, 0, "TempsTotal_sec_prevu"},
            {"Label5", P::Caption, 0, "Pour chaque épaisseur on a la Moyenne"},
            {"Label8", P::Caption, 0, "et l' EcartType"},
            {"Memo2", P::MemoLine, 1, "DoubleClicquer sur "},
            {"Memo2", P::MemoLine, 2, "la valeur de la "},
            {"Memo2", P::MemoLine, 3, "moyenne pour "},
            {"Memo2", P::MemoLine, 4, "supprimer la mesure"},
            {"Activite", P::Caption, 0, "Départ Mesures Activité"},
            {"Fin", P::Caption, 0, "Menu"},
            {"SpinEdit1", P::Hint, 0, "entre 2 et 10 000"},
            {"SpinEdit2", P::Hint, 0, "entre 50 et 1000 000"},
            {"Impression", P::Caption, 0, "Impression_Graphique"},
            {"Button1Imp", P::Caption, 0, "Impression_page"},
            {"Chart1", P::TitleLine, 1, "Nombre  de désintégrations en fonction de 1/(distance)^2"},
            {"Rho", P::Caption, 0, "^2"},
            {"Pente_X", P::Hint, 0, "pente calculée par la méthode de régression linéaire"},
            {"Pente_X", P::Caption, 0, "Pente_X"},
            {"Pente_Y", P::Caption, 0, "Pente_Y"},
            {"Label2", P::Hint, 0, "pente calculée par la méthode d'ajustement linéaire"},
            {"Label2", P::Caption, 0, "Pente"},
            {"Label6", P::Caption, 0, "d"},
            {"Label7", P::Caption, 0, "r"},
            {"Series1", P::SeriesTitle, 0, "Mesures"},
            {"Series2", P::SeriesTitle, 0, "Ajustement"},
            {"Series3", P::SeriesTitle, 0, "erreur 3"},
            {"Series4", P::SeriesTitle, 0, "erreur 4.5"},
            {"Series5", P::SeriesTitle, 0, "erreur 6"},
            {"Series6", P::SeriesTitle, 0, "erreur 8.5"},
            {"Series7", P::SeriesTitle, 0, "erreur 12"},
            {"Button10", P::Caption, 0, "8.5cm"},
            {"Button11", P::Caption, 0, "12cm"},
            {"Button12", P::Caption, 0, "20mm"},
            {"Button0", P::Caption, 0, "4,25cm"},
            {"Button14Trace", P::Caption, 0, "Trace"},
            {"Button9", P::Caption, 0, "6cm"},
            {"Memo1", P::MemoLine, 1, "Il faut "},
            {"Memo1", P::MemoLine, 2, "au "},
            {"Memo1", P::MemoLine, 3, "moins "},
            {"Memo1", P::MemoLine, 4, "deux "},
            {"Memo1", P::MemoLine, 5, "points"},
            {"Button1Fichier", P::Caption, 0, "Rappel Fichier"},
            {"Button1", P::Caption, 0, "Sauve"},
            {"Button2", P::Caption, 0, "3cm"},
        },
    };
    // clang-format on
    return set;
}

void TForm6::buildControls() {
    QWidget* p = page();

    Nb_de_mesures = FormKit::redBoldLabel("Nb_de_mesures", QStringLiteral("Nb de mesures"), p);
    SpinEdit1 = new SpinEdit(QStringLiteral("SpinEdit1"), 2, 10000, kDefaultCounts, p);
    SpinEdit1->setToolTip(QStringLiteral("entre 2 et 10 000"));
    Label1 = FormKit::redBoldLabel("Label1", QStringLiteral("Durée de Comptage ms"), p);
    SpinEdit2 = new SpinEdit(QStringLiteral("SpinEdit2"), 50, 1000000, kDefaultDurationMs, p);
    SpinEdit2->setIncrement(25);
    SpinEdit2->setToolTip(QStringLiteral("entre 50 et 1000 000"));
    Moyenne_ = FormKit::label("Moyenne_", QStringLiteral("Moyenne"), p);
    Edit2M = FormKit::readOnlyField("Edit2M", p);
    Total = FormKit::label("Total", QStringLiteral("Total"), p);
    Edit4T = FormKit::readOnlyField("Edit4T", p);
    EcartType = FormKit::label("EcartType", QStringLiteral("EcartType"), p);
    Edit3E = FormKit::readOnlyField("Edit3E", p);
    Label3 = FormKit::label("Label3", QStringLiteral("EctTh"), p);
    Edit4th = FormKit::readOnlyField("Edit4th", p);
    Label4 = FormKit::label("Label4", QStringLiteral("TempsTotal_sec_prevu"), p);
    Edit1Ect = FormKit::readOnlyField("Edit1Ect", p);

    Fin->setDefault(true);
    QFont menuFont = Fin->font();
    menuFont.setPixelSize(20);
    Fin->setFont(menuFont);
    Fin->setMinimumSize(89, 59);

    Label5 = FormKit::label("Label5", QStringLiteral("Pour chaque épaisseur on a la Moyenne"), p);
    FormKit::setColour(Label5, Qt::blue);
    Label8 = FormKit::label("Label8", QStringLiteral("et l' EcartType"), p);
    FormKit::setColour(Label8, Qt::magenta);
    distanceRow = new SettingButtonRow(p, distanceTable());
    for (int k = 0; k < distanceRow->size(); ++k) {
        Buttons << distanceRow->button(k);
        MeanEdits << distanceRow->meanField(k);
        DeviationEdits << distanceRow->deviationField(k);
    }

    Button14Trace = FormKit::button("Button14Trace", QStringLiteral("Trace"), p);
    Button14Trace->hide();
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
    Memo2->setPlainText(QStringLiteral(
        "DoubleClicquer sur \nla valeur de la \nmoyenne pour \nsupprimer la mesure"));
    Memo2->setAccessibleName(Memo2->toPlainText().simplified());
    connect(Memo2, &QPlainTextEdit::textChanged, Memo2,
            [this] { Memo2->setAccessibleName(Memo2->toPlainText().simplified()); });
    const QFontMetrics metrics(Memo2->font());
    Memo2->setFixedSize(metrics.horizontalAdvance(QStringLiteral("supprimer la mesure")) + 24,
                        4 * metrics.lineSpacing() + 16);

    Memo1 = FormKit::warningMemo(
        "Memo1",
        {QStringLiteral("Il faut "), QStringLiteral("au "), QStringLiteral("moins "),
         QStringLiteral("deux "), QStringLiteral("points")},
        p);

    Edit4 = FormKit::field("Edit4", p);
    Edit4->setFrame(false);
    Edit4->setReadOnly(true);
    Edit4->setAccessibleName(QStringLiteral("Noms des utilisateurs"));
    Image3 = FormKit::label("Image3", QString(), p);
    Image3->setPixmap(Pictures::logo(90));
    Image3->setAccessibleName(QStringLiteral("Logo"));

    // Controls of the design without a function here, kept hidden; the caption set still
    // writes their texts.
    const std::pair<const char*, const char*> labels[] = {
        {"N", "N"}, {"No_de_mesure", "No_de_mesure"}, {"Reste", "Reste"}};
    for (const auto& [name, text] : labels)
        unused_ << FormKit::label(name, QString::fromUtf8(text), p);
    unused_ << FormKit::button("Activite", QStringLiteral("Départ Mesures Activité"), p)
            << FormKit::button("Button12", QStringLiteral("20mm"), p)
            << FormKit::button("Button1Fichier", QStringLiteral("Rappel Fichier"), p)
            << FormKit::button("Button1", QStringLiteral("Sauve"), p);
    for (QWidget* hidden : unused_) hidden->hide();
}

void TForm6::buildChart() {
    Chart1 = new ChartPanel(page());
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setTitleLines(
        {QStringLiteral("Nombre  de désintégrations en fonction de 1/(distance)^2")});
    Chart1->setLegendVisible(false);
    Chart1->setAxisAutomatic(ChartPanel::Axis::Bottom);
    Chart1->setAxisMinimum(ChartPanel::Axis::Bottom, 0);
    Chart1->setAxisMinorTicks(ChartPanel::Axis::Bottom, 15);
    Chart1->setAxisAutomatic(ChartPanel::Axis::Left);
    Chart1->setAxisMinimum(ChartPanel::Axis::Left, 0);
    Chart1->setAxisMinorTicks(ChartPanel::Axis::Left, 4);
    Chart1->hide();

    Series << Chart1->addSeries(QStringLiteral("Series1"), {.kind = SeriesKind::Points,
                                                            .title = QStringLiteral("Mesures"),
                                                            .color = QColor(128, 255, 255),
                                                            .outline = Qt::blue,
                                                            .shape = PointShape::Circle,
                                                            .pointSize = 8});
    Series << Chart1->addSeries(
        QStringLiteral("Series2"),
        {.kind = SeriesKind::FastLine, .title = QStringLiteral("Ajustement"), .color = Qt::green});
    for (int j = 0; j < 5; ++j)
        Series << Chart1->addSeries(QStringLiteral("Series%1").arg(j + 3),
                                    {.kind = SeriesKind::FastLine,
                                     .title = QString::fromUtf8(kErrorTitles[j]),
                                     .color = kErrorColours[j],
                                     .penWidth = 3});

    QWidget* results = FormKit::resultPanel("resultatsAjustement");
    Pente_X = FormKit::label("Pente_X", QStringLiteral("Pente_X"), results);
    Pente_Y = FormKit::label("Pente_Y", QStringLiteral("Pente_Y"), results);
    Label7 = FormKit::symbolLabel("Label7", QStringLiteral("r"), results);
    Rho = FormKit::label("Rho", QStringLiteral("^2"), results);
    Label2 = FormKit::label("Label2", QStringLiteral("Pente"), results);
    Label6 = FormKit::label("Label6", QStringLiteral("d"), results);
    EditR1 = FormKit::resultField("EditR1", results, 110);
    EditR3 = FormKit::resultField("EditR3", results, 110);
    EditR2 = FormKit::resultField("EditR2", results, 110);
    Edit8 = FormKit::resultField("Edit8", results, 110);
    Edit9 = FormKit::resultField("Edit9", results, 110);
    Pente_X->setToolTip(QStringLiteral("pente calculée par la méthode de régression linéaire"));
    Label2->setToolTip(QStringLiteral("pente calculée par la méthode d'ajustement linéaire"));

    auto* grid = new QGridLayout(results);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    auto* rho = new QHBoxLayout;
    rho->setSpacing(0);
    rho->addWidget(Label7);
    rho->addWidget(Rho);
    rho->addStretch();
    grid->addWidget(Pente_X, 0, 0);
    grid->addWidget(EditR1, 0, 1);
    grid->addWidget(Pente_Y, 1, 0);
    grid->addWidget(EditR3, 1, 1);
    grid->addLayout(rho, 2, 0);
    grid->addWidget(EditR2, 2, 1);
    grid->addWidget(Label2, 3, 0);
    grid->addWidget(Edit8, 3, 1);
    grid->addWidget(Label6, 4, 0);
    grid->addWidget(Edit9, 4, 1);
    Accessibility::nameByLabel(Pente_X, EditR1);
    Accessibility::nameByLabel(Pente_Y, EditR3);
    Accessibility::nameByLabels({Label7, Rho}, EditR2);
    Accessibility::nameByLabel(Label2, Edit8);
    Accessibility::nameByLabel(Label6, Edit9);
    // The points rise to the right from the origin: the lower right corner stays free.
    Chart1->setCornerWidget(Qt::BottomRightCorner, results);
}

void TForm6::layOut() {
    QWidget* p = page();

    QGridLayout* inputs = FormKit::labelledRows(
        {{Nb_de_mesures, SpinEdit1}, {Label1, SpinEdit2}, {Label4, Edit1Ect}});
    SpinEdit1->setMinimumWidth(110);
    SpinEdit2->setMinimumWidth(110);
    QGridLayout* run = FormKit::labelledRows(
        {{Moyenne_, Edit2M}, {Total, Edit4T}, {EcartType, Edit3E}, {Label3, Edit4th}});

    auto* actions = new QVBoxLayout;
    actions->addWidget(Button14Trace);
    actions->addWidget(Button1Imp);
    actions->addWidget(Impression);
    actions->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(inputs);
    top->addSpacing(16);
    top->addLayout(run);
    top->addSpacing(16);
    top->addWidget(Fin, 0, Qt::AlignTop);
    top->addSpacing(16);
    top->addLayout(actions);
    top->addSpacing(16);
    top->addWidget(Memo2, 0, Qt::AlignTop);
    top->addStretch(1);

    auto* captions = new QHBoxLayout;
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
    pageLayout->addLayout(distanceRow->layout());
    pageLayout->addLayout(body, 1);
    pageLayout->addWidget(Edit4);

    QList<QWidget*> order = {SpinEdit1, SpinEdit2};
    for (QPushButton* b : Buttons) order << b;
    for (QLineEdit* e : MeanEdits) order << e;
    for (QLineEdit* e : DeviationEdits) order << e;
    order << Button14Trace << Button1Imp << Impression << EditR1 << EditR3 << EditR2 << Edit8
          << Edit9 << Fin << Image1;
    FormKit::chainTabOrder(order);
}

void TForm6::Init() {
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

void TForm6::openingSequence() {
    applyCaptions({&FR()});
    EventPump::pump();
    Fin->setFocus();
    clearAllSeries();
    Edit4->setText(SessionStamp());
    for (int k = 0; k < distanceRow->size(); ++k) distanceRow->clearFields(k);
    runFields_->clear();
    Edit1Ect->clear();
    for (QLineEdit* e : {EditR1, EditR2, EditR3, Edit8, Edit9}) e->clear();
    showPredictedTime();
    model_.resetEntries();
    Button14Trace->setEnabled(true);
    Button14Trace->show();
    Chart1->show();
    Impression->show();
    // The bottom field shows the users' names rather than the stamp.
    Edit4->setText(sharedSettings().userNames());
    showStopPicture();
}

void TForm6::showPredictedTime() {
    runFields_->showPredicted(
        tavrel::SettingSeriesRun::predictedSeconds({SpinEdit1->value(), SpinEdit2->value()}));
}

void TForm6::ButtonClick(int k) {
    EditChange(k);
    Fin->setFocus();
    EventPump::pumpNow();
    const tavrel::SeriesInputs inputs{SpinEdit1->value(), SpinEdit2->value()};
    runFields_->begin(inputs.n);
    const tavrel::SeriesStatistics s = model_.measure(k, inputs, *runFields_);
    runFields_->finish(s, model_.bench().lastElapsedSeconds());
    distanceRow->showResult(k, fixed(s.mean, 12, 3), fixed(s.deviation, 12, 3));
}

void TForm6::EditChange(int k) {
    distanceRow->clearFields(k);
    model_.clearEntry(k);
}

void TForm6::Button14TraceClick() {
    if (model_.measuredCount() < 2) {
        Memo1->showWarning();  // the earlier plot and its results stay
        return;
    }
    Trace();
    Memo1->hide();
}

void TForm6::Regression() {
    model_.regression();  // a failing fit throws here, before any field is written
    const tavrel::RegressionResult& fit = model_.fit();
    EditR1->setText(fixed(fit.penteX, 10, 4));
    EditR3->setText(fixed(fit.penteY, 10, 4));
    EditR2->setText(fixed(fit.r2, 7, 5));
    Edit8->setText(fixed(fit.pente, 10, 8));
    Edit9->setText(fixed(fit.d, 10, 8));
}

void TForm6::Trace() {
    clearAllSeries();
    Regression();
    const tavrel::InverseSquareTrace trace = model_.trace();
    QVector<QPointF> points, line;
    for (const tavrel::InverseSquarePoint& p : trace.points)
        points.append(QPointF(double(p.x), double(p.mean)));
    for (const tavrel::InverseSquarePoint& p : trace.line)
        line.append(QPointF(double(p.x), double(p.mean)));
    series(1)->addPoints(points);
    series(2)->addPoints(line);
    for (std::size_t j = 0; j < trace.points.size(); ++j) {
        const tavrel::InverseSquarePoint& p = trace.points[j];
        series(3 + static_cast<int>(j))
            ->addErrorBar(double(p.x), double(p.mean), double(p.deviation));
    }
}

void TForm6::Button1ImpClick() { Printing::printWindowPage(this); }

QStringList TForm6::valuePageLines() const {
    const QString m = Printing::kMargin;
    const auto mean = [this](int k) { return MeanEdits[k]->text(); };
    const auto dev = [this](int k) { return DeviationEdits[k]->text(); };
    const QString prefix = m + QStringLiteral(".      Moyennes Ect ");
    const QString duration =
        model_.bench().hasRun() ? QString::number(model_.bench().lastRoundedDuration()) : QString();
    return {
        m + QStringLiteral(".      Durée de comptage = ") + duration + QStringLiteral("  ms"),
        m + QStringLiteral(".      Nombre de mesures = ") + QString::number(SpinEdit1->value()),
        prefix + QStringLiteral("3 cm  ") + mean(0) + "  " + dev(0),
        prefix + QStringLiteral("4.25 cm  ") + mean(1) + "  " + dev(1) +
            QStringLiteral("  6 cm  ") + mean(2) + "  " + dev(2) + QStringLiteral("  8.5 cm  ") +
            mean(3) + "  " + dev(3),
        prefix + QStringLiteral("12 cm  ") + mean(4) + "  " + dev(4),
    };
}

void TForm6::ImpressionClick() { Printing::printTextAndChart(this, valuePageLines(), Chart1); }

void TForm6::clearAllSeries() {
    for (ChartSeries* s : Series) s->clear();
}
