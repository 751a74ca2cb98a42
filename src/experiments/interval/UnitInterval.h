#pragma once

#include "experiments/interval/IntervalModel.h"
#include "frame/CaptionSet.h"
#include "frame/ExperimentWindow.h"

class ChartPanel;
class ChartSeries;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RadioGroup;
class SpinEdit;
class SymbolLabel;

/**
 * The time-interval experiment: N waiting times between successive decays, drawn for the
 * rate of the chosen distance (ideal, or as a counter with a 0.1 ms dead time registers
 * them), their list, their histogram, and the logarithms of the histogram and of the
 * fraction of intervals longer than t, each with its fitted line, whose slope gives −A.
 * The window is taller than the screen: the two logarithmic charts lie below the fold.
 */
class TForm2 : public ExperimentWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    /** Activation: captions, focus on "Menu", empty fields and charts, no reuse; the script. */
    void Init() override;

    /** "Départ Mesures Intervalles de temps": draws (or reuses) and analyses the intervals. */
    void Button1intervallesClick();
    /** "ReTrace si modif. de tr": the run on the stored intervals, with the current tr and N. */
    void Button1ReTraceClick();
    /** "Impression_page": the print dialog, then the visible part of the window as a page. */
    void ImpressionClick();
    /** The class width's change handler: the width is read at the next run. */
    void SpinEdit3Change() {}

    /** The French caption set (40 rows), applied first at every activation. */
    static const CaptionSet& FR();

    /** The run state: the program-wide interval model (store, copy, reuse flag). */
    const tavrel::IntervalModel& model() const { return model_; }

    // Inputs
    RadioGroup* RadioGroup2 = nullptr;  ///< distribution
    RadioGroup* RadioGroup1 = nullptr;  ///< distance
    QLabel* Nb_de_mesures = nullptr;
    SpinEdit* SpinEdit1 = nullptr;  ///< N, 100..64000
    QLabel* Label3 = nullptr;
    SpinEdit* SpinEdit3 = nullptr;  ///< tr in µs, 25..1000

    // Results
    QLabel* MoyenneI = nullptr;
    QLineEdit* Edit9 = nullptr;  ///< mean interval (µs)
    QLabel* min = nullptr;
    QLineEdit* Edit1min = nullptr;
    QLabel* Recapitulation = nullptr;
    QLineEdit* EditRecap = nullptr;  ///< max
    QPlainTextEdit* Memo2 = nullptr;
    QLineEdit* Edit4 = nullptr;  ///< 10⁶ / mean, per second

    // Buttons
    QPushButton* Button1intervalles = nullptr;
    QPushButton* Button1ReTrace = nullptr;
    QPushButton* Impression = nullptr;
    QLabel* Image3 = nullptr;  ///< logo

    // Always empty
    QLabel* Compte_I = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLabel* No_Mesure = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLabel* Reste = nullptr;
    QLineEdit* Edit_decompte = nullptr;

    // Charts
    ChartPanel* Chart2 = nullptr;    ///< interval list
    ChartSeries* Series4 = nullptr;  ///< (i, interval i)
    ChartPanel* Chart1 = nullptr;    ///< histogram
    ChartSeries* Series1 = nullptr;
    ChartPanel* Chart4 = nullptr;    ///< ln of the histogram
    ChartSeries* Series2 = nullptr;  ///< ln H
    ChartSeries* Series3 = nullptr;  ///< its fitted line
    ChartPanel* Chart3 = nullptr;    ///< ln of the survival fraction
    ChartSeries* Series5 = nullptr;  ///< ln S
    ChartSeries* Series6 = nullptr;  ///< its fitted line

    // Inside Chart4
    QLabel* Label1 = nullptr;
    QLineEdit* Edit7 = nullptr;  ///< slope × 1000
    QLabel* Label2 = nullptr;
    QLineEdit* Edit10 = nullptr;  ///< intercept
    SymbolLabel* Label8 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Edit11 = nullptr;  ///< r²
    // Inside Chart3
    QLabel* Label4 = nullptr;
    QLineEdit* Edit1 = nullptr;  ///< penteX × 1000
    QLabel* Label6 = nullptr;
    QLineEdit* Edit3 = nullptr;  ///< penteY × 1000
    SymbolLabel* Label9 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit2 = nullptr;  ///< r²

    // Hidden in every state, without function
    QPushButton* Button1imp = nullptr;
    QPushButton* Imprime2 = nullptr;
    QPushButton* Button1Fichier = nullptr;

protected:
    bool canRestoreMeasurements() const override { return true; }
    /**
     * Shows the chain's last run or re-trace again: the drawing it analysed put back as the
     * stored intervals (never drawn again) and analysed anew with that run's tr and N.
     */
    void restoreMeasurements(const QList<SessionMeasurement>& chain) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void buildCharts();
    void buildConnections();
    void layOut();
    /** The page is the viewport's height for inputs and upper charts, plus the lower charts. */
    void fitPageToViewport();

    void emptyFields();
    void clearSeries();
    tavrel::IntervalInputs readInputs() const;
    /** Analyses (drawing first unless the reuse flag is up) and shows the fields and charts. */
    void analyseAndShow(const tavrel::IntervalInputs& inputs);
    /** Writes the run or re-trace just shown to the session. */
    void recordAnalysis(const tavrel::IntervalInputs& inputs, bool reused,
                        const QString& counter = {});
    /**
     * The run from a connected counter that gives each pulse's time: N intervals between
     * successive pulses, as they come, then the same analysis as a simulated drawing. A counter
     * that reports counts per second is refused before anything starts; a fault ends the run
     * with a message naming the port, the intervals measured before it analysed.
     */
    void measureFromCounter();

    tavrel::IntervalModel& model_;
    /**
     * The session's chain of this visit holds the stored drawing already: a re-trace records
     * its parameters only. Down in a new window (each visit has one) and whenever a run draws
     * anew.
     */
    bool drawingInChain_ = false;
    QWidget* upper_ = nullptr;
    QWidget* lower_ = nullptr;
};
