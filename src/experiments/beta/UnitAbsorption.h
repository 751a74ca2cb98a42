#pragma once

#include "experiments/beta/BetaAbsorptionModel.h"
#include "frame/CaptionSet.h"
#include "frame/ExperimentWindow.h"

#include <QList>
#include <QString>
#include <QStringList>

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
 * The beta absorption experiment: series of counts behind aluminium screens of 0 to 3 mm,
 * one button per thickness, the mean and deviation of each series under its button, and
 * the logarithmic absorption curve with the fit of the beta part.
 */
class TForm4 : public ExperimentWindow, private tavrel::CountingObserver {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    /** Activation: the opening sequence, then the script in demo mode. */
    void Init() override;

    /** Thickness button k (0..12): clears entry k, runs the series and shows its result. */
    void ButtonClick(int k);
    /** Double-click on the mean field of entry k: clears the entry (Edit0 then reads "N0"). */
    void EditChange(int k);
    /** "Trace Béta + Gamma": Ln(N/N0) with error bars and the smoothed curve. */
    void Button14TraceClick();
    /** "Trace Béta ": the beta-only points and their fit, over what the chart shows. */
    void Button14TraceBetaClick();
    /** The beta-only trace on an emptied chart, with the fit results. */
    void Button14Click();
    /** "Efface tout": the opening sequence again, then every series emptied. */
    void Button13Click();
    /** "Impression_page": the print dialog, then the window as one page. */
    void Button15Click();
    /** "Impression_Graphique": the values and the chart on one page. */
    void ImpressionClick();

    /** The lines of the value page, as they would print now. */
    QStringList valuePageLines() const;

    /** The French caption set (82 rows), applied first at every activation. */
    static const CaptionSet& FR();

    /** The program-wide model: the thirteen results, the fit arrays and the last fit. */
    const tavrel::BetaAbsorptionModel& model() const { return model_; }

    // Inputs and actions
    SpinEdit* SpinEdit1 = nullptr;  ///< n, 2..10000
    SpinEdit* SpinEdit2 = nullptr;  ///< D in ms, 500..1000000, step 25
    QLabel* Nb_de_mesures = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label11 = nullptr;
    QPushButton* Button14Trace = nullptr;
    QPushButton* Button15 = nullptr;
    QPushButton* Button14TraceBeta = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Impression = nullptr;

    // The thirteen thicknesses: Button0..12, means Edit0..12, deviations Edit13..25
    SettingButtonRow* thicknessRow = nullptr;
    QList<QPushButton*> Buttons;
    QList<QLineEdit*> MeanEdits;
    QList<QLineEdit*> DeviationEdits;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QLineEdit* Edit7a = nullptr;  ///< hidden: rounded duration of the last series

    // Chart, warnings and fit results
    ChartPanel* Chart1 = nullptr;
    QList<ChartSeries*> Series;  ///< Series1..Series17 at 0..16
    WarningMemo* Memo1 = nullptr;
    WarningMemo* Memo2 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Edit30 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit31 = nullptr;
    SymbolLabel* Label10 = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* Edit32 = nullptr;
    QLabel* Labelpente = nullptr;
    QLineEdit* Edit33 = nullptr;
    QLabel* Labeld = nullptr;
    QLineEdit* Edit34 = nullptr;
    QLabel* Image3 = nullptr;

    /** Series n (1..17) of the chart. */
    ChartSeries* series(int n) const { return Series.value(n - 1); }

private:
    void buildControls();
    void buildChart();
    void buildConnections();
    void layOut();

    void openingSequence();
    void clearAllSeries();
    /** The eleven result controls inside the chart. */
    QList<QWidget*> resultControls() const;
    /** Gathers, fits and draws the beta-only points; false when 0 or 3 mm is missing. */
    bool traceBeta();

    // CountingObserver: the series hands control back to the interface after every count.
    void yield() override;

    tavrel::BetaAbsorptionModel& model_;
    /** Controls of the design without a function: hidden, their texts set by the caption set. */
    QList<QWidget*> unused_;
};
