// The memory the program keeps from one whole demonstration to the next: the menu's
// demonstration played several times in one process (five by default), with the real eight
// windows, pauses of zero length, a tick counter that moves on by 1 ms at each reading and
// silent clicks. After each round it prints the resident memory (VmRSS) twice: once the
// deferred deletes are processed, and again after malloc_trim(0) has given the allocator's
// free pages back, which is the figure to compare from round to round. It ends with the
// peak (VmHWM) and with what was alive after each round (objects, top-level widgets, chart
// points), so that a rise can be told from a cache or a leak at a glance.
//
//   QT_QPA_PLATFORM=offscreen build/bench/demonstration_memory [ROUNDS] [--only CLASS...]
//                                                             [--step-us US] [--exit-at-once]
//
// `--only` plays only the named windows (for example `--only TForm1`), to find which one
// keeps memory; `--step-us US` gives each pause step that many microseconds instead of none
// (the program's own is 150), so that the windows are painted during their pauses as they
// are on a user's screen; `--exit-at-once` ends without destructors, for a heap profiler
// (heaptrack) to list what is still held after the rounds. Not a timing and not a test: the figures
// are for a person to read.

#include "BenchSupport.h"

// The pixmap cache's fill (QPixmapCache::totalUsed, in MiB rounded up) is declared for the
// toolkit's own tests only; the library exports it.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include "app/UnitMenu.h"
#include "app/WindowTable.h"
#include "experiments/sound/UnitSon.h"
#include "frame/ErrorReporter.h"
#include "frame/ExperimentWindow.h"
#include "frame/Pauses.h"
#include "sim/TickClock.h"
#include "widgets/ProgramZoom.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <qcustomplot.h>

#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

/** A loudspeaker that makes no sound. */
class SilentClick : public tavrel::DecayClick {
public:
    void click() override {}
};

/** A line of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 when unreadable. */
long long statusKiB(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+)\\s+kB").arg(QLatin1String(key)),
                                  QRegularExpression::MultilineOption);
    const auto m = line.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

double mib(long long kib) { return static_cast<double>(kib) / 1024.0; }

/** Objects in the tree under `root`, itself included. */
int objectsUnder(const QObject* root) {
    int n = 1;
    for (const QObject* child : root->children()) n += objectsUnder(child);
    return n;
}

/** Data points held by the charts of the widget trees under `roots`. */
int chartPointsUnder(const QWidgetList& roots) {
    int points = 0;
    for (const QWidget* root : roots)
        for (QCustomPlot* plot : root->findChildren<QCustomPlot*>())
            for (int i = 0; i < plot->plottableCount(); ++i)
                points += plot->plottable(i)->interface1D()
                              ? plot->plottable(i)->interface1D()->dataCount()
                              : 0;
    return points;
}

/** Runs the deferred deletes (and what they post) until none is left. */
void processDeferredDeletes() {
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel"));

    int rounds = 5;
    QStringList only;
    bool exitAtOnce = false;
    long long stepNs = 0;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--step-us") && i + 1 < arguments.size()) {
            stepNs = arguments[++i].toLongLong() * 1000;
        } else if (arguments[i] == QLatin1String("--exit-at-once")) {
            exitAtOnce = true;
        } else if (arguments[i] == QLatin1String("--only")) {
            while (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1Char('-')))
                only << arguments[++i];
        } else {
            rounds = qMax(1, arguments[i].toInt());
        }
    }

    Pauses::setStepDuration(std::chrono::nanoseconds(stepNs));
    auto now = std::make_shared<std::int64_t>(1'000'000);
    tavrel::TickClock::setSource([now] { return (*now)++; });
    pinSeedClock();
    int errors = 0;
    ErrorReporter::setReporter([&errors](QWidget*, const QString& text) {
        ++errors;
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    });

    // The program's table, each window silenced; `--only` keeps the named ones.
    WindowTable table = windowTable();
    for (WindowEntry& entry : table) {
        if (!entry.create) continue;
        if (!only.isEmpty() && !only.contains(entry.className)) {
            entry.create = nullptr;
            continue;
        }
        entry.create = [make = entry.create] {
            ExperimentWindow* window = make();
            if (auto* sound = qobject_cast<Tform9*>(window))
                sound->setClick(std::make_unique<SilentClick>());
            return window;
        };
    }

    // The program's start size for this screen (the zoom is not persistent here: no choice of
    // the user's is read or written).
    ProgramZoom::setPercent(ProgramZoom::startPercent(QGuiApplication::primaryScreen()));
    std::printf("screen %dx%d, zoom %d %%\n", QGuiApplication::primaryScreen()->size().width(),
                QGuiApplication::primaryScreen()->size().height(), ProgramZoom::percent());

    TForm3 menu(table);
    menu.show();
    processDeferredDeletes();
    auto* start = menu.findChild<QPushButton*>(QStringLiteral("Button5"));
    if (!start) {
        std::fprintf(stderr, "the menu has no Button5\n");
        return 1;
    }

    auto report = [&](const char* label) {
        processDeferredDeletes();
        const long long rss = statusKiB("VmRSS");
        malloc_trim(0);
        const long long trimmed = statusKiB("VmRSS");
        int objects = objectsUnder(&application);
        const QWidgetList topLevels = QApplication::topLevelWidgets();
        for (const QWidget* widget : topLevels)
            if (!widget->parent()) objects += objectsUnder(widget);
        // Bytes the allocator has handed out and not had back: what is still referenced (or
        // leaked), whatever the fragmentation of its free pages.
        const struct mallinfo2 heap = mallinfo2();
        std::printf(
            "%-8s RSS %6.1f MiB, after malloc_trim %6.1f MiB; heap in use %6.2f MiB; "
            "pixmap cache %d MiB (rounded up; limit %d KiB); objects %d; top-level %d; chart "
            "points %d\n",
            label, mib(rss), mib(trimmed),
            static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576.0, QPixmapCache::totalUsed(),
            QPixmapCache::cacheLimit(), objects, static_cast<int>(topLevels.size()),
            chartPointsUnder(topLevels));
        std::fflush(stdout);
        return trimmed;
    };

    report("menu");
    QList<long long> kept;
    for (int round = 1; round <= rounds; ++round) {
        start->click();
        kept << report(qPrintable(QStringLiteral("round %1").arg(round)));
    }
    std::printf("peak (VmHWM) %.1f MiB", mib(statusKiB("VmHWM")));
    if (kept.size() >= 2)
        std::printf("; last round minus second, after malloc_trim: %+.1f MiB",
                    mib(kept.last() - kept[1]));
    std::printf("; errors %d\n", errors);
    std::fflush(stdout);
    // Without the destructors, a heap profiler lists everything still held as not freed, so
    // that two runs of different lengths tell what grows with the rounds.
    if (exitAtOnce) std::_Exit(errors == 0 ? 0 : 1);
    return errors == 0 ? 0 : 1;
}
