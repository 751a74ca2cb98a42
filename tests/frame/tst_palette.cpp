// The colours the windows are described with, by their names in the program's palette:
// "green" is #008000 and "lime" #00FF00 wherever they are named, never Qt's like-named
// constants; a fitted line is drawn above the curve it fits.

#include "TestSupport.h"
#include "app/UnitMenu.h"
#include "app/WindowTable.h"
#include "frame/ExperimentWindow.h"
#include "frame/SharedSettings.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/NamedColours.h"

#include <qcustomplot.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

namespace {

/**
 * The colour a control is seen in: a series its own colour ("Chart/Series"), a chart its
 * title's ("Chart/title"), a label its text, a field or text block its text, the window its
 * background ("").
 */
QColor colourOf(QWidget* window, const QString& path) {
    if (path.isEmpty()) return window->palette().color(QPalette::Window);
    const QStringList parts = path.split('/');
    if (parts.size() == 2) {
        auto* chart = window->findChild<ChartPanel*>(parts[0]);
        if (!chart) return QColor();
        if (parts[1] == "title") {
            auto* title = qobject_cast<QCPTextElement*>(chart->plot()->plotLayout()->element(0, 0));
            return title ? title->textColor() : QColor();
        }
        if (parts[1].endsWith(".outline")) {
            ChartSeries* s = chart->series(parts[1].chopped(8));
            return s ? s->style().outline : QColor();
        }
        ChartSeries* s = chart->series(parts[1]);
        return s ? s->style().color : QColor();
    }
    QWidget* control = window->findChild<QWidget*>(path);
    if (!control) return QColor();
    if (qobject_cast<QLabel*>(control)) return control->palette().color(QPalette::WindowText);
    return control->palette().color(QPalette::Text);
}

}  // namespace

class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installSharedSettings(&settings_); }
    void cleanupTestCase() { installSharedSettings(nullptr); }

    void namedColoursHaveTheirOwnValues() {
        QCOMPARE(NamedColours::green.name(), QStringLiteral("#008000"));
        QCOMPARE(NamedColours::lime.name(), QStringLiteral("#00ff00"));
        QCOMPARE(NamedColours::gray.name(), QStringLiteral("#808080"));
        QCOMPARE(NamedColours::silver.name(), QStringLiteral("#c0c0c0"));
        QCOMPARE(NamedColours::teal.name(), QStringLiteral("#008080"));
        QCOMPARE(NamedColours::navy.name(), QStringLiteral("#000080"));
        QCOMPARE(NamedColours::fuchsia.name(), QStringLiteral("#ff00ff"));
    }

    void windowsUseTheNamedColours_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("colour");
        const auto row = [](const char* window, const char* control, const char* colour) {
            QTest::addRow("%s %s", window, control) << window << control << colour;
        };
        row("Form3", "", "#c0c0c0");  // the menu: silver
        row("Form3", "Memo4", "#008080");
        row("Form3", "Memo5", "#008000");
        row("Form3", "RichEdit1", "#000080");
        row("TForm1", "Chart1/Series1", "#ff0000");
        row("TForm1", "Chart1/Series3", "#ffff00");
        row("TForm1", "Chart1/Series3.outline", "#0000ff");
        row("TForm1", "Chart1/Series2", "#80ff00");
        row("TForm2", "Chart4/Series2", "#00ff00");  // lime squares
        row("TForm2", "Chart4/Series3", "#0000ff");
        row("TForm2", "Chart3/Series5", "#ff0000");
        row("TForm2", "Chart3/Series6", "#008000");  // the green fitted line
        row("TForm2", "Recapitulation", "#0000ff");
        row("TForm7", "Label4", "#008000");
        row("TForm7", "Edit1", "#008000");
        row("TForm7", "Edit6", "#008000");
        row("TForm7", "Label26", "#008080");
        row("TForm8", "Chart1/Series1", "#ff0000");
        row("TForm8", "Chart1/Series2", "#00ff80");
        row("TForm8", "Chart2/Series3", "#ff0000");
        row("TForm8", "Chart2/title", "#0000ff");
        row("Tform9", "Chart2/Series3", "#00ff00");  // bright green: lime
    }
    void windowsUseTheNamedColours() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, colour);
        std::unique_ptr<QWidget> made;
        if (window == "Form3") {
            made = std::make_unique<TForm3>();
        } else {
            for (const WindowEntry& e : windowTable())
                if (e.className == window) made.reset(e.create());
        }
        QVERIFY(made);
        QCOMPARE(colourOf(made.get(), control).name(), colour);
        installSharedSettings(&settings_);  // a menu installs itself, and leaves none behind
    }

    // The fitted lines lie over the curves they fit.
    void fittedLinesAreDrawnAboveTheirCurves() {
        std::unique_ptr<ExperimentWindow> window;
        for (const WindowEntry& e : windowTable())
            if (e.className == "TForm2") window.reset(e.create());
        const auto order = [&](const char* chart, const char* series) {
            ChartPanel* c = window->findChild<ChartPanel*>(chart);
            return c->plot()->layer("main")->children().indexOf(c->series(series)->plottable());
        };
        QVERIFY(order("Chart3", "Series6") > order("Chart3", "Series5"));
        QVERIFY(order("Chart4", "Series3") > order("Chart4", "Series2"));
    }

private:
    StandaloneSettings settings_;
};

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
