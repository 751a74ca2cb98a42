#pragma once

#include "experiments/sound/DecayClickModel.h"
#include "frame/ExperimentWindow.h"

#include <QList>

#include <cstdint>
#include <memory>

class ChartPanel;
class ChartSeries;
class QLabel;
class QLineEdit;
class QPushButton;
class SpinEdit;

/**
 * The sound illustration: the decays of n × n nuclei of a chosen half-life heard one by one
 * as clicks, fast at first and slower as the activity halves every half-life, while the
 * curve N(t) of the nuclei left grows against the cumulative decay time. The stop picture
 * ends the program with exit status 0.
 */
class Tform9 : public ExperimentWindow, private tavrel::DecayClickObserver {
    Q_OBJECT
public:
    explicit Tform9(QWidget* parent = nullptr);
    ~Tform9() override;

    /** Activation: the product text, empty read-outs, the stop picture; the run in demo mode. */
    void Init() override;

    /** "Départ  Son + courbe": a run with clicks and the N(t) curve. */
    void Button1Click();
    /** "Son uniquement": a run with clicks only; the chart stays hidden until the next curve. */
    void sonClick();
    /** "Impression 1page": the print dialog, then the window as one page. */
    void ImpressionClick();

    /** What the session records of a completed run, with the curve or with sound only. */
    static inline const QString kRunKind = QStringLiteral("run");

    /** Replaces the loudspeaker (tests count the clicks this way); the window owns it. */
    void setClick(std::unique_ptr<tavrel::DecayClick> click);
    /** What the last run reached (zeros before the first). */
    const tavrel::DecayClickSummary& lastRun() const { return lastRun_; }

    /**
     * Inside a click's wait the window processes events only while at least this many
     * milliseconds are left, so that a repaint never delays the click past its time.
     */
    static constexpr std::int64_t kPumpMarginMs = 5;

    // Inputs
    SpinEdit* SpinEdit3 = nullptr;  ///< grid size n, 10..60, N0 = n²
    SpinEdit* SpinEdit4 = nullptr;  ///< half-life T in seconds, 3..20
    QPushButton* Button1 = nullptr;
    QPushButton* son = nullptr;
    QPushButton* Impression = nullptr;

    // Read-outs and their labels
    QLineEdit* Edit4 = nullptr;   ///< product text "(40x40)=1600"
    QLineEdit* Edit11 = nullptr;  ///< initial activity A0
    QLineEdit* Edit12 = nullptr;  ///< current activity A
    QLineEdit* Edit6 = nullptr;   ///< wall time of the run, whole seconds
    QLineEdit* Edit13 = nullptr;  ///< cumulative decay time, ms
    QLineEdit* Edit3 = nullptr;   ///< nuclei present
    QLabel* Taille = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label12 = nullptr;  ///< "C'est fini"
    QLabel* Image3 = nullptr;   ///< decoration

    // Chart
    ChartPanel* Chart2 = nullptr;
    ChartSeries* Series3 = nullptr;  ///< N against the cumulative decay time

protected:
    bool canRestoreMeasurements() const override { return true; }
    /** Shows the chain's runs again from their intervals, in order, without a click. */
    void restoreMeasurements(const QList<SessionMeasurement>& chain) override;

private:
    void buildControls();
    void buildChart();
    void buildConnections();
    void layOut();

    /** Sets the product text "(No=n x n)=N0" and the present count N0 before a run. */
    std::int32_t prepareRun();
    /** What a start button sets before its run: the chart shown for a curve, else hidden. */
    void beginRun(bool withCurve);
    void runModel(bool withCurve);
    /** The run just completed as the session keeps it: its inputs, intervals and texts. */
    SessionMeasurement recordedRun() const;

    // DecayClickObserver: the run's report of each step.
    void onStart(std::int32_t n0, std::int32_t a0) override;
    void onDraw(std::int64_t totalMs) override;
    void onActivity(std::int32_t activity) override;
    void onClick(std::int32_t index) override;
    void onBatchEnd(std::int32_t n, std::int64_t totalMs) override;
    void whileWaiting(std::int64_t remainingMs) override;
    void onEnd(std::int64_t elapsedMs) override;

    tavrel::DecayClickModel model_;
    std::unique_ptr<tavrel::DecayClick> click_;
    tavrel::DecayClickSummary lastRun_;
    bool withCurve_ = true;
    // The run's inputs as it started: the fields stay editable while it plays, and what is
    // recorded must be what the run used.
    std::int32_t runGridSize_ = 0;
    std::int32_t runHalfLife_ = 0;
    /** N as it was before the batch being played: the sound-only read-out shows it. */
    std::int32_t presentBefore_ = 0;
    /** Every interval the run in progress drew, in ms, for the session. */
    QList<qint32> intervals_;
};
