#pragma once

#include "experiments/distance/DistanceModel.h"
#include "frame/CaptionSet.h"
#include "frame/SettingSeriesWindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SymbolLabel;
class WarningMemo;

/**
 * The distance experiment: series of counts with the source at 3 to 12 cm from the counter,
 * one button per distance, the mean and deviation of each series under its button, the
 * running figures of the current series, and the plot of the mean count against 1/d² with
 * its two fits.
 */
class TForm6 : public SettingSeriesWindow {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    /** "Trace": the plot when two distances are measured, else the warning alone. */
    void Button14TraceClick() { drawTrace(kPlot); }
    /** The plot: series cleared, the fit, then the points, the line and the bars. */
    void Trace();
    /** The fit of the measured distances, written into the five result fields. */
    void Regression();
    void Button1ImpClick() { printPage(); }

    /** The French caption set (53 rows), applied first at every activation. */
    static const CaptionSet& FR();

    /** The program-wide model: the five results and the last fit. */
    const tavrel::DistanceModel& model() const;

    QLabel* Moyenne_ = nullptr;
    QLineEdit* Edit2M = nullptr;
    QLabel* Total = nullptr;
    QLineEdit* Edit4T = nullptr;
    QLabel* EcartType = nullptr;
    QLineEdit* Edit3E = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit4th = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit1Ect = nullptr;
    QLineEdit* Edit4 = nullptr;  ///< the users' names

    QPushButton* Button14Trace = nullptr;
    QPushButton* Button1Imp = nullptr;
    QPushButton* Impression = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    WarningMemo* Memo1 = nullptr;

    QLabel* Pente_X = nullptr;
    QLineEdit* EditR1 = nullptr;
    QLabel* Pente_Y = nullptr;
    QLineEdit* EditR3 = nullptr;
    SymbolLabel* Label7 = nullptr;  ///< "r", shown as ρ
    QLabel* Rho = nullptr;          ///< "^2"
    QLineEdit* EditR2 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Edit9 = nullptr;

protected:
    QList<ScriptStep> script() const override;
    void openSpecific() override;
    void recalculateSpecific() override { Trace(); }

private:
    /** The inputs, the settings and the chart's series; then the results below. */
    static SettingSeriesDescription describe();
    /** The results as exported and printed, and the hidden controls of the design. */
    static void describeResults(SettingSeriesDescription& d);

    /** The inputs and the row, then the actions, the run's fields, the hint and the warning. */
    void buildControls();
    /** The chart with its axes, and the fit results in its lower right corner. */
    void buildCharts();
    void buildConnections();
    /** The stop picture, the inputs and the run's figures, "Menu", the actions, the hint. */
    QLayout* topRow();
};
