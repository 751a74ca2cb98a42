#pragma once

#include "experiments/beta/BetaAbsorptionModel.h"
#include "frame/CaptionSet.h"
#include "frame/SettingSeriesWindow.h"

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SymbolLabel;
class WarningMemo;

/**
 * The beta absorption experiment: series of counts behind aluminium screens of 0 to 3 mm,
 * one button per thickness, the mean and deviation of each series under its button, and
 * the logarithmic absorption curve with the fit of the beta part.
 */
class TForm4 : public SettingSeriesWindow {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    /** "Trace Béta + Gamma": Ln(N/N0) with error bars and the smoothed curve. */
    void Button14TraceClick() { drawTrace(kPlot); }
    /** "Trace Béta ": the beta-only points and their fit, over what the chart shows. */
    void Button14TraceBetaClick() { drawTrace(kBetaTrace); }
    /** The beta-only trace on an emptied chart, with the fit results. */
    void Button14Click() { drawTrace(kBetaAloneTrace); }
    /** "Efface tout": the opening sequence again, then every series emptied. */
    void Button13Click() { EffaceTout(); }

    /** The names under which the two beta traces are recorded. */
    static inline const QString kBetaTrace = QStringLiteral("beta");
    static inline const QString kBetaAloneTrace = QStringLiteral("betaAlone");
    /** "Impression_page": the print dialog, then the window as one page. */
    void Button15Click() { printPage(); }

    /** The French caption set (82 rows), applied first at every activation. */
    static const CaptionSet& FR();

    /** The program-wide model: the thirteen results, the fit arrays and the last fit. */
    const tavrel::BetaAbsorptionModel& model() const;

    // Inputs and actions
    QLabel* Label11 = nullptr;
    QPushButton* Button14Trace = nullptr;
    QPushButton* Button15 = nullptr;
    QPushButton* Button14TraceBeta = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Impression = nullptr;

    // The thirteen thicknesses are Button0..12, with the means Edit0..12 and the deviations
    // Edit13..25 under them.
    QPlainTextEdit* Memo3 = nullptr;
    QLineEdit* Edit7a = nullptr;  ///< hidden: rounded duration of the last series

    // Warnings and fit results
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

protected:
    QList<ScriptStep> script() const override;
    void openSpecific() override;
    void seriesStarting(const tavrel::SeriesInputs& inputs) override;
    QString durationText() const override;
    void recalculateSpecific() override;

private:
    /** The inputs, the settings and the chart's series; then the results below. */
    static SettingSeriesDescription describe();
    /** The results as exported and printed, and the hidden controls of the design. */
    static void describeResults(SettingSeriesDescription& d);

    /** The inputs and the row, then the actions, the hint and the two warnings. */
    void buildControls();
    /** The chart with its axes, the legend beside the plot and the fit results under it. */
    void buildCharts();
    void buildConnections();
    /** The inputs under the distance, "Menu", the traces with the stop picture, the hint. */
    QLayout* topRow();

    /** The eleven result controls inside the chart. */
    QList<QWidget*> resultControls() const;
    /** Gathers, fits and draws the beta-only points; false when 0 or 3 mm is missing. */
    bool traceBeta();
    /** The beta-only trace on an emptied chart, with the fit results shown. */
    void traceBetaAlone();
};
