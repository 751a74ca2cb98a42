#include "frame/SettingSeriesWindow.h"

#include "frame/Accessibility.h"
#include "frame/CountSourceChoice.h"
#include "frame/DataExport.h"
#include "frame/EventPump.h"
#include "frame/FormKit.h"
#include "frame/Language.h"
#include "frame/Pauses.h"
#include "frame/Printing.h"
#include "frame/SharedSettings.h"
#include "frame/WarningMemo.h"
#include "sim/FloatError.h"
#include "sim/RealTimeCounting.h"
#include "sim/TickClock.h"
#include "widgets/ChartPanel.h"
#include "widgets/NamedColours.h"
#include "widgets/Pictures.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>

using FormKit::fixed;

namespace {

/** Design values of the inputs: every visit starts from them. */
constexpr int kDefaultCounts = 5;

// The kinds of the session's records and their arrays (SettingSeriesWindow's description).
const QString kSeries = QStringLiteral("series");
/** A series counted by a real counter: which one ("GMC-300Re 4.20 — /dev/ttyUSB0"). */
const QString kCounter = QStringLiteral("counter");
const QString kCleared = QStringLiteral("cleared");
const QString kTrace = QStringLiteral("trace");
const QString kEraseAll = QStringLiteral("eraseAll");
const QString kBottomLine = QStringLiteral("bottomLine");
const QString kCounts = QStringLiteral("counts");
const QString kSource = QStringLiteral("source");
const QString kBackground = QStringLiteral("background");

/**
 * A long double as the shortest text that reads back as the same 80-bit value, with a point
 * whatever the locale: the session stores the figures a window computed, not their rounding.
 */
QString exactText(tavrel::Real value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

/** Counts 1..n of a count array (which holds them from position 1). */
QList<qint32> countsOf(const std::vector<std::int32_t>& array, std::int32_t n) {
    return QList<qint32>(array.begin() + 1, array.begin() + 1 + n);
}

tavrel::Real figure(const tavrel::RegressionResult& fit, FitFigure f) {
    switch (f) {
        case FitFigure::PenteX:
            return fit.penteX;
        case FitFigure::PenteY:
            return fit.penteY;
        case FitFigure::R2:
            return fit.r2;
        case FitFigure::Pente:
            return fit.pente;
        case FitFigure::D:
            return fit.d;
    }
    return 0;
}

/**
 * The highest count a period can show when c is expected: six standard deviations above,
 * which a Poisson count reaches about once in a billion series. It sets how many digits a
 * read-out has to hold.
 */
tavrel::Real highestCount(tavrel::Real c) { return c + 6 * std::sqrt(c) + 1; }
/** The largest deviation of a series of counts with c expected, by the same margin. */
tavrel::Real largestDeviation(tavrel::Real c) { return 6 * std::sqrt(c) + 1; }

/** Adds the controls of `layout` a Tab reaches, in reading order: row by row, left to right. */
void addInReadingOrder(QLayout* layout, QList<QWidget*>& order) {
    // In a grid the position is the item's cell. In any other layout it is row 0 and the item's
    // index, so the order of insertion is kept.
    struct Placed {
        int row;
        int column;
        QLayoutItem* item;
    };
    QList<Placed> items;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        int row = 0;
        int column = i;
        if (grid) {
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        }
        items.append({row, column, layout->itemAt(i)});
    }
    // Rows compare first, then columns: cells added as (1,0), (0,1), (0,0) come out as (0,0),
    // (0,1), (1,0). Items with the same position keep their insertion order.
    std::stable_sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
        return std::pair(a.row, a.column) < std::pair(b.row, b.column);
    });
    for (const Placed& p : items) {
        // A spacer is neither widget nor layout and is passed over. A nested layout is walked at
        // the place of its own cell, so its controls stay together in the order.
        if (QWidget* w = p.item->widget()) {
            if (w->focusPolicy() & Qt::TabFocus) order << w;
        } else if (QLayout* inner = p.item->layout()) {
            addInReadingOrder(inner, order);
        }
    }
}

// The cast gives null for anything but a QLineEdit, so buttons and other controls count as not
// read-only.
bool isReadOnlyField(const QWidget* w) {
    const auto* field = qobject_cast<const QLineEdit*>(w);
    return field && field->isReadOnly();
}

}  // namespace

SettingSeriesWindow::SettingSeriesWindow(tavrel::SettingSeriesModel& model,
                                         SettingSeriesDescription description, QWidget* parent)
    : ExperimentWindow(0, parent), model_(model), d_(std::move(description)) {
    addTrace(kPlot, [this] { recalculate(); });
}

SettingSeriesWindow::~SettingSeriesWindow() = default;

void SettingSeriesWindow::buildSharedControls() {
    buildInputs();
    buildRow();
    buildLogo();
    buildHidden();
}

void SettingSeriesWindow::setBaseWidgets(const SettingSeriesWidgets& widgets) {
    w_ = widgets;
    layOut();
    chainKeyboardOrder();
    runFields_ = std::make_unique<SeriesRunFields>(w_.runFields, [this] { pumpRun(); });
    // The settings' results, as the plot reads them: measured slots only.
    DataExport::offerTables(Chart1, [this] {
        // Counted by a real counter: the table's title says which.
        const QString title = CompteurReel->text().isEmpty()
                                  ? d_.exportTitle
                                  : d_.exportTitle + QStringLiteral(" — ") + CompteurReel->text();
        return QList<ExportTable>{
            DataExport::measuredSlots(title, d_.exportSettingHeader, model_.table(), row_->size())};
    });
}

void SettingSeriesWindow::buildInputs() {
    QWidget* p = page();
    Nb_de_mesures = FormKit::redBoldLabel("Nb_de_mesures", d_.countsLabel, p);
    SpinEdit1 = new SpinEdit(QStringLiteral("SpinEdit1"), 2, 10000, kDefaultCounts, p);
    SpinEdit1->setToolTip(TAVREL_TRANSLATE("Tavrel", "entre 2 et 10 000"));
    Label1 = FormKit::redBoldLabel("Label1", d_.durationLabel, p);
    SpinEdit2 = new SpinEdit(QStringLiteral("SpinEdit2"), d_.minimumDurationMs, 1000000,
                             d_.defaultDurationMs, p);
    SpinEdit2->setIncrement(25);
    SpinEdit2->setToolTip(d_.durationHint);
    // As wide as their largest value needs, whatever room their column has.
    for (SpinEdit* spin : {SpinEdit1, SpinEdit2}) FormKit::fitSpin(spin);

    Fin->setDefault(true);
    QFont menuFont = Fin->font();
    menuFont.setPixelSize(20);
    Fin->setFont(menuFont);
    Fin->setMinimumSize(89, 59);
}

void SettingSeriesWindow::buildRow() {
    QWidget* p = page();
    Label5 = FormKit::label("Label5",
                            TAVREL_TRANSLATE("Tavrel", "Pour chaque épaisseur on a la Moyenne"), p);
    FormKit::setColour(Label5, NamedColours::blue);
    Label8 = FormKit::label("Label8", TAVREL_TRANSLATE("Tavrel", "et l' EcartType"), p);
    FormKit::setColour(Label8, NamedColours::fuchsia);
    row_ = new SettingButtonRow(p, d_.settings);
    for (int k = 0; k < row_->size(); ++k) {
        Buttons << row_->button(k);
        MeanEdits << row_->meanField(k);
        DeviationEdits << row_->deviationField(k);
    }
}

QPlainTextEdit* SettingSeriesWindow::hintMemo(const char* name, const QStringList& lines,
                                              const QString& widestLine) {
    auto* hint = new QPlainTextEdit(page());
    hint->setObjectName(QString::fromLatin1(name));
    hint->setReadOnly(true);
    hint->setFocusPolicy(Qt::NoFocus);
    hint->setLineWrapMode(QPlainTextEdit::NoWrap);
    hint->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hint->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hint->setPlainText(lines.join(QLatin1Char('\n')));
    hint->setAccessibleName(hint->toPlainText().simplified());
    connect(hint, &QPlainTextEdit::textChanged, hint,
            [hint] { hint->setAccessibleName(hint->toPlainText().simplified()); });
    const QFontMetrics metrics(hint->font());
    hint->setFixedSize(metrics.horizontalAdvance(widestLine) + 24,
                       static_cast<int>(lines.size()) * metrics.lineSpacing() + 16);
    return hint;
}

void SettingSeriesWindow::buildLogo() {
    Image3 = FormKit::label("Image3", QString(), page());
    Image3->setPixmap(Pictures::logo(90));
    Image3->setAccessibleName(TAVREL_TRANSLATE("Tavrel", "Logo"));
}

void SettingSeriesWindow::buildHidden() {
    for (const DesignControl& c : d_.hiddenLabels)
        hidden_ << FormKit::label(c.name, QString::fromUtf8(c.text), page());
    for (const DesignControl& c : d_.hiddenButtons)
        hidden_ << FormKit::button(c.name, QString::fromUtf8(c.text), page());
    for (QWidget* w : hidden_) w->hide();
}

void SettingSeriesWindow::buildChart() {
    Chart1 = new ChartPanel(page());
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setTitleLines({d_.chartTitle});
    // Named Series1, Series2… in drawing order, as the caption sets know them.
    const auto add = [this](const SeriesStyle& style) {
        ChartSeries* s =
            Chart1->addSeries(QStringLiteral("Series%1").arg(Series.size() + 1), style);
        Series << s;
        seriesByTitle_.insert(style.title, s);
        ExportColumn value = d_.valueColumn;
        for (const auto& [title, other] : d_.otherValueColumns)
            if (title == style.title) value = other;
        s->setExportColumns(d_.settingColumn, value);
    };
    add({.kind = SeriesKind::Points,
         .title = TAVREL_TRANSLATE("Tavrel", "Mesures"),
         .color = QColor(128, 255, 255),
         .outline = NamedColours::blue,
         .shape = PointShape::Circle,
         .pointSize = 8});
    for (const SeriesStyle& style : d_.seriesUnderBars) add(style);
    for (const ErrorBarSeries& bars : d_.errorBars)
        add({.kind = SeriesKind::FastLine,
             .title = bars.title,
             .color = bars.colour,
             .penWidth = 3});
    for (const SeriesStyle& style : d_.seriesOverBars) add(style);
}

ChartSeries* SettingSeriesWindow::errorSeries(int rank) const {
    if (rank < 0 || rank >= d_.errorBars.size()) return nullptr;
    return series(d_.errorBars[rank].title);
}

QLineEdit* SettingSeriesWindow::fitField(const char* name, FitFigure figure, int precision,
                                         int digits, QWidget* panel) {
    QLineEdit* field = FormKit::resultField(name, panel);
    fitFields_.append({field, figure, precision, digits});
    return field;
}

void SettingSeriesWindow::layOutFitPanel(QWidget* panel, const QList<FitPanelRow>& rows) {
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    for (int r = 0; r < rows.size(); ++r) {
        const FitPanelRow& row = rows[r];
        if (!row.field) {
            grid->addWidget(row.label, r, 0, 1, 2);
            continue;
        }
        grid->addWidget(row.field, r, 1);
        if (!row.suffix) {
            grid->addWidget(row.label, r, 0);
            Accessibility::nameByLabel(row.label, row.field);
            continue;
        }
        // ρ²: the Symbol-font "r" shows as ρ, its "^2" right beside it.
        auto* labels = new QHBoxLayout;
        labels->setSpacing(0);
        labels->addWidget(row.label);
        labels->addWidget(row.suffix);
        labels->addStretch();
        grid->addLayout(labels, r, 0);
        Accessibility::nameByLabels({row.label, row.suffix}, row.field);
    }
}

void SettingSeriesWindow::layOut() {
    auto* captions = new QHBoxLayout;
    for (QWidget* lead : w_.captionLead) {
        captions->addWidget(lead);
        captions->addSpacing(24);
    }
    captions->addWidget(Label5);
    captions->addSpacing(12);
    captions->addWidget(Label8);
    captions->addStretch(1);

    // The warnings keep their place when hidden, so that showing one moves nothing.
    auto* side = new QVBoxLayout;
    for (WarningMemo* warning : w_.warnings) {
        FormKit::keepPlaceWhenHidden(warning);
        side->addWidget(warning);
    }
    side->addStretch(1);
    if (w_.sideWidget) side->addWidget(w_.sideWidget);
    side->addWidget(Image3, 0, Qt::AlignHCenter);

    auto* body = new QHBoxLayout;
    Chart1->setMinimumSize(560, 360);
    body->addWidget(Chart1, 1);
    body->addLayout(side);

    bodyLayout_ = body;
    auto* pageLayout = new QVBoxLayout(page());
    pageLayout->setContentsMargins(6, 6, 6, 6);
    // The top row holds "Menu" and the stop picture: above the page, it never scrolls away.
    pinRow(w_.topRow);
    pageLayout->addLayout(captions);
    pageLayout->addLayout(row_->layout());
    pageLayout->addLayout(body, 1);
    if (w_.bottomField) pageLayout->addWidget(w_.bottomField);
    sizeReadOuts();
}

void SettingSeriesWindow::sizeReadOuts() {
    // Each read-out is kept wide enough for the widest value it can show at the inputs'
    // limits: the longest count of the most counts, at the setting that counts most.
    const int longest = SpinEdit2->maximum();
    const int most = SpinEdit1->maximum();
    const tavrel::Real background = model_.bench().expectedBackground(longest);
    // A member shows only some of the run's fields: the others are null.
    const auto fit = [](QLineEdit* field, const QString& widest) {
        if (field) FormKit::fitReadOut(field, widest);
    };
    tavrel::Real largest = 0;
    for (int k = 0; k < row_->size(); ++k) {
        const tavrel::Real c = model_.bench().expectedCount(k, longest) + background;
        fit(MeanEdits[k], fixed(highestCount(c), 12, 3));
        fit(DeviationEdits[k], fixed(largestDeviation(c), 12, 3));
        largest = std::max(largest, c);
    }
    const SeriesRunFields::Fields& run = w_.runFields;
    const tavrel::Real highest = highestCount(largest);
    fit(run.count, QString::number(std::llround(highest)));
    fit(run.index, QString::number(most));
    fit(run.remaining, QString::number(most));
    fit(run.runningMean, fixed(highest, 12, 3));
    fit(run.total, fixed(highest * most, 12, 0));
    fit(run.deviation, fixed(largestDeviation(largest), 10, 3));
    fit(run.theoreticalDeviation, fixed(std::sqrt(highest), 10, 3));
    fit(run.time, fixed(tavrel::SettingSeriesRun::predictedSeconds({most, longest}), 12, 1));
    for (const FitField& f : fitFields_) fit(f.field, d_.fitWidest);
}

void SettingSeriesWindow::chainKeyboardOrder() {
    // The page band by band as it reads, top to bottom and left to right: the top row, the
    // settings with their means and deviations, the chart with its side column, the line
    // under it. In each band the inputs and buttons come first and the read-only results
    // after them, so that Tab goes from one thing to do to the next; the results stay
    // reachable for screen readers. The stop picture is no stop of the keyboard.
    QList<QWidget*> order;
    const auto addBand = [this, &order](QList<QWidget*> band) {
        band.removeAll(Image1);
        std::stable_partition(band.begin(), band.end(),
                              [](const QWidget* w) { return !isReadOnlyField(w); });
        order << band;
    };
    QList<QWidget*> band;
    addInReadingOrder(w_.topRow, band);
    addBand(band);
    band.clear();
    addInReadingOrder(row_->layout(), band);
    addBand(band);
    band.clear();
    addInReadingOrder(bodyLayout_, band);
    for (const FitField& f : fitFields_) band << f.field;
    addBand(band);
    if (w_.bottomField) addBand({w_.bottomField});
    FormKit::chainTabOrder(order);
    // Nor is the page's scroll area, which shows nothing of its own: a Tab into a control
    // scrolls the page to it.
    scrollArea()->setFocusPolicy(Qt::NoFocus);
}

void SettingSeriesWindow::connectSettings() {
    for (int k = 0; k < row_->size(); ++k) connectAction(Buttons[k], [this, k] { ButtonClick(k); });
    // Emptying a slot in the middle of a series would race the series for the same slot.
    connect(row_, &SettingButtonRow::meanDoubleClicked, this, [this](int k) {
        if (!isPlayingScript()) runHandler([this, k] { clearSlot(k); });
    });
    for (SpinEdit* spin : {SpinEdit1, SpinEdit2})
        connect(spin, &SpinEdit::valueChanged, this, [this] { showPredictedTime(); });
}

void SettingSeriesWindow::Init() {
    openingSequence();
    // The lambda captures its own copy of the steps, so it does not depend on this local variable.
    const QList<ScriptStep> steps = script();
    playScript([this, steps] {
        for (const ScriptStep& step : steps) {
            for (QPushButton* button : step.presses) press(button);
            // Pending events are handled between the presses and the pauses, so that the outcome
            // of a step is on the screen while the script waits.
            EventPump::pumpNow();
            for (int ms : step.pausesMs) BusyWait(ms);
        }
    });
}

void SettingSeriesWindow::openingSequence() {
    applyCaptions({d_.captions});
    EventPump::pump();
    for (int k = 0; k < row_->size(); ++k)
        row_->clearFields(k, k == 0 ? d_.referenceText : QString());
    clearFitFields();
    runFields_->clear();
    showPredictedTime();
    model_.resetEntries();
    w_.traceButton->setEnabled(true);
    for (QPushButton* action : w_.actions) action->show();
    Chart1->show();
    openSpecific();
    showStopPicture();
    const CounterAddress source = CountSourceChoice::current();
    showCountSource(source.isSimulation()
                        ? QString()
                        : CountSourceChoice::pinnedText(CountSourceChoice::describe(source)));
}

void SettingSeriesWindow::showPredictedTime() {
    runFields_->showPredicted(
        tavrel::SettingSeriesRun::predictedSeconds({SpinEdit1->value(), SpinEdit2->value()}));
}

void SettingSeriesWindow::ButtonClick(int k) {
    // A connected counter counts in a run of its own; the simulation's series below is untouched.
    if (!CountSourceChoice::current().isSimulation() && !sharedSettings().isDemo()) {
        countFromCounter(k);
        return;
    }
    // A series that ends early (an error, the user leaving) leaves its slot empty: if a result
    // was shown there, the session is told, so that bringing the window back shows it empty.
    const bool showedResult = !DeviationEdits[k]->text().isEmpty();
    EditChange(k);
    EventPump::pumpNow();
    const tavrel::SeriesInputs inputs{SpinEdit1->value(), SpinEdit2->value()};
    tavrel::SeriesStatistics s;
    try {
        s = showSeries(k, inputs, [&] { return model_.measure(k, inputs, *runFields_); });
    } catch (...) {
        if (showedResult) recordCleared(k);
        throw;
    }
    record(seriesRecord(k, inputs, s));
}

tavrel::SeriesStatistics SettingSeriesWindow::showSeries(
    int k, const tavrel::SeriesInputs& inputs,
    const std::function<tavrel::SeriesStatistics()>& run) {
    seriesStarting(inputs);
    runFields_->begin(inputs.n);
    const tavrel::SeriesStatistics s = run();
    runFields_->finish(s, model_.bench().lastElapsedSeconds());
    row_->showResult(k, fixed(s.mean, 12, 3), fixed(s.deviation, 12, 3));
    return s;
}

void SettingSeriesWindow::countFromCounter(int k) {
    const bool showedResult = !DeviationEdits[k]->text().isEmpty();
    EditChange(k);
    EventPump::pumpNow();
    std::unique_ptr<tavrel::CountSource> source;
    try {
        source = CountSourceChoice::open();
    } catch (const tavrel::CountSourceError& e) {
        if (showedResult) recordCleared(k);
        throw std::runtime_error(CountSourceChoice::message(e).toStdString());
    }
    const QString counter = QString::fromStdString(source->description());
    showCountSource(CountSourceChoice::pinnedText(counter));
    // A counter that reports counts per second counts whole seconds: the field shows the
    // duration it counts.
    tavrel::RealTimeCounting counting(SpinEdit2->value(), source->durationStepMs());
    SpinEdit2->setValue(counting.durationUsedMs());
    const tavrel::SeriesInputs inputs{SpinEdit1->value(), counting.durationUsedMs()};
    const auto n = static_cast<std::size_t>(inputs.n);
    seriesStarting(inputs);
    runFields_->begin(inputs.n);
    const std::int64_t startTick = tavrel::tickCountMs();

    // The student has placed the screen or the source by hand: the counter counts n × D, the
    // fields following each count, the interface answering between readings. Nothing is added
    // to what the counter counts (no simulated background).
    QString fault;
    try {
        source->start();
        tavrel::CountAccumulator running;
        std::size_t shown = 0;
        while (counting.counts().size() < n) {
            counting.add(source->read(CountSourceChoice::kReadMs));
            for (; shown < counting.counts().size() && shown < n; ++shown) {
                running.add(counting.counts()[shown]);
                runFields_->onCount(static_cast<std::int32_t>(shown + 1), counting.counts()[shown],
                                    running.sum());
            }
            pumpRun();
        }
    } catch (const tavrel::CountSourceError& e) {
        fault = CountSourceChoice::message(e);
    } catch (...) {
        if (showedResult) recordCleared(k);
        throw;
    }
    source->stop();
    // A series cut short leaves its slot empty, as a simulated one that ends early.
    if (counting.counts().size() < n) {
        if (showedResult) recordCleared(k);
        throw std::runtime_error(fault.toStdString());
    }
    const std::vector<std::int32_t> counts(counting.counts().begin(),
                                           counting.counts().begin() + static_cast<long>(n));
    const std::int64_t elapsedMs = tavrel::tickCountMs() - startTick;
    const tavrel::SeriesStatistics s = showCounted(k, inputs, counts, elapsedMs);

    SessionMeasurement m;
    m.kind = kSeries;
    m.values = {{QStringLiteral("slot"), k},
                {QStringLiteral("setting"), static_cast<double>(model_.bench().setting(k))},
                {QStringLiteral("n"), inputs.n},
                {QStringLiteral("durationMs"), inputs.durationMs},
                {QStringLiteral("elapsedMs"), static_cast<qint64>(elapsedMs)},
                {QStringLiteral("mean"), exactText(s.mean)},
                {QStringLiteral("deviation"), exactText(s.deviation)},
                {QStringLiteral("theoreticalDeviation"), exactText(s.theoreticalDeviation)},
                {QStringLiteral("total"), exactText(s.total)},
                {QStringLiteral("lastCount"), counts.back()},
                {QStringLiteral("shownMean"), MeanEdits[k]->text()},
                {QStringLiteral("shownDeviation"), DeviationEdits[k]->text()},
                {kCounter, counter}};
    m.intArrays.insert(kCounts, QList<qint32>(counts.begin(), counts.end()));
    record(m);
    if (counting.beyondResolution())
        throw std::runtime_error(CountSourceChoice::beyondResolutionMessage().toStdString());
}

tavrel::SeriesStatistics SettingSeriesWindow::showCounted(int k, const tavrel::SeriesInputs& inputs,
                                                          const std::vector<std::int32_t>& counts,
                                                          std::int64_t elapsedMs) {
    (void)inputs;
    tavrel::CountAccumulator accumulator;
    for (const std::int32_t c : counts) accumulator.add(c);
    const tavrel::SeriesStatistics s = accumulator.statistics();
    runFields_->finish(s, static_cast<tavrel::Real>(elapsedMs) / 1000);
    row_->showResult(k, fixed(s.mean, 12, 3), fixed(s.deviation, 12, 3));
    model_.store(k, s.mean, s.deviation);
    return s;
}

SessionMeasurement SettingSeriesWindow::seriesRecord(int k, const tavrel::SeriesInputs& inputs,
                                                     const tavrel::SeriesStatistics& s) const {
    const tavrel::SettingSeriesRun& bench = model_.bench();
    const tavrel::CountingSeries& drawn = bench.series();
    SessionMeasurement m;
    m.kind = kSeries;
    QList<qint32> counts;
    counts.reserve(inputs.n);
    for (std::int32_t i = 1; i <= drawn.size(); ++i) counts << drawn.summed(i);
    if (drawn.arrayCount() == 2) {
        m.intArrays.insert(kSource, countsOf(drawn.array(0), drawn.size()));
        m.intArrays.insert(kBackground, countsOf(drawn.array(1), drawn.size()));
    }
    m.values = {{QStringLiteral("slot"), k},
                {QStringLiteral("setting"), static_cast<double>(bench.setting(k))},
                {QStringLiteral("n"), inputs.n},
                {QStringLiteral("durationMs"), inputs.durationMs},
                {QStringLiteral("elapsedMs"), static_cast<qint64>(bench.lastElapsedMs())},
                {QStringLiteral("mean"), exactText(s.mean)},
                {QStringLiteral("deviation"), exactText(s.deviation)},
                {QStringLiteral("theoreticalDeviation"), exactText(s.theoreticalDeviation)},
                {QStringLiteral("total"), exactText(s.total)},
                {QStringLiteral("lastCount"), counts.isEmpty() ? 0 : counts.last()},
                {QStringLiteral("shownMean"), MeanEdits[k]->text()},
                {QStringLiteral("shownDeviation"), DeviationEdits[k]->text()}};
    m.intArrays.insert(kCounts, counts);
    return m;
}

void SettingSeriesWindow::record(SessionMeasurement m) {
    // The line under the chart may show when the window was opened (the session stamp): the
    // window brought back shows the line it showed, not the time it is brought back.
    if (auto* line = qobject_cast<QLineEdit*>(w_.bottomField))
        m.values.insert(kBottomLine, line->text());
    recordMeasurement(std::move(m));
}

void SettingSeriesWindow::recordCleared(int k) {
    SessionMeasurement m;
    m.kind = kCleared;
    m.values = {{QStringLiteral("slot"), k}};
    record(m);
}

// Clears the shown text and the stored entry together, so the plot and the exported table do not
// keep a result the window no longer shows.
void SettingSeriesWindow::EditChange(int k) {
    row_->clearFields(k, k == 0 ? d_.referenceText : QString());
    model_.clearEntry(k);
}

void SettingSeriesWindow::clearSlot(int k) {
    EditChange(k);
    recordCleared(k);
}

void SettingSeriesWindow::addTrace(const QString& name, std::function<void()> draw) {
    traces_.insert(name, std::move(draw));
}

void SettingSeriesWindow::drawTrace(const QString& name) {
    const auto draw = traces_.constFind(name);
    if (draw == traces_.constEnd()) {
        qWarning("%s has no trace %s", qPrintable(objectName()), qPrintable(name));
        return;
    }
    SessionMeasurement m;
    m.kind = kTrace;
    m.values = {{QStringLiteral("trace"), name}};
    try {
        (*draw)();
    } catch (const tavrel::FloatError&) {
        // What the trace drew before its fit failed stays on screen: that is what to restore.
        record(m);
        throw;
    }
    record(m);
}

void SettingSeriesWindow::EffaceTout() {
    openingSequence();
    clearAllSeries();
    SessionMeasurement m;
    m.kind = kEraseAll;
    record(m);
}

void SettingSeriesWindow::restoreMeasurements(const QList<SessionMeasurement>& chain) {
    for (const SessionMeasurement& m : chain) {
        if (m.kind == kSeries) {
            replaySeries(m);
        } else if (m.kind == kCleared) {
            EditChange(m.values.value(QStringLiteral("slot")).toInt(-1));
        } else if (m.kind == kTrace) {
            const auto draw = traces_.constFind(m.values.value(QStringLiteral("trace")).toString());
            if (draw == traces_.constEnd()) continue;
            try {
                (*draw)();
            } catch (const tavrel::FloatError&) {
                // Reported when it was drawn; what it drew before failing is on screen again.
            }
        } else if (m.kind == kEraseAll) {
            openingSequence();
            clearAllSeries();
        }
        auto* line = qobject_cast<QLineEdit*>(w_.bottomField);
        if (line && m.values.contains(kBottomLine))
            line->setText(m.values.value(kBottomLine).toString());
    }
}

void SettingSeriesWindow::replaySeries(const SessionMeasurement& m) {
    const int k = m.values.value(QStringLiteral("slot")).toInt(-1);
    const tavrel::SeriesInputs inputs{m.values.value(QStringLiteral("n")).toInt(),
                                      m.values.value(QStringLiteral("durationMs")).toInt()};
    const auto elapsedMs =
        static_cast<std::int64_t>(m.values.value(QStringLiteral("elapsedMs")).toInteger());
    std::vector<std::vector<std::int32_t>> counts;
    const bool twoSources = m.intArrays.contains(kSource) && m.intArrays.contains(kBackground);
    for (const QString& name :
         twoSources ? QStringList{kSource, kBackground} : QStringList{kCounts}) {
        const QList<qint32>& array = m.intArrays.value(name);
        counts.emplace_back(array.begin(), array.end());
    }
    // The inputs as they read when it was measured, the predicted time shown as then.
    SpinEdit1->setValue(inputs.n);
    SpinEdit2->setValue(inputs.durationMs);
    EditChange(k);
    EventPump::pumpNow();
    // Counted by a real counter: its counts, as they came, give the result again.
    if (m.values.contains(kCounter)) {
        const QList<qint32>& array = m.intArrays.value(kCounts);
        if (array.size() != inputs.n || inputs.n < 1)
            throw tavrel::FloatError(tavrel::FloatError::Kind::RangeCheck);
        seriesStarting(inputs);
        runFields_->begin(inputs.n);
        showCounted(k, inputs, std::vector<std::int32_t>(array.begin(), array.end()), elapsedMs);
        return;
    }
    showSeries(k, inputs, [&] { return model_.replay(k, inputs, counts, elapsedMs, *runFields_); });
}

void SettingSeriesWindow::recalculate() {
    if (!mayRecalculate()) {
        refuseRecalculation();
        return;
    }
    recalculateSpecific();
    w_.preconditionWarning->hide();
}

bool SettingSeriesWindow::mayRecalculate() const { return model_.canPlot(); }

void SettingSeriesWindow::refuseRecalculation() { w_.preconditionWarning->showWarning(); }

QHBoxLayout* SettingSeriesWindow::inputsMenuActionsHint(const QList<QLayout*>& grids,
                                                        QLayout* actions, QWidget* hint,
                                                        QWidget* farEnd) {
    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addSpacing(8);
    for (QLayout* grid : grids) {
        top->addLayout(grid);
        top->addSpacing(16);
    }
    top->addWidget(Fin, 0, Qt::AlignTop);
    top->addSpacing(16);
    top->addLayout(actions);
    top->addSpacing(16);
    top->addWidget(hint, 0, Qt::AlignTop);
    top->addStretch(1);
    if (farEnd) top->addWidget(farEnd, 0, Qt::AlignTop);
    return top;
}

// Each call makes a new field, so the caller has to keep the pointer and not call this again to
// find the line.
QLineEdit* SettingSeriesWindow::bottomLine(const QString& accessibleName) {
    QLineEdit* line = FormKit::field("Edit4", page());
    line->setFrame(false);
    line->setReadOnly(true);
    line->setAccessibleName(accessibleName);
    return line;
}

// Makes one step per setting button: three buttons and a pause of 500 ms give three steps with
// 1500 ms of pauses in all. It reads Buttons, which is empty until buildRow() has run.
QList<ScriptStep> SettingSeriesWindow::eachSettingInTurn(int pauseMs) const {
    QList<ScriptStep> steps;
    for (QPushButton* button : Buttons) steps << ScriptStep{{button}, {pauseMs}};
    return steps;
}

void SettingSeriesWindow::showFit() {
    const tavrel::RegressionResult& fit = model_.fit();
    for (const FitField& f : fitFields_)
        f.field->setText(fixed(figure(fit, f.figure), f.precision, f.digits));
}

void SettingSeriesWindow::clearFitFields() {
    for (const FitField& f : fitFields_) f.field->clear();
}

// The list itself keeps its entries, so indexes into Series stay valid.
void SettingSeriesWindow::clearAllSeries() {
    for (ChartSeries* s : Series) s->clear();
}

// Gives the rounded duration of the last run, not the value now in the input; before the first run
// it is empty.
QString SettingSeriesWindow::durationText() const {
    const tavrel::SettingSeriesRun& bench = model_.bench();
    return bench.hasRun() ? QString::number(bench.lastRoundedDuration()) : QString();
}

QStringList SettingSeriesWindow::valuePageLines() const {
    const QString m = Printing::kMargin;
    const QString prefix = m + Language::text(QT_TRANSLATE_NOOP("Tavrel", ".      Moyennes Ect "));
    // Lines of the printed value page; the blanks after the point are the design's indent.
    QStringList lines = {
        m + Language::text(QT_TRANSLATE_NOOP("Tavrel", ".      Durée de comptage = %1  ms"))
                .arg(durationText()),
        m + Language::text(QT_TRANSLATE_NOOP("Tavrel", ".      Nombre de mesures = %1"))
                .arg(SpinEdit1->value())};
    // Counted by a real counter: the page says which, and at which port.
    if (!CompteurReel->text().isEmpty())
        lines.prepend(m + QStringLiteral(".      ") + CompteurReel->text());
    for (const QList<ValueEntry>& entries : d_.valueLines) {
        QString line = prefix;
        for (const ValueEntry& e : entries)
            line += e.label + MeanEdits[e.slot]->text() + "  " + DeviationEdits[e.slot]->text();
        lines << line;
    }
    return lines;
}

// A cancelled print needs no action, so the result is ignored; a printer failure leaves as an
// exception for the caller.
void SettingSeriesWindow::ImpressionClick() {
    Printing::printTextAndChart(this, valuePageLines(), Chart1);
}

void SettingSeriesWindow::printPage() { Printing::printWindowPage(this); }
