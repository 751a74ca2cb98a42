#pragma once

#include "experiments/lead/LeadAbsorptionModel.h"
#include "frame/CaptionSet.h"
#include "frame/ExperimentWindow.h"
#include "frame/SeriesRunFields.h"

#include <QList>
#include <QStringList>

#include <memory>

class ChartPanel;
class ChartSeries;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SettingButtonRow;
class SpinEdit;
class SymbolLabel;
class WarningMemo;

/**
 * The gamma absorption experiment: series of counts behind 0 to 20 mm of lead (with 3 mm of
 * aluminium always in the beam), one button per thickness, the mean and deviation of each
 * series under its button, and the plot of Ln(N/N0) against thickness with its two fits.
 */
class TForm5 : public ExperimentWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    /** Activation: the opening sequence, then the script in demo mode. */
    void Init() override;

    /** Thickness button k (0..4): empties slot k, runs the series, shows its result. */
    void ButtonClick(int k);
    /** Double-click on the mean field of slot k: empties the slot. */
    void EditChange(int k);
    /** "Trace": the plot when 0 mm and another thickness are measured, else the warning. */
    void Button14TraceClick();
    /** The plot: the fit first, then the points, the line through the origin and the bars. */
    void Trace();
    /** The fit of the measured thicknesses, written into the five result fields. */
    void Regression();
    /** "Efface tout": the whole activation again. */
    void Button1EffaceToutClick();
    /** "Impression_page": the print dialog, then the window as one page. */
    void Button1ImpClick();
    /** "Impression_Graphique": the values and the chart on one page. */
    void ImpressionClick();

    /** The text lines of the value page, as they would print now. */
    QStringList valuePageLines() const;

    /** The French caption set (57 rows), applied first at every activation. */
    static const CaptionSet& FR();

    const tavrel::LeadAbsorptionModel& model() const { return model_; }

    SpinEdit* SpinEdit1 = nullptr;  ///< N, 2..10000
    SpinEdit* SpinEdit2 = nullptr;  ///< D in ms, 500..1000000, step 25
    QLabel* Nb_de_mesures = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit1Ect = nullptr;  ///< predicted, then measured time
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* N = nullptr;
    QLineEdit* Edit1C = nullptr;  ///< the count just drawn
    QLineEdit* Edit4 = nullptr;   ///< session stamp

    SettingButtonRow* thicknessRow = nullptr;
    QList<QPushButton*> Buttons;       ///< Button0, Button9, Button10, Button11, Button12
    QList<QLineEdit*> MeanEdits;       ///< Edit0, Edit1, Edit2, Edit11, Edit12
    QList<QLineEdit*> DeviationEdits;  ///< Edit13, Edit22, Edit23, Edit24, Edit25

    QPushButton* Button14Trace = nullptr;
    QPushButton* Button1EffaceTout = nullptr;
    QPushButton* Button1Imp = nullptr;
    QPushButton* Impression = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    WarningMemo* Memo1 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image7 = nullptr;

    ChartPanel* Chart1 = nullptr;
    QList<ChartSeries*> Series;  ///< Series1..Series7 at 0..6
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

    /** Series n (1..7) of the chart. */
    ChartSeries* series(int n) const { return Series.value(n - 1); }

private:
    void buildControls();
    void buildChart();
    void layOut();
    void openingSequence();
    void clearAllSeries();
    void clearFitFields();
    void showPredictedTime();

    tavrel::LeadAbsorptionModel& model_;
    std::unique_ptr<SeriesRunFields> runFields_;
    QList<QWidget*> unused_;
};
