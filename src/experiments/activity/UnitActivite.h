#pragma once

#include "experiments/activity/ActivityModel.h"
#include "frame/CaptionSet.h"
#include "frame/ExperimentWindow.h"

#include <QList>
#include <QString>

#include <cstdint>

class ChartPanel;
class ChartSeries;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
class SpinEdit;
class WarningMemo;

/**
 * The activity experiment: N counts of D milliseconds of the caesium source at one of
 * five distances, their histogram as it builds up, and the Gauss and Poisson curves of
 * the measured mean drawn over it so that the students can answer "Gauss ou Poisson ?".
 * The stop picture ends the program with exit status 1.
 */
class TForm1 : public ExperimentWindow, private tavrel::ActivityObserver {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    /** Activation: captions, empty fields, stamp, stop picture; the script in demo mode. */
    void Init() override;

    /** "Départ Mesures Activité": one run of N counts, then the statistics and the final chart. */
    void ActiviteClick();
    /** Pauses 10 × D steps, then redraws the bars of the histogram counted so far. */
    void TraceTempsReel();
    /** "Impression_page": the print dialog, then the window as one page. */
    void Button1Click();
    /** The emergency stop: ends the program at once with exit status 1. */
    [[noreturn]] void Button2Click();
    /** Records the text of the chosen distance; nothing visible changes. */
    void RadioGroup1Click();

    /** The French caption set (41 rows), applied first at every activation. */
    static const CaptionSet& FR();

    /**
     * The run state: the program-wide activity model, kept after a run until the next one
     * overwrites it, also by a later visit of the window.
     */
    const tavrel::ActivityModel& model() const { return model_; }
    /** Real-time redraws made by the last run (0 for runs without the trace or N ≤ 5). */
    int realTimeRedrawCount() const { return realTimeRedraws_; }
    /** Text of the distance item chosen last. */
    const QString& chosenDistance() const { return chosenDistance_; }

    // Inputs
    SpinEdit* SpinEdit1 = nullptr;      ///< N, 2..60000
    SpinEdit* SpinEdit2 = nullptr;      ///< D in ms, 50..100000
    RadioGroup* RadioGroup1 = nullptr;  ///< distance
    RadioGroup* RadioGroup2 = nullptr;  ///< real-time trace "oui" / "non"
    QPushButton* Activite = nullptr;
    QPushButton* Button1 = nullptr;

    // Read-outs and their labels
    QLineEdit* Edit2 = nullptr;    ///< session stamp
    QLineEdit* Edit1 = nullptr;    ///< elapsed time (s)
    QLineEdit* Edit2M = nullptr;   ///< mean
    QLineEdit* Edit4T = nullptr;   ///< total
    QLineEdit* Edit3E = nullptr;   ///< measured deviation
    QLineEdit* Edit4th = nullptr;  ///< theoretical deviation
    QLineEdit* Edit5 = nullptr;    ///< measurement number
    QLineEdit* Edit6 = nullptr;    ///< the question to the students
    QLabel* Nb_de_mesures = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Moyenne_ = nullptr;
    QLabel* Total = nullptr;
    QLabel* EcartType = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* No_de_mesure = nullptr;
    QLabel* Label5 = nullptr;  ///< "Mesure en cours", shown during a run
    QLabel* Image3 = nullptr;  ///< logo

    // Chart
    ChartPanel* Chart1 = nullptr;
    ChartSeries* Series1 = nullptr;  ///< bars "Mesures"
    ChartSeries* Series5 = nullptr;  ///< area "Mesures", for means above 5000
    ChartSeries* Series3 = nullptr;  ///< points "Gauss"
    ChartSeries* Series2 = nullptr;  ///< points "Poisson"

    // Hidden in every state, without function
    QLabel* Label2 = nullptr;
    QLabel* Reste = nullptr;
    WarningMemo* Memo1 = nullptr;
    QPushButton* Impression = nullptr;
    QPushButton* Button2Fichier = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    bool canRestoreMeasurements() const override { return true; }
    /** Shows the chain's last run again: its counts counted anew, never drawn again. */
    void restoreMeasurements(const QList<SessionMeasurement>& chain) override;

private:
    void buildControls();
    void buildChart();
    void buildConnections();
    void layOut();

    void emptyFields();
    void clearSeries();
    void showStatistics(const tavrel::SeriesStatistics& statistics);
    /** The Poisson curve of the run just counted, then the final chart; the elapsed ms. */
    std::int64_t drawFinalChart(std::int64_t startTick);
    /**
     * The final chart of the counted run: histogram, Poisson curve (computed already) and the
     * Gauss curve scaled to `nPrime`, with the elapsed time and the stamp under which it ends.
     */
    void showFinalChart(std::int64_t elapsedMs, std::int32_t nPrime, const QString& stamp);
    /** Writes the run just shown to the session: its inputs, its counts and what it shows. */
    void recordRun(const tavrel::ActivityInputs& inputs, std::int32_t mean, std::int64_t elapsedMs,
                   const QString& counter = {});
    /**
     * The run from a connected counter: N counts of D (rounded up to the counter's step) as the
     * counter counts them, then the same statistics and chart as a simulated run. A fault ends
     * it with a message naming the port; the measurements taken before it stay.
     */
    void countFromCounter();

    // ActivityObserver: the counting loop's report of each measurement.
    void onMeasurement(std::int32_t i, std::int32_t count, tavrel::Real runningSum) override;
    void onRealTimeTrace(std::int32_t i) override;
    void yield() override;

    tavrel::ActivityModel& model_;
    QString chosenDistance_;
    int realTimeRedraws_ = 0;
};
