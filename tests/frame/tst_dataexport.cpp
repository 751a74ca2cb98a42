// Saving charts and measurement tables to files: the CSV text, the file names proposed, the
// right-click menu of every chart of every window after a run, the files read back, and a
// write that fails. Run twice by CTest, under a French locale and under the C locale.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "app/WindowTable.h"
#include "experiments/aluminium/UnitAbsorption123.h"
#include "experiments/beta/UnitAbsorption.h"
#include "experiments/distance/UnitDistance.h"
#include "experiments/lead/UnitPLomb.h"
#include "experiments/population/UnitReseau.h"
#include "experiments/sound/UnitSon.h"
#include "frame/DataExport.h"
#include "frame/ErrorReporter.h"
#include "frame/FormKit.h"
#include "frame/Pauses.h"
#include "frame/SessionStamp.h"
#include "frame/SharedSettings.h"
#include "sim/ProgramWide.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/MouseZoom.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <qcustomplot.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

using namespace TestSupport;

// The files as a spreadsheet of the interface's language reads them.
namespace {

/** A CSV file read back: whether it starts with a byte-order mark, and its blocks of rows. */
struct CsvFile {
    bool byteOrderMark = false;
    QList<QList<QStringList>> blocks;
};

/**
 * `path` read as a spreadsheet reads it: fields split at `separator`, a quoted field whole
 * (its doubled quotes as one, separators and line breaks inside it kept), an empty line
 * between blocks.
 */
CsvFile readCsv(const QString& path, QChar separator) {
    CsvFile csv;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return csv;
    QByteArray bytes = file.readAll();
    csv.byteOrderMark = bytes.startsWith("\xEF\xBB\xBF");
    if (csv.byteOrderMark) bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> block;
    QStringList row;
    QString field;
    bool quoted = false;
    const auto endRow = [&] {
        row << field;
        field.clear();
        if (row == QStringList{QString()}) {
            if (!block.isEmpty()) csv.blocks << block;
            block.clear();
        } else {
            block << row;
        }
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            field += c;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == separator) {
            row << field;
            field.clear();
        } else if (!quoted && c == '\n') {
            endRow();
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty()) endRow();
    if (!block.isEmpty()) csv.blocks << block;
    return csv;
}

/** A number of a file in the convention whose decimal separator is `decimal`. */
double parsed(const QString& text, const QString& decimal) {
    const QString other = decimal == "," ? QStringLiteral(".") : QStringLiteral(",");
    bool ok = !text.contains(other);
    const double value = QLocale::c().toDouble(QString(text).replace(decimal, "."), &ok);
    if (!ok) qWarning() << "not a number with" << decimal << ":" << text;
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

/** A number of a file as the window shows it, with the window's decimal separator. */
QString asShown(const QString& text, const QString& decimal) {
    return QString(text).replace(decimal, FormKit::decimalSeparator());
}

/** The block headed by `title`; empty when none is. */
QList<QStringList> blockTitled(const CsvFile& csv, const QString& title) {
    for (const QList<QStringList>& block : csv.blocks)
        if (block.first() == QStringList{title}) return block;
    return {};
}

}  // namespace

namespace {

/** The size the windows are opened at: a large screen, less a desktop panel. */
constexpr QSize kExportWindow{1280, 860};

/** The decimal separator the locale this run was started under should give. */
QString expectedSeparator;

/** A short run in each window, through its own buttons. */
void runSomething(ExperimentWindow* window) {
    const auto click = [window](const char* name) {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    const auto spin = [window](const char* name, int value) {
        auto* edit = window->findChild<SpinEdit*>(QString::fromLatin1(name));
        QVERIFY2(edit, name);
        edit->setValue(value);
    };
    const QString name = window->objectName();
    if (name == "Tform9") {
        spin("SpinEdit3", 10);
        spin("SpinEdit4", 3);
        click("Button1");
    } else if (name == "TForm8") {
        spin("SpinEdit3", 10);
        spin("SpinEdit1", 200);
        spin("SpinEdit2", 5);
        click("Button1");
    } else if (name == "TForm1") {
        spin("SpinEdit1", 30);
        spin("SpinEdit2", 50);
        click("Activite");
    } else if (name == "TForm2") {
        spin("SpinEdit1", 300);
        click("Button1intervalles");
    } else if (name == "TForm7") {
        spin("SpinEdit1", 3);
        spin("SpinEdit2", 500);
        spin("SpinEdit3", 20);
        click("Button15");
    } else {
        // The three windows of one series per setting: every setting, then the trace (with
        // its error bars).
        auto* row = window->findChild<QWidget*>(QStringLiteral("Chart1"));
        QVERIFY(row);
        spin("SpinEdit1", 5);
        spin("SpinEdit2", 500);
        QList<QPushButton*> buttons;
        if (auto* f = qobject_cast<TForm4*>(window)) buttons = f->Buttons;
        if (auto* f = qobject_cast<TForm5*>(window)) buttons = f->Buttons;
        if (auto* f = qobject_cast<TForm6*>(window)) buttons = f->Buttons;
        QVERIFY(!buttons.isEmpty());
        for (QPushButton* b : buttons) QTest::mouseClick(b, Qt::LeftButton);
        click("Button14Trace");
    }
}

/** What the window shows: every field's text and every series' points. */
struct WindowState {
    QStringList fields;
    QList<QVector<QPointF>> points;
    bool operator==(const WindowState&) const = default;
};

WindowState stateOf(QWidget* window) {
    WindowState state;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        state.fields << edit->objectName() + '=' + edit->text();
    for (ChartPanel* chart : window->findChildren<ChartPanel*>())
        for (ChartSeries* s : chart->allSeries()) state.points << s->points();
    return state;
}

double readNumber(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral(","), QStringLiteral("."));  // the French interface's files
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok) qWarning() << "not a number:" << text;
    return value;
}

/** A CSV file as blocks of lines, each line split at the field separator. */
QList<QList<QStringList>> readBlocks(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    QList<QList<QStringList>> blocks;
    for (const QString& block : text.split(QStringLiteral("\n\n"))) {
        QList<QStringList> lines;
        for (const QString& line : block.split('\n', Qt::SkipEmptyParts)) lines << line.split(';');
        if (!lines.isEmpty()) blocks << lines;
    }
    return blocks;
}

/**
 * The points a series block stands for, after its title and column lines: x;y as one point,
 * x;y;δ as its error bar's three.
 */
QVector<QPointF> pointsOf(const QList<QStringList>& block) {
    QVector<QPointF> points;
    for (qsizetype i = 2; i < block.size(); ++i) {
        const QStringList& f = block[i];
        const double x = readNumber(f.value(0));
        const double y = readNumber(f.value(1));
        if (f.size() == 3) {
            const double d = readNumber(f[2]);
            points << QPointF(x, y - d) << QPointF(x, y) << QPointF(x, y + d);
        } else {
            points << QPointF(x, y);
        }
    }
    return points;
}

/**
 * Whether `written` is `value` as `style` writes it: within one unit of its last digit (an
 * error bar's ends add the rounding of its centre and of its half-width), exact without one.
 */
bool shownAs(double written, double value, const NumberStyle& style) {
    double unit = 0;
    if (style.notation == NumberStyle::Notation::Fixed) unit = std::pow(10.0, -style.digits);
    if (style.notation == NumberStyle::Notation::General && value != 0)
        unit = std::pow(10.0, std::floor(std::log10(std::abs(value))) - style.precision + 1);
    return std::abs(written - value) <= unit * (1 + 1e-9) + 1e-12 * std::abs(value);
}

/**
 * A right click as the window system delivers it: the press, then the context-menu event
 * (which Qt Test's simulated clicks leave out), then the release.
 */
void rightClick(QWidget* widget, QPoint pos) {
    QTest::mousePress(widget, Qt::RightButton, {}, pos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    QTest::mouseRelease(widget, Qt::RightButton, {}, pos);
    QCoreApplication::processEvents();
}

/** The texts of the menu a right click on `widget` at `pos` opens (closed at once). */
QStringList rightClickMenu(QWidget* widget, QPoint pos) {
    QStringList texts;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            seen = true;
            for (QAction* a : menu->actions()) texts << a->text();
            menu->close();
        }
    });
    rightClick(widget, pos);
    return seen ? texts : QStringList{QStringLiteral("(no menu)")};
}

bool isWindowWithTable(const QString& className) {
    return className == "TForm4" || className == "TForm5" || className == "TForm6";
}

}  // namespace

class TestDataExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Pauses::setStepDuration(std::chrono::nanoseconds(0));
        installSharedSettings(&settings_);
        QCOMPARE(FormKit::decimalSeparator(), expectedSeparator);
    }
    void init() {
        errors_.texts.clear();
        settings_.setRunMode(QStringLiteral("non"));
        settings_.setUserNames(QStringLiteral("Dupont"));
    }
    void cleanup() { QCOMPARE(errors_.texts, QStringList{}); }
    void cleanupTestCase() { installSharedSettings(nullptr); }

    // Numbers: the locale's separator and the fewest digits that give back the same double.
    void numbersReadBackExactly_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("written");  // with '.' for the separator
        QTest::addRow("tenth") << 0.1 << "0.1";
        QTest::addRow("third") << 1.0 / 3 << "0.3333333333333333";
        QTest::addRow("integer") << 2.0 << "2";
        QTest::addRow("negative") << -3.25 << "-3.25";
        QTest::addRow("ln of a ratio") << std::log(0.731) << "-0.3133418192323586";
        QTest::addRow("tiny") << 1.5e-7 << "1.5e-07";
        QTest::addRow("huge") << 8e300 << "8e+300";
        QTest::addRow("smallest step above 1") << std::nextafter(1.0, 2.0) << "1.0000000000000002";
    }
    void numbersReadBackExactly() {
        QFETCH(double, value);
        QFETCH(QString, written);
        for (const QString& sep : {QStringLiteral(","), QStringLiteral(".")}) {
            const QString text = DataExport::number(value, sep);
            QCOMPARE(text, QString(written).replace('.', sep));
            QCOMPARE(QLocale::c().toDouble(QString(text).replace(sep, ".")), value);
        }
    }

    // One block per non-empty series in the chart's order, headed by its legend title (or,
    // without one, the chart's title and the series' kind) and the axes' titles, points in
    // the order added, error bars as centre and half-width, titles quoted when they would
    // split a line.
    void seriesBlocks() {
        ChartPanel chart;
        chart.setTitleLines({"Ln(N/N0)", " en fonction de l'épaisseur"});
        chart.setAxisTitle(ChartPanel::Axis::Bottom, "Épaisseur (mm)");
        chart.addSeries("Series1", {.kind = SeriesKind::Points, .title = "Comptages; bruts"})
            ->addPoints({{3, 1.5}, {1, 2}, {2, 0.25}});
        chart.addSeries("Series2", {.title = "vide"});
        ChartSeries* bars = chart.addSeries("Series3", {.title = "Erreur \"±σ\""});
        bars->addErrorBar(0.5, -1.25, 0.125);
        bars->addXY(0.75, 4);
        bars->addErrorBar(1, 2, 0.5);
        chart.addSeries("Series4", {})->addXY(-1, 1e-9);
        QCOMPARE(
            DataExport::seriesCsv(chart, DataExport::csvConvention("FR")),
            QStringLiteral("\"Comptages; bruts\"\nÉpaisseur (mm);Ordonnée\n3;1,5\n1;2\n2;0,25\n"
                           "\n"
                           "\"Erreur \"\"±σ\"\"\"\nÉpaisseur (mm);Ordonnée;± Ordonnée\n"
                           "0,5;-1,25;0,125\n0,75;4\n1;2;0,5\n"
                           "\n"
                           "Ln(N/N0) en fonction de l'épaisseur (courbe)\n"
                           "Épaisseur (mm);Ordonnée\n-1;1e-09\n"));
        bars->clear();
        bars->addXY(7, 8);  // a cleared series forgets its error bars
        QVERIFY(DataExport::seriesCsv(chart, DataExport::csvConvention("FR"))
                    .contains("Erreur \"\"±σ\"\"\"\nÉpaisseur (mm);Ordonnée\n7;8\n"));
    }

    // A logarithmic axis cannot draw N = 0, the data keep it: the export has every point in
    // the order added, the drawing those it can place, and back on a linear axis all again.
    void pointsALogAxisDoesNotDrawAreExported() {
        ChartPanel chart;
        chart.setAxisLogarithmic(ChartPanel::Axis::Left, true);
        ChartSeries* curve =
            chart.addSeries("Series3", {.kind = SeriesKind::FastLine, .title = "N(t)"});
        curve->addXY(0, 100);
        curve->addXY(1, 3);
        curve->addPoints({{2, 0}, {3, 1}});
        curve->addXY(4, 0);
        const QVector<QPointF> all = {{0, 100}, {1, 3}, {2, 0}, {3, 1}, {4, 0}};
        QCOMPARE(DataExport::seriesCsv(chart, DataExport::csvConvention("FR")),
                 QStringLiteral("N(t)\nAbscisse;Ordonnée\n0;100\n1;3\n2;0\n3;1\n4;0\n"));
        auto* graph = qobject_cast<QCPGraph*>(curve->plottable());
        QVERIFY(graph);
        QCOMPARE(graph->data()->size(), 3);
        QCOMPARE(curve->allPoints(), all);
        chart.setAxisLogarithmic(ChartPanel::Axis::Left, false);
        QCOMPARE(graph->data()->size(), 5);
        QCOMPARE(curve->points(), all);
        chart.setAxisLogarithmic(ChartPanel::Axis::Left, true);
        QCOMPARE(graph->data()->size(), 3);
        QCOMPARE(curve->allPoints(), all);
    }

    // The population's curve on the semi-log scale: every nucleus decays in the first step,
    // the chart can draw only (0, N0), the file has every step's N, the zeros included.
    void semiLogPopulationExportsEveryStep() {
        PinnedTickClock ticks(1'000'000, 1);
        const TableWindow<TForm8> opened(kExportWindow);
        TForm8& window = opened.window;
        window.SpinEdit3->setValue(10);
        window.SpinEdit1->setValue(1000);
        window.SpinEdit2->setValue(20);
        window.RadioGroup1->setItemIndex(1);
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        ExportAnswers answers;
        answers.path = answers.filePath("population.csv");
        QVERIFY(DataExport::exportData(window.Chart2));
        const auto blocks = readBlocks(answers.path);
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks[0].first().join(';'), QStringLiteral("Noyaux présents N(t)"));
        QVector<QPointF> expected{{0, 100}};
        for (int t = 1; t <= 20; ++t) expected << QPointF(t, 0);
        QCOMPARE(pointsOf(blocks[0]), expected);
        QCOMPARE(window.Series3->points(), QVector<QPointF>{QPointF(0, 100)});  // what is drawn
    }

    // Each entry of the right-click menu writes its own file when triggered.
    void menuEntriesWriteTheirFiles() {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Absorption des rayons gamma"));
        auto* chart = new ChartPanel(&window);
        chart->resize(500, 400);
        chart->addSeries("Series1", {.title = "Mesures"})->addPoints({{0, 1}, {1, 0.5}});
        DataExport::offerTables(chart, [] {
            return QList<ExportTable>{{"Mesures", {"Épaisseur (mm)", "Moyenne"}, {{0.5, 12.25}}}};
        });
        const OpenedWindow shown(window, {.size = QSize(500, 400), .exposed = true});
        ExportAnswers answers;
        answers.scale = 1;
        std::unique_ptr<QMenu> menu(DataExport::contextMenu(chart));
        QVERIFY(menu);
        struct Entry {
            QString text, file, contains;
        };
        const QList<Entry> entries = {
            {DataExport::kSaveImage, "image.png", "PNG"},
            {DataExport::kExportData, "data.csv", "Mesures\nAbscisse;Ordonnée\n0;1\n"},
            {DataExport::kExportTable, "table.csv", "Épaisseur (mm);Moyenne"}};
        QCOMPARE(menu->actions().size(), entries.size());
        for (const Entry& entry : entries) {
            QAction* action = nullptr;
            for (QAction* a : menu->actions())
                if (a->text() == entry.text) action = a;
            QVERIFY2(action, qPrintable(entry.text));
            answers.path = answers.filePath(entry.file);
            action->trigger();
            QFile file(answers.path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(entry.text + " wrote nothing"));
            QVERIFY2(file.readAll().contains(entry.contains.toUtf8()), qPrintable(entry.text));
        }
    }

    void tablesBlocks() {
        const QList<ExportTable> tables = {
            {"Mesures", {"Épaisseur (mm)", "Moyenne"}, {{0.5, 12.25}, {QString("1 mm < 2 mm"), 3}}},
            {"Vide", {"a"}, {}}};
        QCOMPARE(DataExport::tablesCsv(tables, DataExport::csvConvention("FR")),
                 QStringLiteral("Mesures\nÉpaisseur (mm);Moyenne\n0,5;12,25\n1 mm < 2 mm;3\n"
                                "\nVide\na\n"));
    }

    // The interface's language decides how a spreadsheet reads the file: French ';' and
    // decimal comma, English ',' and decimal point, and another language its own decimal
    // separator with the field separator that does not clash with it; a byte-order mark in
    // every file.
    void conventionsFollowTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("decimal");
        QTest::addRow("French") << "FR"
                                << ";"
                                << ",";
        QTest::addRow("English") << "EN"
                                 << ","
                                 << ".";
        QTest::addRow("German") << "DE"
                                << ";"
                                << ",";
    }
    void conventionsFollowTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, separator);
        QFETCH(QString, decimal);
        const DataExport::CsvConvention csv = DataExport::csvConvention(code);
        QCOMPARE(QString(csv.fieldSeparator), separator);
        QCOMPARE(csv.decimalSeparator, decimal);
        QCOMPARE(DataExport::csvBytes(QStringLiteral("é;1"), csv),
                 QByteArray("\xEF\xBB\xBF\xC3\xA9;1"));
    }

    // A text field is quoted where it holds the convention's separator, a quote or a line
    // break, and only there: the other convention's separator stays bare.
    void quotingFollowsTheSeparator_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::addRow("comma in French") << "FR"
                                         << "1, 2"
                                         << "1, 2";
        QTest::addRow("semicolon in French") << "FR"
                                             << "a; b"
                                             << "\"a; b\"";
        QTest::addRow("comma in English") << "EN"
                                          << "1, 2"
                                          << "\"1, 2\"";
        QTest::addRow("semicolon in English") << "EN"
                                              << "a; b"
                                              << "a; b";
        QTest::addRow("quote") << "EN"
                               << "dit \"N0\""
                               << "\"dit \"\"N0\"\"\"";
        QTest::addRow("line break") << "FR"
                                    << "deux\nlignes"
                                    << "\"deux\nlignes\"";
    }
    void quotingFollowsTheSeparator() {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QString, written);
        const DataExport::CsvConvention csv = DataExport::csvConvention(code);
        const QString sep(csv.fieldSeparator);
        const ExportTable table{
            text, {text, "Moyenne"}, {{text, 0.5}}, {{}, NumberStyle::fixed(12, 3)}};
        QCOMPARE(DataExport::tablesCsv({table}, csv), written + "\n" + written + sep + "Moyenne\n" +
                                                          written + sep + "0" +
                                                          csv.decimalSeparator + "500\n");
        ExportAnswers answers;
        answers.path = answers.filePath("quoted.csv");
        QCOMPARE(DataExport::writeFile(
                     answers.path, DataExport::csvBytes(DataExport::tablesCsv({table}, csv), csv)),
                 QString());
        const CsvFile read = readCsv(answers.path, csv.fieldSeparator);
        QCOMPARE(read.blocks.size(), 1);
        QCOMPARE(read.blocks[0],
                 (QList<QStringList>{
                     {text}, {text, "Moyenne"}, {text, "0" + csv.decimalSeparator + "500"}}));
    }

    // A window of each family after a run, in French and in English: its file read back as
    // that language's spreadsheet reads it, the byte-order mark first, the columns named in
    // the language, the numbers as the window's fields show them.
    void familiesReadBackInEachLanguage_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("headings");  // of the block the window's fields check
        const QList<std::tuple<const char*, const char*, QStringList, QStringList>> families = {
            {"activity",
             "TForm1",
             {"Nombre de désintégrations", "Nombre de mesures"},
             {"Count", "Number of readings"}},
            {"interval",
             "TForm2",
             {"N° de l'intervalle", "Intervalle (µs)"},
             {"Interval number", "Interval (µs)"}},
            {"distance", "TForm6", {"1/d² (m⁻²)", "N", "± N"}, {"1/d² (m⁻²)", "N", "± N"}},
            {"aluminium",
             "TForm7",
             {"Ordre (min < moy < max)", "Nombre d'étudiants", "Fraction des étudiants"},
             {"Order (smallest < middle < largest)", "Number of students", "Fraction of students"}},
            {"population", "TForm8", {"t (en Δt)", "N"}, {"t (in Δt)", "N"}}};
        for (const auto& [family, className, french, english] : families) {
            QTest::addRow("%s FR", family) << className << "FR" << french;
            QTest::addRow("%s EN", family) << className << "EN" << english;
        }
    }
    void familiesReadBackInEachLanguage() {
        QFETCH(QString, className);
        QFETCH(QString, language);
        QFETCH(QStringList, headings);
        const struct Restore {
            StandaloneSettings& s;
            ~Restore() { s.setLanguageCode(QStringLiteral("FR")); }
        } restore{settings_};
        const bool french = language == "FR";
        const QChar separator = french ? ';' : ',';
        const QString decimal = french ? "," : ".";
        PinnedTickClock ticks(1'000'000, 1);
        const WindowFixture window(className, {.size = kExportWindow}, {.language = language});
        QCOMPARE(sharedSettings().languageCode(), language);
        runSomething(window.experiment());
        const auto field = [&window](const char* name) {
            auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(name));
            return edit ? edit->text() : QStringLiteral("<no field %1>").arg(name);
        };
        const auto number = [&decimal](const QString& text) { return parsed(text, decimal); };
        ExportAnswers answers;
        answers.path = answers.filePath("export.csv");
        const auto exported = [&](ChartPanel* chart) {
            answers.path = answers.filePath(chart->objectName() + ".csv");
            if (!DataExport::exportData(chart)) return CsvFile{};
            return readCsv(answers.path, separator);
        };
        const auto exportedTables = [&](QWidget* target) {
            answers.path = answers.filePath("tables.csv");
            if (!DataExport::exportTables(target)) return CsvFile{};
            return readCsv(answers.path, separator);
        };
        const auto chart = [&window](const char* name) {
            return window->findChild<ChartPanel*>(QString::fromLatin1(name));
        };

        CsvFile csv;
        QList<QStringList> rows;  // the block's rows after its title and headings
        // Its checks end the lambda only: each call is followed by a return on failure.
        const auto take = [&](const QList<QStringList>& block) {
            QVERIFY2(block.size() >= 2, qPrintable(className));
            QCOMPARE(block[1], headings);
            rows = block.mid(2);
            QVERIFY(!rows.isEmpty());
        };
        if (className == "TForm1") {
            // The histogram: whole counts, as many measurements as asked, the total shown.
            ChartPanel* histogram = chart("Chart1");
            ChartSeries* bars = histogram->series("Series1");
            if (bars->count() == 0) bars = histogram->series("Series5");
            csv = exported(histogram);
            take(blockTitled(csv, bars->title()));
            if (QTest::currentTestFailed()) return;
            qint64 measurements = 0, total = 0;
            for (const QStringList& row : rows) {
                QVERIFY2(QRegularExpression("^\\d+$").match(row.join("")).hasMatch(),
                         qPrintable(row.join('|')));
                measurements += row[1].toLongLong();
                total += row[0].toLongLong() * row[1].toLongLong();
            }
            QCOMPARE(measurements, qint64(window->findChild<SpinEdit*>("SpinEdit1")->value()));
            QCOMPARE(QString::number(total), field("Edit4T"));
            QCOMPARE(QString::number(bars->count()), QString::number(rows.size()));
        } else if (className == "TForm2") {
            // The intervals: whole microseconds, their shortest, longest and mean as shown.
            ChartPanel* list = chart("Chart2");
            csv = exported(list);
            take(blockTitled(csv, list->allSeries().first()->title()));
            if (QTest::currentTestFailed()) return;
            qint64 sum = 0, shortest = std::numeric_limits<qint64>::max(), longest = 0;
            for (const QStringList& row : rows) {
                QVERIFY2(!row[1].contains(decimal), qPrintable(row[1]));
                const qint64 us = row[1].toLongLong();
                sum += us;
                shortest = std::min(shortest, us);
                longest = std::max(longest, us);
            }
            QCOMPARE(QString::number(shortest), field("Edit1min"));
            QCOMPARE(QString::number(longest), field("EditRecap"));
            QCOMPARE(FormKit::fixed(tavrel::Real(sum) / rows.size(), 12, 1), field("Edit9"));
            // The histogram's Ln values with three decimals, in the language's notation.
            const QList<QStringList> logs = blockTitled(
                exported(chart("Chart4")), chart("Chart4")->allSeries().first()->title());
            QVERIFY(logs.size() > 2);
            for (const QStringList& row : logs.mid(2))
                QVERIFY2(
                    QRegularExpression("^-?\\d+\\" + decimal + "\\d{3}$").match(row[1]).hasMatch(),
                    qPrintable(row[1]));
        } else if (className == "TForm6") {
            // Each setting's bar: the mean and the deviation its fields show.
            auto* f = qobject_cast<TForm6*>(window.get());
            QVERIFY(f);
            csv = exported(f->Chart1);
            for (int k = 0; k < f->Buttons.size(); ++k) {
                take(blockTitled(csv, f->errorSeries(k)->title()));
                if (QTest::currentTestFailed()) return;
                QCOMPARE(rows.size(), 1);
                const QStringList& bar = rows.first();
                const double d = double(tavrel::DistanceModel::distanceM(k));
                QVERIFY2(std::abs(number(bar[0]) * d * d - 1) < 1e-5, qPrintable(bar[0]));
                QCOMPARE(asShown(bar[1], decimal), f->MeanEdits[k]->text());
                QCOMPARE(asShown(bar[2], decimal), f->DeviationEdits[k]->text());
            }
            // The table: the same fields again.
            const CsvFile table = exportedTables(f->Chart1);
            QVERIFY(table.byteOrderMark);
            QCOMPARE(table.blocks.size(), 1);
            QCOMPARE(table.blocks[0].size(), 2 + f->Buttons.size());
            for (int k = 0; k < f->Buttons.size(); ++k) {
                const QStringList& row = table.blocks[0][2 + k];
                QCOMPARE(number(row[0]), double(tavrel::DistanceModel::distanceM(k)));
                QCOMPARE(asShown(row[1], decimal), f->MeanEdits[k]->text());
                QCOMPARE(asShown(row[2], decimal), f->DeviationEdits[k]->text());
            }
        } else if (className == "TForm7") {
            // The orders: each count and fraction as the grid shows it (0 for an empty pair);
            // the means of means as their fields.
            auto* f = qobject_cast<TForm7*>(window.get());
            QVERIFY(f);
            csv = exportedTables(f->findChild<QWidget*>("Label11")->parentWidget());
            QCOMPARE(csv.blocks.size(), 2);
            take(csv.blocks[0]);
            if (QTest::currentTestFailed()) return;
            const tavrel::Order inWindowOrder[] = {tavrel::Order::CBA, tavrel::Order::BCA,
                                                   tavrel::Order::BAC, tavrel::Order::CAB,
                                                   tavrel::Order::ACB, tavrel::Order::ABC};
            QCOMPARE(rows.size(), 6);
            for (int i = 0; i < 6; ++i) {
                const bool seen = !f->countEdit(inWindowOrder[i])->text().isEmpty();
                QCOMPARE(asShown(rows[i][1], decimal),
                         seen ? f->countEdit(inWindowOrder[i])->text() : "0");
                QCOMPARE(asShown(rows[i][2], decimal),
                         seen ? f->fractionEdit(inWindowOrder[i])->text() : "0");
            }
            const QList<QStringList>& means = csv.blocks[1];
            QCOMPARE(means.size(), 2 + 3);
            const QLineEdit* meanEdits[] = {f->Edit10, f->Edit11, f->Edit12};
            for (int t = 0; t < 3; ++t) {
                QCOMPARE(number(means[2 + t][0]), double(t + 1));
                QCOMPARE(asShown(means[2 + t][1], decimal), meanEdits[t]->text());
            }
        } else {
            // The population's curve: from N0 to the step and the count the fields end on.
            auto* f = qobject_cast<TForm8*>(window.get());
            QVERIFY(f);
            csv = exported(f->Chart2);
            take(blockTitled(csv, f->Series3->title()));
            if (QTest::currentTestFailed()) return;
            QCOMPARE(rows.first()[0], QStringLiteral("0"));
            QCOMPARE(rows.last()[0], field("Edit2"));
            QCOMPARE(rows.last()[1], field("Edit3"));
            QCOMPARE(rows.size(), f->Series3->allPoints().size());
        }
        QVERIFY2(csv.byteOrderMark, "no byte-order mark");
    }

    void safeFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::addRow("accents kept") << "Absorption des rayons béta_2026-12-22_10-41_Dupont"
                                      << "Absorption des rayons béta_2026-12-22_10-41_Dupont";
        QTest::addRow("refused characters") << "a/b\\c:d*e?f\"g<h>i|j"
                                            << "a_b_c_d_e_f_g_h_i_j";
        QTest::addRow("control characters") << "Nom\tde\nl'élève\x7f"
                                            << "Nom_de_l'élève_";
        QTest::addRow("a path climbing up") << "../../etc/passwd"
                                            << "_.._etc_passwd";
        QTest::addRow("dots and spaces at the ends") << " ..Classe 3B.. "
                                                     << "Classe 3B";
        QTest::addRow("nothing left") << "..."
                                      << "Tavrel";
    }
    void safeFileNames() {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(DataExport::safeFileName(name), safe);
    }

    void longNamesFitAFileSystem() {
        const QString safe = DataExport::safeFileName(QString(300, QChar(0xE9)));  // é
        QVERIFY(safe.toUtf8().size() <= 200);
        QVERIFY(safe.toUtf8().size() >= 198);
        QCOMPARE(safe, QString(safe.size(), QChar(0xE9)));
    }

    // Every chart of every window, after a run: the right-click menu, the CSV of all its
    // series, the pictures; the window unchanged by it all.
    void everyChartOfEveryWindow_data() {
        QTest::addColumn<int>("entry");
        for (std::size_t i = 0; i < windowTable().size(); ++i)
            QTest::addRow("%s", qPrintable(windowTable()[i].className)) << int(i);
    }
    void everyChartOfEveryWindow() {
        QFETCH(int, entry);
        const WindowEntry& e = windowTable()[entry];
        PinnedTickClock ticks(1'000'000, 1);
        const WindowFixture window(e.className, {.size = kExportWindow});
        runSomething(window.experiment());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const WindowState before = stateOf(window.get());

        ExportAnswers answers;
        const QList<ChartPanel*> charts = window->findChildren<ChartPanel*>();
        QCOMPARE(charts.isEmpty(), e.className == "TForm7");  // the one window without a chart
        int nonEmpty = 0;
        for (ChartPanel* chart : charts) {
            const QString id = e.className + '.' + chart->objectName();
            QStringList expected = {DataExport::kSaveImage, DataExport::kExportData};
            if (isWindowWithTable(e.className) && chart->objectName() == "Chart1")
                expected << DataExport::kExportTable;
            // On the plot and on its white background around the axes alike.
            QWidget* plot = chart->plot();
            QCOMPARE(rightClickMenu(plot, plot->rect().center()), expected);
            QCOMPARE(rightClickMenu(plot, QPoint(2, 2)), expected);

            answers.path = answers.filePath(id + ".csv");
            QVERIFY(DataExport::exportData(chart));
            const auto blocks = readBlocks(answers.path);
            int b = 0;
            for (ChartSeries* s : chart->allSeries()) {
                if (s->count() == 0) continue;
                QVERIFY2(b < blocks.size(), qPrintable(id));
                // Headed by what the students read, never by a name of the program's own.
                const QString heading = blocks[b].first().join(';');
                if (!s->title().isEmpty()) QCOMPARE(heading, s->title());
                QVERIFY2(!heading.contains(QRegularExpression("^Series\\d+$")), qPrintable(id));
                QCOMPARE(blocks[b].value(1).size(), s->errorBars().isEmpty() ? 2 : 3);
                // The columns named by what they hold, the numbers with the digits given.
                const QString where = id + '.' + s->objectName();
                QVERIFY2(!s->exportX().heading.isEmpty() && !s->exportY().heading.isEmpty(),
                         qPrintable(where));
                QCOMPARE(blocks[b].value(1).mid(0, 2),
                         (QStringList{s->exportX().heading, s->exportY().heading}));
                const QVector<QPointF> written = pointsOf(blocks[b]);
                const QVector<QPointF> all = s->allPoints();
                QCOMPARE(written.size(), all.size());
                for (qsizetype i = 0; i < all.size(); ++i)
                    QVERIFY2(shownAs(written[i].x(), all[i].x(), s->exportX().number) &&
                                 shownAs(written[i].y(), all[i].y(), s->exportY().number),
                             qPrintable(QStringLiteral("%1 point %2").arg(where).arg(i)));
                ++b;
                ++nonEmpty;
            }
            QCOMPARE(blocks.size(), b);
        }
        if (!charts.isEmpty()) QVERIFY2(nonEmpty > 0, "the run drew nothing");

        // The window's first chart as pictures: a PNG twice its size, a PDF of one page.
        if (!charts.isEmpty()) {
            ChartPanel* chart = charts.first();
            answers.path = answers.filePath("chart.png");
            answers.scale = 2;
            QVERIFY(DataExport::saveImage(chart));
            QCOMPARE(answers.shownSizes.last(), chart->size());
            QCOMPARE(QImage(answers.path).size(), chart->size() * 2);
            answers.path = answers.filePath("chart");  // no suffix: the chosen type's
            answers.filter = "Document PDF (*.pdf)";
            const int questions = answers.shownSizes.size();
            QVERIFY(DataExport::saveImage(chart));
            QCOMPARE(answers.shownSizes.size(), questions);  // no size asked for a PDF
            PdfPrinter reader;
            reader.setPath(answers.filePath("chart.pdf"));
            QCOMPARE(reader.pageCount(), 1);
            answers.filter.clear();
        }
        if (e.className == "TForm7") {
            QCOMPARE(rightClickMenu(window->findChild<QWidget*>("Label11"), QPoint(1, 1)),
                     QStringList{DataExport::kExportTable});
        }
        QCOMPARE(stateOf(window.get()), before);
        window->close();
    }

    // The per-setting tables: the measured slots only, as the fields show them.
    void settingTables_data() {
        QTest::addColumn<QString>("className");
        QTest::addRow("beta") << "TForm4";
        QTest::addRow("gamma") << "TForm5";
        QTest::addRow("distance") << "TForm6";
    }
    void settingTables() {
        QFETCH(QString, className);
        tavrel::ProgramWide<tavrel::BetaAbsorptionModel>::resetForTests();
        tavrel::ProgramWide<tavrel::LeadAbsorptionModel>::resetForTests();
        tavrel::ProgramWide<tavrel::DistanceModel>::resetForTests();
        const WindowFixture window(className, {.size = kExportWindow});
        QList<QPushButton*> buttons;
        QList<QLineEdit*> means, deviations;
        std::function<double(int)> setting;
        if (auto* f = qobject_cast<TForm4*>(window.get())) {
            buttons = f->Buttons, means = f->MeanEdits, deviations = f->DeviationEdits;
            setting = [](int k) { return double(tavrel::BetaAbsorptionModel::thicknessMm(k)); };
        } else if (auto* f = qobject_cast<TForm5*>(window.get())) {
            buttons = f->Buttons, means = f->MeanEdits, deviations = f->DeviationEdits;
            setting = [](int k) { return double(tavrel::LeadAbsorptionModel::thicknessMm(k)); };
        } else if (auto* f = qobject_cast<TForm6*>(window.get())) {
            buttons = f->Buttons, means = f->MeanEdits, deviations = f->DeviationEdits;
            setting = [](int k) { return double(tavrel::DistanceModel::distanceM(k)); };
        }
        window->findChild<SpinEdit*>("SpinEdit1")->setValue(4);
        window->findChild<SpinEdit*>("SpinEdit2")->setValue(500);
        // Slots 0, 2 and 4 measured; slot 2 measured twice (the last series counts).
        for (int k : {4, 2, 0, 2}) QTest::mouseClick(buttons[k], Qt::LeftButton);

        ExportAnswers answers;
        answers.path = answers.filePath("table");  // the suffix is added
        auto* chart = window->findChild<ChartPanel*>("Chart1");
        QVERIFY(DataExport::exportTables(chart));
        QCOMPARE(answers.titles.last(), QStringLiteral("Exporter le tableau des mesures"));
        const auto blocks = readBlocks(answers.filePath("table.csv"));
        QCOMPARE(blocks.size(), 1);
        const QList<QStringList>& rows = blocks.first();
        QCOMPARE(rows.size(), 2 + 3);  // title, headings, three measured slots
        QCOMPARE(rows[1].mid(1), (QStringList{"Moyenne", "Écart type"}));
        int r = 2;
        for (int k : {0, 2, 4}) {
            QCOMPARE(rows[r].size(), 3);
            QCOMPARE(readNumber(rows[r][0]), setting(k));
            QCOMPARE(FormKit::fixed(readNumber(rows[r][1]), 12, 3), means[k]->text());
            QCOMPARE(FormKit::fixed(readNumber(rows[r][2]), 12, 3), deviations[k]->text());
            ++r;
        }
        window->close();
    }

    // The aluminium series: the six orders with counts and fractions, and the three means
    // of means, as the window's fields show them.
    void aluminiumTables() {
        PinnedTickClock ticks(1'000'000, 1);
        const TableWindow<TForm7> opened(kExportWindow);
        TForm7& window = opened.window;
        ExportAnswers answers;
        answers.path = answers.filePath("empty.csv");
        QVERIFY(DataExport::exportTables(window.findChild<QWidget*>("Label11")->parentWidget()));
        auto blocks = readBlocks(answers.path);
        QCOMPARE(blocks.size(), 2);  // before any run: the headings only
        QCOMPARE(blocks[0].size(), 2);
        QCOMPARE(blocks[1].size(), 2);

        window.SpinEdit1->setValue(2);
        window.SpinEdit2->setValue(500);
        window.SpinEdit3->setValue(40);
        QTest::mouseClick(window.Button15, Qt::LeftButton);
        answers.path = answers.filePath("run.csv");
        QVERIFY(DataExport::exportTables(window.findChild<QWidget*>("Label11")->parentWidget()));
        blocks = readBlocks(answers.path);
        QCOMPARE(blocks.size(), 2);
        const QList<QStringList>& orders = blocks[0];
        QCOMPARE(orders.size(), 2 + 6);
        const tavrel::Order inWindowOrder[] = {tavrel::Order::CBA, tavrel::Order::BCA,
                                               tavrel::Order::BAC, tavrel::Order::CAB,
                                               tavrel::Order::ACB, tavrel::Order::ABC};
        double students = 0;
        for (int i = 0; i < 6; ++i) {
            const QStringList& row = orders[2 + i];
            QCOMPARE(row.size(), 3);
            const double count = readNumber(row[1]);
            students += count;
            // An order nobody saw has empty fields; the file says 0.
            const QString shownCount = count == 0 ? QString() : FormKit::general(count);
            const QString shownFraction =
                count == 0 ? QString() : FormKit::general(readNumber(row[2]));
            QCOMPARE(window.countEdit(inWindowOrder[i])->text(), shownCount);
            QCOMPARE(window.fractionEdit(inWindowOrder[i])->text(), shownFraction);
        }
        QCOMPARE(students + window.lastResult().ties, 40.0);
        QCOMPARE(orders[2][0], QStringLiteral("3 mm < 2 mm < 1 mm"));
        const QList<QStringList>& means = blocks[1];
        QCOMPARE(means.size(), 2 + 3);
        const QLineEdit* meanEdits[] = {window.Edit10, window.Edit11, window.Edit12};
        for (int t = 0; t < 3; ++t) {
            QCOMPARE(readNumber(means[2 + t][0]), double(t + 1));
            QCOMPARE(FormKit::fixed(readNumber(means[2 + t][1]), 12, 3), meanEdits[t]->text());
        }
    }

    // The dialog proposes "<caption>_<session stamp>" in the documents, then the folder
    // written to last; a cancelled dialog writes nothing.
    void proposedNamesAndFolders() {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Absorption des rayons béta"));
        auto* chart = new ChartPanel(&window);
        chart->addSeries("Series1", {})->addXY(1, 2);
        ExportAnswers answers;
        const QString stampBefore = FileNameStamp();
        QVERIFY(!DataExport::exportData(chart));  // cancelled: path empty
        const QString stampAfter = FileNameStamp();
        const QString proposed = answers.proposedPaths.last();
        QVERIFY2(proposed == DataExport::proposedFolder() + "/Absorption des rayons béta_" +
                                 stampBefore + ".csv" ||
                     proposed == DataExport::proposedFolder() + "/Absorption des rayons béta_" +
                                     stampAfter + ".csv",
                 qPrintable(proposed));
        QVERIFY(proposed.endsWith("_Dupont.csv"));
        settings_.setUserNames(QString());
        QVERIFY(DataExport::proposedBaseName(chart).contains(
            QRegularExpression("^Absorption des rayons béta_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d$")));
        settings_.setUserNames(QStringLiteral("Dupont"));
        QCOMPARE(QDir(answers.filePath("")).entryList(QDir::Files), QStringList{});

        QDir(answers.filePath("")).mkdir("classe");
        answers.path = answers.filePath("classe/x.csv");
        QVERIFY(DataExport::exportData(chart));
        answers.path.clear();
        QVERIFY(!DataExport::saveImage(chart));
        // The size question cancelled: no picture either.
        answers.path = answers.filePath("classe/y.png");
        answers.scale = 0;
        QVERIFY(!DataExport::saveImage(chart));
        QVERIFY(!QFile::exists(answers.path));
        QCOMPARE(QFileInfo(answers.proposedPaths.last()).absolutePath(),
                 QFileInfo(answers.filePath("classe")).absoluteFilePath());
        QVERIFY(answers.proposedPaths.last().endsWith(".png"));
        QCOMPARE(answers.filters.last(),
                 (QStringList{"Image PNG (*.png)", "Document PDF (*.pdf)"}));
    }

    // A file that cannot be written: the reason shown, naming the file; nothing written,
    // the window as it was.
    void failedWritesAreReported_data() {
        QTest::addColumn<QString>("what");
        QTest::addRow("data") << "data";
        QTest::addRow("png") << "png";
        QTest::addRow("pdf") << "pdf";
        QTest::addRow("table") << "table";
    }
    void failedWritesAreReported() {
        QFETCH(QString, what);
        const TableWindow<TForm4> opened(kExportWindow);
        TForm4& window = opened.window;
        window.SpinEdit1->setValue(3);
        window.SpinEdit2->setValue(500);
        QTest::mouseClick(window.Buttons[0], Qt::LeftButton);
        QTest::mouseClick(window.Buttons[12], Qt::LeftButton);
        QTest::mouseClick(window.Button14Trace, Qt::LeftButton);
        const WindowState before = stateOf(&window);

        ExportAnswers answers;
        // A path under a regular file fails for every user, root included.
        QFile plain(answers.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        answers.path = answers.filePath(
            "plain/x." + (what == "data" || what == "table" ? QStringLiteral("csv") : what));
        bool written = true;
        if (what == "data") written = DataExport::exportData(window.Chart1);
        if (what == "png" || what == "pdf") written = DataExport::saveImage(window.Chart1);
        if (what == "table") written = DataExport::exportTables(window.Chart1);
        QVERIFY(!written);
        QCOMPARE(errors_.texts.size(), 1);
        const QString text = errors_.texts.takeFirst();
        QVERIFY2(text.startsWith(QStringLiteral("Impossible d'enregistrer le fichier « ") +
                                 answers.path + QStringLiteral(" » : ")),
                 qPrintable(text));
        QVERIFY2(text.size() > answers.path.size() + 45, qPrintable(text));  // a reason follows
        QCOMPARE(QDir(answers.filePath("")).entryList(QDir::Files), QStringList{"plain"});
        QCOMPARE(stateOf(&window), before);
        // The folder proposed next is not the one that failed.
        QVERIFY(!DataExport::proposedFolder().contains("plain"));
    }

    // A right click on a chart that zooms with the mouse leaves no zoom pending: the menu's
    // press must not become the start of a drag that the next release would finish.
    void rightClickStartsNoZoom() {
        QWidget window;
        auto* chart = new ChartPanel(&window);
        chart->resize(600, 400);
        chart->addSeries("Series1", {})->addPoints({{0, 0}, {10, 10}});
        MouseZoom::enable(chart);
        DataExport::installChartMenus(&window);
        const OpenedWindow shown(window, {.size = QSize(600, 400), .exposed = true});
        chart->replotNow();
        const auto x = chart->axisRange(ChartPanel::Axis::Bottom);
        QWidget* plot = chart->plot();
        QTimer::singleShot(0, [] {
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        });
        // The menu takes the release: the plot sees the press, then the next button's release.
        QTest::mousePress(plot, Qt::RightButton, {}, QPoint(200, 100));
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(200, 100),
                                    plot->mapToGlobal(QPoint(200, 100)));
        QApplication::sendEvent(plot, &menuEvent);
        QTest::mouseMove(plot, QPoint(400, 300));
        QTest::mouseRelease(plot, Qt::LeftButton, {}, QPoint(400, 300));
        QCOMPARE(chart->axisRange(ChartPanel::Axis::Bottom), x);
        QVERIFY(!chart->plot()->selectionRect()->isActive());
    }

    // The standard size question, answered in the real dialog: it offers each size in
    // pixels with twice the screen's proposed; a cancelled dialog saves no picture, although
    // the dialog still holds its proposed item.
    void standardSizeQuestion_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("scale");
        QTest::addRow("proposed size accepted") << "accept" << 2;
        QTest::addRow("largest size chosen") << "largest" << 4;
        QTest::addRow("cancelled") << "cancel" << 0;
    }
    void standardSizeQuestion() {
        QFETCH(QString, answer);
        QFETCH(int, scale);
        QWidget parent;
        QStringList offered;
        QString proposed;
        QTimer answering;
        answering.setInterval(0);
        connect(&answering, &QTimer::timeout, &parent, [&] {
            QInputDialog* dialog = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QInputDialog*>(w); d && d->isVisible()) dialog = d;
            if (!dialog) return;
            answering.stop();
            offered = dialog->comboBoxItems();
            proposed = dialog->textValue();
            if (answer == "largest") dialog->setTextValue(offered.last());
            if (answer == "cancel")
                dialog->reject();
            else
                dialog->accept();
        });
        answering.start();
        ExportBackend standard;
        QCOMPARE(standard.chooseScale(&parent, QSize(300, 200), DataExport::kScales), scale);
        QCOMPARE(offered, (QStringList{"Taille à l'écran : 300 × 200 pixels",
                                       "2 fois plus grande : 600 × 400 pixels",
                                       "3 fois plus grande : 900 × 600 pixels",
                                       "4 fois plus grande : 1200 × 800 pixels"}));
        QCOMPARE(proposed, offered.value(1));
    }

    // The folder an export wrote to is the one the next dialog opens in, whichever export
    // it was; a PDF picture is one page of the chart's size, titled with the window's caption.
    void eachExportRemembersItsFolder_data() {
        QTest::addColumn<QString>("file");
        QTest::addRow("PNG picture") << "picture.png";
        QTest::addRow("PDF picture") << "picture.pdf";
        QTest::addRow("series") << "series.csv";
        QTest::addRow("table") << "table.csv";
    }
    void eachExportRemembersItsFolder() {
        QFETCH(QString, file);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Influence de la distance"));
        window.resize(480, 360);
        auto* chart = new ChartPanel(&window);
        chart->resize(480, 360);
        chart->addSeries("Series1", {.title = "Mesures"})->addPoints({{1, 2}, {2, 1}});
        DataExport::offerTables(chart, [] {
            return QList<ExportTable>{{"Mesures", {"Distance (cm)", "Moyenne"}, {{5.0, 40.5}}}};
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ExportAnswers answers;
        DataExport::rememberFolder(answers.filePath(""));
        QVERIFY(QDir(answers.filePath("")).mkdir("chosen"));
        answers.path = answers.filePath("chosen/" + file);
        answers.scale = 1;
        const bool written = file.startsWith("picture")  ? DataExport::saveImage(chart)
                             : file.startsWith("series") ? DataExport::exportData(chart)
                                                         : DataExport::exportTables(chart);
        QVERIFY(written);
        QVERIFY(QFileInfo(answers.path).size() > 0);
        QCOMPARE(DataExport::proposedFolder(),
                 QFileInfo(answers.filePath("chosen")).absoluteFilePath());
        if (!file.endsWith(".pdf")) return;
        const QString info = run("pdfinfo", {answers.path});
        QVERIFY2(info.contains(QRegularExpression("^Title: +Influence de la distance$",
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        QVERIFY2(
            info.contains(QRegularExpression("^Pages: +1$", QRegularExpression::MultilineOption)),
            qPrintable(info));
        const double pointsPerPixel = 72.0 / chart->logicalDpiX();
        const QRegularExpression size(QStringLiteral("^Page size: +%1 x %2 pts")
                                          .arg(480 * pointsPerPixel)
                                          .arg(360 * pointsPerPixel),
                                      QRegularExpression::MultilineOption);
        QVERIFY2(info.contains(size), qPrintable(info));
    }

    // Tables offered again replace those offered before: one menu entry, the last tables.
    void tablesOfferedAgainReplaceTheFirst() {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Absorption"));
        auto* panel = new QWidget(&window);
        DataExport::offerTables(panel, [] {
            return QList<ExportTable>{{"Ancien", {"x"}, {{1.0}}}};
        });
        DataExport::offerTables(panel, [] {
            return QList<ExportTable>{{"Nouveau", {"x"}, {{2.0}}}};
        });
        std::unique_ptr<QMenu> menu(DataExport::contextMenu(panel));
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        ExportAnswers answers;
        answers.path = answers.filePath("t.csv");
        QVERIFY(DataExport::exportTables(panel));
        const QList<QList<QStringList>> blocks = readBlocks(answers.path);
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks[0].value(0), QStringList{"Nouveau"});
        QCOMPARE(blocks[0].value(2), QStringList{"2"});
    }

private:
    StandaloneSettings settings_;
    PinnedSeedClock clock_{321};
    ErrorCollector errors_;
};

int main(int argc, char** argv) {
    // The locale decides the decimal separator: CTest runs this test under French (',') and
    // under C ('.'), named by TAVREL_EXPORT_LOCALE.
    const QByteArray locale = qEnvironmentVariableIsSet("TAVREL_EXPORT_LOCALE")
                                  ? qgetenv("TAVREL_EXPORT_LOCALE")
                                  : QByteArray("fr_FR.UTF-8");
    qputenv("LC_ALL", locale);
    expectedSeparator = locale.startsWith("fr") ? QStringLiteral(",") : QStringLiteral(".");
    QApplication application(argc, argv);
    if (auto status = TestSupport::playChildScenario(argc, argv)) return *status;
    TestDataExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dataexport.moc"
