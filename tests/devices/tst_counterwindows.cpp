// The activity and interval windows counting from a real counter, the project's emulator on a
// pseudo-terminal standing in for it: what the windows show is what the emulator sent; a
// counter that cannot give intervals is refused; a pulled cable keeps what was measured; "Menu"
// ends a run at once.

#include "EmulatorThread.h"
#include "WindowFixture.h"
#include "app/CounterDialog.h"
#include "devices/CounterClock.h"
#include "devices/RadProCounter.h"
#include "experiments/activity/UnitActivite.h"
#include "experiments/interval/UnitInterval.h"
#include "frame/CountSourceChoice.h"
#include "frame/SettingSeriesWindow.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include "frame/FormKit.h"
#include "sim/ProgramWide.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <numeric>
#include <random>

using namespace TestSupport;
using Dialect = CounterEmulator::Dialect;

namespace {

// One second in nanoseconds. It is also where the pinned clock stands at the start, so the script
// times in playPulses are offsets from it.
constexpr std::int64_t kSecond = 1'000'000'000;
// What the counter clock gives while a ChosenCounter lives. It is atomic because playPulses moves
// it from the emulator's thread while the run reads it, and at namespace scope because the clock's
// lambda captures nothing.
std::atomic<std::int64_t> pinnedNs{kSecond};

/** A real source, passed through, telling the emulator's thread how far the run has read. */
class WatchedSource : public tavrel::CountSource {
public:
    // Takes over the real source but only refers to the four tallies, which are members of
    // ChosenCounter, so a WatchedSource must not outlive the ChosenCounter whose opener made it.
    WatchedSource(std::unique_ptr<tavrel::CountSource> inner, std::atomic<std::size_t>& delivered,
                  std::atomic<std::size_t>& secondsRead, std::atomic<bool>& started,
                  std::atomic<int>& starts)
        : inner_(std::move(inner)),
          delivered_(delivered),
          secondsRead_(secondsRead),
          started_(started),
          starts_(starts) {}
    std::string description() const override { return inner_->description(); }
    bool givesPulseTimes() const override { return inner_->givesPulseTimes(); }
    std::int32_t durationStepMs() const override { return inner_->durationStepMs(); }
    void start() override {
        // The real source starts first: once started_ is true the emulator may send a pulse, and a
        // pulse sent earlier could come before the start. If the start throws, neither tally
        // moves.
        inner_->start();
        started_ = true;
        ++starts_;
    }
    tavrel::CountReading read(int maxWaitMs) override {
        // The tallies grow only after the inner read has returned, so the emulator takes a pulse
        // or second as read once the source has really handed it over. A read that throws adds
        // nothing.
        tavrel::CountReading reading = inner_->read(maxWaitMs);
        delivered_ += reading.pulseTimesNs.size();
        secondsRead_ += reading.seconds.size();
        return reading;
    }
    // A stop leaves started_ true, so playPulses serves one run for each ChosenCounter. Scripts
    // for several runs go by starts_ instead, as playRuns does.
    void stop() override { inner_->stop(); }

private:
    std::unique_ptr<tavrel::CountSource> inner_;
    std::atomic<std::size_t>& delivered_;
    std::atomic<std::size_t>& secondsRead_;
    std::atomic<bool>& started_;
    std::atomic<int>& starts_;
};

/** A counter on the emulator, chosen as the program's count source while it lives. */
struct ChosenCounter {
    explicit ChosenCounter(Dialect dialect, const char* kind) : emulator(dialect) {
        // The clock is shared by all the tests, so it goes back to its origin before a new counter
        // can read a time left by the last one.
        pinnedNs = kSecond;
        CounterClock::setSource([] { return pinnedNs.load(); });
        CountSourceChoice::set(
            *CounterAddress::parse(QString::fromLatin1(kind) + QLatin1Char(':') + port()), false);
        // The opener stands between the program's choice and the real device: the address is
        // opened as usual, then wrapped so that the scripts can follow the run. It captures this,
        // hence its removal in the destructor.
        CountSourceChoice::setOpener(
            [this](const CounterAddress& address) -> std::unique_ptr<tavrel::CountSource> {
                auto source = address.open();
                // Only the Rad Pro source has a reading period to set. At 0 its readings need no
                // time to pass between them, and the pinned clock does not advance by itself.
                if (auto* radPro = dynamic_cast<RadProCounter*>(source.get()))
                    radPro->setReadingPeriodNs(0);
                return std::make_unique<WatchedSource>(std::move(source), delivered, secondsRead,
                                                       started, starts);
            });
    }
    ~ChosenCounter() {
        // The script goes first because it reads the tallies: emulator is declared before them, so
        // they are destroyed while it still exists. The opener and the clock are then put back,
        // and the empty address chooses the simulation again.
        emulator.play(nullptr);
        CountSourceChoice::setOpener({});
        CountSourceChoice::set(CounterAddress{}, false);
        CounterClock::setSource({});
    }
    QString port() const { return QString::fromStdString(emulator.port()); }

    /** GMC: the seconds sent one per serving pass once the heartbeat is on; then, maybe, the cable
     * pulled. */
    void playSeconds(std::vector<std::int32_t> seconds, bool pullAtEnd = false) {
        // k is held in the mutable closure, so it keeps its place from one serving pass to the
        // next.
        emulator.play([this, seconds = std::move(seconds), pullAtEnd,
                       k = std::size_t{0}](CounterEmulator& e) mutable {
            // Nothing is sent and k does not move before the run switches the heartbeat on, so the
            // first second of the list is the first one the run can count.
            if (!e.heartbeat()) return;
            if (k < seconds.size()) e.endSecond(seconds[k++]);
            // The cable pulled once the run has read every second sent: a hang-up drops what
            // waits unread in the port, as a real cable pulled loses what was on its way.
            else if (pullAtEnd && secondsRead >= seconds.size())
                e.pullCable();
        });
    }
    /**
     * Pulses at the given times after the start, each emitted once the run has read the one
     * before, the counter clock pinned at its time; at the end the clock goes to `endNs`.
     */
    void playPulses(std::vector<std::int64_t> timesNs, std::int64_t endNs) {
        emulator.play([this, timesNs = std::move(timesNs), endNs,
                       k = std::size_t{0}](CounterEmulator& e) mutable {
            // With k pulses sent, the script waits until k have been read. Otherwise the clock
            // could move on while a pulse was still unread, and that pulse would get the time of a
            // later one.
            if (!started || delivered < k) return;
            if (k < timesNs.size()) {
                // The clock is set before the pulse goes out, so the counter finds the right time
                // when it arrives. A pulse at 10 ms is sent with the clock at 1.01 s, the next at
                // 50 ms with 1.05 s.
                pinnedNs = kSecond + timesNs[k++];
                e.pulse();
            } else {
                // Reached only when the last pulse has been read. Moving the clock to the end lets
                // the last count close although no further pulse comes.
                pinnedNs = kSecond + endNs;
            }
        });
    }

    EmulatorThread emulator;
    // WatchedSource raises these tallies as the run reads and the emulator's scripts wait on them,
    // hence the atomics. They are not reset between runs.
    std::atomic<std::size_t> delivered{0};
    std::atomic<std::size_t> secondsRead{0};
    std::atomic<bool> started{false};
    std::atomic<int> starts{0};

    /** GMC: the seconds of run r sent once the r-th run has started, none between runs. */
    void playRuns(std::vector<std::vector<std::int32_t>> runs) {
        emulator.play([this, runs = std::move(runs), r = std::size_t{0},
                       k = std::size_t{0}](CounterEmulator& e) mutable {
            // Run r, counted from 0, is sent only while exactly r + 1 starts have been made. After
            // the last second of run 0, r becomes 1 and the script stays silent until the second
            // start.
            if (!e.heartbeat() || r >= runs.size() || starts != static_cast<int>(r + 1)) return;
            // The second is taken before the end of the run is tested, so each run needs at least
            // one entry.
            e.endSecond(runs[r][k]);
            if (++k == runs[r].size()) {
                ++r;
                k = 0;
            }
        });
    }
};

// Twelve seconds, with empty ones and one very large count among them. They add up to 16293, and
// in pairs they give 3, 19, 251, 16004, 9 and 7.
const std::vector<std::int32_t> kSeconds = {3, 0, 7, 12, 1, 250, 16000, 4, 9, 0, 2, 5};

}  // namespace

// Each test builds a ChosenCounter, fills in a window's settings and clicks its start button. The
// click returns when the run is over, so the checks can follow it directly.
class TestCounterWindows : public QObject {
    Q_OBJECT
private slots:
    void init() {
        session_.reset();
        // The two models are program-wide and outlive their windows; without a reset, a test would
        // find the measurements of the one before.
        tavrel::ProgramWide<tavrel::ActivityModel>::resetForTests();
        tavrel::ProgramWide<tavrel::IntervalModel>::resetForTests();
    }
    void cleanup() {
        if (!session_.errors.texts.isEmpty()) qWarning() << session_.errors.texts;
        // An error message that a test did not expect fails it here. Tests that provoke one check
        // its text and then clear the list.
        QCOMPARE(session_.errors.texts, QStringList{});
    }

    void activityShowsTheCountsSent_data();
    void activityShowsTheCountsSent();
    void activityFromPulses();
    void intervalsFromPulses();
    void intervalsRefusedFromCountsPerSecond();
    void pulledCableKeepsWhatWasMeasured();
    void menuEndsARunAtOnce();
    void settingSeriesCountsFromTheCounter_data();
    void settingSeriesCountsFromTheCounter();
    void settingSeriesFromPulses_data();
    void settingSeriesFromPulses();
    void settingSeriesComesBackFromTheSession();
    void menuChoosesAndTestsTheCounter();
    void soundCardInTheDialog();

private:
    WindowTestSession session_;
};

void TestCounterWindows::activityShowsTheCountsSent_data() {
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("identity");
    QTest::addRow("gmc") << Dialect::Gmc << "gmc"
                         << "GMC-300Re 4.20";
    QTest::addRow("rad pro") << Dialect::RadPro << "radpro"
                             << "FNIRSI GC-01 (Rad Pro 2.0)";
}

void TestCounterWindows::activityShowsTheCountsSent() {
    QFETCH(Dialect, dialect);
    QFETCH(QString, kind);
    QFETCH(QString, identity);
    InstalledJournal journal{QStringLiteral("TForm1")};
    ChosenCounter counter(dialect, kind.toLatin1().constData());
    // For the Rad Pro, the position in kSeconds. The emulator takes the next second each time it
    // asks, and the index wraps to the start of the list, so it cannot run past the end.
    std::size_t next = 0;
    if (dialect == Dialect::Gmc)
        counter.playSeconds(kSeconds);
    else
        counter.emulator.with([&](CounterEmulator& e) {
            e.setLockStep([&] { return kSeconds[next++ % kSeconds.size()]; });
        });

    TableWindow<TForm1> w{QSize()};
    // Before the first run the window names only the kind and the port. The counter's own identity
    // appears in this label once a run has opened it, as checked further down.
    QCOMPARE(w.window.CompteurReel->text(),
             QStringLiteral("Compteur réel : %1 — %2")
                 .arg(kind == "gmc" ? "GMC" : "Rad Pro", counter.port()));
    // 6 counts of 1.5 s: a counter that counts per second counts 2 s each.
    w.window.SpinEdit1->setValue(6);
    w.window.SpinEdit2->setValue(1500);
    w.window.RadioGroup2->setItemIndex(0);
    TestSupport::click(w.window.Activite);

    std::vector<std::int32_t> expected;
    // Each count of 2 s adds two neighbouring seconds: 3 + 0, 7 + 12, 1 + 250 and so on up to 2 +
    // 5.
    for (std::size_t i = 0; i < 12; i += 2) expected.push_back(kSeconds[i] + kSeconds[i + 1]);
    // The 1500 ms asked for were rounded up to whole seconds, and the window shows the duration
    // really used.
    QCOMPARE(w.window.SpinEdit2->value(), 2000);
    const auto& counts = w.window.model().counts();
    // Measurements are stored from index 1, so the six counts are at 1 to 6.
    QCOMPARE(std::vector<std::int32_t>(counts.begin() + 1, counts.begin() + 7), expected);
    QCOMPARE(w.window.Edit4T->text(), QStringLiteral("16293"));
    QCOMPARE(w.window.Edit5->text(), QStringLiteral("6"));
    QVERIFY(w.window.realTimeRedrawCount() > 0);
    const QString shown = identity + QStringLiteral(" — ") + counter.port();
    QCOMPARE(w.window.CompteurReel->text(), QStringLiteral("Compteur réel : ") + shown);
    QVERIFY(w.window.CompteurReel->isVisible());
    // The session's record says who counted.
    const QList<SessionMeasurement> stored = journal.stored();
    QVERIFY(!stored.isEmpty());
    QCOMPARE(stored.last().values.value(QStringLiteral("counter")).toString(), shown);
    QCOMPARE(stored.last().values.value(QStringLiteral("durationMs")).toInt(), 2000);
}

void TestCounterWindows::activityFromPulses() {
    // The pulses lie close to the edges of the counts: 99 ms still belongs to the first, 301 ms
    // and 399.999 ms to the fourth. None falls between 100 and 200 ms, so an empty count must be
    // kept as 0.
    ChosenCounter counter(Dialect::Pulses, "impulsions");
    // 4 counts of 100 ms: 3, 0, 1, 2 pulses.
    counter.playPulses({10'000'000, 50'000'000, 99'000'000, 250'000'000, 301'000'000, 399'999'000},
                       400'000'000);
    TableWindow<TForm1> w{QSize()};
    w.window.SpinEdit1->setValue(4);
    w.window.SpinEdit2->setValue(100);
    TestSupport::click(w.window.Activite);
    const auto& counts = w.window.model().counts();
    QCOMPARE(std::vector<std::int32_t>(counts.begin() + 1, counts.begin() + 5),
             (std::vector<std::int32_t>{3, 0, 1, 2}));
    QCOMPARE(w.window.SpinEdit2->value(), 100);
}

void TestCounterWindows::intervalsFromPulses() {
    ChosenCounter counter(Dialect::Pulses, "impulsions");
    // 100 intervals of a seeded stream of 500 pulses a second, each known to the µs.
    std::mt19937_64 random(7);
    // The rate is per microsecond: 500e-6 gives a mean wait of 2000 µs, which is 500 pulses a
    // second.
    std::exponential_distribution<double> wait(500e-6);
    std::vector<std::int64_t> spacingUs;
    // The added 20 µs keep two pulses from falling at the same time when the drawn wait rounds to
    // 0.
    for (int i = 0; i < 100; ++i) spacingUs.push_back(20 + std::llround(wait(random)));
    // The pulse at 5 ms only opens the first interval, so 101 pulses are needed for 100 intervals.
    // The spacings are in µs and the times in ns, hence the factor 1000.
    std::vector<std::int64_t> times{5'000'000};
    for (const std::int64_t s : spacingUs) times.push_back(times.back() + s * 1000);
    counter.playPulses(times, times.back());

    TableWindow<TForm2> w{QSize()};
    w.window.SpinEdit1->setValue(100);
    TestSupport::click(w.window.Button1intervalles);
    const auto& intervals = w.window.model().intervals();
    QCOMPARE(w.window.model().drawnCount(), 100);
    // The intervals too are stored from index 1, so interval i + 1 is compared with spacing i. The
    // match is exact, with no tolerance.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(intervals[static_cast<std::size_t>(i + 1)],
                 spacingUs[static_cast<std::size_t>(i)]);
    const double mean = std::accumulate(spacingUs.begin(), spacingUs.end(), 0.0) / 100;
    QCOMPARE(w.window.Edit9->text(), FormKit::fixed(mean, 12, 1));
    QVERIFY(w.window.CompteurReel->text().contains(counter.port()));
}

void TestCounterWindows::intervalsRefusedFromCountsPerSecond() {
    ChosenCounter counter(Dialect::Gmc, "gmc");
    TableWindow<TForm2> w{QSize()};
    TestSupport::click(w.window.Button1intervalles);
    QCOMPARE(session_.errors.texts.size(), 1);
    QVERIFY(session_.errors.texts[0].contains(QStringLiteral("comptages par seconde")));
    QVERIFY(session_.errors.texts[0].contains(counter.port()));
    // The refusal was expected, so it is removed before cleanup() checks that no error is left.
    session_.errors.texts.clear();
    QCOMPARE(w.window.model().drawnCount(), 0);
    // The refusal must not leave the counter sending: its heartbeat is off.
    counter.emulator.with([](CounterEmulator& e) { QVERIFY(!e.heartbeat()); });
}

void TestCounterWindows::pulledCableKeepsWhatWasMeasured() {
    ChosenCounter counter(Dialect::Gmc, "gmc");
    // The cable is pulled after three of the ten seconds asked for, and only once the run has read
    // all three. The result is therefore fixed: three counts, 4 + 5 + 6 = 15.
    counter.playSeconds({4, 5, 6}, true);
    TableWindow<TForm1> w{QSize()};
    w.window.SpinEdit1->setValue(10);
    w.window.SpinEdit2->setValue(1000);
    TestSupport::click(w.window.Activite);
    QCOMPARE(session_.errors.texts.size(), 1);
    QVERIFY(session_.errors.texts[0].contains(QStringLiteral("débranché")));
    QVERIFY(session_.errors.texts[0].contains(counter.port()));
    session_.errors.texts.clear();
    QCOMPARE(w.window.model().measurementCount(), 3);
    QCOMPARE(w.window.Edit4T->text(), QStringLiteral("15"));
    QVERIFY(w.window.Label5->isHidden());
}

void TestCounterWindows::menuEndsARunAtOnce() {
    // A counter that sends one second and then nothing more for this run of 1000 counts.
    ChosenCounter counter(Dialect::Gmc, "gmc");
    counter.playSeconds({7});
    // The guarded pointer becomes null when the window is deleted, which is how the test sees
    // below that "Menu" closed it.
    QPointer<TForm1> window = makeFromWindowTable<TForm1>();
    // This waits for the event loop that openModal() runs, since that call does not return before
    // the window closes. The inner timer is likewise queued before the click, because the click
    // does not return while the run lasts.
    QTimer::singleShot(0, window, [window] {
        window->SpinEdit1->setValue(1000);
        window->SpinEdit2->setValue(1000);
        // "Menu" as soon as the run gives the interface control.
        QTimer::singleShot(0, window, [window] { window->FinClick(); });
        window->Activite->click();
    });
    ExperimentWindow::openModal(window);
    QVERIFY(window.isNull());
    // The counter was told to stop.
    QVERIFY(counter.emulator.waitFor([](CounterEmulator& e) { return !e.heartbeat(); }));
}

void TestCounterWindows::settingSeriesCountsFromTheCounter_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<QString>("kind");
    // Three windows with two dialects each make six rows.
    for (const char* window : {"TForm4", "TForm5", "TForm6"}) {
        QTest::addRow("%s, gmc", window) << window << Dialect::Gmc << "gmc";
        QTest::addRow("%s, rad pro", window) << window << Dialect::RadPro << "radpro";
    }
}

void TestCounterWindows::settingSeriesCountsFromTheCounter() {
    QFETCH(QString, window);
    QFETCH(Dialect, dialect);
    QFETCH(QString, kind);
    InstalledJournal journal{window};
    ChosenCounter counter(dialect, kind.toLatin1().constData());
    // Two settings measured by hand: 3 counts of 2 s each (asked 1.9 s), then 2 of 1 s. Rad
    // Pro: the second run's first reading ends the second between the runs (99), not counted.
    const std::vector<std::int32_t> seconds = {10, 12, 9, 11, 10, 8, 99, 40, 2};
    std::size_t next = 0;
    // The GMC script is silent between the two runs, so its lists leave out the 99. The Rad Pro
    // takes the next second from one common list whenever it is read, so that list must hold it.
    if (dialect == Dialect::Gmc)
        counter.playRuns({{10, 12, 9, 11, 10, 8}, {40, 2}});
    else
        counter.emulator.with([&](CounterEmulator& e) {
            e.setLockStep([&] { return seconds[next++ % seconds.size()]; });
        });

    TableWindow<SettingSeriesWindow> w(window, QSize());
    QVERIFY(w.window.CompteurReel->text().contains(counter.port()));
    w.window.SpinEdit1->setValue(3);
    w.window.SpinEdit2->setValue(1900);
    // The button and the two result fields of a setting share one index. This run fills setting 1
    // and the next one setting 2.
    TestSupport::click(w.window.Buttons[1]);
    QCOMPARE(w.window.SpinEdit2->value(), 2000);
    // 22, 20, 18: mean 20, deviation √(8/3) (divisor n). No simulated background is added.
    QCOMPARE(w.window.MeanEdits[1]->text(), FormKit::fixed(20, 12, 3));
    QCOMPARE(w.window.DeviationEdits[1]->text(), FormKit::fixed(std::sqrt(8.0L / 3), 12, 3));
    w.window.SpinEdit1->setValue(2);
    w.window.SpinEdit2->setValue(1000);
    TestSupport::click(w.window.Buttons[2]);
    // 40 and 2: mean 21; the first setting's result stays.
    QCOMPARE(w.window.MeanEdits[2]->text(), FormKit::fixed(21, 12, 3));
    QCOMPARE(w.window.MeanEdits[1]->text(), FormKit::fixed(20, 12, 3));
    const QList<SessionMeasurement> stored = journal.stored();
    QVERIFY(!stored.isEmpty());
    QVERIFY(
        stored.last().values.value(QStringLiteral("counter")).toString().contains(counter.port()));
}

void TestCounterWindows::settingSeriesFromPulses_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"TForm4", "TForm5", "TForm6"}) QTest::addRow("%s", window) << window;
}

void TestCounterWindows::settingSeriesFromPulses() {
    QFETCH(QString, window);
    // The pulse at exactly 1 s opens the third count and does not close the second, which stays
    // empty. With 2, 0 and 4 the mean is 2 and the squared deviations 0, 4 and 4 give √(8/3).
    ChosenCounter counter(Dialect::Pulses, "impulsions");
    // 3 counts of 500 ms: 2, 0 and 4 pulses (their smallest duration is 500 ms).
    counter.playPulses(
        {100'000'000, 499'000'000, 1'000'000'000, 1'200'000'000, 1'300'000'000, 1'499'999'000},
        1'500'000'000);
    TableWindow<SettingSeriesWindow> w(window, QSize());
    w.window.SpinEdit1->setValue(3);
    w.window.SpinEdit2->setValue(500);
    TestSupport::click(w.window.Buttons[0]);
    QCOMPARE(w.window.SpinEdit2->value(), 500);
    QCOMPARE(w.window.MeanEdits[0]->text(), FormKit::fixed(2, 12, 3));
    QCOMPARE(w.window.DeviationEdits[0]->text(), FormKit::fixed(std::sqrt(8.0L / 3), 12, 3));
}

void TestCounterWindows::settingSeriesComesBackFromTheSession() {
    // The journal is declared outside the inner block so that it holds the series across both
    // visits, while the counter lives only for the first.
    InstalledJournal journal{QStringLiteral("TForm4")};
    {
        // The end of this block destroys the counter, and that puts the simulation back as the
        // count source for the second visit. The counts 7, 9 and 11 have mean 9 and deviation
        // √(8/3).
        ChosenCounter counter(Dialect::Gmc, "gmc");
        counter.playRuns({{7, 9, 11}});
        visitFromMenu("TForm4", [](ExperimentWindow& w) {
            auto& series = static_cast<SettingSeriesWindow&>(w);
            series.SpinEdit1->setValue(3);
            series.SpinEdit2->setValue(1000);
            TestSupport::click(series.Buttons[0]);
            QCOMPARE(series.MeanEdits[0]->text(), FormKit::fixed(9, 12, 3));
        });
    }
    // Back with the simulation chosen: the counted series comes back as it was, drawn from
    // nothing, with no simulated background added to it.
    visitFromMenu("TForm4", [](ExperimentWindow& w) {
        auto& series = static_cast<SettingSeriesWindow&>(w);
        TestSupport::click(series.Reprendre);
        QCOMPARE(series.MeanEdits[0]->text(), FormKit::fixed(9, 12, 3));
        QCOMPARE(series.DeviationEdits[0]->text(), FormKit::fixed(std::sqrt(8.0L / 3), 12, 3));
    });
}

void TestCounterWindows::menuChoosesAndTestsTheCounter() {
    ChosenCounter counter(Dialect::Gmc, "gmc");
    // Undoes the choice made by the constructor, so that the dialog itself has to choose the
    // counter and open it. The emulator and the pinned clock stay in place.
    CountSourceChoice::set(CounterAddress{}, false);
    CountSourceChoice::setOpener({});
    // With the opener removed no WatchedSource follows the reading. This script does not need one,
    // since it only waits on the tally when a cable is to be pulled.
    counter.playSeconds({5, 6, 7, 8, 9});
    WindowFixture menu(QString::fromLatin1(kMenuClass));
    QString tested;
    // The dialog as the user fills it: the kind, the port typed, "Tester", then OK.
    QTimer::singleShot(0, [&] {
        // Runs inside the dialog's own event loop, so it must be queued before the click that
        // opens the dialog. That click returns only after accept().
        auto* dialog = qobject_cast<CounterDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->Kind->setCurrentIndex(0);
        dialog->Port->setEditText(counter.port());
        TestSupport::click(dialog->Tester);
        // The output is copied before accept(), because the dialog may no longer exist when the
        // checks run.
        tested = dialog->TestOutput->toPlainText();
        dialog->accept();
    });
    TestSupport::click(menu.child<QRadioButton>("RadioCompteur"));
    QCOMPARE(tested,
             QStringLiteral("GMC-300Re 4.20 — %1\nSeconde 1 : 5 coups\nSeconde 2 : 6 coups\n"
                            "Seconde 3 : 7 coups\nSeconde 4 : 8 coups\nSeconde 5 : 9 coups")
                 .arg(counter.port()));
    QCOMPARE(CountSourceChoice::current().toString(), QStringLiteral("gmc:") + counter.port());
    QCOMPARE(menu.text("CompteurChoisi"), QStringLiteral("GMC — ") + counter.port());
    QVERIFY(menu.child<QRadioButton>("RadioCompteur")->isChecked());
    // Back to the simulation.
    TestSupport::click(menu.child<QRadioButton>("RadioSimulation"));
    QVERIFY(CountSourceChoice::current().isSimulation());
}

void TestCounterWindows::soundCardInTheDialog() {
    CounterDialog dialog(CounterAddress{});
    // A child widget counts as visible only when its window is shown, so without this the check
    // after the change of kind could not succeed.
    dialog.show();
    QVERIFY(!dialog.SoundCard->isVisible());
    dialog.Kind->setCurrentIndex(3);
    QVERIFY(dialog.SoundCard->isVisible());
    // With no input named, the address is the bare kind, without a colon.
    QCOMPARE(dialog.address().toString(), QStringLiteral("audio"));
    dialog.Threshold->setValue(0.45);
    dialog.Polarity->setCurrentIndex(1);
    dialog.HoldOff->setValue(350);
    const ClickDetector::Settings clicks = dialog.clickSettings();
    // The spin box holds a double and the setting a float, so the comparison is made with the
    // float nearest to 0.45.
    QCOMPARE(clicks.threshold, 0.45f);
    QCOMPARE(clicks.polarity, ClickDetector::Polarity::Negative);
    QCOMPARE(clicks.holdOffUs, 350);
    // The tests have no sound server: "Tester" says the sound card cannot record.
    dialog.Port->setEditText(QStringLiteral("tavrel-test-input"));
    TestSupport::click(dialog.Tester);
    QVERIFY2(
        dialog.TestOutput->toPlainText().contains(QStringLiteral("carte son (tavrel-test-input)")),
        qPrintable(dialog.TestOutput->toPlainText()));
}

QTEST_MAIN(TestCounterWindows)
#include "tst_counterwindows.moc"
