#pragma once

#include "frame/CaptionSet.h"
#include "frame/ExperimentWindow.h"
#include "frame/SeriesRunFields.h"
#include "frame/SettingButtonRow.h"
#include "sim/Regression.h"
#include "sim/SettingSeriesRun.h"
#include "widgets/ChartSeries.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class ChartPanel;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SpinEdit;
class SymbolLabel;
class WarningMemo;

/** Which figure of a straight-line fit a result field shows. */
enum class FitFigure { None, PenteX, PenteY, R2, Pente, D };

/**
 * One row of a chart's fit-results panel: a label and the field beside it, or a heading
 * across both columns (no field), or ρ² (a Symbol-font "r" with its "^2" beside it). The
 * created controls are written to the window's own members.
 */
struct FitRow {
    const char* labelName;
    QString labelText;
    QLabel** label = nullptr;  ///< the label, or the "^2" of a ρ² row
    const char* fieldName = nullptr;
    QLineEdit** field = nullptr;
    FitFigure figure = FitFigure::None;
    int precision = 0;  ///< the figure as fixed(precision, digits)
    int digits = 0;
    QString hint;                      ///< tooltip of the label
    bool hintOnField = false;          ///< the field carries the same tooltip
    const char* symbolName = nullptr;  ///< a ρ² row: the name of its "r"
    SymbolLabel** symbol = nullptr;

    /** A heading across both columns. */
    static FitRow heading(const char* name, const QString& text, QLabel** label);
    /** A figure of the fit in a field beside its label, fixed(precision, digits). */
    static FitRow value(const char* labelName, const QString& text, QLabel** label,
                        const char* fieldName, QLineEdit** field, FitFigure figure, int precision,
                        int digits);
    /** r², shown as ρ (the Symbol-font "r") and "^2". */
    static FitRow rho(const char* symbolName, SymbolLabel** symbol, const char* squareName,
                      QLabel** square, const char* fieldName, QLineEdit** field);
    /** The same row with a tooltip on its label, and on its field if asked. */
    FitRow withHint(const QString& text, bool onField = false) const;
};

/** A button of the window besides the settings, with what it does. */
struct SeriesAction {
    QPushButton** button;
    const char* name;
    QString text;
    std::function<void()> handler;
};

/** A warning memo that replaces a plot whose precondition is not met. */
struct SeriesWarning {
    WarningMemo** memo;
    const char* name;
    QStringList lines;
};

/** One result on a line of the value page: its label (with any blanks before it) and slot. */
using ValueEntry = std::pair<QString, int>;

/** A step of the demonstration: buttons pressed, the interface updated, then pauses. */
struct ScriptStep {
    QList<QPushButton*> presses;
    QList<int> pausesMs;
};

/**
 * What one setting-series window is: its inputs, its settings, its warnings and hint, its
 * chart (series, axes, fit results) and its printed and exported results. Everything the
 * family base builds and runs is read from here; the window adds only what is its own.
 */
struct SettingSeriesDescription {
    const CaptionSet* captions = nullptr;

    // The two inputs: counts per series and the duration of one count.
    QString countsLabel;
    QString durationLabel;
    int minimumDurationMs = 500;
    int defaultDurationMs = 10000;
    QString durationHint;

    // The settings, and the text the first mean field shows while it is empty ("N0").
    QList<SettingButton> settings;
    QString referenceText;
    /** The background the counter sees besides the source at every setting, if any. */
    tavrel::BackgroundLaw background = nullptr;

    // The hint on double-clicking, and the warnings.
    const char* hintName = nullptr;
    QPlainTextEdit** hint = nullptr;
    QStringList hintLines;
    QString hintWidestLine;
    QList<SeriesWarning> warnings;
    QList<SeriesAction> actions;  ///< in keyboard order

    // The chart: "Mesures", the series before the error bars, the bars, the series after.
    QString chartTitle;
    std::function<void(ChartPanel*)> axes;
    QList<SeriesStyle> seriesBeforeErrors;
    QStringList errorTitles;
    QList<QColor> errorColours;
    QList<SeriesStyle> seriesAfterErrors;
    QList<FitRow> fitRows;
    /** The widest figure a fit field shows: the fields are kept wide enough for it. */
    QString fitWidest = QStringLiteral("-00000.00000");
    Qt::Corner fitCorner = Qt::BottomLeftCorner;

    // The results as exported and printed.
    QString exportTitle;
    QString exportSettingHeader;
    QList<QList<ValueEntry>> valueLines;

    // Controls of the design that have no function here: hidden, their texts still set.
    QList<std::pair<const char*, const char*>> hiddenLabels;
    QList<std::pair<const char*, const char*>> hiddenButtons;
};

/**
 * The family of windows where a student measures a series of counts at each of a row of
 * settings (thicknesses, distances) and plots the means with their fits: two spin fields,
 * one button per setting with its mean and deviation under it, warnings, a chart with its
 * fit results, the value page and the page print, the export of the results and the
 * demonstration's script. A member of the family describes itself and supplies its own
 * top row, the precondition of its plot and the plot itself (recalculateSpecific()).
 */
class SettingSeriesWindow : public ExperimentWindow {
    Q_OBJECT
public:
    SettingSeriesWindow(tavrel::SettingSeriesModel& model, QWidget* parent);
    ~SettingSeriesWindow() override;

    /** Activation: the opening sequence, then the script in demo mode. */
    void Init() override;

    /** Setting button k: empties slot k, runs the series and shows its result. */
    void ButtonClick(int k);
    /** Double-click on the mean field of slot k: empties the slot. */
    void EditChange(int k);
    /** The plot when its precondition holds, else the warning. */
    void recalculate();
    /** The values and the chart on one page. */
    void ImpressionClick();
    /** The print dialog, then the window as one page. */
    void printPage();

    /** The text lines of the value page, as they would print now. */
    QStringList valuePageLines() const;

    /** Series n (1..) of the chart. */
    ChartSeries* series(int n) const { return Series.value(n - 1); }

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
    /** Builds the window from its description; the member's constructor calls it once. */
    void build(SettingSeriesDescription description);

    SettingButtonRow* settingRow() const { return row_; }

    /** The controls of the member, made before the row of settings. */
    virtual void buildOwnControls() {}
    /** The row of settings is made: the member may adjust its widths and spacing. */
    virtual void rowBuilt() {}
    /** The fields that follow a series (the time field shows the predicted time). */
    virtual SeriesRunFields::Fields runFieldList() const { return {}; }
    /** The row above the captions: inputs, "Menu", actions and hint, as the member lays them. */
    virtual QLayout* topRow() = 0;
    /** Widgets before the captions of the row ("Pour chaque épaisseur…"). */
    virtual QList<QWidget*> captionLead() const { return {}; }
    /** A widget of the side column between the warnings and the logo. */
    virtual QWidget* sideWidget() const { return nullptr; }
    /** A field under the chart. */
    virtual QWidget* bottomField() const { return nullptr; }
    /** The demonstration: the steps the script plays. */
    virtual QList<ScriptStep> script() const = 0;
    /** Lays the fit-results panel on the chart: by default in the description's corner. */
    virtual void placeFitPanel(QWidget* panel);
    /** The opening sequence's own part, after the shared one. */
    virtual void openSpecific() {}
    /** Before a series: the rounded duration where the member shows it. */
    virtual void seriesStarting(const tavrel::SeriesInputs&) {}
    /** The duration line of the value page; by default the last series' rounded duration. */
    virtual QString durationText() const;

    /** May the plot be drawn now? */
    virtual bool mayRecalculate() const = 0;
    /** The plot's precondition does not hold: by default the first warning is shown. */
    virtual void refuseRecalculation();
    /** The plot itself (a failing fit throws before any field is written). */
    virtual void recalculateSpecific() = 0;

    /** The opening sequence: captions, cleared fields and entries, stop picture. */
    void openingSequence();
    /** Writes the fit's figures into the result fields of the description. */
    void showFit(const tavrel::RegressionResult& fit);
    void clearFitFields();
    void clearAllSeries();
    /**
     * The usual top row: the stop picture, the input grids side by side, "Menu", the actions,
     * the hint, and `farEnd` at the right.
     */
    QHBoxLayout* inputsMenuActionsHint(const QList<QLayout*>& grids, QLayout* actions,
                                       QWidget* farEnd = nullptr);
    /** The read-only line under the chart (the session stamp, the users' names). */
    QLineEdit* bottomLine(const QString& accessibleName);
    /** The steps of a demonstration that measures each setting in turn, pausing after each. */
    QList<ScriptStep> eachSettingInTurn(int pauseMs) const;
    /** Adds the points `toPoint` makes of each element of `from` to series n. */
    template <class Range, class ToPoint>
    void plot(int n, const Range& from, ToPoint toPoint) {
        QVector<QPointF> points;
        for (const auto& p : from) points.append(toPoint(p));
        series(n)->addPoints(points);
    }
    /** The first warning of the description. */
    WarningMemo* firstWarning() const;

private:
    void buildInputs();
    void buildRow();
    void buildHintAndWarnings();
    void buildChart();
    QWidget* buildFitPanel();
    void addFitRow(QGridLayout* grid, int r, const FitRow& row, QWidget* panel);
    void buildActions();
    void buildHidden();
    void layOut();
    void sizeReadOuts();
    void chainKeyboardOrder();
    void connectRow();
    void showPredictedTime();

    tavrel::SettingSeriesModel& model_;
    SettingSeriesDescription d_;
    SettingButtonRow* row_ = nullptr;
    std::unique_ptr<SeriesRunFields> runFields_;
    QList<QWidget*> hidden_;
    // The bands of the page as laid out, read in that order by the keyboard.
    QLayout* topLayout_ = nullptr;
    QLayout* bodyLayout_ = nullptr;
};
