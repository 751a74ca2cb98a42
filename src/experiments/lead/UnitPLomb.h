#pragma once

#include "experiments/lead/LeadAbsorptionModel.h"
#include "frame/CaptionSet.h"
#include "frame/SettingSeriesWindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SymbolLabel;
class WarningMemo;

/**
 * The gamma absorption experiment: series of counts behind 0 to 20 mm of lead (with 3 mm of
 * aluminium always in the beam), one button per thickness, the mean and deviation of each
 * series under its button, and the plot of Ln(N/N0) against thickness with its two fits.
 */
class TForm5 : public SettingSeriesWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    /** "Trace": the plot when 0 mm and another thickness are measured, else the warning. */
    void Button14TraceClick() { drawTrace(kPlot); }
    /** The plot: the fit first, then the points, the line through the origin and the bars. */
    void Trace();
    /** The fit of the measured thicknesses, written into the five result fields. */
    void Regression();
    /** "Efface tout": the opening sequence again, the chart emptied. */
    void Button1EffaceToutClick() { EffaceTout(); }
    /** "Impression_page": the print dialog, then the window as one page. */
    void Button1ImpClick() { printPage(); }

    /** The French caption set (57 rows), applied first at every activation. */
    static const CaptionSet& FR();

    /** The program-wide model: the five results and the last fit. */
    const tavrel::LeadAbsorptionModel& model() const;

    QLabel* Label4 = nullptr;
    QLineEdit* Edit1Ect = nullptr;  ///< predicted, then measured time
    QLabel* Label6 = nullptr;
    QLabel* N = nullptr;
    QLineEdit* Edit1C = nullptr;  ///< the count just drawn
    QLineEdit* Edit4 = nullptr;   ///< session stamp

    QPushButton* Button14Trace = nullptr;
    QPushButton* Button1EffaceTout = nullptr;
    QPushButton* Button1Imp = nullptr;
    QPushButton* Impression = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    WarningMemo* Memo1 = nullptr;
    QLabel* Image7 = nullptr;

    QLabel* Label12 = nullptr;
    QLabel* Pente_X = nullptr;
    QLineEdit* EditR1 = nullptr;
    QLabel* Pente_Y = nullptr;
    QLineEdit* EditR3 = nullptr;
    SymbolLabel* Rho = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* EditR2 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Edit7 = nullptr;

protected:
    QList<ScriptStep> script() const override;
    void openSpecific() override;
    /** The warning, with the chart and the fit fields emptied. */
    void refuseRecalculation() override;
    void recalculateSpecific() override { Trace(); }

private:
    /** The inputs, the settings and the chart's series; then the results below. */
    static SettingSeriesDescription describe();
    /** The results as exported and printed, and the hidden controls of the design. */
    static void describeResults(SettingSeriesDescription& d);

    /** The inputs and the row, then the actions, the run's fields, the hint and the warning. */
    void buildControls();
    /** The chart with its axes, and the fit results in its lower left corner. */
    void buildCharts();
    void buildConnections();
    /** The stop picture, the inputs with the run's fields, "Menu", the actions, the hint. */
    QLayout* topRow();
};
