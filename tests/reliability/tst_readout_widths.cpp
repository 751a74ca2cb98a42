// Every read-out of every window shows its widest value whole: at the screen sizes of a
// classroom (1024×768, 1280×800, 1920×1080), in a window made smaller than the screen, and
// zoomed for a projector. Labels wrap on at most two lines; the row with "Menu" stays in view
// when the page is scrolled to its bottom; no two controls of a row lie over each other.
// With TAVREL_SCREENSHOTS set to a folder, each case is saved there as a picture.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "app/UnitMenu.h"
#include "app/WindowTable.h"
#include "experiments/beta/UnitAbsorption.h"
#include "experiments/distance/UnitDistance.h"
#include "experiments/lead/UnitPLomb.h"
#include "frame/FormKit.h"
#include "frame/Pauses.h"
#include "frame/SettingSeriesWindow.h"
#include "frame/SharedSettings.h"
#include "widgets/ChartPanel.h"
#include "widgets/ProgramZoom.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"

#include <qcustomplot.h>

#include <QAbstractSpinBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

/** The widest text each read-out of a window can show at its fields' limits. */
QList<std::pair<QString, QString>> widestValues(ExperimentWindow* window) {
    const QString name = window->objectName();
    if (name == "TForm1")
        return {{"Edit5", "60000"},          {"Edit2M", "31999.9876543"}, {"Edit3E", "9999.999"},
                {"Edit4th", "9999.999"},     {"Edit4T", "1920000000"},    {"Edit1", "99999.99"},
                {"Edit2", "26_12_26_23_59_"}};
    if (name == "TForm2")
        return {{"Edit9", "999999.9"}, {"Edit1min", "99999"}, {"EditRecap", "9999999"},
                {"Edit4", "9999.99"},  {"Edit7", "-9999.99"}, {"Edit10", "-99.999"},
                {"Edit11", "0.99999"}, {"Edit1", "-9999.99"}, {"Edit3", "-9999.99"},
                {"Edit2", "0.99999"}};
    if (name == "TForm7") {
        QList<std::pair<QString, QString>> values = {
            {"Edit5", "16666.67 min"}, {"Edit40", "9999999s"},     {"Edit39", "99999.999 s"},
            {"Edit1", "240000000 s"},  {"Edit2", "4000000.0 min"}, {"Edit3", "66666.667 h"},
            {"Edit4", "2777.778 j"},   {"Edit6", "7.605 an"},      {"Edit10", "319986.428"},
            {"Edit11", "319986.428"},  {"Edit12", "319986.428"}};
        for (int e = 33; e <= 38; ++e) values << std::pair{QString("Edit%1").arg(e), "100000"};
        for (int e = 41; e <= 46; ++e)
            values << std::pair{QString("Edit%1").arg(e), "0.166666666666667"};
        return values;
    }
    if (name == "TForm8")
        return {{"Edit1", "0.999"}, {"Edit4", "(No=100x100)=10000"}, {"Edit6", "999999"},
                {"Edit2", "1000"},  {"Edit5", "No x p(t)=9990"},     {"Edit3", "10000"}};
    if (name == "Tform9")
        return {{"Edit4", "(No=60x60)=3600"}, {"Edit11", "99999"},   {"Edit12", "99999"},
                {"Edit6", "99999"},           {"Edit13", "9999999"}, {"Edit3", "3600"}};
    // The windows of one series per setting: what series at D = 1 000 000 ms show, each mean
    // with the digits its setting reaches (the 0 mm mean 319986.428, the 3 mm one 18000),
    // and 10 000 such counts at the setting that counts most (the distance window's total
    // 3 200 014 377).
    auto* series = qobject_cast<SettingSeriesWindow*>(window);
    if (!series) return {};
    series->SpinEdit2->setValue(series->SpinEdit2->maximum());
    series->SpinEdit1->setValue(2);
    for (QPushButton* button : series->Buttons) QTest::mouseClick(button, Qt::LeftButton);
    series->SpinEdit1->setValue(series->SpinEdit1->maximum());
    QTest::mouseClick(series->Buttons[0], Qt::LeftButton);
    QList<std::pair<QString, QString>> values;
    for (QLineEdit* e : series->MeanEdits + series->DeviationEdits)
        values << std::pair{e->objectName(), e->text()};
    for (const char* run : {"Edit4T", "Edit2M"})
        if (auto* e = window->findChild<QLineEdit*>(run))
            values << std::pair{e->objectName(), e->text()};
    return values;
}

/** The width a line edit gives its text: its contents less its text margins and two pixels a side.
 */
int textRoom(QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect contents = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    return contents.width() - 2 * 2;
}

/** Visible controls of the window that a person reads or presses. */
QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow()) continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLabel*>(w))
            controls << w;
    }
    return controls;
}

/** Pairs of controls of one parent that lie over each other, as "A over B". */
QStringList overlaps(QWidget* window) {
    QStringList found;
    const QList<QWidget*> controls = controlsOf(window);
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (controls[i]->parentWidget() == controls[j]->parentWidget() &&
                controls[i]->geometry().intersects(controls[j]->geometry()))
                found << controls[i]->objectName() + " over " + controls[j]->objectName();
    return found;
}

}  // namespace

class TestReadoutWidths : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Pauses::setStepDuration(std::chrono::nanoseconds(0));
        installSharedSettings(&settings_);
    }
    void cleanupTestCase() {
        ProgramZoom::setPercent(100);
        installSharedSettings(nullptr);
    }

    void everyReadOutShowsItsWidestValue_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("zoom");
        const QList<std::tuple<const char*, QSize, int>> sizes = {
            {"1024x768", QSize(1024, 768), 100},
            {"1280x800", QSize(1280, 800), 100},
            {"1920x1080", QSize(1920, 1080), 100},
            {"smaller window", QSize(760, 520), 100},
            {"1920x1080 zoomed twice", QSize(1920, 1080), 150},
            {"1024x768 zoomed twice", QSize(1024, 768), 150},
        };
        for (std::size_t i = 0; i < windowTable().size(); ++i)
            for (const auto& [label, size, zoom] : sizes)
                QTest::addRow("%s %s", qPrintable(windowTable()[i].className), label)
                    << int(i) << size << zoom;
    }
    void everyReadOutShowsItsWidestValue() {
        QFETCH(int, entry);
        QFETCH(QSize, size);
        QFETCH(int, zoom);
        const WindowEntry& e = windowTable()[entry];
        ProgramZoom::setPercent(100);
        const WindowFixture opened(e.className, {.size = size, .exposed = true});
        ExperimentWindow* const window = opened.experiment();
        // Zoomed as a teacher does it: Ctrl++ in the open window, once per step.
        if (zoom > 100) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            for (int step = 100; step < zoom; step += ProgramZoom::kStep)
                QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(ProgramZoom::percent(), zoom);
        }
        const QList<std::pair<QString, QString>> widest = widestValues(window);
        for (const auto& [name, text] : widest) {
            auto* edit = window->findChild<QLineEdit*>(name);
            QVERIFY2(edit, qPrintable(name));
            edit->setText(text);
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        QStringList problems;
        for (const auto& [name, text] : widest) {
            auto* edit = window->findChild<QLineEdit*>(name);
            const int needed = edit->fontMetrics().horizontalAdvance(text);
            if (needed > textRoom(edit))
                problems << QStringLiteral("%1 shows %2 px of %3 px of \"%4\"")
                                .arg(name)
                                .arg(textRoom(edit))
                                .arg(needed)
                                .arg(text);
        }
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisible() || !label->wordWrap() || label->text().isEmpty()) continue;
            const int lines = label->height() / label->fontMetrics().lineSpacing();
            if (label->heightForWidth(label->width()) > 2 * label->fontMetrics().lineSpacing() + 8)
                problems
                    << QStringLiteral("%1 wraps on %2 lines").arg(label->objectName()).arg(lines);
        }
        problems << overlaps(window);
        // Nothing makes the window wider than its screen: what does not fit scrolls.
        if (window->minimumSizeHint().width() > size.width())
            problems << QStringLiteral("the window needs %1 px across")
                            .arg(window->minimumSizeHint().width());
        // The interval window's upper charts fill the screen, the lower ones lie below it,
        // also once the text has grown (where the screen holds the upper part at all).
        auto* area = window->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
        auto* upper = window->findChild<QWidget*>(QStringLiteral("partieHaute"));
        if (e.className == "TForm2" &&
            upper->layout()->minimumSize().height() + 24 <= area->viewport()->height()) {
            for (const char* chart : {"Chart1", "Chart2"}) {
                auto* c = window->findChild<QWidget*>(chart);
                if (c->mapTo(area->widget(), QPoint(0, c->height())).y() >
                    area->viewport()->height())
                    problems << QStringLiteral("%1 below the screen").arg(chart);
            }
        }

        // Scrolled to the bottom, "Menu" and the stop picture are still on the screen.
        if (area) area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        for (QWidget* exit :
             {static_cast<QWidget*>(window->Fin), static_cast<QWidget*>(window->Image1)}) {
            const QRect shown(exit->mapTo(window, QPoint(0, 0)), exit->size());
            if (!window->rect().contains(shown))
                problems
                    << QStringLiteral("%1 out of view after scrolling").arg(exit->objectName());
        }

        if (const QByteArray folder = qgetenv("TAVREL_SCREENSHOTS"); !folder.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(folder));
            window->grab().save(
                QDir(QString::fromLocal8Bit(folder))
                    .filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') +
                              ".png"));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        window->hide();
    }

    // The population grid: one unit as long across as up, at any window shape, so that its
    // cells are square; its elapsed time has a label of its own.
    void populationGridIsSquare_data() {
        QTest::addColumn<QSize>("size");
        QTest::addRow("1024x768") << QSize(1024, 768);
        QTest::addRow("1920x1080") << QSize(1920, 1080);
        QTest::addRow("tall") << QSize(900, 1200);
    }
    void populationGridIsSquare() {
        QFETCH(QSize, size);
        ProgramZoom::setPercent(100);
        const WindowFixture opened(QStringLiteral("TForm8"), {.size = size, .exposed = true});
        ExperimentWindow* const window = opened.experiment();
        auto* grid = window->findChild<ChartPanel*>("Chart1");
        QVERIFY(grid);
        grid->replotNow();
        QCoreApplication::processEvents();
        grid->replotNow();
        QCPAxisRect* axes = grid->plot()->axisRect();
        const auto [x0, x1] = grid->axisRange(ChartPanel::Axis::Bottom);
        const auto [y0, y1] = grid->axisRange(ChartPanel::Axis::Left);
        const double across = axes->width() / (x1 - x0);
        const double up = axes->height() / (y1 - y0);
        QVERIFY2(qAbs(across - up) <= 1.0 / (x1 - x0) + 1e-9,
                 qPrintable(QStringLiteral("%1 x %2 px").arg(axes->width()).arg(axes->height())));
        QVERIFY(axes->width() > grid->width() / 2 || axes->height() > grid->height() / 2);

        auto* elapsed = window->findChild<QLineEdit*>("Edit6");
        auto* label = window->findChild<QLabel*>("Label4");
        QVERIFY(label && label->isVisible() && !label->text().isEmpty());
        QCOMPARE(label->buddy(), elapsed);
        QCOMPARE(elapsed->accessibleName(), label->text());
    }

    // The menu at the three sizes and zoomed: its settings whole, nothing over anything.
    void menuLaysOut_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("zoom");
        QTest::addRow("1024x768") << QSize(1024, 768) << 100;
        QTest::addRow("1920x1080") << QSize(1920, 1080) << 100;
        QTest::addRow("1920x1080 zoomed") << QSize(1920, 1080) << 150;
    }
    void menuLaysOut() {
        QFETCH(QSize, size);
        QFETCH(int, zoom);
        ProgramZoom::setPercent(zoom);
        {
            const WindowFixture opened(QString::fromLatin1(kMenuClass),
                                       {.size = size, .laidOut = true, .exposed = true});
            TForm3& menu = *static_cast<TForm3*>(opened.get());
            QStringList problems = overlaps(&menu);
            for (QPushButton* button : menu.findChildren<QPushButton*>())
                if (button->fontMetrics().horizontalAdvance(button->text()) > button->width())
                    problems << button->objectName() + " cut";
            if (const QByteArray folder = qgetenv("TAVREL_SCREENSHOTS"); !folder.isEmpty())
                menu.grab().save(
                    QDir(QString::fromLocal8Bit(folder))
                        .filePath(QString::fromLatin1("menu_") +
                                  QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') +
                                  ".png"));
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        }
        installSharedSettings(&settings_);
    }

private:
    StandaloneSettings settings_;
};

QTEST_MAIN(TestReadoutWidths)
#include "tst_readout_widths.moc"
