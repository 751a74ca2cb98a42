#pragma once

#include "frame/CaptionSet.h"
#include "frame/ExperimentWindow.h"
#include "frame/SeriesRunFields.h"
#include "frame/SettingButtonRow.h"
#include "sim/SettingSeriesModel.h"
#include "widgets/ChartSeries.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>

class ChartPanel;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SpinEdit;
class WarningMemo;

/** Which figure of a straight-line fit a result field shows. */
enum class FitFigure { PenteX, PenteY, R2, Pente, D };

/** A series of error bars on the chart: its title and its colour. */
struct ErrorBarSeries {
    QString title;
    QColor colour;
};

/** A control of the window's design that has no function here: kept hidden, its text set. */
struct DesignControl {
    const char* name;
    const char* text;
};

/** One result on a line of the value page: its label (with any blanks before it) and slot. */
struct ValueEntry {
    QString label;
    int slot;
};

/** A step of the demonstration: buttons pressed, the interface updated, then pauses. */
struct ScriptStep {
    QList<QPushButton*> presses;
    QList<int> pausesMs;
};

/**
 * What one setting-series window is, as data: the texts and ranges of its inputs, its
 * settings, its chart's title and series, and its results as exported and printed. The
 * window's own controls are built by the window itself.
 */
struct SettingSeriesDescription {
    const CaptionSet* captions = nullptr;

    // The two inputs: counts per series and the duration of one count.
    QString countsLabel;
    QString durationLabel;
    QString durationHint;
    int minimumDurationMs = 500;
    int defaultDurationMs = 10000;

    // The settings, and the text the first mean field shows while it is empty ("N0").
    QList<SettingButton> settings;
    QString referenceText;

    // The chart "Mesures" heads: then the series drawn under the error bars, the bars, and
    // the series drawn over them.
    QString chartTitle;
    QList<SeriesStyle> seriesUnderBars;
    /** One series per rank: the bar of the j-th measured setting goes to the j-th. */
    QList<ErrorBarSeries> errorBars;
    QList<SeriesStyle> seriesOverBars;
    /** The widest figure a fit field shows: the fields are kept wide enough for it. */
    QString fitWidest = QStringLiteral("-00000.00000");
    /**
     * The columns the chart's series are exported under: the setting and what the means'
     * series hold, for every series but those of another quantity, given by their titles.
     */
    ExportColumn settingColumn;
    ExportColumn valueColumn;
    QList<std::pair<QString, ExportColumn>> otherValueColumns = {};

    // The results as exported and printed.
    QString exportTitle;
    QString exportSettingHeader;
    QList<QList<ValueEntry>> valueLines;

    // Controls of the design that have no function here: hidden, their texts still set.
    QList<DesignControl> hiddenLabels;
    QList<DesignControl> hiddenButtons;
};

/**
 * The controls a member of the family builds for itself and hands to the base, which lays
 * the page out with them, shows and hides them at the opening and around the plot, and
 * writes the series' progress into them.
 */
struct SettingSeriesWidgets {
    /** The row above the captions: inputs, "Menu", actions and hint, as the member lays them. */
    QLayout* topRow = nullptr;
    /** Widgets before the captions of the row ("Pour chaque épaisseur…"). */
    QList<QWidget*> captionLead = {};
    /** The side column's warnings, top to bottom; each keeps its place when hidden. */
    QList<WarningMemo*> warnings = {};
    /** The warning shown when the plot's precondition does not hold, hidden after a plot. */
    WarningMemo* preconditionWarning = nullptr;
    /** A widget of the side column between the warnings and the logo. */
    QWidget* sideWidget = nullptr;
    /** A field under the chart. */
    QWidget* bottomField = nullptr;
    /** The button that draws the plot: enabled at every opening. */
    QPushButton* traceButton = nullptr;
    /** The buttons besides the settings: shown at every opening. */
    QList<QPushButton*> actions = {};
    /** The fields that follow a series (the time field shows the predicted time). */
    SeriesRunFields::Fields runFields = {};
};

/** A row of a fit-results panel: a label and its field, or a heading across both columns. */
struct FitPanelRow {
    QLabel* label;
    QLineEdit* field = nullptr;  ///< none: the label is a heading
    QLabel* suffix = nullptr;    ///< right after the label: the "^2" of ρ²
};

/**
 * The family of windows where a student measures a series of counts at each of a row of
 * settings (thicknesses, distances) and plots the means with their fits: two spin fields,
 * one button per setting with its mean and deviation under it, warnings, a chart with its
 * fit results, the value page and the page print, the export of the results and the
 * demonstration's script.
 *
 * A member of the family builds its own controls, then its chart, then its connections; the
 * base builds the controls every member has (buildSharedControls(), buildChart()) and lays
 * the page out with the member's (setBaseWidgets()). The member supplies the precondition of
 * its plot and the plot itself (recalculateSpecific()), and names any trace of its own
 * (addTrace()).
 *
 * What the window does is written to the session as it is shown, and shown again from there
 * by "Reprendre les mesures" in the same order, with nothing drawn again:
 * - "series": a setting measured. Values: `slot`, `setting`, the inputs `n` and `durationMs`,
 *   `elapsedMs` (the measured time on the tick counter), the series' `mean`, `deviation`,
 *   `theoreticalDeviation` and `total` (long doubles as text that reads back the same value),
 *   `lastCount`, and the texts shown under the button, `shownMean` and `shownDeviation`.
 *   Arrays: `counts`, the n counts as the window showed them; where the bench adds a
 *   background, the two arrays summed into them as well, `source` and `background`.
 * - "cleared": slot `slot` emptied (a double-click on its mean, or a series that ended early
 *   where a result was shown).
 * - "trace": the trace named `trace` drawn ("plot" for the window's plot, or a member's own),
 *   also when it was refused (its warning is what it showed) or its fit failed (what it drew
 *   stays).
 * - "eraseAll": "Efface tout".
 * Every record also keeps the text of the line under the chart, `bottomLine`, where the window
 * has one.
 */
class SettingSeriesWindow : public ExperimentWindow {
    Q_OBJECT
public:
    SettingSeriesWindow(tavrel::SettingSeriesModel& model, SettingSeriesDescription description,
                        QWidget* parent);
    ~SettingSeriesWindow() override;

    /** Activation: the opening sequence, then the script in demo mode. */
    void Init() override;

    /** Setting button k: empties slot k, runs the series and shows its result. */
    void ButtonClick(int k);
    /** Empties slot k: its fields and its result. */
    void EditChange(int k);
    /** Double-click on the mean field of slot k: EditChange(k), recorded. */
    void clearSlot(int k);
    /** The plot when its precondition holds, else the warning. */
    void recalculate();
    /**
     * Draws the trace of that name (kPlot: recalculate(), or one the member added) and records
     * it, also when its fit fails and throws.
     */
    void drawTrace(const QString& name);
    /** "Efface tout", where a member has it: the opening sequence again, an empty chart. */
    void EffaceTout();

    /** The name under which the plot (recalculate()) is recorded. */
    static inline const QString kPlot = QStringLiteral("plot");
    /** The values and the chart on one page. */
    void ImpressionClick();
    /** The print dialog, then the window as one page. */
    void printPage();

    /** The text lines of the value page, as they would print now. */
    QStringList valuePageLines() const;

    /** The chart's series of that title (as described, whatever a caption set shows); or null. */
    ChartSeries* series(const QString& title) const { return seriesByTitle_.value(title); }
    /** The error-bar series of rank j; null beyond the last. */
    ChartSeries* errorSeries(int rank) const;

    SpinEdit* SpinEdit1 = nullptr;  ///< N, 2..10000
    SpinEdit* SpinEdit2 = nullptr;  ///< D in ms, step 25
    QLabel* Nb_de_mesures = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QList<QPushButton*> Buttons;
    QList<QLineEdit*> MeanEdits;
    QList<QLineEdit*> DeviationEdits;
    QLabel* Image3 = nullptr;
    ChartPanel* Chart1 = nullptr;
    QList<ChartSeries*> Series;

protected:
    /**
     * The controls every member has, from the description: the two inputs with their labels
     * and the look of "Menu", the row of settings with its captions, the logo, and the
     * design's hidden controls.
     */
    void buildSharedControls();
    /** The chart with its title and the description's series, "Mesures" first. */
    void buildChart();
    /**
     * Takes the member's controls and lays the page out: the top row pinned above it, the
     * captions, the row of settings, the chart with the side column, the bottom field. The
     * read-outs are kept wide enough for their widest values and Tab follows the page.
     */
    void setBaseWidgets(const SettingSeriesWidgets& widgets);
    /** The settings' buttons, their mean fields and the inputs, connected to their handlers. */
    void connectSettings();

    SettingButtonRow* settingRow() const { return row_; }
    /** The hint on double-clicking: read-only, sized for its widest line. */
    QPlainTextEdit* hintMemo(const char* name, const QStringList& lines, const QString& widestLine);
    /** A result field on `panel` that shows `figure` of the fit as fixed(precision, digits). */
    QLineEdit* fitField(const char* name, FitFigure figure, int precision, int digits,
                        QWidget* panel);
    /** Lays the fit-results panel out, one row each, and names each field by its label. */
    static void layOutFitPanel(QWidget* panel, const QList<FitPanelRow>& rows);

    /** Names a trace of the member: drawn by drawTrace(name), recorded and restored as such. */
    void addTrace(const QString& name, std::function<void()> draw);

    bool canRestoreMeasurements() const override { return true; }
    /** Replays "series", "cleared", "trace" and "eraseAll" in order; other kinds are skipped. */
    void restoreMeasurements(const QList<SessionMeasurement>& chain) override;

    /** The demonstration: the steps the script plays. */
    virtual QList<ScriptStep> script() const = 0;
    /** The opening sequence's own part, after the shared one. */
    virtual void openSpecific() {}
    /** Before a series: the rounded duration where the member shows it. */
    virtual void seriesStarting(const tavrel::SeriesInputs&) {}
    /** The duration line of the value page; by default the last series' rounded duration. */
    virtual QString durationText() const;

    /** May the plot be drawn now? By default when the model can plot what is measured. */
    virtual bool mayRecalculate() const;
    /** The plot's precondition does not hold: by default its warning is shown. */
    virtual void refuseRecalculation();
    /** The plot itself (a failing fit throws before any field is written). */
    virtual void recalculateSpecific() = 0;

    /** The opening sequence: captions, cleared fields and entries, stop picture. */
    void openingSequence();
    /** Writes the model's last fit into the fit fields. */
    void showFit();
    void clearFitFields();
    void clearAllSeries();
    /**
     * The usual top row: the stop picture, the input grids side by side, "Menu", the actions,
     * the hint, and `farEnd` at the right.
     */
    QHBoxLayout* inputsMenuActionsHint(const QList<QLayout*>& grids, QLayout* actions,
                                       QWidget* hint, QWidget* farEnd = nullptr);
    /** The read-only line under the chart (the session stamp, the users' names). */
    QLineEdit* bottomLine(const QString& accessibleName);
    /** The steps of a demonstration that measures each setting in turn, pausing after each. */
    QList<ScriptStep> eachSettingInTurn(int pauseMs) const;
    /** Adds the points `toPoint` makes of each element of `from` to the series of that title. */
    template <class Range, class ToPoint>
    void plot(const QString& title, const Range& from, ToPoint toPoint) {
        QVector<QPointF> points;
        for (const auto& p : from) points.append(toPoint(p));
        series(title)->addPoints(points);
    }

private:
    /** A fit field with the figure it shows and its format. */
    struct FitField {
        QLineEdit* field;
        FitFigure figure;
        int precision;
        int digits;
    };

    void buildInputs();
    void buildRow();
    void buildLogo();
    void buildHidden();
    void layOut();
    void sizeReadOuts();
    void chainKeyboardOrder();
    void showPredictedTime();
    /**
     * Slot k's series, as a setting's button runs it: emptied, then `run` counts into the run
     * fields, then its result shown under the button.
     */
    tavrel::SeriesStatistics showSeries(int k, const tavrel::SeriesInputs& inputs,
                                        const std::function<tavrel::SeriesStatistics()>& run);
    /** The session's record of the series just shown at slot k. */
    /**
     * Setting button k with a connected counter: n counts of D (rounded up to the counter's
     * step) as the counter counts them, then the same result as a simulated series. A fault
     * leaves the slot empty and says so, naming the port; the other slots stay.
     */
    void countFromCounter(int k);
    /** Shows and stores the result of counts counted by a real counter at slot k. */
    tavrel::SeriesStatistics showCounted(int k, const tavrel::SeriesInputs& inputs,
                                         const std::vector<std::int32_t>& counts,
                                         std::int64_t elapsedMs);
    SessionMeasurement seriesRecord(int k, const tavrel::SeriesInputs& inputs,
                                    const tavrel::SeriesStatistics& s) const;
    /** Writes `m` to the session with the line under the chart as shown. */
    void record(SessionMeasurement m);
    void recordCleared(int k);
    void replaySeries(const SessionMeasurement& m);

    tavrel::SettingSeriesModel& model_;
    const SettingSeriesDescription d_;
    SettingSeriesWidgets w_;
    SettingButtonRow* row_ = nullptr;
    QList<FitField> fitFields_;
    QHash<QString, ChartSeries*> seriesByTitle_;
    QHash<QString, std::function<void()>> traces_;
    std::unique_ptr<SeriesRunFields> runFields_;
    QList<QWidget*> hidden_;
    // The bands of the page as laid out, read in that order by the keyboard.
    QLayout* bodyLayout_ = nullptr;
};
