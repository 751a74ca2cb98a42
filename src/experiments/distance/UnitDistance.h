#pragma once

#include "experiments/distance/DistanceModel.h"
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
 * The distance experiment: series of counts with the source at 3 to 12 cm from the counter,
 * one button per distance, the mean and deviation of each series under its button, the
 * running figures of the current series, and the plot of the mean count against 1/d² with
 * its two fits.
 */
class TForm6 : public ExperimentWindow {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    void Init() override;

    /** Distance button k (0..4, 3 to 12 cm): empties slot k, runs the series, shows it. */
    void ButtonClick(int k);
    /** Double-click on the mean field of slot k: empties the slot. */
    void EditChange(int k);
    /** "Trace": the plot when two distances are measured, else the warning alone. */
    void Button14TraceClick();
    /** The plot: series cleared, the fit, then the points, the line and the bars. */
    void Trace();
    /** The fit of the measured distances, written into the five result fields. */
    void Regression();
    void Button1ImpClick();
    void ImpressionClick();

    QStringList valuePageLines() const;

    /** The French caption set (53 rows), applied first at every activation. */
    static const CaptionSet& FR();

    const tavrel::DistanceModel& model() const { return model_; }

    SpinEdit* SpinEdit1 = nullptr;  ///< N, 2..10000
    SpinEdit* SpinEdit2 = nullptr;  ///< D in ms, 50..1000000, step 25
    QLabel* Nb_de_mesures = nullptr;
    QLabel* Label1 = nullptr;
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
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Edit4 = nullptr;  ///< the users' names

    SettingButtonRow* distanceRow = nullptr;
    QList<QPushButton*> Buttons;       ///< Button2, Button0, Button9, Button10, Button11
    QList<QLineEdit*> MeanEdits;       ///< Edit6, Edit0, Edit1, Edit2, Edit11
    QList<QLineEdit*> DeviationEdits;  ///< Edit7, Edit13, Edit22, Edit23, Edit24

    QPushButton* Button14Trace = nullptr;
    QPushButton* Button1Imp = nullptr;
    QPushButton* Impression = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    WarningMemo* Memo1 = nullptr;
    QLabel* Image3 = nullptr;

    ChartPanel* Chart1 = nullptr;
    QList<ChartSeries*> Series;  ///< Series1..Series7 at 0..6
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

    ChartSeries* series(int n) const { return Series.value(n - 1); }

private:
    void buildControls();
    void buildChart();
    void layOut();
    void openingSequence();
    void clearAllSeries();
    void showPredictedTime();

    tavrel::DistanceModel& model_;
    std::unique_ptr<SeriesRunFields> runFields_;
    QList<QWidget*> unused_;
};
