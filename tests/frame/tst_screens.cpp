// Every window and the menu on the screens the program meets, at every zoom step: each fits
// its screen or scrolls, every control can be brought into view, and the pinned row with
// "Menu" and the stop picture stays in view without scrolling. The size a screen starts at
// never makes a window scroll that does not scroll on the design's laptop screen.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "frame/Pauses.h"
#include "widgets/ProgramZoom.h"

#include <qcustomplot.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace TestSupport;

namespace {

/** What a student works with or reads: buttons, fields, memos and charts. */
bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QCustomPlot*>(w);
}

/** Controls inside a control (a spin field's own line edit) are the control's own parts. */
bool insideControl(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (isControl(p)) return true;
    return false;
}

/** The part of `w` the screen shows, in the window's coordinates: clipped by every ancestor. */
QRect shownPart(const QWidget* w, const QWidget* window) {
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        if (p == window) break;
    }
    return shown;
}

/** The scroll areas around `w`, innermost first (the control's own parts are no scroll area). */
QList<QScrollArea*> scrollAreasAround(QWidget* w, const QWidget* window) {
    QList<QScrollArea*> areas;
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) areas << area;
    return areas;
}

/** Scrolls `area` as little as it takes to show `w` whole, or from its top left corner. */
void scrollTo(QScrollArea* area, const QWidget* w) {
    // Not ensureWidgetVisible(): it brings a field's text cursor into view, not the field.
    const QRect rect(w->mapTo(area->widget(), QPoint(0, 0)), w->size());
    const auto follow = [](QScrollBar* bar, int start, int length, int room) {
        int value = bar->value();
        if (start + length > value + room) value = start + length - room;
        if (start < value) value = start;
        bar->setValue(value);
    };
    follow(area->horizontalScrollBar(), rect.x(), rect.width(), area->viewport()->width());
    follow(area->verticalScrollBar(), rect.y(), rect.height(), area->viewport()->height());
}

/**
 * Whether `w` can be brought into view: after its scroll areas have scrolled to it, it is
 * shown whole, or, when it is larger than the area that shows it, it fills that area.
 */
bool reachable(QWidget* w, QWidget* window) {
    const QList<QScrollArea*> areas = scrollAreasAround(w, window);
    for (QScrollArea* area : areas) scrollTo(area, w);
    QSize room = window->size();
    if (!areas.isEmpty()) room = areas.last()->viewport()->size();
    if (areas.size() > 1) room = room.boundedTo(areas.first()->viewport()->size());
    const QSize wanted = w->size().boundedTo(room);
    const QRect shown = shownPart(w, window);
    return shown.width() >= wanted.width() && shown.height() >= wanted.height();
}

/** Shown on a screen of `screen` pixels (the area the window gets there), laid out. */
Opening on(QSize screen) { return {.size = screen, .laidOut = true}; }

/**
 * Lets the layouts settle as the event loop would: a row that changed height asks its strip
 * for a new height, which asks the window for a new layout.
 */
void settle() {
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

/** The window's own scroll bars (the page's; a memo's or the physics text's are its own). */
bool scrolls(const QWidget* window) {
    for (const QScrollArea* area : window->findChildren<QScrollArea*>()) {
        if (area->objectName() != QLatin1String("scrollArea") &&
            area->objectName() != QLatin1String("menuScrollArea"))
            continue;
        if (area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0)
            return true;
    }
    return false;
}

/** Every way a window fails its screen, one line each; empty when it serves it. */
QStringList problemsOn(QWidget* window, QSize screen) {
    QStringList problems;
    if (window->width() > screen.width() || window->height() > screen.height())
        problems
            << QStringLiteral("the window is %1×%2").arg(window->width()).arg(window->height());
    // The pinned row first, before anything scrolls: its controls in view as they are.
    if (auto* row = window->findChild<QWidget*>(QStringLiteral("pinnedRow"))) {
        for (QWidget* w : row->findChildren<QWidget*>()) {
            if (!isControl(w) || insideControl(w, window) || !w->isVisibleTo(window)) continue;
            if (shownPart(w, window).size() != w->size())
                problems << QStringLiteral("%1 of the pinned row out of view").arg(w->objectName());
        }
    }
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!isControl(w) || insideControl(w, window) || !w->isVisibleTo(window)) continue;
        if (!reachable(w, window))
            problems << QStringLiteral("%1 (%2) out of reach: %3×%4 shown of %5×%6")
                            .arg(w->objectName(), QLatin1String(w->metaObject()->className()))
                            .arg(shownPart(w, window).width())
                            .arg(shownPart(w, window).height())
                            .arg(w->width())
                            .arg(w->height());
    }
    return problems;
}

const QSize kSmallScreen{800, 600};
const QSize kWideScreen{1920, 1080};

}  // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void init() {
        session_.reset();
        ProgramZoom::setPercent(100);
    }
    void cleanup() { ProgramZoom::setPercent(100); }

    void everyControlWithinReach_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("percent");
        for (const QString& className : menuAndWindowClasses()) {
            for (const QSize screen : {kLaptopScreen, kLargeScreen, kWideScreen})
                for (int percent = ProgramZoom::kMinimum; percent <= ProgramZoom::kMaximum;
                     percent += ProgramZoom::kStep)
                    QTest::addRow("%s %dx%d %d%%", qPrintable(className), screen.width(),
                                  screen.height(), percent)
                        << className << screen << percent;
            QTest::addRow("%s 800x600 100%%", qPrintable(className))
                << className << kSmallScreen << 100;
        }
    }
    void everyControlWithinReach() {
        QFETCH(QString, className);
        QFETCH(QSize, screen);
        QFETCH(int, percent);
        ProgramZoom::setPercent(percent);
        WindowFixture w(className, on(screen));
        settle();
        const QStringList problems = problemsOn(w.get(), screen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // The size a screen starts at: a window that shows whole on the design's laptop screen at
    // 100 % shows whole there too.
    void startSizeScrollsNoMoreThanTheDesign_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("screen");
        for (const QString& className : menuAndWindowClasses())
            for (const QSize screen : {QSize(1280, 800), QSize(1920, 1080), QSize(1920, 1200),
                                       QSize(2560, 1440), QSize(3840, 2160)})
                QTest::addRow("%s %dx%d", qPrintable(className), screen.width(), screen.height())
                    << className << screen;
    }
    void startSizeScrollsNoMoreThanTheDesign() {
        QFETCH(QString, className);
        QFETCH(QSize, screen);
        bool designScrolls = false;
        {
            WindowFixture design(className, on(kLaptopScreen));
            settle();
            designScrolls = scrolls(design.get());
        }
        ProgramZoom::setPercent(ProgramZoom::percentForScreenSize(screen));
        WindowFixture w(className, on(screen));
        settle();
        QVERIFY2(designScrolls || !scrolls(w.get()),
                 qPrintable(QStringLiteral("scrolls at %1 %").arg(ProgramZoom::percent())));
    }

    // The demonstration at a zoom the screen does not hold whole: after each run of a
    // window's script, the page has scrolled to show its chart whole.
    void demonstrationShowsTheChartWhole_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("percent");
        QTest::addRow("distance 1280x800 150%%") << "TForm6" << kLargeScreen << 150;
        QTest::addRow("gamma 1024x768 125%%") << "TForm5" << kLaptopScreen << 125;
        QTest::addRow("beta 1280x800 150%%") << "TForm4" << kLargeScreen << 150;
    }
    void demonstrationShowsTheChartWhole() {
        QFETCH(QString, className);
        QFETCH(QSize, screen);
        QFETCH(int, percent);
        ProgramZoom::setPercent(percent);
        // A menu made by an earlier row installed its own settings, and took them away.
        installSharedSettings(&session_.settings);
        session_.settings.setRunMode(QStringLiteral("demo"));
        QPointer<ExperimentWindow> window = makeFromWindowTable(qPrintable(className));
        QStringList cut;
        int pauses = 0;
        Pauses::setSleeper([&](std::chrono::nanoseconds) {
            // Offscreen the window was maximised on a small screen of its own: from the first
            // pause on it has the test's, and what its next run draws must come into view.
            if (pauses++ == 0) {
                window->setGeometry(QRect(QPoint(0, 0), screen));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                return;
            }
            auto* area = window->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
            auto* chart = window->findChild<QWidget*>(QStringLiteral("Chart1"));
            const QRect shown(chart->mapTo(area->viewport(), QPoint(0, 0)), chart->size());
            if (!area->viewport()->rect().contains(shown))
                cut << QStringLiteral("pause %1: %2,%3 %4×%5 in %6×%7")
                           .arg(pauses)
                           .arg(shown.x())
                           .arg(shown.y())
                           .arg(shown.width())
                           .arg(shown.height())
                           .arg(area->viewport()->width())
                           .arg(area->viewport()->height());
        });
        ExperimentWindow::openForDemo(window);
        Pauses::setSleeper({});
        QVERIFY(pauses > 2);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        if (window) delete window.data();
    }

private:
    WindowTestSession session_;
};

TAVREL_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
