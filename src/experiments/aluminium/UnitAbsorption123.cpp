#include "experiments/aluminium/UnitAbsorption123.h"

#include "frame/Accessibility.h"
#include "frame/DataExport.h"
#include "frame/EventPump.h"
#include "frame/FormKit.h"
#include "frame/Language.h"
#include "frame/MeasurementJournal.h"
#include "frame/Pauses.h"
#include "frame/Printing.h"
#include "sim/ProgramWide.h"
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

using FormKit::fixed;
using FormKit::general;
using tavrel::AluminiumSeriesModel;
using tavrel::Order;
using tavrel::Real;

namespace {

/** Design values of the inputs: every visit starts from them. */
constexpr int kDefaultCounts = 5;
// 10000 ms with 5 counts and 10 students makes 50 counts per thickness, or 500 s of real counting.
constexpr int kDefaultDurationMs = 10000;
constexpr int kDefaultStudents = 10;

// Keys of a recorded run: the inputs, the run's own time and the texts it showed.
const QString kCounts = QStringLiteral("n");
const QString kDuration = QStringLiteral("durationMs");
const QString kStudents = QStringLiteral("students");
const QString kElapsed = QStringLiteral("elapsedMs");
const QString kShown = QStringLiteral("shown");

/** The array of the series sums at `thicknessMm`, one per student in order. */
QString sumsArray(int thicknessMm) { return QStringLiteral("sums%1mm").arg(thicknessMm); }

// Works on a copy of the label's font, so only the weight changes and the family and size set by
// FormKit stay.
QLabel* boldLabel(const char* name, const QString& text, const QColor& colour, QWidget* parent) {
    QLabel* made = FormKit::label(name, text, parent);
    QFont font = made->font();
    font.setBold(true);
    made->setFont(font);
    FormKit::setColour(made, colour, QPalette::WindowText);
    return made;
}

/** A result field as wide as its longest text needs. */
QLineEdit* wideField(const char* name, int minimumWidth, QWidget* parent) {
    QLineEdit* edit = FormKit::field(name, parent);
    edit->setMinimumWidth(minimumWidth);
    return edit;
}

/** A field without a frame, written by the run beside what it describes. */
QLineEdit* borderlessField(const char* name, int minimumWidth, QWidget* parent) {
    QLineEdit* edit = wideField(name, minimumWidth, parent);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return edit;
}

/** A label above its field, the label naming the field for screen readers. */
QVBoxLayout* labelAbove(QLabel* label, QWidget* field) {
    // The column is returned without a parent. The caller has to add it to another layout, which
    // then owns it, and may extend it first, as layOut() does for the class size.
    Accessibility::nameByLabel(label, field);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(label);
    column->addWidget(field);
    return column;
}

}  // namespace

TForm7::TForm7(QWidget* parent)
    : ExperimentWindow(0, parent), model_(tavrel::ProgramWide<AluminiumSeriesModel>::instance()) {
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(TAVREL_TR("Absorption Aluminium"));
    buildControls();
    buildOrderGrid();
    buildConnections();
    layOut();
    // The window has no chart: its tables are exported from a right click on the window.
    DataExport::offerTables(page(), [this] { return exportedTables(); });
}

TForm7::~TForm7() = default;

const CaptionSet& TForm7::FR() {
    using P = CaptionProperty;
    // One row per text, in the order the window applies them.
    // clang-format off
    static const CaptionSet set{
        "FR",
        seriesCaptionRows("Absorption Aluminium", {
            {"Label1", P::Caption, 0, QT_TR_NOOP("Duree Comptage ms")},
            {"Label3", P::Caption, 0, QT_TR_NOOP("EctTh")},
            {"Label11", P::Caption, 0, QT_TR_NOOP("min    moy    max")},
            {"Label12", P::Caption, 0, QT_TR_NOOP("3 mm  2mm   1mm")},
            {"Label13", P::Caption, 0, QT_TR_NOOP("3          1          2")},
            {"Label14", P::Caption, 0, QT_TR_NOOP("2          1          3")},
            {"Label15", P::Caption, 0, QT_TR_NOOP("2          3           1")},
            {"Label16", P::Caption, 0, QT_TR_NOOP("1         2           3")},
            {"Label17", P::Caption, 0, QT_TR_NOOP("1         3           2")},
            {"Label18", P::Caption, 0, QT_TR_NOOP("max   moy    min")},
            {"Label19", P::Caption, 0, QT_TR_NOOP("1         2              3")},
            {"Label20", P::Caption, 0, QT_TR_NOOP("2          1             3")},
            {"Label21", P::Caption, 0, QT_TR_NOOP("1         3              2")},
            {"Label22", P::Caption, 0, QT_TR_NOOP("3          1             2")},
            {"Label23", P::Caption, 0, QT_TR_NOOP("3          2             1")},
            {"Label24", P::Caption, 0, QT_TR_NOOP("2          3             1")},
            {"Label25", P::Caption, 0, QT_TR_NOOP("temps CPU passé ")},
            {"Label26", P::Caption, 0, QT_TR_NOOP("Nb de séries de mesures := Nb d'étudiants")},
            {"Label4", P::Caption, 0, QT_TR_NOOP("Durée manip réelle")},
            {"Label2", P::Caption, 0, QT_TR_NOOP("Temps de calcul")},
            {"Label5", P::Caption, 0, QT_TR_NOOP("approximatif")},
            {"Label6", P::Caption, 0, QT_TR_NOOP("La distance est de 3mm")},
            {"Fin", P::Caption, 0, QT_TR_NOOP("Menu")},
            {"SpinEdit1", P::Hint, 0, QT_TR_NOOP("entre 2 et 10000")},
            {"SpinEdit2", P::Hint, 0, QT_TR_NOOP("entre 500 et 1000 000")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button10", P::Caption, 0, QT_TR_NOOP("1mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button11", P::Caption, 0, QT_TR_NOOP("2mm")},
            //: Caption of a setting button (a thickness or a distance): a narrow button.
            {"Button12", P::Caption, 0, QT_TR_NOOP("3mm")},
            {"SpinEdit3", P::Hint, 0, QT_TR_NOOP("entre 1 et 100 000")},
            {"Button15", P::Caption, 0, QT_TR_NOOP("Départ")},
        }),
    };
    // clang-format on
    return set;
}

void TForm7::buildControls() {
    QWidget* p = page();
    p->setAutoFillBackground(true);
    FormKit::setColour(p, Qt::white, QPalette::Window);

    Nb_de_mesures = FormKit::redBoldLabel("Nb_de_mesures", TAVREL_TR("Nb de mesures"), p);
    QFont large = Nb_de_mesures->font();
    large.setPixelSize(18);
    Nb_de_mesures->setFont(large);
    SpinEdit1 = new SpinEdit(QStringLiteral("SpinEdit1"), 2, 10000, kDefaultCounts, p);
    SpinEdit1->setToolTip(TAVREL_TR("entre 2 et 10000"));
    Label1 = FormKit::redBoldLabel("Label1", TAVREL_TR("Duree Comptage ms"), p);
    SpinEdit2 = new SpinEdit(QStringLiteral("SpinEdit2"), 500, 1000000, kDefaultDurationMs, p);
    SpinEdit2->setIncrement(25);
    SpinEdit2->setToolTip(TAVREL_TR("entre 500 et 1000 000"));
    Edit5 = borderlessField("Edit5", 110, p);
    FormKit::setColour(Edit5, NamedColours::red, QPalette::Text);
    Edit5->setAccessibleName(TAVREL_TR("Duree Comptage en minutes"));

    Label26 = boldLabel("Label26", TAVREL_TR("Nb de séries de mesures = Nb d'étudiants"),
                        NamedColours::teal, p);
    SpinEdit3 = new SpinEdit(QStringLiteral("SpinEdit3"), 1, 100000, kDefaultStudents, p);
    SpinEdit3->setToolTip(TAVREL_TR("entre 1 et 100 000"));

    Label2 = FormKit::label("Label2", TAVREL_TR("Temps de calcul"), p);
    Label5 = FormKit::label("Label5", TAVREL_TR("approximatif"), p);
    Edit40 = borderlessField("Edit40", 70, p);
    Accessibility::nameByParts(Edit40, {Label2, Label5});
    Label25 = FormKit::label("Label25", TAVREL_TR("temps CPU passé "), p);
    Edit39 = wideField("Edit39", 120, p);
    Accessibility::nameByLabel(Label25, Edit39);

    Label4 = boldLabel("Label4", TAVREL_TR("Durée manip réelle"), NamedColours::green, p);
    const std::pair<QLineEdit**, const char*> durations[] = {{&Edit1, "Edit1"},
                                                             {&Edit2, "Edit2"},
                                                             {&Edit3, "Edit3"},
                                                             {&Edit4, "Edit4"},
                                                             {&Edit6, "Edit6"}};
    // The units read after the label by a screen reader, in the interface's language.
    const char* const units[] = {QT_TR_NOOP("s"), QT_TR_NOOP("min"), QT_TR_NOOP("h"),
                                 QT_TR_NOOP("j"), QT_TR_NOOP("an")};
    for (std::size_t k = 0; k < std::size(durations); ++k) {
        QLineEdit* edit = wideField(durations[k].second, 150, p);
        FormKit::setColour(edit, NamedColours::green, QPalette::Text);
        Accessibility::nameByParts(edit, {Label4, QString::fromLatin1(units[k])});
        *durations[k].first = edit;
    }

    Button10 = FormKit::button("Button10", TAVREL_TR("1mm"), p);
    Button11 = FormKit::button("Button11", TAVREL_TR("2mm"), p);
    Button12 = FormKit::button("Button12", TAVREL_TR("3mm"), p);
    Edit10 = wideField("Edit10", 90, p);
    Edit11 = wideField("Edit11", 90, p);
    Edit12 = wideField("Edit12", 90, p);
    // Column headings and their read-outs only: the three thicknesses are measured together.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Button10, Button11, Button12, Edit10, Edit11, Edit12})
        w->setEnabled(false);

    Button15 = FormKit::button("Button15", TAVREL_TR("Départ"), p);
    Button15->setMinimumSize(78, 49);
    Button1 = FormKit::button("Button1", TAVREL_TR("Impression_page"), p);

    Fin->setDefault(true);  // Enter goes back to the menu
    QFont menuFont = Fin->font();
    menuFont.setPixelSize(20);
    Fin->setFont(menuFont);
    Fin->setMinimumSize(88, 60);

    Label6 = FormKit::label("Label6", TAVREL_TR("La distance est de 3cm"), p);
    Image3 = FormKit::label("Image3", QString(), p);
    Image3->setPixmap(Pictures::logo(90));
    Image3->setAccessibleName(TAVREL_TRANSLATE("Tavrel", "Logo"));

    // Controls of the design without a function: hidden; the caption set still writes them.
    const std::pair<const char*, const char*> hidden[] = {
        {"N", "N"},         {"Moyenne_", "Moyenne"},          {"EcartType", "EcartType"},
        {"Total", "Total"}, {"No_de_mesure", "No_de_mesure"}, {"Label3", "EctTh"}};
    for (const auto& [name, text] : hidden)
        unused_ << FormKit::label(name, QString::fromUtf8(text), p);
    for (QWidget* w : unused_) w->hide();
}

void TForm7::buildOrderGrid() {
    QWidget* p = page();
    Label11 = FormKit::label("Label11", TAVREL_TR("min    moy    max"), p);
    Label18 = FormKit::label("Label18", TAVREL_TR("max   moy    min"), p);

    const auto rowLabel = [p](QLabel*& label, const char* name, const char* text) {
        label = FormKit::label(name, QString::fromUtf8(text), p);
    };
    rowLabel(Label12, "Label12", "3 mm  2mm   1mm");
    rowLabel(Label13, "Label13", "3          1          2");
    rowLabel(Label14, "Label14", "2          1          3");
    rowLabel(Label15, "Label15", "2          3           1");
    rowLabel(Label16, "Label16", "1         2           3");
    rowLabel(Label17, "Label17", "1         3           2");
    rowLabel(Label19, "Label19", "1         2              3");
    rowLabel(Label20, "Label20", "2          1             3");
    rowLabel(Label21, "Label21", "1         3              2");
    rowLabel(Label22, "Label22", "3          1             2");
    rowLabel(Label23, "Label23", "3          2             1");
    rowLabel(Label24, "Label24", "2          3             1");

    // By order, as the analysis tests them: C < B < A first.
    QLineEdit** const counts[] = {&Edit33, &Edit34, &Edit35, &Edit36, &Edit37, &Edit38};
    QLineEdit** const fractions[] = {&Edit41, &Edit42, &Edit43, &Edit44, &Edit45, &Edit46};
    for (int k = 0; k < tavrel::kOrderCount; ++k) {
        const QByteArray countName = "Edit" + QByteArray::number(33 + k);
        const QByteArray fractionName = "Edit" + QByteArray::number(41 + k);
        *counts[k] = wideField(countName.constData(), 90, p);
        *fractions[k] = wideField(fractionName.constData(), 170, p);
        countEdits_[static_cast<std::size_t>(k)] = *counts[k];
        fractionEdits_[static_cast<std::size_t>(k)] = *fractions[k];
    }
}

void TForm7::buildConnections() {
    connectAction(Button15, [this] { Button15Click(); });
    connectAction(Button1, [this] { Button1Click(); });
}

void TForm7::layOut() {
    QWidget* p = page();

    // The three settings, each under its label, the duration in minutes beside D.
    auto* settings = new QHBoxLayout;
    settings->addLayout(labelAbove(Nb_de_mesures, SpinEdit1));
    settings->addSpacing(16);
    settings->addLayout(labelAbove(Label1, SpinEdit2));
    settings->addWidget(Edit5, 0, Qt::AlignBottom);
    SpinEdit1->setMinimumWidth(110);
    SpinEdit2->setMinimumWidth(110);

    auto* top = new QHBoxLayout;
    top->addLayout(settings);
    top->addStretch(1);
    top->addWidget(Image1, 0, Qt::AlignVCenter);
    top->addSpacing(12);
    top->addWidget(Button1, 0, Qt::AlignVCenter);
    top->addSpacing(12);
    top->addWidget(Fin, 0, Qt::AlignTop);

    auto* estimate = new QGridLayout;
    estimate->addWidget(Label2, 0, 0);
    estimate->addWidget(Label5, 1, 0);
    estimate->addWidget(Edit40, 1, 1);
    SpinEdit3->setMinimumWidth(110);
    auto* classSize = labelAbove(Label26, SpinEdit3);
    classSize->addStretch(1);

    QGridLayout* means = FormKit::fieldsUnderButtons(
        {Button10, Button11, Button12},
        {{TAVREL_TR("Moyenne des moyennes"), {Edit10, Edit11, Edit12}}});
    means->setHorizontalSpacing(4);

    auto* second = new QHBoxLayout;
    second->addLayout(classSize);
    second->addSpacing(24);
    second->addLayout(estimate);
    second->addStretch(1);

    // The means of the three thicknesses and the start, over the right half of the grid.
    auto* meansRow = new QHBoxLayout;
    meansRow->addStretch(1);
    meansRow->addLayout(means);
    meansRow->addSpacing(16);
    meansRow->addWidget(Button15, 0, Qt::AlignVCenter);

    // Left: the time taken and the practical's real length, one field per unit.
    auto* times = new QVBoxLayout;
    times->setSpacing(4);
    times->addWidget(Label25);
    times->addWidget(Edit39);
    times->addSpacing(10);
    times->addWidget(Label4);
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit6}) times->addWidget(edit);
    times->addStretch(1);

    // Right: one row per order, read min-moy-max, its count, read max-moy-min, its fraction.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->addWidget(Label11, 0, 0);
    grid->addWidget(Label18, 0, 2);
    struct Row {
        QLabel* minFirst;
        Order order;
        QLabel* maxFirst;
    };
    const Row rows[] = {{Label12, Order::CBA, Label19}, {Label15, Order::BCA, Label21},
                        {Label14, Order::BAC, Label22}, {Label13, Order::CAB, Label20},
                        {Label17, Order::ACB, Label24}, {Label16, Order::ABC, Label23}};
    int r = 1;
    for (const Row& row : rows) {
        grid->addWidget(row.minFirst, r, 0);
        grid->addWidget(countEdit(row.order), r, 1);
        grid->addWidget(row.maxFirst, r, 2);
        grid->addWidget(fractionEdit(row.order), r, 3);
        Accessibility::nameByParts(countEdit(row.order),
                                   {QT_TR_NOOP("Nombre"), Label11, row.minFirst});
        Accessibility::nameByParts(fractionEdit(row.order),
                                   {QT_TR_NOOP("Fraction"), Label18, row.maxFirst});
        ++r;
    }
    auto* right = new QVBoxLayout;
    right->addLayout(meansRow);
    right->addSpacing(10);
    right->addLayout(grid);

    auto* body = new QHBoxLayout;
    body->addLayout(times);
    body->addSpacing(24);
    body->addLayout(right);
    body->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Image3);
    bottom->addSpacing(24);
    bottom->addWidget(Label6, 0, Qt::AlignVCenter);
    bottom->addStretch(1);

    auto* pageLayout = new QVBoxLayout(p);
    pageLayout->setContentsMargins(8, 6, 8, 6);
    pageLayout->addLayout(second);
    pageLayout->addSpacing(10);
    pageLayout->addLayout(body);
    pageLayout->addSpacing(10);
    pageLayout->addLayout(bottom);
    pageLayout->addStretch(1);

    // The settings, the stop picture and "Menu" stay in view above the page.
    pinRow(top);

    // Read-outs as wide as their widest values: 10 000 counts of 1 000 000 ms, the class of
    // 80 000 counts spread over three thicknesses (years of real practical), fractions in
    // fifteen digits.
    FormKit::fitReadOut(Edit5, QStringLiteral("16666.67 min"));
    FormKit::fitReadOut(Edit40, QStringLiteral("9999999s"));
    FormKit::fitReadOut(Edit39, QStringLiteral("99999.999 s"));
    FormKit::fitReadOut(Edit1, QStringLiteral("240000000 s"));
    FormKit::fitReadOut(Edit2, QStringLiteral("4000000.0 min"));
    FormKit::fitReadOut(Edit3, QStringLiteral("66666.667 h"));
    FormKit::fitReadOut(
        Edit4, QStringLiteral("2777.778") + Language::text(QT_TRANSLATE_NOOP("Tavrel", " j")));
    FormKit::fitReadOut(
        Edit6, QStringLiteral("7.605") + Language::text(QT_TRANSLATE_NOOP("Tavrel", " an")));
    for (QLineEdit* mean : {Edit10, Edit11, Edit12})
        FormKit::fitReadOut(mean, QStringLiteral("319986.428"));
    for (const Row& row : rows) {
        FormKit::fitReadOut(countEdit(row.order), QStringLiteral("100000"));
        FormKit::fitReadOut(fractionEdit(row.order), QStringLiteral("0.166666666666667"));
    }
    for (QWidget* spin : {static_cast<QWidget*>(SpinEdit1), static_cast<QWidget*>(SpinEdit2),
                          static_cast<QWidget*>(SpinEdit3)})
        FormKit::fitSpin(spin);

    // Keyboard order as the screen reads: the settings with printing and "Menu" at the end of
    // their row, the class size, the CPU time and the start, the times, the grid row by row.
    QList<QWidget*> order = {SpinEdit1, SpinEdit2, Edit5, Button1, Fin,   SpinEdit3, Edit40,
                             Edit39,    Button15,  Edit1, Edit2,   Edit3, Edit4,     Edit6};
    for (const Row& row : rows) order << countEdit(row.order) << fractionEdit(row.order);
    FormKit::chainTabOrder(order);
}

// Captions are applied before anything else, and the demonstration script is handed over last,
// when the window is ready for a run. The settings are not touched here, so the first run of the
// script uses whatever they hold, which in a new window is 5 counts, 10000 ms and 10 students.
void TForm7::Init() {
    applyCaptions({&FR()});
    EventPump::pumpNow();
    EventPump::pumpNow();
    Fin->setFocus();
    for (QLineEdit* edit : {Edit10, Edit11, Edit12}) edit->clear();
    showStopPicture();
    playScript([this] {
        press(Button15);
        EventPump::pumpNow();
        for (int i = 0; i < 6; ++i) BusyWait(10000);
        // A long class practical: 800 students, 100 counts of 1000 s each per thickness.
        SpinEdit2->setValue(1000000);
        SpinEdit1->setValue(100);
        // 800 students with 100 counts make 80000 counts per thickness, far below the size limit,
        // so the class stays as set. The plan then shows 80000000 s, or about 2.537 years, and an
        // estimate of about 8 s.
        SpinEdit3->setValue(800);
        press(Button15);
        EventPump::pumpNow();
        for (int i = 0; i < 6; ++i) BusyWait(10000);
    });
}

// Lists the fields that have to be blank while a run is under way. The durations and the estimate
// are not among them, because onPlan() rewrites them before the first count.
QList<QLineEdit*> TForm7::runResultEdits() const {
    QList<QLineEdit*> edits(countEdits_.begin(), countEdits_.end());
    edits.append(QList<QLineEdit*>(fractionEdits_.begin(), fractionEdits_.end()));
    edits << Edit10 << Edit11 << Edit12 << Edit39;
    return edits;
}

void TForm7::Button15Click() {
    const tavrel::AluminiumInputs inputs{SpinEdit1->value(), SpinEdit2->value(),
                                         SpinEdit3->value()};
    pendingOrders_ = {};
    lastResult_ = model_.run(inputs, *this);
    showResult();
    recordMeasurement(recordedRun(inputs));
}

SessionMeasurement TForm7::recordedRun(const tavrel::AluminiumInputs& inputs) const {
    // The series sums are what the counts leave of a run: every mean, order and fraction is
    // formed from them again, exactly. The counts themselves (up to 6·10^6 per run) are not
    // kept; nothing shows them.
    SessionMeasurement m;
    m.kind = kRunKind;
    m.values.insert(kCounts, inputs.n);
    m.values.insert(kDuration, inputs.durationMs);
    m.values.insert(kStudents, inputs.students);
    m.values.insert(kElapsed, static_cast<qint64>(lastResult_.elapsedMs));
    QJsonObject shown = MeasurementJournal::shownTexts(
        QList<QLineEdit*>{Edit5, Edit40, Edit1, Edit2, Edit3, Edit4, Edit6} + runResultEdits());
    shown.insert(SpinEdit3->objectName(), SpinEdit3->value());
    m.values.insert(kShown, shown);
    // The class the run counted (the plan may have made it smaller than asked), not the
    // field, which the student may have changed while it counted.
    const std::int32_t students = plannedStudents_;
    for (int t = 1; t <= 3; ++t) {
        QList<qint32> sums;
        sums.reserve(students);
        for (std::int32_t s = 1; s <= students; ++s) sums.append(model_.seriesSum(t, s));
        m.intArrays.insert(sumsArray(t), sums);
    }
    return m;
}

void TForm7::restoreMeasurements(const QList<SessionMeasurement>& chain) {
    for (const SessionMeasurement& m : chain) {
        if (m.kind != kRunKind) continue;
        const tavrel::AluminiumInputs inputs{m.values.value(kCounts).toInt(),
                                             m.values.value(kDuration).toInt(),
                                             m.values.value(kStudents).toInt()};
        std::array<std::vector<std::int32_t>, 3> sums;
        for (int t = 1; t <= 3; ++t) {
            const QList<qint32> stored = m.intArrays.value(sumsArray(t));
            sums[static_cast<std::size_t>(t - 1)].assign(stored.begin(), stored.end());
        }
        SpinEdit1->setValue(inputs.n);
        SpinEdit2->setValue(inputs.durationMs);
        SpinEdit3->setValue(inputs.students);
        pendingOrders_ = {};
        lastResult_ = model_.restore(inputs, sums, m.values.value(kElapsed).toInteger(), *this);
        showResult();
        // The class field as it read when the run ended.
        const QJsonValue shownStudents =
            m.values.value(kShown).toObject().value(SpinEdit3->objectName());
        if (shownStudents.isDouble()) SpinEdit3->setValue(shownStudents.toInt());
    }
}

void TForm7::showResult() {
    showPendingOrders();
    Edit10->setText(fixed(lastResult_.meanOfMeans[0], 12, 3));
    Edit11->setText(fixed(lastResult_.meanOfMeans[1], 12, 3));
    Edit12->setText(fixed(lastResult_.meanOfMeans[2], 12, 3));
    Edit39->setText(general(static_cast<Real>(lastResult_.elapsedMs) * 0.001L) +
                    QStringLiteral(" s"));
    EventPump::pumpNow();  // the results on screen at once
}

QList<ExportTable> TForm7::exportedTables() const {
    ExportTable orders{
        TAVREL_TR("Absorption Aluminium : ordre des trois moyennes de chaque étudiant"),
        {TAVREL_TR("Ordre (min < moy < max)"), TAVREL_TR("Nombre d'étudiants"),
         TAVREL_TR("Fraction des étudiants")},
        {},
        // The digits of the grid's fields.
        {{}, NumberStyle::general(), NumberStyle::general()}};
    ExportTable means{TAVREL_TR("Absorption Aluminium : moyenne des moyennes"),
                      {TAVREL_TR("Épaisseur (mm)"), TAVREL_TR("Moyenne des moyennes")},
                      {},
                      {NumberStyle::general(6), NumberStyle::fixed(12, 3)}};
    // Every student of a run either saw one of the six orders or a tie: before the first
    // run of this window there is nothing to export but the headings.
    Real students = lastResult_.ties;
    for (Real count : lastResult_.counts) students += count;
    if (students > 0) {
        // The rows in the window's order, top to bottom; A, B, C are the 1, 2, 3 mm means.
        const std::pair<Order, const char*> rows[] = {
            {Order::CBA, "3 mm < 2 mm < 1 mm"}, {Order::BCA, "2 mm < 3 mm < 1 mm"},
            {Order::BAC, "2 mm < 1 mm < 3 mm"}, {Order::CAB, "3 mm < 1 mm < 2 mm"},
            {Order::ACB, "1 mm < 3 mm < 2 mm"}, {Order::ABC, "1 mm < 2 mm < 3 mm"}};
        for (const auto& [order, reading] : rows) {
            const Real count = lastResult_.counts[index(order)];
            orders.rows.append({QString::fromUtf8(reading), static_cast<double>(count),
                                static_cast<double>(count / students)});
        }
        for (int t = 0; t < 3; ++t)
            means.rows.append({double(t + 1), static_cast<double>(lastResult_.meanOfMeans[t])});
    }
    return {orders, means};
}

void TForm7::Button1Click() { Printing::printWindowPage(this); }

// Called by run() before the plan is made, so old results are gone even if the settings are then
// refused.
void TForm7::onStart() {
    for (QLineEdit* edit : runResultEdits()) edit->clear();
    // The emptied grid is shown before the counting starts, however recent the last pass.
    EventPump::pumpNow();
    pumpRun();
}

void TForm7::onPlan(const tavrel::AluminiumPlan& plan) {
    Edit5->setText(fixed(plan.durationMinutes, 12, 2) + QStringLiteral(" min"));
    plannedStudents_ = plan.students;
    SpinEdit3->setValue(plan.students);
    const tavrel::PracticalDuration& t = plan.practical;
    Edit1->setText(fixed(t.seconds, 12, 0) + QStringLiteral(" s"));
    Edit2->setText(fixed(t.minutes, 10, 1) + QStringLiteral(" min"));
    Edit3->setText(fixed(t.hours, 10, 3) + QStringLiteral(" h"));
    Edit4->setText(fixed(t.days, 10, 3) + Language::text(QT_TRANSLATE_NOOP("Tavrel", " j")));
    Edit6->setText(fixed(t.years, 10, 3) + Language::text(QT_TRANSLATE_NOOP("Tavrel", " an")));
    Edit40->setText(fixed(plan.estimatedSeconds, 10, 0) + QStringLiteral("s"));
}

void TForm7::onOrder(Order order, Real count, Real fraction) {
    // The analysis gives the interface no control until it ends, so nothing is painted in
    // between: the latest count and fraction of each order are written when the screen can
    // show them. Writing two fields per student froze the window for most of a second with
    // a class of 100000.
    PendingOrder& pending = pendingOrders_[index(order)];
    // Overwriting loses nothing because count is a running total. Three students of the same order
    // in a class of 10 store 1 and 0.1, then 2 and 0.2, then 3 and 0.3, and only the last pair has
    // to be written.
    pending = {count, fraction, true};
}

// Writes each order changed since the last call and clears its mark. An order that no student saw
// is never marked, so its two fields stay empty after onStart() instead of showing 0.
void TForm7::showPendingOrders() {
    for (std::size_t k = 0; k < pendingOrders_.size(); ++k) {
        PendingOrder& pending = pendingOrders_[k];
        if (!pending.due) continue;
        countEdits_[k]->setText(general(pending.count));
        fractionEdits_[k]->setText(general(pending.fraction));
        pending.due = false;
    }
}

// Runs after every single count, about three million times in the largest run, so it has to stay
// cheap. When nothing is due, the first call only tests the marks. Writing comes before pumping so
// that fresh values can be painted in the same pass.
void TForm7::yield() {
    showPendingOrders();
    pumpRun();
}
