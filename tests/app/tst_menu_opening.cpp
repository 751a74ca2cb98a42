// How the menu comes on screen at start: shown once built and in its language, it is whole,
// laid out and in that language from its first show, expose and paint; its physics panel's
// scroll bars look as the style draws them and draw without the painter's helper threads.

#include "app/UnitMenu.h"
#include "frame/ExperimentWindow.h"
#include "widgets/BandedScrollBarStyle.h"
#include "widgets/ToolkitWorkarounds.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>
#include <QThreadPool>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

/** Threads of this process now, as the system counts them. */
int threadCount() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

/** A scroll bar whose drawing options can be read, as its own paint reads them. */
class OpenScrollBar : public QScrollBar {
public:
    using QScrollBar::initStyleOption;
    using QScrollBar::QScrollBar;
};

/** Each control of the menu by its path of object and class names: where it is, if shown. */
QMap<QString, QRect> shownControls(const TForm3& menu) {
    QMap<QString, QRect> shown;
    for (const QWidget* control : menu.findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        QString path;
        for (const QObject* o = control; o != &menu; o = o->parent())
            path.prepend(QStringLiteral("/%1:%2").arg(QLatin1String(o->metaObject()->className()),
                                                      o->objectName()));
        // Controls of the same path (the settings' labels) are told apart by their place.
        while (shown.contains(path)) path += QLatin1Char('+');
        shown.insert(path, QRect(control->mapTo(&menu, QPoint(0, 0)), control->size()));
    }
    return shown;
}

/**
 * The picture of a scroll bar as a style draws it, away from the picture's origin so that
 * bands taken in the wrong coordinates show, over a colour no scroll bar uses.
 */
QImage drawn(const QStyle& style, const QStyleOptionSlider& option, const QWidget* bar, QPoint at) {
    QImage image(option.rect.size() + QSize(60, 40), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.translate(at);
    style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, bar);
    return image;
}

/**
 * The menu's title and second title line as they are at the first show, expose and paint
 * of its window: what the screen receives first.
 */
class FirstFrames : public QObject {
public:
    QMap<QByteArray, QStringList> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        TForm3* menu = qobject_cast<TForm3*>(watched);
        if (auto* window = qobject_cast<QWindow*>(watched)) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->windowHandle() == window) menu = qobject_cast<TForm3*>(top);
        }
        if (!menu) return false;
        const char* moment = event->type() == QEvent::Show     ? "Show"
                             : event->type() == QEvent::Expose ? "Expose"
                             : event->type() == QEvent::Paint  ? "Paint"
                                                               : nullptr;
        if (moment && !seen.contains(moment)) {
            const auto* subtitle = menu->findChild<QLabel*>(QStringLiteral("Memo5"));
            seen.insert(moment, {menu->windowTitle(), subtitle ? subtitle->text() : QString()});
        }
        return false;
    }
};

}  // namespace

class MenuOpeningTest : public QObject {
    Q_OBJECT

private slots:
    // The fill threads, once started, stay for the rest of the run: this case comes first,
    // with both bars long, as the menu's panel has them on a large screen.
    void bandedScrollBarsStartNoThread() {
#if TAVREL_QT_SHARES_OUT_FILLS
        QPlainTextEdit panel;
        panel.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        panel.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        panel.resize(1900, 1000);
        BandedScrollBarStyle::install(&panel);
        const int before = threadCount();
        (void)panel.grab();
        QCOMPARE(threadCount(), before);
#else
        QSKIP("this toolkit draws in one thread: the bars are not banded");
#endif
    }

    // The fixture shows the fault: the same bars drawn plainly start threads (on a toolkit
    // that shares out drawing at all).
    void plainScrollBarsStartThreads() {
        QPlainTextEdit panel;
        panel.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        panel.resize(1900, 200);
        const int before = threadCount();
        (void)panel.grab();
        if (threadCount() == before) QSKIP("this toolkit draws long lines in one thread");
    }

    // Before Qt 6.6 the fill threads are the global pool's, left to the static destructors
    // unless joined: joining that pool ends them, which every test program does as its
    // application object goes (tests/support/JoinFillThreads.cpp).
    void fillThreadsBelongToTheGlobalPool() {
#if TAVREL_QT_FILLS_ON_GLOBAL_POOL
        QPlainTextEdit panel;
        panel.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        panel.resize(1900, 200);
        (void)panel.grab();
        const int started = threadCount();
        QThreadPool::globalInstance()->waitForDone();
        // A joined thread may still be listed for a moment on a loaded machine.
        QTRY_VERIFY2_WITH_TIMEOUT(threadCount() < started, qPrintable(QString::number(started)),
                                  10000);
#else
        QSKIP("this toolkit joins its fill threads with the application object");
#endif
    }

    void thePhysicsPanelHasBandedScrollBars() {
#if TAVREL_QT_SHARES_OUT_FILLS
        TForm3 menu;
        const auto* panel = menu.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"));
        QVERIFY(panel);
        QVERIFY(dynamic_cast<BandedScrollBarStyle*>(panel->verticalScrollBar()->style()));
        QVERIFY(dynamic_cast<BandedScrollBarStyle*>(panel->horizontalScrollBar()->style()));
#else
        QSKIP("this toolkit draws in one thread: the bars are not banded");
#endif
    }

    void bandedScrollBarsLookTheSame_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("state");        // extra state flags, for a pressed or hovered bar
        QTest::addColumn<int>("active");       // the part pressed or hovered
        QTest::addColumn<int>("pixelsApart");  // how many may differ, by a few levels
        const int vertical = Qt::Vertical, horizontal = Qt::Horizontal;
        QTest::addRow("standing, top") << vertical << QSize(16, 700) << 0 << 0 << 0 << 0;
        QTest::addRow("standing, middle, odd length")
            << vertical << QSize(16, 333) << 50 << 0 << 0 << 0;
        QTest::addRow("standing, end, handle pressed")
            << vertical << QSize(16, 500) << 100 << int(QStyle::State_Sunken)
            << int(QStyle::SC_ScrollBarSlider) << 0;
        QTest::addRow("lying, as wide as a large screen")
            << horizontal << QSize(1900, 17) << 0 << 0 << 0 << 4;
        QTest::addRow("lying, middle, arrow hovered")
            << horizontal << QSize(1801, 16) << 40 << int(QStyle::State_MouseOver)
            << int(QStyle::SC_ScrollBarAddLine) << 4;
        QTest::addRow("short, one band") << vertical << QSize(16, 30) << 0 << 0 << 0 << 0;
    }
    void bandedScrollBarsLookTheSame() {
#if TAVREL_QT_SHARES_OUT_FILLS
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        QFETCH(int, value);
        QFETCH(int, state);
        QFETCH(int, active);
        QFETCH(int, pixelsApart);
        OpenScrollBar bar{static_cast<Qt::Orientation>(orientation)};
        bar.setRange(0, 100);
        bar.setPageStep(20);
        bar.setValue(value);
        bar.resize(size);
        QStyleOptionSlider option;
        bar.initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        option.state |= QStyle::State(state);
        option.activeSubControls = QStyle::SubControl(active);

        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
        QVERIFY(plain);
        const QPoint at(37, 21);
        const QImage banded = drawn(BandedScrollBarStyle(), option, &bar, at);
        const QImage reference = drawn(*plain, option, &bar, at);
        // What the scroll bar shows: its own rectangle (the style's outline may spill beyond
        // it, where the widget's clip cuts it anyway). A lying bar's long edge lines, cut
        // short, are stepped from another end: a few pixels may come out some levels apart.
        int apart = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QColor got = banded.pixelColor(at + QPoint(x, y));
                const QColor want = reference.pixelColor(at + QPoint(x, y));
                const int levels = std::max(
                    {std::abs(got.red() - want.red()), std::abs(got.green() - want.green()),
                     std::abs(got.blue() - want.blue()), std::abs(got.alpha() - want.alpha())});
                if (levels == 0) continue;
                ++apart;
                if (levels > 48 || apart > pixelsApart)
                    QFAIL(qPrintable(
                        QStringLiteral("(%1, %2): %3 instead of %4")
                            .arg(x)
                            .arg(y)
                            .arg(got.name(QColor::HexArgb), want.name(QColor::HexArgb))));
            }
#else
        QSKIP("this toolkit draws in one thread: the bars are not banded");
#endif
    }

    // Opened shown, the menu has every control shown and in its place when the constructor
    // returns, before any event is processed: the first paint shows it whole. The reference
    // is the menu built hidden, then shown: the controls are laid out as the window shows
    // itself.
    void shownWhileBuiltIsWholeBeforeTheEventLoop_data() {
        QTest::addColumn<QString>("language");
        QTest::addRow("French") << QStringLiteral("FR");
        QTest::addRow("English, texts of other widths") << QStringLiteral("EN");
    }
    void shownWhileBuiltIsWholeBeforeTheEventLoop() {
        QFETCH(QString, language);
        TForm3 menu(windowTable(), nullptr, TForm3::Opening::ShownMaximised, language);
        QVERIFY(menu.isVisible());
        const QMap<QString, QRect> shown = shownControls(menu);

        TForm3 reference;
        reference.setLanguageCode(language);
        showMaximizedOnScreen(&reference);
        // Its page laid out in the window, as the first pass of the event loop does: where
        // the page is wider than the window, its scroll bar shows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(menu.geometry(), reference.geometry());
        QCOMPARE(shown, shownControls(reference));
        QVERIFY(shown.size() > 30);
    }

    // What the screen first receives of the menu, when it is shown and when it is first
    // painted and exposed, is its title and its texts in the language: never an empty
    // window, never the French title under English, however late the event loop comes.
    void firstFrameInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addRow("French") << "FR"
                                << "Menu de la séance de TP"
                                << "Simulation numérique";
        QTest::addRow("English") << "EN"
                                 << "Radioactivity practical — menu"
                                 << "Computer simulation";
    }
    void firstFrameInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        FirstFrames frames;
        qApp->installEventFilter(&frames);
        TForm3 menu(windowTable(), nullptr, TForm3::Opening::ShownMaximised, language);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.repaint();
        qApp->removeEventFilter(&frames);
        for (const char* moment : {"Show", "Expose", "Paint"}) {
            QVERIFY2(frames.seen.contains(moment), moment);
            QCOMPARE(frames.seen[moment], (QStringList{title, subtitle}));
        }
    }

    // The real program, started as a person starts it, in both languages: it opens its menu
    // and waits for the user, until it is told to end.
    void theProgramOpensItsMenuAndWaits_data() {
        QTest::addColumn<QString>("lang");
        QTest::addRow("French") << QStringLiteral("fr_FR.UTF-8");
        QTest::addRow("English") << QStringLiteral("en_GB.UTF-8");
    }
    void theProgramOpensItsMenuAndWaits() {
        QFETCH(QString, lang);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), lang);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Its settings (the zoom) in a folder of the test's own.
        const QString home = QDir::tempPath() + QStringLiteral("/tavrel-opening-home");
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(TAVREL_PROGRAM), {});
        QVERIFY(program.waitForStarted(60000));
        // A start that fails ends the program (a crash, a sanitizer's report) within this time;
        // a start that succeeds leaves it waiting for a click.
        QVERIFY2(!program.waitForFinished(3000), "the program ended by itself at start");
        program.terminate();
        QVERIFY(program.waitForFinished(60000));
        QDir(home).removeRecursively();
    }
};

QTEST_MAIN(MenuOpeningTest)
#include "tst_menu_opening.moc"
