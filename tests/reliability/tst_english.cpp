// The English interface, window by window: under "EN" no text of the menu or of an
// experiment window is still one of the program's French texts, every caption reads as
// something, and under both languages every text is whole at the sizes of a school's
// screens. The French texts are gathered from the windows themselves, as designed and after
// their French set, so that a text added to a window and forgotten in the translation fails.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "app/UnitMenu.h"
#include "experiments/aluminium/UnitAbsorption123.h"
#include "experiments/beta/UnitAbsorption.h"
#include "experiments/distance/UnitDistance.h"
#include "experiments/lead/UnitPLomb.h"
#include "experiments/population/UnitReseau.h"
#include "frame/Accessibility.h"
#include "frame/DataExport.h"
#include "frame/Language.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/SpinEdit.h"
#include "widgets/SymbolLabel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QtTest>

#include <functional>
#include <memory>

using TestSupport::ErrorCollector;
using TestSupport::ExportAnswers;
using TestSupport::makeWindow;
using TestSupport::menuAndWindowClasses;
using TestSupport::PdfPrinter;
using TestSupport::WindowFixture;

namespace {

/** One text a control shows or tells a screen reader, and where. */
struct Shown {
    QString where;
    // A single non-empty line of the control's text, so that an untranslated line in a longer text
    // is matched by itself. Series titles are the exception: they are stored whole, and may be
    // empty.
    QString text;
};

// Labels the failure messages. A child without an object name is reported under its class name, so
// a message still points at a kind of control.
QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

/**
 * Every text under `root` a user reads, hidden controls included: a text of several lines
 * whole, as it is translated (its translation has lines of its own), a chart's title line by
 * line.
 */
QList<Shown> textsOf(QWidget* root) {
    QList<Shown> shown;
    const auto add = [&shown](const QWidget* widget, const char* what, const QString& text) {
        if (!text.isEmpty())
            shown << Shown{nameOf(widget) + QLatin1Char('.') + QLatin1String(what), text};
    };
    QList<QWidget*> widgets{root};
    widgets << root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // The menu's hidden settings hold data, not words.
        if (w->objectName().startsWith(QLatin1String("StaticText")) ||
            (qobject_cast<TForm3*>(root) && w->objectName() == QLatin1String("Edit1")))
            continue;
        if (w->isWindow()) add(w, "title", w->windowTitle());
        add(w, "hint", w->toolTip());
        add(w, "name", w->accessibleName());
        add(w, "description", w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w); label && !qobject_cast<SymbolLabel*>(w))
            add(w, "caption", label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(w, "caption", button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            add(w, "caption", group->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(w);
                 edit && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            add(w, "text", edit->text());
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            add(w, "lines",
                memo->document()->toRawText().replace(QChar::ParagraphSeparator,
                                                      QLatin1Char('\n')));
        else if (auto* chart = qobject_cast<ChartPanel*>(w)) {
            for (const QString& line : chart->titleLines()) add(w, "title", line);
            for (const ChartSeries* series : chart->findChildren<ChartSeries*>())
                shown << Shown{series->objectName() + QStringLiteral(".series title"),
                               series->title()};
        }
    }
    return shown;
}

/** Texts that read the same in both languages: names, symbols, units. */
bool sameInBothLanguages(const QString& text) {
    static const QSet<QString> words = {
        QStringLiteral("Menu"),      QStringLiteral("Total"),
        QStringLiteral("Gauss"),     QStringLiteral("Poisson"),
        QStringLiteral("N"),         QStringLiteral("d"),
        QStringLiteral("r"),         QStringLiteral("min"),
        QStringLiteral("max"),       QStringLiteral("STOP"),
        QStringLiteral("Logo"),      QStringLiteral("Tavrel"),
        QStringLiteral("N0"),        QStringLiteral("ms"),
        QStringLiteral("s"),         QStringLiteral("Distance (m)"),
        QStringLiteral("Aluminium"), QStringLiteral("Fraction"),
        QStringLiteral("Semi-log"),  QStringLiteral("points"),
    };
    const QString trimmed = text.trimmed();
    // Numbers, measures ("0.5mm", "4,25cm") and symbols ("^2", "ρ") are not words.
    static const QRegularExpression measure(
        QStringLiteral("^([-+0-9.,()=x/^ ]*(mm|cm|m|ms|s|min|h|MeV|keV)?)*$"));
    static const QRegularExpression unnamedSeries(QStringLiteral("^Series[0-9]+$"));
    return words.contains(trimmed) || measure.match(trimmed).hasMatch() ||
           unnamedSeries.match(trimmed).hasMatch() ||
           !trimmed.contains(QRegularExpression(QStringLiteral("[A-Za-zÀ-ÿ]{2,}")));
}

/** The words of a text, in lower case. */
QStringList wordsOf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-zÀ-ÿ]+"));
    QStringList words;
    for (auto match = word.globalMatch(text); match.hasNext();)
        words << match.next().captured().toLower();
    return words;
}

/**
 * Words of the French texts that no English translation uses ("j", "proba", "prevu"): one of
 * them in a text shown under English is French left over, even inside a text made of parts
 * (a field's name built from its label and its unit) or written at run time. Names and
 * symbols read the same in both languages.
 */
QSet<QString> frenchOnlyWords(const QSet<QString>& french) {
    QSet<QString> words, english;
    for (const QString& text : french) {
        for (const QString& w : wordsOf(text)) words << w;
        // In the shared context and in each window's: a text has its translation where it is
        // shown.
        QStringList contexts = menuAndWindowClasses();
        contexts << QString::fromLatin1(Language::kSharedContext);
        for (const QString& context : contexts) {
            const QString translated =
                Language::translate(QStringLiteral("EN"), text, context.toLatin1().constData());
            if (translated != text)
                for (const QString& w : wordsOf(translated)) english << w;
        }
    }
    static const QStringList same = {
        "gauss", "poisson", "menu", "min",  "max",  "ms",     "mm", "cm", "n",       "d",
        "r",     "semi",    "log",  "stop", "logo", "tavrel", "tr", "dt", "t",       "x",
        "y",     "p",       "e",    "al",   "mev",  "kev",    "s",  "h",  "fraction"};
    for (const QString& w : english) words.remove(w);
    for (const QString& w : same) words.remove(w);
    return words;
}

/** The French texts of the whole program: every window as designed and after its set. */
QSet<QString> frenchTexts() {
    QSet<QString> texts;
    for (const QString& className : menuAndWindowClasses()) {
        std::unique_ptr<QWidget> designed = makeWindow(className);
        for (const Shown& s : textsOf(designed.get())) texts << s.text;
        designed.reset();
        WindowFixture opened(className, {.size = QSize(1024, 700), .laidOut = true},
                             {.language = Language::kFrench});
        for (const Shown& s : textsOf(opened.get())) texts << s.text;
    }
    return texts;
}

/** Why the control's text is not whole where it is: a description, or empty. */
QString cut(QWidget* w) {
    const QFontMetrics metrics(w->font());
    // A text of several lines needs only the width of its longest line, not the sum of them.
    const auto widest = [&metrics](const QString& text) {
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return widest;
    };
    // An exact fit passes: 100 px needed in 100 gives an empty string, while 120 in 100 gives
    // "needs 120 px, has 100".
    const auto tooNarrow = [&](int needed, int has) {
        return needed > has ? QStringLiteral("needs %1 px, has %2").arg(needed).arg(has)
                            : QString();
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // A label that wraps its words has no single width to compare, so it is left out; its
        // height is not measured either.
        if (label->text().isEmpty() || label->wordWrap()) return {};
        return tooNarrow(widest(label->text()), label->contentsRect().width());
    }
    // The size hint is used rather than the text width because the round indicator and its spacing
    // take room beside the text.
    if (auto* radio = qobject_cast<QRadioButton*>(w))
        return tooNarrow(radio->sizeHint().width(), radio->width());
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text().isEmpty()) return {};
        const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
        return tooNarrow(QFontMetrics(button->font()).horizontalAdvance(button->text()) + margin,
                         button->width());
    }
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return tooNarrow(widest(group->title()), group->width());
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        // The document keeps its margin on both the left and the right, hence the doubling: a
        // margin of 4 adds 8 px to the longest line. The comparison is with the viewport, which
        // leaves out the frame and a visible scroll bar.
        const int margin = 2 * static_cast<int>(memo->document()->documentMargin());
        return tooNarrow(widest(memo->toPlainText()) + margin, memo->viewport()->width());
    }
    if (auto* chart = qobject_cast<ChartPanel*>(w)) {
        // The title is measured in a font 1.2 times the size of the panel's own, so 10 points are
        // measured as 12. Only the first title line is checked; a chart without a title gives an
        // empty text and needs 0 px.
        QFont title = chart->font();
        title.setPointSizeF(title.pointSizeF() * 1.2);
        return tooNarrow(QFontMetrics(title).horizontalAdvance(chart->titleLines().value(0)),
                         chart->width());
    }
    return {};
}

/** A visible control that lies partly outside the area its parent shows. */
QString clipped(QWidget* w, QWidget* page) {
    // Climbs from the control to the page, since a control may fit its group box while the group
    // box itself sticks out of the window. A geometry is expressed in the parent's coordinates, so
    // each step compares a child with its direct parent only. Reaching a scrolled page ends the
    // climb; the scroll area around it is a control of its own and is checked when the caller
    // comes to it.
    for (QWidget* child = w; child && child != page && child->parentWidget();
         child = child->parentWidget()) {
        QWidget* parent = child->parentWidget();
        // A scrolled page is not cut: the rest of it is a scroll away.
        if (parent->parentWidget() && parent->parentWidget()->inherits("QAbstractScrollArea"))
            break;
        if (!parent->rect().contains(child->geometry()))
            return QStringLiteral("outside %1").arg(nameOf(parent));
    }
    return {};
}

/** The measured-setting buttons of the beta, gamma and distance windows. */
QList<QPushButton*> settingButtons(QWidget* window) {
    if (auto* beta = qobject_cast<TForm4*>(window)) return beta->Buttons;
    if (auto* lead = qobject_cast<TForm5*>(window)) return lead->Buttons;
    if (auto* distance = qobject_cast<TForm6*>(window)) return distance->Buttons;
    // For another window the list is empty, so measureFirstSettings would click nothing.
    return {};
}

/** Short series (3 counts of 500 ms) at the window's first `settings` settings. */
void measureFirstSettings(QWidget* window, int settings) {
    // The fields are filled before the clicks because the clicks start the counts that use them.
    // Both fields must exist in the window. If fewer buttons exist than asked for, mid() returns
    // those there are.
    window->findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(3);
    window->findChild<QSpinBox*>(QStringLiteral("SpinEdit2"))->setValue(500);
    for (QPushButton* button : settingButtons(window).mid(0, settings))
        QTest::mouseClick(button, Qt::LeftButton);
}

QPushButton* printButton(QWidget* window) {
    if (auto* beta = qobject_cast<TForm4*>(window)) return beta->Impression;
    if (auto* lead = qobject_cast<TForm5*>(window)) return lead->Impression;
    if (auto* distance = qobject_cast<TForm6*>(window)) return distance->Impression;
    return nullptr;
}

/** The lines of a CSV file, after its byte-order mark. */
QStringList csvLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text.split(QLatin1Char('\n'));
}

}  // namespace

class EnglishTest : public QObject {
    Q_OBJECT

    StandaloneSettings settings_;
    ErrorCollector errors_;

private slots:
    void initTestCase() {
        installSharedSettings(&settings_);
        QVERIFY(Language::hasTranslation(QStringLiteral("EN")));
        french_ = frenchTexts();
        QVERIFY(french_.size() > 300);
        frenchWords_ = frenchOnlyWords(french_);
    }
    void init() {
        installSharedSettings(&settings_);
        settings_.setLanguageCode(Language::kFrench);
    }
    void cleanup() { QCOMPARE(errors_.texts, QStringList{}); }
    void cleanupTestCase() { installSharedSettings(nullptr); }

    void everyTextInEnglish_data() {
        QTest::addColumn<QString>("className");
        for (const QString& c : menuAndWindowClasses()) QTest::addRow("%s", qPrintable(c)) << c;
    }
    void everyTextInEnglish() {
        QFETCH(QString, className);
        WindowFixture w(className, {.size = QSize(1024, 700), .laidOut = true},
                        {.language = QStringLiteral("EN")});
        const QStringList french = frenchLeftIn(w.get());
        QStringList empty;
        QList<QWidget*> controls{w.get()};
        controls << w.get()->findChildren<QWidget*>();
        for (QWidget* c : controls) {
            const bool captioned = qobject_cast<QPushButton*>(c) ||
                                   qobject_cast<QRadioButton*>(c) || qobject_cast<QGroupBox*>(c);
            if (captioned && Accessibility::shownText(c).trimmed().isEmpty()) empty << nameOf(c);
        }
        QVERIFY2(french.isEmpty(), qPrintable(french.join(QLatin1Char('\n'))));
        QVERIFY2(empty.isEmpty(), qPrintable(empty.join(QLatin1Char(' '))));
    }

    void textsWrittenAtRunTimeInEnglish_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<std::function<void(QWidget*)>>("run");
        // The practical's length in days and years, the population's N0 read-outs, a warning
        // memo shown when a fit lacks points.
        QTest::addRow("aluminium series, a run") << "TForm7" << std::function([](QWidget* w) {
            auto* f = qobject_cast<TForm7*>(w);
            f->SpinEdit1->setValue(2);
            f->SpinEdit2->setValue(500);
            f->SpinEdit3->setValue(1);
            QTest::mouseClick(f->Button15, Qt::LeftButton);
        });
        QTest::addRow("population, a run") << "TForm8" << std::function([](QWidget* w) {
            auto* f = qobject_cast<TForm8*>(w);
            f->SpinEdit3->setValue(12);
            f->SpinEdit1->setValue(23);
            f->SpinEdit2->setValue(10);
            QTest::mouseClick(f->Button1, Qt::LeftButton);
        });
        QTest::addRow("distance, plotted with one point")
            << "TForm6" << std::function([](QWidget* w) {
                   measureFirstSettings(w, 1);
                   QTest::mouseClick(qobject_cast<TForm6*>(w)->Button14Trace, Qt::LeftButton);
               });
    }
    void textsWrittenAtRunTimeInEnglish() {
        QFETCH(QString, className);
        QFETCH(std::function<void(QWidget*)>, run);
        // The same run in French first: its texts, numbers included, are the French ones the
        // English run must not show again.
        QSet<QString> frenchRun;
        {
            TestSupport::PinnedTickClock ticks(1'000'000, 1);
            WindowFixture w(className, {.size = QSize(1280, 900), .laidOut = true},
                            {.language = Language::kFrench});
            run(w.get());
            for (const Shown& s : textsOf(w.get())) frenchRun << s.text;
        }
        TestSupport::PinnedTickClock ticks(1'000'000, 1);
        WindowFixture w(className, {.size = QSize(1280, 900), .laidOut = true},
                        {.language = QStringLiteral("EN")});
        run(w.get());
        QStringList french = frenchLeftIn(w.get());
        for (const Shown& s : textsOf(w.get()))
            if (frenchRun.contains(s.text) && !french_.contains(s.text) &&
                !sameInBothLanguages(s.text))
                french << s.where + QStringLiteral(": \"") + s.text +
                              QStringLiteral("\" (as in French)");
        QVERIFY2(french.isEmpty(), qPrintable(french.join(QLatin1Char('\n'))));
    }

    void nothingCut_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QSize>("screen");
        for (const QString& code : {QStringLiteral("FR"), QStringLiteral("EN")})
            for (const QSize& screen : {QSize(1024, 768), QSize(1920, 1080)})
                for (const QString& c : menuAndWindowClasses())
                    QTest::addRow("%s %s %dx%d", qPrintable(c), qPrintable(code), screen.width(),
                                  screen.height())
                        << c << code << screen;
    }
    void nothingCut() {
        QFETCH(QString, className);
        QFETCH(QString, code);
        QFETCH(QSize, screen);
        // What a maximised window gets: the screen less a desktop panel and a title bar.
        WindowFixture w(className,
                        {.size = QSize(screen.width(), screen.height() - 64), .laidOut = true},
                        {.language = code});
        QStringList problems;
        for (QWidget* c : w.get()->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w.get())) continue;
            QString why = cut(c);
            if (why.isEmpty()) why = clipped(c, w.get());
            if (!why.isEmpty()) problems << nameOf(c) + QStringLiteral(": ") + why;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void exportsInEnglish_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tableTitle");
        QTest::addColumn<QString>("headings");
        QTest::addRow("beta")
            << "TForm4"
            << "Beta absorption by aluminium"
            << "Beta absorption by aluminium: mean and standard deviation for each thickness"
            << "Thickness (mm),Mean,Standard deviation";
        QTest::addRow("lead")
            << "TForm5"
            << "Gamma absorption by lead"
            << "Gamma absorption by lead: mean and standard deviation for each thickness"
            << "Thickness (mm),Mean,Standard deviation";
        QTest::addRow("distance")
            << "TForm6"
            << "Effect of distance"
            << "Effect of distance: mean and standard deviation for each distance"
            << "Distance (m),Mean,Standard deviation";
    }
    void exportsInEnglish() {
        // A student who measured two settings and exports: the menu's entries, the dialog's
        // title and file types, the proposed file name and the CSV's words are English.
        QFETCH(QString, className);
        QFETCH(QString, caption);
        QFETCH(QString, tableTitle);
        QFETCH(QString, headings);
        TestSupport::PinnedTickClock ticks(1'000'000, 1);
        WindowFixture w(className, {.size = QSize(1280, 900), .laidOut = true},
                        {.language = QStringLiteral("EN")});
        measureFirstSettings(w.get(), 2);
        auto* chart = w.get()->findChild<ChartPanel*>(QStringLiteral("Chart1"));

        std::unique_ptr<QMenu> menu(DataExport::contextMenu(chart, nullptr));
        QStringList entries;
        for (const QAction* action : menu->actions()) entries << action->text();
        QCOMPARE(entries,
                 (QStringList{"Save image…", "Export data (CSV)…", "Export results table (CSV)…"}));

        ExportAnswers answers;
        answers.path = answers.filePath(QStringLiteral("table"));
        QVERIFY(DataExport::exportTables(chart));
        QCOMPARE(answers.titles.last(), QStringLiteral("Export results table"));
        QCOMPARE(answers.filters.last(), QStringList{"CSV file (*.csv)"});
        QVERIFY2(QFileInfo(answers.proposedPaths.last()).fileName().startsWith(caption + '_'),
                 qPrintable(answers.proposedPaths.last()));
        const QStringList lines = csvLines(answers.filePath(QStringLiteral("table.csv")));
        QCOMPARE(lines.value(0), tableTitle);
        QCOMPARE(lines.value(1), headings);
    }

    void untitledSeriesNamedInEnglish() {
        // A series without a title is named in the CSV by its chart's title and its kind.
        settings_.setLanguageCode(QStringLiteral("EN"));
        ChartPanel chart;
        chart.setTitleLines({QStringLiteral("Histogram")});
        chart.addSeries(QStringLiteral("Series1"), {.kind = SeriesKind::Line, .title = {}})
            ->addXY(1, 2);
        chart.addSeries(QStringLiteral("Series2"), {.kind = SeriesKind::Bars, .title = {}})
            ->addXY(1, 2);
        const QStringList lines =
            DataExport::seriesCsv(chart, DataExport::csvConvention()).split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(QStringLiteral("Histogram (curve)")) &&
                     lines.contains(QStringLiteral("Histogram (bars)")),
                 qPrintable(lines.join('|')));
    }

    void valuePageInEnglish_data() {
        QTest::addColumn<QString>("className");
        for (const char* c : {"TForm4", "TForm5", "TForm6"}) QTest::addRow("%s", c) << c;
    }
    void valuePageInEnglish() {
        // The text-and-chart page: its lines are the window's results with their captions.
        QFETCH(QString, className);
        TestSupport::PinnedTickClock ticks(1'000'000, 1);
        WindowFixture w(className, {.size = QSize(1280, 900), .laidOut = true},
                        {.language = QStringLiteral("EN")});
        measureFirstSettings(w.get(), 1);
        PdfPrinter printer;
        QPushButton* print = printButton(w.get());
        print->show();
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(printer.pageCount(), 1);
        const QString page = printer.text().simplified();
        QVERIFY2(page.contains(QStringLiteral("500 ms")), qPrintable(page));
        QVERIFY2(page.contains(QStringLiteral("Number of readings =")), qPrintable(page));
        QVERIFY2(!page.contains(QStringLiteral("Nombre de mesures")), qPrintable(page));
        // No French word anywhere on the page: captions, legend, axes, numbers' separators.
        QStringList left;
        for (const QString& word : wordsOf(page))
            if (frenchWords_.contains(word)) left << word;
        if (page.contains(QRegularExpression(QStringLiteral("[0-9],[0-9]"))))
            left << QStringLiteral("decimal comma");
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ') + QStringLiteral(": ") + page));
    }

private:
    /**
     * The texts under `root` that are still French: a French text of the program (not one
     * that reads the same in both languages), a French word inside a text, a decimal comma.
     */
    QStringList frenchLeftIn(QWidget* root) const {
        static const QRegularExpression decimalComma(QStringLiteral("[0-9],[0-9]"));
        QStringList french;
        for (const Shown& s : textsOf(root)) {
            QStringList left;
            if (french_.contains(s.text) && !sameInBothLanguages(s.text))
                left << QStringLiteral("a French text");
            for (const QString& word : wordsOf(s.text))
                if (frenchWords_.contains(word)) left << word;
            if (s.text.contains(decimalComma)) left << QStringLiteral("decimal comma");
            if (!left.isEmpty())
                french << s.where + QStringLiteral(": \"") + s.text + QStringLiteral("\" (") +
                              left.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        return french;
    }

    QSet<QString> french_;
    QSet<QString> frenchWords_;
};

TAVREL_TEST_MAIN(EnglishTest)
#include "tst_english.moc"
