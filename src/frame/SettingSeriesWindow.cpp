/*
 * Builds a measuring window from a description and runs its counting series. build() creates the
 * controls, lays them out and connects them, and has to run before the other methods, which use
 * those controls unchecked. A click on a setting button goes through ButtonClick() to the model,
 * which reports each count to runFields_; the statistics then go to the slot's fields. The fields
 * show text while the model keeps the entries that the export reads, so the two are cleared
 * together. Init() resets the window and then plays its script of button presses and pauses.
 */
#include "frame/SettingSeriesWindow.h"

#include "frame/Accessibility.h"
#include "frame/DataExport.h"
#include "frame/EventPump.h"
#include "frame/FormKit.h"
#include "frame/Language.h"
#include "frame/Pauses.h"
#include "frame/Printing.h"
#include "frame/WarningMemo.h"
#include "widgets/ChartPanel.h"
#include "widgets/NamedColours.h"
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
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using FormKit::fixed;

namespace {

/** Design values of the inputs: every visit starts from them. */
constexpr int kDefaultCounts = 5;

// FitFigure::None gives 0, but showFit() passes over such rows before calling, so that 0 is not
// shown.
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
        case FitFigure::None:
            break;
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

// `label` is the address of a pointer that addFitRow() fills when it creates the label, so it must
// still be valid when the chart is built.
FitRow FitRow::heading(const char* name, const QString& text, QLabel** label) {
    FitRow row;
    row.labelName = name;
    row.labelText = text;
    row.label = label;
    return row;
}

// `precision` and `digits` are handed to fixed() in that order when showFit() writes the figure.
FitRow FitRow::value(const char* labelName, const QString& text, QLabel** label,
                     const char* fieldName, QLineEdit** field, FitFigure figure, int precision,
                     int digits) {
    FitRow row = heading(labelName, text, label);
    row.fieldName = fieldName;
    row.field = field;
    row.figure = figure;
    row.precision = precision;
    row.digits = digits;
    return row;
}

// The "^2" is the row's ordinary label. Setting `symbol` as well is what makes addFitRow() put the
// two side by side in one cell.
FitRow FitRow::rho(const char* symbolName, SymbolLabel** symbol, const char* squareName,
                   QLabel** square, const char* fieldName, QLineEdit** field) {
    FitRow row =
        value(squareName, QStringLiteral("^2"), square, fieldName, field, FitFigure::R2, 7, 5);
    row.symbolName = symbolName;
    row.symbol = symbol;
    return row;
}

// Returns a changed copy, so it can be chained onto heading(), value() or rho() inside a list. The
// label shows the hint in either case, the field only with `onField`.
FitRow FitRow::withHint(const QString& text, bool onField) const {
    FitRow row = *this;
    row.hint = text;
    row.hintOnField = onField;
    return row;
}

// Sets only the base and the model; the controls of the series do not exist until build() has run.
SettingSeriesWindow::SettingSeriesWindow(tavrel::SettingSeriesModel& model, QWidget* parent)
    : ExperimentWindow(0, parent), model_(model) {}

SettingSeriesWindow::~SettingSeriesWindow() = default;

// The order matters: layOut() places controls made by the steps before it, and
// chainKeyboardOrder() walks the layouts that layOut() stores.
void SettingSeriesWindow::build(SettingSeriesDescription description) {
    d_ = std::move(description);
    buildInputs();
    buildActions();
    buildOwnControls();
    buildRow();
    buildHintAndWarnings();
    buildHidden();
    buildChart();
    layOut();
    chainKeyboardOrder();
    connectRow();
    // The field pointers are copied here, so the fields must exist by now. pumpRun() is called
    // through yield(), which keeps the interface alive during a series.
    runFields_ = std::make_unique<SeriesRunFields>(runFieldList(), [this] { pumpRun(); });
    // The settings' results, as the plot reads them: measured slots only.
    DataExport::offerTables(Chart1, [this] {
        return QList<ExportTable>{DataExport::measuredSlots(d_.exportTitle, d_.exportSettingHeader,
                                                            model_.table(), row_->size())};
    });
}

void SettingSeriesWindow::buildInputs() {
    QWidget* p = page();
    Nb_de_mesures = FormKit::redBoldLabel("Nb_de_mesures", d_.countsLabel, p);
    SpinEdit1 = new SpinEdit(QStringLiteral("SpinEdit1"), 2, 10000, kDefaultCounts, p);
    SpinEdit1->setToolTip(QStringLiteral("entre 2 et 10 000"));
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

void SettingSeriesWindow::buildActions() {
    // `a.button` is the address of a pointer of the window; it is filled here, and
    // openingSequence() later reaches the button through it.
    for (const SeriesAction& a : d_.actions) {
        *a.button = FormKit::button(a.name, a.text, page());
        connectAction(*a.button, a.handler);
    }
}

void SettingSeriesWindow::buildRow() {
    QWidget* p = page();
    Label5 = FormKit::label("Label5", QStringLiteral("Pour chaque épaisseur on a la Moyenne"), p);
    FormKit::setColour(Label5, NamedColours::blue);
    Label8 = FormKit::label("Label8", QStringLiteral("et l' EcartType"), p);
    FormKit::setColour(Label8, NamedColours::fuchsia);
    row_ = new SettingButtonRow(p, d_.settings);
    // The lists keep the slot order of the table, so index k means the same setting here, in the
    // row and in the model.
    for (int k = 0; k < row_->size(); ++k) {
        Buttons << row_->button(k);
        MeanEdits << row_->meanField(k);
        DeviationEdits << row_->deviationField(k);
    }
    rowBuilt();
}

void SettingSeriesWindow::buildHintAndWarnings() {
    QWidget* p = page();
    QPlainTextEdit* hint = new QPlainTextEdit(p);
    *d_.hint = hint;
    hint->setObjectName(QString::fromLatin1(d_.hintName));
    hint->setReadOnly(true);
    hint->setFocusPolicy(Qt::NoFocus);
    hint->setLineWrapMode(QPlainTextEdit::NoWrap);
    hint->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hint->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hint->setPlainText(d_.hintLines.join(QLatin1Char('\n')));
    // simplified() turns the line breaks into single spaces, so the hint is read out as one
    // sentence.
    hint->setAccessibleName(hint->toPlainText().simplified());
    // Keeps the accessible name in step when the text is replaced later. With the hint as context
    // object, the connection ends when the hint is deleted.
    connect(hint, &QPlainTextEdit::textChanged, hint,
            [hint] { hint->setAccessibleName(hint->toPlainText().simplified()); });
    // With no wrapping and no scroll bars, text beyond this size would be cut off, so
    // hintWidestLine must really be the widest line. Three lines at a spacing of 15 give a height
    // of 3 * 15 + 16 = 61 pixels.
    const QFontMetrics metrics(hint->font());
    hint->setFixedSize(metrics.horizontalAdvance(d_.hintWidestLine) + 24,
                       static_cast<int>(d_.hintLines.size()) * metrics.lineSpacing() + 16);

    for (const SeriesWarning& w : d_.warnings) *w.memo = FormKit::warningMemo(w.name, w.lines, p);

    Image3 = FormKit::label("Image3", QString(), p);
    Image3->setPixmap(Pictures::logo(90));
    Image3->setAccessibleName(QStringLiteral("Logo"));
}

void SettingSeriesWindow::buildHidden() {
    for (const auto& [name, text] : d_.hiddenLabels)
        hidden_ << FormKit::label(name, QString::fromUtf8(text), page());
    for (const auto& [name, text] : d_.hiddenButtons)
        hidden_ << FormKit::button(name, QString::fromUtf8(text), page());
    for (QWidget* w : hidden_) w->hide();
}

void SettingSeriesWindow::buildChart() {
    Chart1 = new ChartPanel(page());
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setTitleLines({d_.chartTitle});
    d_.axes(Chart1);
    // The name is made before the series is appended, so the first is "Series1" at index 0. The
    // order of the calls below fixes the indexes: with one style before the errors and two error
    // titles, the error lines are Series[2] and Series[3].
    const auto add = [this](const SeriesStyle& style) {
        Series << Chart1->addSeries(QStringLiteral("Series%1").arg(Series.size() + 1), style);
    };
    add({.kind = SeriesKind::Points,
         .title = QStringLiteral("Mesures"),
         .color = QColor(128, 255, 255),
         .outline = NamedColours::blue,
         .shape = PointShape::Circle,
         .pointSize = 8});
    for (const SeriesStyle& style : d_.seriesBeforeErrors) add(style);
    // errorColours needs an entry for each title, since both are read with the same index.
    for (int j = 0; j < d_.errorTitles.size(); ++j)
        add({.kind = SeriesKind::FastLine,
             .title = d_.errorTitles[j],
             .color = d_.errorColours[j],
             .penWidth = 3});
    for (const SeriesStyle& style : d_.seriesAfterErrors) add(style);
    placeFitPanel(buildFitPanel());
}

void SettingSeriesWindow::placeFitPanel(QWidget* panel) {
    Chart1->setCornerWidget(d_.fitCorner, panel);
}

QWidget* SettingSeriesWindow::buildFitPanel() {
    QWidget* results = FormKit::resultPanel("resultatsAjustement");
    auto* grid = new QGridLayout(results);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    for (int r = 0; r < d_.fitRows.size(); ++r) addFitRow(grid, r, d_.fitRows[r], results);
    return results;
}

// A row takes one of three shapes: without a field, the label spans both columns; with a field,
// the label stands left of it; with a symbol too, symbol and label share the left cell.
void SettingSeriesWindow::addFitRow(QGridLayout* grid, int r, const FitRow& f, QWidget* panel) {
    QLabel* label = FormKit::label(f.labelName, f.labelText, panel);
    *f.label = label;
    if (!f.hint.isEmpty()) label->setToolTip(f.hint);
    if (!f.field) {
        grid->addWidget(label, r, 0, 1, 2);
        return;
    }
    QLineEdit* field = FormKit::resultField(f.fieldName, panel);
    *f.field = field;
    if (f.hintOnField) field->setToolTip(f.hint);
    grid->addWidget(field, r, 1);
    if (!f.symbol) {
        grid->addWidget(label, r, 0);
        // Ties the label's text to the field for screen readers, which would otherwise meet a bare
        // number.
        Accessibility::nameByLabel(label, field);
        return;
    }
    // ρ²: the Symbol-font "r" shows as ρ, its "^2" right beside it.
    *f.symbol = FormKit::symbolLabel(f.symbolName, QStringLiteral("r"), panel);
    // The zero spacing and the stretch at the end hold the two labels together at the left,
    // however wide the column grows.
    auto* rho = new QHBoxLayout;
    rho->setSpacing(0);
    rho->addWidget(*f.symbol);
    rho->addWidget(label);
    rho->addStretch();
    grid->addLayout(rho, r, 0);
    Accessibility::nameByLabels({*f.symbol, label}, field);
}

void SettingSeriesWindow::layOut() {
    auto* captions = new QHBoxLayout;
    for (QWidget* lead : captionLead()) {
        captions->addWidget(lead);
        captions->addSpacing(24);
    }
    captions->addWidget(Label5);
    captions->addSpacing(12);
    captions->addWidget(Label8);
    captions->addStretch(1);

    // The warnings keep their place when hidden, so that showing one moves nothing.
    auto* side = new QVBoxLayout;
    for (const SeriesWarning& w : d_.warnings) {
        FormKit::keepPlaceWhenHidden(*w.memo);
        side->addWidget(*w.memo);
    }
    side->addStretch(1);
    if (QWidget* extra = sideWidget()) side->addWidget(extra);
    side->addWidget(Image3, 0, Qt::AlignHCenter);

    auto* body = new QHBoxLayout;
    // Only the chart has a stretch factor in this row, so extra width goes to it and not to the
    // side column.
    Chart1->setMinimumSize(560, 360);
    body->addWidget(Chart1, 1);
    body->addLayout(side);

    // Both layouts are kept because chainKeyboardOrder() walks them afterwards.
    topLayout_ = topRow();
    bodyLayout_ = body;
    auto* pageLayout = new QVBoxLayout(page());
    pageLayout->setContentsMargins(6, 6, 6, 6);
    // The top row holds "Menu" and the stop picture: above the page, it never scrolls away.
    pinRow(topLayout_);
    pageLayout->addLayout(captions);
    // Adding the grid gives it a parent layout, so the row's destructor no longer deletes it.
    pageLayout->addLayout(row_->layout());
    pageLayout->addLayout(body, 1);
    // chainKeyboardOrder() asks for the bottom field again, so bottomField() must return the same
    // widget at each call, not a new one.
    if (QWidget* bottom = bottomField()) pageLayout->addWidget(bottom);
    sizeReadOuts();
}

// The limits of the inputs are used, not their present values, so the widths need no update when
// the user changes an input. For 100 expected counts the highest is 100 + 60 + 1 = 161 and the
// largest deviation 61; 10000 such counts need room for a total of 1610000.
void SettingSeriesWindow::sizeReadOuts() {
    // Each read-out is kept wide enough for the widest value it can show at the inputs'
    // limits: the longest count of the most counts, at the setting that counts most.
    const int longest = SpinEdit2->maximum();
    const int most = SpinEdit1->maximum();
    // The background function is optional; without one nothing is added to the expected counts.
    const tavrel::Real background = d_.background ? d_.background(longest) : 0;
    // A member shows only some of the run's fields: the others are null.
    const auto fit = [](QLineEdit* field, const QString& widest) {
        if (field) FormKit::fitReadOut(field, widest);
    };
    tavrel::Real largest = 0;
    for (int k = 0; k < row_->size(); ++k) {
        const tavrel::Real c = model_.bench().expectedCount(k, longest) + background;
        fit(MeanEdits[k], fixed(highestCount(c), 12, 3));
        fit(DeviationEdits[k], fixed(largestDeviation(c), 12, 3));
        // The run's fields are shared by all slots, so they are sized for the slot with the
        // largest expectation, whereas each mean and deviation field is sized for its own.
        largest = std::max(largest, c);
    }
    const SeriesRunFields::Fields run = runFieldList();
    const tavrel::Real highest = highestCount(largest);
    fit(run.count, QString::number(std::llround(highest)));
    fit(run.index, QString::number(most));
    fit(run.remaining, QString::number(most));
    fit(run.runningMean, fixed(highest, 12, 3));
    fit(run.total, fixed(highest * most, 12, 0));
    fit(run.deviation, fixed(largestDeviation(largest), 10, 3));
    fit(run.theoreticalDeviation, fixed(std::sqrt(highest), 10, 3));
    fit(run.time, fixed(tavrel::SettingSeriesRun::predictedSeconds({most, longest}), 12, 1));
    for (const FitRow& f : d_.fitRows)
        if (f.field) fit(*f.field, d_.fitWidest);
}

void SettingSeriesWindow::chainKeyboardOrder() {
    // The page band by band as it reads, top to bottom and left to right: the top row, the
    // settings with their means and deviations, the chart with its side column, the line
    // under it. In each band the inputs and buttons come first and the read-only results
    // after them, so that Tab goes from one thing to do to the next; the results stay
    // reachable for screen readers. The stop picture is no stop of the keyboard.
    QList<QWidget*> order;
    // The band comes by value, so the caller's list is not reordered. The partition is stable:
    // read-only A, button B, read-only C, button D become B, D, A, C.
    const auto addBand = [this, &order](QList<QWidget*> band) {
        band.removeAll(Image1);
        std::stable_partition(band.begin(), band.end(),
                              [](const QWidget* w) { return !isReadOnlyField(w); });
        order << band;
    };
    QList<QWidget*> band;
    addInReadingOrder(topLayout_, band);
    addBand(band);
    band.clear();
    addInReadingOrder(row_->layout(), band);
    addBand(band);
    band.clear();
    addInReadingOrder(bodyLayout_, band);
    // The fit fields lie in a panel inside the chart, where the walk through bodyLayout_ does not
    // reach, so they are added by hand.
    for (const FitRow& f : d_.fitRows)
        if (f.field) band << *f.field;
    addBand(band);
    if (QWidget* bottom = bottomField()) addBand({bottom});
    FormKit::chainTabOrder(order);
    // Nor is the page's scroll area, which shows nothing of its own: a Tab into a control
    // scrolls the page to it.
    scrollArea()->setFocusPolicy(Qt::NoFocus);
}

void SettingSeriesWindow::connectRow() {
    // k is captured by value, so each button keeps its own slot after the loop has moved on.
    for (int k = 0; k < row_->size(); ++k) connectAction(Buttons[k], [this, k] { ButtonClick(k); });
    // Emptying a slot in the middle of a series would race the series for the same slot.
    connect(row_, &SettingButtonRow::meanDoubleClicked, this, [this](int k) {
        // While a script plays, the double-click is dropped, not kept for later.
        if (!isPlayingScript()) runHandler([this, k] { EditChange(k); });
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

// Brings the window back to its starting state, apart from the input values, which it only reads.
// d_.actions must not be empty, as its first button is enabled without a check. openSpecific()
// comes after the common reset, so what it sets is not wiped by it.
void SettingSeriesWindow::openingSequence() {
    applyCaptions({d_.captions});
    EventPump::pump();
    // Slot 0 shows the reference text in place of an empty mean.
    for (int k = 0; k < row_->size(); ++k)
        row_->clearFields(k, k == 0 ? d_.referenceText : QString());
    clearFitFields();
    runFields_->clear();
    // runFields_->clear() leaves the time field alone, so a time from an earlier visit is replaced
    // here.
    showPredictedTime();
    model_.resetEntries();
    (*d_.actions.front().button)->setEnabled(true);
    for (const SeriesAction& a : d_.actions) (*a.button)->show();
    Chart1->show();
    openSpecific();
    showStopPicture();
}

void SettingSeriesWindow::showPredictedTime() {
    runFields_->showPredicted(
        tavrel::SettingSeriesRun::predictedSeconds({SpinEdit1->value(), SpinEdit2->value()}));
}

void SettingSeriesWindow::ButtonClick(int k) {
    // The old result goes first, from both the fields and the model, so that it cannot pass for
    // the result of the series now starting.
    EditChange(k);
    // With the focus on Fin, key presses during the series no longer reach the setting button.
    Fin->setFocus();
    EventPump::pumpNow();
    // The inputs are read once, so begin() and measure() work with the same n even if a spin box
    // changes during the series.
    const tavrel::SeriesInputs inputs{SpinEdit1->value(), SpinEdit2->value()};
    seriesStarting(inputs);
    runFields_->begin(inputs.n);
    // Returns only when the series is over; until then the window lives through the yield() calls
    // of runFields_. If it throws, the lines below are skipped and the slot stays empty.
    const tavrel::SeriesStatistics s = model_.measure(k, inputs, *runFields_);
    runFields_->finish(s, model_.bench().lastElapsedSeconds());
    row_->showResult(k, fixed(s.mean, 12, 3), fixed(s.deviation, 12, 3));
}

// Clears the shown text and the stored entry together, so the plot and the exported table do not
// keep a result the window no longer shows.
void SettingSeriesWindow::EditChange(int k) {
    row_->clearFields(k, k == 0 ? d_.referenceText : QString());
    model_.clearEntry(k);
}

// The warning is hidden only after the recalculation has gone through; a refusal or an exception
// leaves it as it is.
void SettingSeriesWindow::recalculate() {
    if (!mayRecalculate()) {
        refuseRecalculation();
        return;
    }
    recalculateSpecific();
    firstWarning()->hide();
}

void SettingSeriesWindow::refuseRecalculation() { firstWarning()->showWarning(); }

// The hint must have been created before this is called, since its pointer is dereferenced here.
QHBoxLayout* SettingSeriesWindow::inputsMenuActionsHint(const QList<QLayout*>& grids,
                                                        QLayout* actions, QWidget* farEnd) {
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
    top->addWidget(*d_.hint, 0, Qt::AlignTop);
    // The stretch takes the free width, which pushes `farEnd` to the right edge; null leaves that
    // end empty.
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

// d_.warnings must hold at least one entry, and its memo must already be created.
WarningMemo* SettingSeriesWindow::firstWarning() const { return *d_.warnings.front().memo; }

void SettingSeriesWindow::showFit(const tavrel::RegressionResult& fit) {
    for (const FitRow& f : d_.fitRows)
        if (f.field && f.figure != FitFigure::None)
            (*f.field)->setText(fixed(figure(fit, f.figure), f.precision, f.digits));
}

// Uses the same test as showFit(), so a field whose figure is None keeps the text the window gave
// it.
void SettingSeriesWindow::clearFitFields() {
    for (const FitRow& f : d_.fitRows)
        if (f.field && f.figure != FitFigure::None) (*f.field)->clear();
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

// Two heading lines come first, then one line per list in d_.valueLines: three lists make five
// lines.
QStringList SettingSeriesWindow::valuePageLines() const {
    const QString m = Printing::kMargin;
    const QString prefix = m + Language::text(".      Moyennes Ect ");
    QStringList lines = {
        m + Language::text(".      Durée de comptage = ") + durationText() + QStringLiteral("  ms"),
        m + Language::text(".      Nombre de mesures = ") + QString::number(SpinEdit1->value())};
    for (const QList<ValueEntry>& entries : d_.valueLines) {
        QString line = prefix;
        // The texts are taken from the fields, so a value typed over a result is printed as typed.
        // Each k must be a valid slot.
        for (const auto& [label, k] : entries)
            line += label + MeanEdits[k]->text() + "  " + DeviationEdits[k]->text();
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
