#include "OpenedWindow.h"
#include "TestSupport.h"
#include "frame/DataExport.h"
#include "frame/FormKit.h"
#include "frame/Printing.h"
#include "frame/SessionStamp.h"
#include "frame/SharedSettings.h"
#include "widgets/ChartPanel.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <QFontMetrics>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

using namespace TestSupport;

namespace {

/** Bounding box of the pixels that `match` accepts. */
template <class Match>
QRect boxOf(const QImage& image, Match match) {
    // Starts as a null rectangle, which a union ignores, so an image without a match gives an
    // empty box that tests check with isEmpty(). Matches at (3, 4) and (10, 6) give a box at (3,
    // 4) of 8 by 3 pixels, both end pixels counted.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// The limits leave room for small colour shifts but refuse blended edges: half red on white is
// about (255, 128, 128) and does not count. A box can therefore come out a pixel short, which is
// why sizes are compared with a tolerance.
bool isRed(const QColor& c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }
bool isBlue(const QColor& c) { return c.blue() > 180 && c.red() < 90 && c.green() < 90; }

// The widget has no parent: the caller must own it, through a smart pointer or by adding it to a
// layout. The background fill is switched on because a child widget does not paint its own
// background by default, and the fixed size keeps a layout from stretching it.
QWidget* filled(QColor colour, QSize size) {
    auto* w = new QWidget;
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setFixedSize(size);
    return w;
}

/**
 * A system without a printer where the user confirms what the print dialog proposes: the
 * print goes to the file the program offers.
 */
class NoPrinter : public PrintBackend {
public:
    // Keeps a reference to the caller's list, not a copy, so the list must outlive the backend.
    explicit NoPrinter(QStringList& proposed) : proposed(proposed) {}
    bool choosePrinter(QPrinter& printer, QWidget*) override { return accept(printer); }
    bool defaultPrinter(QPrinter& printer, QWidget*) override { return accept(printer); }
    bool hasPrinter() override { return false; }
    QStringList& proposed;  ///< the files proposed, in order

private:
    // Notes the proposed name before judging it, so a refused proposal is listed too. Accepts when
    // the printer is set to PDF output and has a file name.
    bool accept(QPrinter& printer) {
        proposed << printer.outputFileName();
        return printer.outputFormat() == QPrinter::PdfFormat && !proposed.back().isEmpty();
    }
};

}  // namespace

/** Both prints, sent to a PDF file and read back with the poppler tools. */
class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowPageHasThePhysicalSizeOfTheWindow();
    void windowLargerThanThePageIsScaledToFit();
    void windowPagePrintsTheVisiblePartOfAScrolledWindow_data();
    void windowPagePrintsTheVisiblePartOfAScrolledWindow();
    void textAndChartPageHasTheLinesInOrderAndTheChart();
    void chartStaysInPlaceWhateverTheNumberOfLines();
    void chartRectangleFitsThePage_data();
    void chartRectangleFitsThePage();
    void chartRectangleOnARealA4PageAt300Dpi();
    void cancelledDialogPrintsNothing();
    void printerThatCannotOpenThrows();
    void printsToAFileNeverReplaceAnEarlierOne();
    void printedChartShowsItsFitResultsAndLegendInsideThePage();
    void namesAFileSystemRefusesStillGiveAFile_data();
    void namesAFileSystemRefusesStillGiveAFile();
    void aSystemWithAPrinterIsOfferedThePrinter_data();
    void aSystemWithAPrinterIsOfferedThePrinter();
    void eachPrintToAFileRemembersItsFolder_data();
    void eachPrintToAFileRemembersItsFolder();
    void theStandardDialogAsksWhereThereIsNoDefaultPrinter_data();
    void theStandardDialogAsksWhereThereIsNoDefaultPrinter();
    void theDialogShowsTheProposedNameFromItsStart();

private:
    ChartPanel* makeChart();

    std::unique_ptr<PdfPrinter> printer_;
};

// A new printer for each test, and for each data row, keeps the counts of dialogs and defaults
// from carrying over.
void TestPrinting::init() { printer_ = std::make_unique<PdfPrinter>(); }

// Also runs after the test that has already dropped the printer; resetting an empty pointer does
// nothing.
void TestPrinting::cleanup() { printer_.reset(); }

// Builds a chart whose bars, 20 down to 6, are pure red, so isRed finds the chart on a printed
// page. It is returned without a parent: callers hold it in a smart pointer or give it to a
// layout.
ChartPanel* TestPrinting::makeChart() {
    auto* chart = new ChartPanel;
    chart->resize(500, 400);
    chart->setTitleLines({"Absorption", "par l'aluminium"});
    SeriesStyle bars;
    bars.kind = SeriesKind::Bars;
    bars.title = "Mesures";
    bars.color = Qt::red;
    ChartSeries* s = chart->addSeries("Series1", bars);
    for (int k = 0; k < 8; ++k) s->addXY(k, 20 - 2 * k);
    return chart;
}

void TestPrinting::windowPageHasThePhysicalSizeOfTheWindow() {
    const OpenedWindow window(std::unique_ptr<QWidget>(filled(Qt::red, QSize(240, 120))),
                              {.size = QSize(), .exposed = true});

    QVERIFY(Printing::printWindowPage(window.get()));
    QCOMPARE(printer_->dialogs, 1);
    QCOMPARE(printer_->defaults, 0);
    QCOMPARE(printer_->pageCount(), 1);

    // One image of the window's pixels, placed at the window's dots per inch.
    const QStringList rows =
        run("pdfimages", {"-list", printer_->path()}).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 3);  // two header lines and one image
    const QStringList f = rows[2].simplified().split(' ');
    QCOMPARE(f.value(3).toInt(), 240);
    QCOMPARE(f.value(4).toInt(), 120);
    QCOMPARE(f.value(12).toInt(), window->logicalDpiX());
    QCOMPARE(f.value(13).toInt(), window->logicalDpiY());

    // At the top-left of the printable page.
    const QImage page = printer_->pageImage(50);
    const QRect red = boxOf(page, isRed);
    QVERIFY(!red.isEmpty());
    QVERIFY(red.left() < page.width() / 8 && red.top() < page.height() / 8);
    QVERIFY(qAbs(red.width() - 240 * 50 / window->logicalDpiX()) <= 2);
}

void TestPrinting::windowLargerThanThePageIsScaledToFit() {
    // A maximised window, 15 by 8 inches on the screen, on an A4 sheet in landscape.
    const int dpi = 96;
    const OpenedWindow window(std::unique_ptr<QWidget>(filled(Qt::red, QSize(15 * dpi, 8 * dpi))),
                              {.size = QSize(), .exposed = true});
    QVERIFY(Printing::printWindowPage(window.get()));
    QCOMPARE(printer_->pageCount(), 1);

    const QImage page = printer_->pageImage(50);
    QVERIFY(page.width() > page.height());  // offered in landscape
    const QRect red = boxOf(page, isRed);
    QVERIFY(page.rect().contains(red));
    QVERIFY(red.right() < page.width() - 1 || red.bottom() < page.height() - 1);
    QVERIFY(red.width() > page.width() * 3 / 4);  // the whole window, not a corner of it
    const double aspect = double(red.width()) / red.height();
    QVERIFY2(qAbs(aspect - 15.0 / 8.0) < 0.05, qPrintable(QString::number(aspect)));
}

void TestPrinting::windowPagePrintsTheVisiblePartOfAScrolledWindow_data() {
    QTest::addColumn<bool>("scrolledDown");
    QTest::addRow("at the top") << false;
    QTest::addRow("scrolled to the bottom") << true;
}

void TestPrinting::windowPagePrintsTheVisiblePartOfAScrolledWindow() {
    QFETCH(bool, scrolledDown);
    // A window whose page is red at the top and blue at the bottom, taller than the window.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* area = new QScrollArea(&window);
    layout->addWidget(area);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(filled(Qt::red, QSize(150, 600)));
    column->addWidget(filled(Qt::blue, QSize(150, 600)));
    area->setWidget(content);
    const OpenedWindow shown(window, {.size = QSize(240, 200), .exposed = true});
    if (scrolledDown) area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());

    QVERIFY(Printing::printWindowPage(&window));
    QCOMPARE(printer_->pageCount(), 1);
    const QImage page = printer_->pageImage(50);
    QCOMPARE(boxOf(page, isRed).isEmpty(), scrolledDown);
    QCOMPARE(boxOf(page, isBlue).isEmpty(), !scrolledDown);
}

void TestPrinting::textAndChartPageHasTheLinesInOrderAndTheChart() {
    std::unique_ptr<ChartPanel> chart(makeChart());
    const QStringList lines = {
        Printing::kMargin + ".      Nombre de mesures = 5",
        Printing::kMargin + ".      Durée de comptage (s) = 10",
        Printing::kMargin + ".      Épaisseur 0.5mm : Moyenne = 1234,5",
        Printing::kMargin + ".      penteX = -0,1234",
    };
    QVERIFY(Printing::printTextAndChart(nullptr, lines, chart.get()));
    QCOMPARE(printer_->defaults, 1);
    QCOMPARE(printer_->dialogs, 0);
    QCOMPARE(printer_->pageCount(), 1);

    const QString text = printer_->text();
    qsizetype from = 0;
    for (const char* expected : {"Nombre de mesures = 5", "Durée de comptage (s) = 10",
                                 "Épaisseur 0.5mm : Moyenne = 1234,5", "penteX = -0,1234"}) {
        // Searching from the previous match enforces the order: a line printed above its
        // predecessor is not found.
        const qsizetype at = text.indexOf(QString::fromUtf8(expected), from);
        QVERIFY2(at >= 0, qPrintable(QString::fromUtf8(expected) + " after " +
                                     QString::number(from) + " in\n" + text));
        from = at;
    }
    // Each result line starts with the margin text, at the left edge of the page.
    const QStringList printed = text.split('\n');
    const auto first = std::find_if(printed.begin(), printed.end(), [](const QString& l) {
        return l.contains("Nombre de mesures");
    });
    QVERIFY(first != printed.end());
    QVERIFY(first->startsWith('.'));

    // The chart (its red bars) lies below the text on the same page, inside the page.
    const QImage page = printer_->pageImage(50);
    const QRect red = boxOf(page, isRed);
    // Pure red has a lightness of 127, so this limit leaves the bars out and keeps dark text and
    // lines.
    const QRect ink = boxOf(page, [](const QColor& c) { return c.lightness() < 80; });
    QVERIFY(!red.isEmpty());
    QVERIFY(page.rect().contains(red));
    QVERIFY(red.top() > page.height() / 6);
    QVERIFY(ink.top() < red.top());
    // Six empty lines come first: the text starts at least six line heights down the page.
    QPrinter printer;
    // This printer prints nothing; it supplies font metrics at 300 dpi. The factor 50 / 300 brings
    // them to the scale of the page image: a line height of 50 gives 6 * 50 * 50 / 300 = 50
    // pixels, less 1 for rounding.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    const int lineHeight = QFontMetrics(QFont(), &printer).lineSpacing();
    QVERIFY2(ink.top() >= 6 * lineHeight * 50 / 300 - 1, qPrintable(QString::number(ink.top())));
    QVERIFY(ink.top() <= 8 * lineHeight * 50 / 300 + page.height() / 10);
}

void TestPrinting::chartStaysInPlaceWhateverTheNumberOfLines() {
    std::unique_ptr<ChartPanel> chart(makeChart());
    QStringList few = {Printing::kMargin + ".      Nombre de mesures = 5"};
    QVERIFY(Printing::printTextAndChart(nullptr, few, chart.get()));
    const QRect chartWithFew = boxOf(printer_->pageImage(50), isRed);

    QStringList many;
    for (int i = 0; i < 12; ++i)
        many << Printing::kMargin + QStringLiteral(".      ligne %1").arg(i);
    // The second print gets its own file; the chart of the first was measured before the path
    // changed.
    printer_->setPath(printer_->filePath("many.pdf"));
    QVERIFY(Printing::printTextAndChart(nullptr, many, chart.get()));
    QCOMPARE(printer_->pageCount(), 1);
    QCOMPARE(boxOf(printer_->pageImage(50), isRed), chartWithFew);
}

void TestPrinting::chartRectangleFitsThePage_data() {
    QTest::addColumn<QRect>("page");
    // The full-size square starts at (600, 800) with side 2200, so it needs a page of 2800 by
    // 3000. On A4, 600 becomes 531.4 and 800 becomes 708.6, both cut to whole pixels, and the side
    // of 1949 brings the right edge to 2480.
    QTest::addColumn<QRect>("expected");
    // A4 at 300 dpi is 2480 px wide: the right edge 2800 would fall off, so everything
    // shrinks by 2480/2800 about the origin.
    QTest::addRow("A4 at 300 dpi") << QRect(0, 0, 2480, 3508) << QRect(531, 708, 1949, 1949);
    // A page with room to spare does not enlarge the chart.
    QTest::addRow("large page") << QRect(0, 0, 5100, 6600) << QRect(600, 800, 2200, 2200);
    QTest::addRow("exact fit") << QRect(0, 0, 2800, 3000) << QRect(600, 800, 2200, 2200);
    QTest::addRow("origin of the rectangle ignored")
        << QRect(120, 150, 5000, 7000) << QRect(600, 800, 2200, 2200);
    // The height decides here: 1500 / 3000 halves everything, although the width would have
    // fitted.
    QTest::addRow("short page") << QRect(0, 0, 4000, 1500) << QRect(300, 400, 1100, 1100);
    // An empty page must give an empty rectangle, which the containment check then skips.
    QTest::addRow("no page") << QRect() << QRect(0, 0, 0, 0);
}

void TestPrinting::chartRectangleFitsThePage() {
    QFETCH(QRect, page);
    QFETCH(QRect, expected);
    const QRect r = Printing::chartRectangle(page);
    QCOMPARE(r, expected);
    QVERIFY(r.isEmpty() || QRect(QPoint(0, 0), page.size()).contains(r));
}

void TestPrinting::chartRectangleOnARealA4PageAt300Dpi() {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(300);
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    QVERIFY(page.width() < 2800);
    const QRect r = Printing::chartRectangle(page);
    QVERIFY(QRect(QPoint(0, 0), page.size()).contains(r));
    QCOMPARE(r.width(), r.height());
    QVERIFY(r.width() > 1700 && r.width() < 2200);
    // The comparison of doubles is nearly exact, so whole pixels must keep the 3 to 4 ratio, as
    // 531 and 708 do (177 times 3 and 4). A change of margins or rounding can upset this.
    QCOMPARE(double(r.left()) / r.top(), 600.0 / 800.0);
}

void TestPrinting::cancelledDialogPrintsNothing() {
    printer_->accept = false;
    QWidget window;
    const OpenedWindow shown(window, {.size = QSize(100, 80)});
    std::unique_ptr<ChartPanel> chart(makeChart());
    QVERIFY(!Printing::printWindowPage(&window));
    QVERIFY(!Printing::printTextAndChart(&window, {"x"}, chart.get()));
    QCOMPARE(printer_->dialogs, 1);
    QCOMPARE(printer_->defaults, 1);
    QVERIFY(!QFile::exists(printer_->path()));
}

void TestPrinting::printerThatCannotOpenThrows() {
    const QString unreachable = printer_->filePath("no/such/folder/print.pdf");
    QWidget window;
    const OpenedWindow shown(window, {.size = QSize(100, 80)});
    for (int kind = 0; kind < 2; ++kind) {
        printer_->setPath(unreachable);
        QString message;
        try {
            if (kind == 0)
                Printing::printWindowPage(&window);
            else
                Printing::printTextAndChart(&window, {"x"}, nullptr);
        } catch (const std::runtime_error& e) {
            message = QString::fromUtf8(e.what());
        }
        QVERIFY2(message.startsWith(QStringLiteral("Impression impossible")), qPrintable(message));
    }
    QVERIFY(!QFile::exists(unreachable));
}

void TestPrinting::printsToAFileNeverReplaceAnEarlierOne() {
    printer_.reset();  // no test printer: the program's own proposal is what gets printed
    QStringList proposed;
    Printing::setBackend(std::make_unique<NoPrinter>(proposed));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    DataExport::rememberFolder(folder.path());

    QWidget window;
    window.setWindowTitle(QStringLiteral("Absorption des rayons gamma"));
    const OpenedWindow shown(window, {.size = QSize(200, 120), .exposed = true});
    std::unique_ptr<ChartPanel> chart(makeChart());
    // Both kinds of print, twice each, from the same window in the same minute.
    QVERIFY(Printing::printWindowPage(&window));
    QVERIFY(Printing::printWindowPage(&window));
    QVERIFY(Printing::printTextAndChart(&window, {Printing::kMargin + "x"}, chart.get()));
    QVERIFY(Printing::printTextAndChart(&window, {Printing::kMargin + "y"}, chart.get()));
    Printing::setBackend(nullptr);

    QCOMPARE(proposed.size(), 4);
    QCOMPARE(QSet<QString>(proposed.begin(), proposed.end()).size(), 4);
    QString base = QStringLiteral("Absorption des rayons gamma_") + FileNameStamp();
    while (base.endsWith('_')) base.chop(1);
    const QString first = QFileInfo(proposed[0]).fileName();
    // The stamp may have turned a minute between two prints; the name's form stays.
    QVERIFY2(first.startsWith("Absorption des rayons gamma_") && first.endsWith(".pdf"),
             qPrintable(first));
    for (const QString& path : proposed) {
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder.path()).absolutePath());
        QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
    }
    if (QFileInfo(proposed[1]).fileName().startsWith(base))
        QCOMPARE(QFileInfo(proposed[1]).fileName(), base + " (2).pdf");
    QCOMPARE(QDir(folder.path()).entryList({"*.pdf"}, QDir::Files).size(), 4);
}

void TestPrinting::printedChartShowsItsFitResultsAndLegendInsideThePage() {
    // A chart with its fit results in a panel over the plot and a legend, as a window has.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    ChartPanel* chart = makeChart();
    layout->addWidget(chart);
    QWidget* panel = FormKit::resultPanel("resultats");
    auto* grid = new QGridLayout(panel);
    grid->addWidget(new QLabel(QStringLiteral("penteX"), panel), 0, 0);
    QLineEdit* slope = FormKit::field("Edit1", panel);
    slope->setText(QStringLiteral("-0,98765"));
    grid->addWidget(slope, 0, 1);
    chart->setCornerWidget(Qt::BottomLeftCorner, panel);
    const OpenedWindow shown(window, {.size = QSize(700, 500), .exposed = true});

    QVERIFY(Printing::printTextAndChart(&window, {Printing::kMargin + ".      N = 5"}, chart));
    const QString text = printer_->text();
    QVERIFY2(text.contains("penteX") && text.contains("-0,98765"), qPrintable(text));
    QVERIFY2(text.contains("Mesures"), qPrintable(text));     // the legend
    QVERIFY2(text.contains("Absorption"), qPrintable(text));  // the title

    // Whole and inside the page's margins: the chart's frame leaves white on every side.
    const QImage page = printer_->pageImage(50);
    const QRect red = boxOf(page, isRed);
    const QRect ink = boxOf(page, [](const QColor& c) { return c.lightness() < 200; });
    QVERIFY(!red.isEmpty());
    QVERIFY2(ink.right() < page.width() - 10 && ink.bottom() < page.height() - 10,
             qPrintable(QStringLiteral("%1,%2 on %3x%4")
                            .arg(ink.right())
                            .arg(ink.bottom())
                            .arg(page.width())
                            .arg(page.height())));
}

void TestPrinting::namesAFileSystemRefusesStillGiveAFile_data() {
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("kept");
    QTest::addRow("separators, accents kept") << "Léa/Zoé\\Ali: Ana*?"
                                              << "Léa_Zoé_Ali_ Ana__";
    QTest::addRow("quotes, brackets and a tab") << "\"Ada\" <Bo>|\tCy"
                                                << "_Ada_ _Bo___Cy";
    QTest::addRow("dots and spaces at the end") << "Ada. . "
                                                << "Ada";
}

// The students' names end the name a print proposes without a printer: whatever they hold,
// the print is written to a file of the proposed folder, the names kept as far as they can.
void TestPrinting::namesAFileSystemRefusesStillGiveAFile() {
    QFETCH(QString, names);
    QFETCH(QString, kept);
    printer_.reset();
    QStringList proposed;
    Printing::setBackend(std::make_unique<NoPrinter>(proposed));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    DataExport::rememberFolder(folder.path());
    StandaloneSettings settings;
    settings.setUserNames(names);
    installSharedSettings(&settings);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Activité"));
    const OpenedWindow shown(window, {.size = QSize(200, 120), .exposed = true});
    const bool printed = Printing::printWindowPage(&window);
    installSharedSettings(nullptr);
    Printing::setBackend(nullptr);
    QVERIFY(printed);

    QCOMPARE(proposed.size(), 1);
    const QFileInfo file(proposed.first());
    QCOMPARE(file.absolutePath(), QDir(folder.path()).absolutePath());
    QVERIFY2(file.size() > 0, qPrintable(file.filePath()));
    QVERIFY2(file.completeBaseName().startsWith(QStringLiteral("Activité_")) &&
                 file.completeBaseName().endsWith(QLatin1Char('_') + kept),
             qPrintable(file.fileName()));
}

namespace {

/**
 * A print dialog the user answers: on a system with a printer or without one, it notes the
 * file the printer it is given goes to, and either cancels or sends the print to the file
 * `chosenFile`, as a user picking another folder in the dialog does.
 */
class AnsweredDialog : public PrintBackend {
public:
    bool choosePrinter(QPrinter& printer, QWidget*) override { return answer(printer); }
    bool defaultPrinter(QPrinter& printer, QWidget*) override { return answer(printer); }
    bool hasPrinter() override { return printerInstalled; }

    bool printerInstalled = false;
    QString chosenFile;  ///< empty: the dialog is cancelled
    QStringList offeredFiles;

private:
    bool answer(QPrinter& printer) {
        offeredFiles << printer.outputFileName();
        if (chosenFile.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(chosenFile);
        return true;
    }
};

/** Installs a backend for a scope, and the standard one back after it. */
class BackendScope {
public:
    explicit BackendScope(std::unique_ptr<PrintBackend> backend) {
        Printing::setBackend(std::move(backend));
    }
    ~BackendScope() { Printing::setBackend(nullptr); }
    BackendScope(const BackendScope&) = delete;
    BackendScope& operator=(const BackendScope&) = delete;
};

/** Prints `window` with the print of that kind: "page" or "text and chart". */
bool printOfKind(const QString& kind, QWidget* window, ChartPanel* chart) {
    return kind == "page" ? Printing::printWindowPage(window)
                          : Printing::printTextAndChart(window, {Printing::kMargin + "x"}, chart);
}

void addPrintKinds() {
    QTest::addColumn<QString>("kind");
    QTest::addRow("page print") << "page";
    QTest::addRow("text-and-chart print") << "text and chart";
}

}  // namespace

void TestPrinting::aSystemWithAPrinterIsOfferedThePrinter_data() { addPrintKinds(); }

// A file is proposed only where there is no printer: with one, the dialog gets the printer.
void TestPrinting::aSystemWithAPrinterIsOfferedThePrinter() {
    QFETCH(QString, kind);
    printer_.reset();
    auto owned = std::make_unique<AnsweredDialog>();
    AnsweredDialog* dialog = owned.get();
    BackendScope scope(std::move(owned));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Activité"));
    window.resize(200, 120);
    window.show();
    std::unique_ptr<ChartPanel> chart(makeChart());

    dialog->printerInstalled = true;
    QVERIFY(!printOfKind(kind, &window, chart.get()));
    dialog->printerInstalled = false;
    QVERIFY(!printOfKind(kind, &window, chart.get()));
    QCOMPARE(dialog->offeredFiles.size(), 2);
    QCOMPARE(dialog->offeredFiles[0], QString());
    QVERIFY2(QFileInfo(dialog->offeredFiles[1]).fileName().startsWith(QStringLiteral("Activité_")),
             qPrintable(dialog->offeredFiles[1]));
}

void TestPrinting::eachPrintToAFileRemembersItsFolder_data() { addPrintKinds(); }

// The folder a print went to is the one the next print or export proposes.
void TestPrinting::eachPrintToAFileRemembersItsFolder() {
    QFETCH(QString, kind);
    printer_.reset();
    QTemporaryDir proposed, chosen;
    QVERIFY(proposed.isValid() && chosen.isValid());
    DataExport::rememberFolder(proposed.path());
    auto owned = std::make_unique<AnsweredDialog>();
    owned->chosenFile = QDir(chosen.path()).filePath(QStringLiteral("tp.pdf"));
    BackendScope scope(std::move(owned));
    QWidget window;
    window.resize(200, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    std::unique_ptr<ChartPanel> chart(makeChart());

    QVERIFY(printOfKind(kind, &window, chart.get()));
    QVERIFY(QFileInfo(QDir(chosen.path()).filePath(QStringLiteral("tp.pdf"))).size() > 0);
    QCOMPARE(DataExport::proposedFolder(), QDir(chosen.path()).absolutePath());
}

void TestPrinting::theStandardDialogAsksWhereThereIsNoDefaultPrinter_data() { addPrintKinds(); }

// The standard backend: the page print always asks with the print dialog, and so does the
// text-and-chart print on a system without a default printer; the user cancels it here.
void TestPrinting::theStandardDialogAsksWhereThereIsNoDefaultPrinter() {
    QFETCH(QString, kind);
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this system has a default printer: the text-and-chart print would use it");
    printer_.reset();
    Printing::setBackend(nullptr);
    QWidget window;
    window.resize(200, 120);
    window.show();
    std::unique_ptr<ChartPanel> chart(makeChart());
    QString asked;
    QTimer answering;
    answering.setInterval(0);
    connect(&answering, &QTimer::timeout, &window, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QPrintDialog*>(w); dialog && dialog->isVisible()) {
                answering.stop();
                asked = dialog->windowTitle();
                dialog->reject();
            }
    });
    answering.start();
    QVERIFY(!printOfKind(kind, &window, chart.get()));
    QCOMPARE(asked, QStringLiteral("Imprimer"));
}

// The print dialog's file field shows the proposed name from its start (the caption and the
// stamp), not its end: the field is as wide as the name, within half the screen, and its
// text is scrolled to the start.
void TestPrinting::theDialogShowsTheProposedNameFromItsStart() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString proposed =
        QDir::homePath() + "/Documents/Absorption des rayons gamma_2027-01-02_03-55_Dupont.pdf";
    printer.setOutputFileName(proposed);
    QPrintDialog dialog(&printer);
    Printing::showFileNamesFromTheStart(&dialog);
    dialog.show();
    QCoreApplication::processEvents();
    QLineEdit* field = nullptr;
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (edit->text() == proposed) field = edit;
    if (!field) QSKIP("this toolkit's print dialog has no file field of its own");
    QCOMPARE(field->cursorPosition(), 0);
    const int needed = field->fontMetrics().horizontalAdvance(proposed);
    const int half = dialog.screen()->availableGeometry().width() / 2;
    QVERIFY2(field->minimumWidth() >= std::min(needed, half),
             qPrintable(QString::number(field->minimumWidth())));
    dialog.reject();
}

// Creates the QApplication that the widgets need before it runs the tests. The moc file is
// included afterwards because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
