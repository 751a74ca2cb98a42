#pragma once

#include "experiments/aluminium/AluminiumSeriesModel.h"
#include "frame/CaptionSet.h"
#include "frame/ExperimentWindow.h"

#include <QList>

#include <array>

struct ExportTable;
class QLabel;
class QLineEdit;
class QPushButton;
class SpinEdit;

/**
 * The aluminium series experiment: a whole class measures the count rate behind 1, 2 and
 * 3 mm of aluminium, and the window tabulates how many students found each of the six
 * orders of their three means. It also tells how long such a practical would really last,
 * how long the computation should take, and how long it took.
 */
class TForm7 : public ExperimentWindow, private tavrel::AluminiumObserver {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
    ~TForm7() override;

    /** Activation: the opening sequence, then the script in demo mode. */
    void Init() override;

    /** "Départ": one run, counting then analysis; the fields show each result as it comes. */
    void Button15Click();
    /** "Impression_page": the print dialog, then the window as one page. */
    void Button1Click();

    /** What a run is recorded as in the session (docs/session-format.md: `fields` of TForm7). */
    static inline const QString kRunKind = QStringLiteral("run");

    /** The French caption set (37 rows), applied first at every activation. */
    static const CaptionSet& FR();

    /** The program-wide model: the series means of the last run. */
    const tavrel::AluminiumSeriesModel& model() const { return model_; }
    /** What the last run found (empty before the first run of this window). */
    const tavrel::AluminiumResult& lastResult() const { return lastResult_; }

    /**
     * What "Exporter le tableau des mesures…" writes: the six orders with the students who
     * saw each and their fraction, then the mean of the series means at 1, 2 and 3 mm, from
     * the last run of this window (headings only before it).
     */
    QList<ExportTable> exportedTables() const;

    /** Count field of an order (Edit33..Edit38) and its fraction field (Edit41..Edit46). */
    QLineEdit* countEdit(tavrel::Order order) const { return countEdits_[index(order)]; }
    QLineEdit* fractionEdit(tavrel::Order order) const { return fractionEdits_[index(order)]; }

    // Inputs and actions
    QLabel* Nb_de_mesures = nullptr;
    SpinEdit* SpinEdit1 = nullptr;  ///< n, 2..10000
    QLabel* Label1 = nullptr;
    SpinEdit* SpinEdit2 = nullptr;  ///< D in ms, 500..1000000, step 25
    QLineEdit* Edit5 = nullptr;     ///< D in minutes
    QLabel* Label26 = nullptr;
    SpinEdit* SpinEdit3 = nullptr;  ///< nS, 1..100000
    QPushButton* Button15 = nullptr;
    QPushButton* Button1 = nullptr;

    // Times: the announced computing time, the time taken, the practical's real length
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit40 = nullptr;
    QLabel* Label25 = nullptr;
    QLineEdit* Edit39 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit1 = nullptr;  ///< s
    QLineEdit* Edit2 = nullptr;  ///< min
    QLineEdit* Edit3 = nullptr;  ///< h
    QLineEdit* Edit4 = nullptr;  ///< days
    QLineEdit* Edit6 = nullptr;  ///< years

    // The means of the series means under their column headings
    QPushButton* Button10 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button12 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLineEdit* Edit12 = nullptr;

    // The order grid: headings, the orders read min-moy-max and max-moy-min, counts, fractions
    QLabel* Label11 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QLineEdit* Edit33 = nullptr;
    QLineEdit* Edit34 = nullptr;
    QLineEdit* Edit35 = nullptr;
    QLineEdit* Edit36 = nullptr;
    QLineEdit* Edit37 = nullptr;
    QLineEdit* Edit38 = nullptr;
    QLineEdit* Edit41 = nullptr;
    QLineEdit* Edit42 = nullptr;
    QLineEdit* Edit43 = nullptr;
    QLineEdit* Edit44 = nullptr;
    QLineEdit* Edit45 = nullptr;
    QLineEdit* Edit46 = nullptr;

    QLabel* Label6 = nullptr;
    QLabel* Image3 = nullptr;  ///< logo

protected:
    bool canRestoreMeasurements() const override { return true; }
    /** Shows the runs of the chain again, the last one staying on screen, as it was left. */
    void restoreMeasurements(const QList<SessionMeasurement>& chain) override;

private:
    void buildControls();
    void buildOrderGrid();
    void buildConnections();
    void layOut();

    static std::size_t index(tavrel::Order order) { return static_cast<std::size_t>(order); }
    /** Every field a run empties before it starts. */
    QList<QLineEdit*> runResultEdits() const;

    // AluminiumObserver: what the run reports as it goes.
    void onStart() override;
    void onPlan(const tavrel::AluminiumPlan& plan) override;
    void onOrder(tavrel::Order order, tavrel::Real count, tavrel::Real fraction) override;
    void yield() override;
    /** Writes the orders reported since the last time into their fields. */
    void showPendingOrders();
    /** The end of a run, counted or restored: the last orders, the means, the time taken. */
    void showResult();
    /** The last run as the session keeps it: its inputs, its series sums, what it showed. */
    SessionMeasurement recordedRun(const tavrel::AluminiumInputs& inputs) const;

    /** An order's count and fraction as last reported, until its fields are written. */
    struct PendingOrder {
        tavrel::Real count = 0;
        tavrel::Real fraction = 0;
        bool due = false;  ///< reported, not yet shown
    };

    tavrel::AluminiumSeriesModel& model_;
    tavrel::AluminiumResult lastResult_;
    std::int32_t plannedStudents_ = 0;  // the class of the last run, as planned
    std::array<QLineEdit*, tavrel::kOrderCount> countEdits_{};
    std::array<QLineEdit*, tavrel::kOrderCount> fractionEdits_{};
    std::array<PendingOrder, tavrel::kOrderCount> pendingOrders_{};
    /** Controls of the design without a function: hidden, their texts set by the caption set. */
    QList<QWidget*> unused_;
};
