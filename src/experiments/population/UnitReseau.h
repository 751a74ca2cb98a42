#pragma once

#include "experiments/population/PopulationModel.h"
#include "frame/ExperimentWindow.h"

#include <QList>
#include <QPointF>
#include <QVector>

#include <cstdint>

class ChartPanel;
class ChartSeries;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
class SpinEdit;
class SymbolLabel;

/**
 * The population of radioactive nuclei: a square grid of n × n identical nuclei that decay
 * at random, each with the probability p per step Δt. The grid chart shows where the decays
 * happen (present nuclei red, decayed ones green), the curve chart how N(t) falls along an
 * exponential, on a linear or a semi-logarithmic axis. The window applies no caption set.
 */
class TForm8 : public ExperimentWindow, private tavrel::PopulationObserver {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
    ~TForm8() override;

    /** Activation: the grid product, the stop picture; the 60-step run in demo mode. */
    void Init() override;

    /** "Départ ": one run of the population model with the grid size, k and D of the fields. */
    void Button1Click();
    /** "Tracé": empties the N(t) curve; the new scale applies from the next run. */
    void RadioGroup1Click();
    /** The grid size was edited: the product shown no longer holds, it is emptied. */
    void SpinEdit3Change();
    /** "Impression 1page": the print dialog, then the window as one page. */
    void ImpressionClick();

    /**
     * The least time, in ms of the tick counter, each step of a run of `steps` steps stays on
     * screen, so that the class sees the grid and the curve grow: 50 ms a step for the short
     * runs, 3 s for the run as a whole up to 187 steps, never under 16 ms (a frame of the
     * screen), so the longest run lasts 16 s.
     */
    static int stepOnScreenMs(int steps);

    /** What the session records: a completed run, and a choice of scale that empties the curve. */
    static inline const QString kRunKind = QStringLiteral("run");
    static inline const QString kScaleKind = QStringLiteral("scale");

    /** The model of the last run (its grid stays until the next run). */
    const tavrel::PopulationModel& model() const { return model_; }

    QPushButton* Button1 = nullptr;     ///< "Départ ", the default button
    QPushButton* Impression = nullptr;  ///< "Impression 1page"
    QLabel* Image3 = nullptr;           ///< decoration
    RadioGroup* RadioGroup1 = nullptr;  ///< "Tracé": "Linéaire" / "Semi-log"

    SpinEdit* SpinEdit1 = nullptr;  ///< k, the probability per step times 1000
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;  ///< p
    QLabel* Label4 = nullptr;    ///< "Temps de calcul (ms)", the label of Edit6
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;       ///< "pendant        t", with Label7 in its gap
    SymbolLabel* Label7 = nullptr;  ///< Δ
    SpinEdit* SpinEdit3 = nullptr;  ///< grid size n
    QLabel* Taille = nullptr;
    QLineEdit* Edit4 = nullptr;     ///< the grid product
    QLineEdit* Edit6 = nullptr;     ///< elapsed time of the last run, ms
    SpinEdit* SpinEdit2 = nullptr;  ///< number of steps D
    QLabel* Label3 = nullptr;
    QLineEdit* Edit2 = nullptr;  ///< current step
    QLabel* Label2 = nullptr;
    QLineEdit* Edit5 = nullptr;  ///< "No x p(t)=" N0 × p

    ChartPanel* Chart1 = nullptr;    ///< the grid
    ChartSeries* Series1 = nullptr;  ///< present nuclei
    ChartSeries* Series2 = nullptr;  ///< decayed nuclei, drawn over Series1
    ChartPanel* Chart2 = nullptr;    ///< N(t)
    ChartSeries* Series3 = nullptr;  ///< N(t)
    QLineEdit* Edit3 = nullptr;      ///< N, inside Chart2

protected:
    void changeEvent(QEvent* event) override;
    bool canRestoreMeasurements() const override { return true; }
    /** Shows the chain's runs and scale choices again, in order, at once: no step is paced. */
    void restoreMeasurements(const QList<SessionMeasurement>& chain) override;

private:
    void buildControls();
    void buildCharts();
    void buildConnections();
    void layOut();
    void placeDelta();

    // PopulationObserver: the run's report of what happens on the grid.
    void onStart(std::int32_t n0, double p) override;
    void onPresent(std::int32_t a, std::int32_t b) override;
    void onInitialPoint(std::int32_t t, std::int32_t n) override;
    void onDecay(std::int32_t a, std::int32_t b) override;
    void onStepEnd(std::int32_t t, std::int32_t n) override;
    void onElapsed(std::int64_t ms) override;

    /** Waits, handling events, until the step shown last has been on screen its time. */
    void holdStep();
    /** Adds (t, N) to the curve; a semi-log axis has no place for N = 0. */
    void addCurvePoint(std::int32_t t, std::int32_t n);
    /** The run just completed, as the session keeps it: its inputs, its decays, its texts. */
    SessionMeasurement recordedRun() const;
    /** Shows a recorded run again as it ended, and puts the model's grid back. */
    void showRun(const SessionMeasurement& run);

    tavrel::PopulationModel& model_;
    tavrel::PopulationInputs inputs_;
    bool semiLog_ = false;
    int stepMs_ = 0;            ///< stepOnScreenMs() of the run in progress
    std::int64_t shownAt_ = 0;  ///< tick when the last step was drawn
    QVector<QPointF> pending_;  ///< grid points reported since they were last drawn
    // What the run in progress drew, for the session: every decay's place in order, the
    // decays of each step, the time the steps took.
    QList<qint32> decayColumns_;
    QList<qint32> decayRows_;
    QList<qint32> stepDecays_;
    std::int64_t elapsedMs_ = 0;
};
