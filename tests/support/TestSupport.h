#pragma once

// What every window test needs: pinned clocks, a pause recorder, an error collector, print
// to PDF read back, the caption read-back and the emergency stop in a child process. Each
// helper installs itself for its lifetime and puts the program's own mechanism back after.

#include "TestStopped.h"
#include "frame/CaptionSet.h"
#include "frame/DataExport.h"
#include "frame/Printing.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <QApplication>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace TestSupport {

/** Pins the uniform source's time of day (and so every re-seed) while it lives. */
class PinnedSeedClock {
public:
    explicit PinnedSeedClock(int millisecond, int hour = 9, int minute = 41, int second = 7);
    ~PinnedSeedClock();
    PinnedSeedClock(const PinnedSeedClock&) = delete;
    PinnedSeedClock& operator=(const PinnedSeedClock&) = delete;
    /** Moves the pinned time to another millisecond of the same second. */
    void pin(int millisecond);
    /**
     * From `millisecond` on, the clock moves on by a millisecond at every reading (within the
     * same second): successive seeds differ, reproducibly. A pinned clock gives every
     * re-seeded draw the very same numbers.
     */
    void moveOn(int millisecond);

private:
    int hour_, minute_, second_;
};

/**
 * Pins the millisecond tick counter while it lives: it reads `now` until moved on, so that
 * durations shown by the windows and waits on the counter are exact and take no time. With a
 * step, every reading moves the counter on by that many milliseconds after it is read.
 */
class PinnedTickClock {
public:
    explicit PinnedTickClock(std::int64_t now = 1'000'000, std::int64_t stepPerReading = 0);
    ~PinnedTickClock();
    PinnedTickClock(const PinnedTickClock&) = delete;
    PinnedTickClock& operator=(const PinnedTickClock&) = delete;
    void set(std::int64_t now) { now_ = now; }
    void advance(std::int64_t ms) { now_ += ms; }
    std::int64_t now() const { return now_; }

private:
    std::int64_t now_;
    std::int64_t step_;
};

/**
 * Makes every pump point of a run a pass of the event loop while it lives (the program
 * passes only every 10 ms): a test that acts "in the middle of a run" then finds that
 * moment at the run's first pump point on any machine, however fast it counts.
 */
class PinnedPumpInterval {
public:
    explicit PinnedPumpInterval(std::chrono::nanoseconds interval = std::chrono::nanoseconds(0));
    ~PinnedPumpInterval();
    PinnedPumpInterval(const PinnedPumpInterval&) = delete;
    PinnedPumpInterval& operator=(const PinnedPumpInterval&) = delete;

private:
    std::chrono::nanoseconds previous_;
};

/**
 * Pins the clock the event pump measures its 10 ms on while it lives: it reads `now` until
 * moved on, so that a test decides exactly when the pump's next pass is due. One at a time.
 */
class PinnedPumpClock {
public:
    explicit PinnedPumpClock(std::chrono::nanoseconds now = std::chrono::seconds(1000));
    ~PinnedPumpClock();
    PinnedPumpClock(const PinnedPumpClock&) = delete;
    PinnedPumpClock& operator=(const PinnedPumpClock&) = delete;
    void advance(std::chrono::nanoseconds by);
};

/**
 * Records every pause in steps while it lives (each step lasts nothing); without a recorder
 * tests run with zero-length steps as well.
 */
class PauseRecorder {
public:
    PauseRecorder();
    ~PauseRecorder();
    PauseRecorder(const PauseRecorder&) = delete;
    PauseRecorder& operator=(const PauseRecorder&) = delete;
    QList<long long> steps;
};

/** Collects the texts the error reporter would show, instead of message boxes. */
class ErrorCollector {
public:
    ErrorCollector();
    ~ErrorCollector();
    ErrorCollector(const ErrorCollector&) = delete;
    ErrorCollector& operator=(const ErrorCollector&) = delete;
    QStringList texts;
};

/**
 * Sends both kinds of print to a PDF file of a temporary folder without asking, while it
 * lives, and reads the file back. `accept` = false answers as a cancelled dialog.
 */
class PdfPrinter {
public:
    PdfPrinter();
    ~PdfPrinter();
    PdfPrinter(const PdfPrinter&) = delete;
    PdfPrinter& operator=(const PdfPrinter&) = delete;

    QString path() const { return path_; }
    /** Prints go to this file from now on (by default print.pdf in a temporary folder). */
    void setPath(const QString& path) { path_ = path; }
    /** A path of the printer's temporary folder. */
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    /** Pages of the file printed last; -1 when there is none. */
    int pageCount() const;
    /** Text of the whole file (pdftotext -layout). */
    QString text() const;
    /** Page 1 rendered at `dpi`. */
    QImage pageImage(int dpi = 50) const;

    bool accept = true;
    int dialogs = 0;   ///< page prints (the print dialog)
    int defaults = 0;  ///< text-and-chart prints (the default printer)

private:
    QTemporaryDir dir_;
    QString path_;
};

/**
 * Answers the export dialogs without showing them, while it lives: the file dialog with
 * `path` (empty: cancelled) and the file type `filter` (empty: the one proposed), the
 * image size with `scale` (0: cancelled). Records what the dialogs were asked.
 */
class ExportAnswers {
public:
    ExportAnswers();
    ~ExportAnswers();
    ExportAnswers(const ExportAnswers&) = delete;
    ExportAnswers& operator=(const ExportAnswers&) = delete;

    /** A path of the answers' own temporary folder. */
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    QString path;
    QString filter;
    int scale = 1;

    QStringList proposedPaths;   ///< what each file dialog proposed, in order
    QStringList titles;          ///< each file dialog's title
    QList<QStringList> filters;  ///< the file types each file dialog offered
    QList<QSize> shownSizes;     ///< the on-screen size each size question named

private:
    QTemporaryDir dir_;
};

/** Output of a command (empty when it fails or does not end within a minute). */
QString run(const QString& program, const QStringList& arguments);

/** What the control named by a caption row shows for that row's property and index. */
QString readBack(QWidget* window, const CaptionRow& row);

/** Rows of the set whose text is not what the window shows; empty when all are. */
QStringList captionMismatches(QWidget* window, const CaptionSet& set);

/**
 * An action a test runs in a child process, registered under a name at static
 * initialisation: `const TestSupport::ChildScenario stop("stop", [] { ... });`.
 */
class ChildScenario {
public:
    ChildScenario(const char* name, std::function<void()> action);
};

/**
 * Starts this test program again as a child that plays the named scenario, and returns the
 * child's exit status: 99 when the scenario returned (the program did not end inside it),
 * -1 when it did not end within a minute, -2 when it crashed. A new process rather than a
 * fork: a forked copy of a Qt program lacks the threads its painting relies on.
 */
int exitStatusInChild(const char* scenario);

/** In main(): plays the scenario the command line names, if any, and gives its status. */
std::optional<int> playChildScenario(int argc, char** argv);

}  // namespace TestSupport

/**
 * QTEST_MAIN that can also play a child scenario; a test stopped by the fixture (TestStopped)
 * ends the program with status 1 once its failure is logged.
 */
#define TAVREL_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char** argv) {                                                           \
        QApplication application(argc, argv);                                                   \
        return TestSupport::runUntilStopped([&] {                                               \
            if (const auto status = TestSupport::playChildScenario(argc, argv)) return *status; \
            QTEST_DISABLE_KEYPAD_NAVIGATION                                                     \
            TestClass test;                                                                     \
            QTEST_SET_MAIN_SOURCE_PATH                                                          \
            return QTest::qExec(&test, argc, argv);                                             \
        });                                                                                     \
    }
