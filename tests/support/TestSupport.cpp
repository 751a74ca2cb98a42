/*
 * Each helper object replaces one process-wide hook of the program in its constructor and releases
 * it in its destructor, so a test controls clocks, pauses, errors, prints and exports by keeping
 * an object in scope. Apart from the pump interval, the destructors install a fixed default and
 * not what was there before, so helpers of one kind do not nest. The PDF readers and the child
 * scenarios both work through separate processes, and the caption functions compare a live window
 * with a caption set.
 */
#include "TestSupport.h"

#include "frame/ErrorReporter.h"
#include "frame/EventPump.h"
#include "frame/Pauses.h"
#include "sim/TickClock.h"
#include "sim/UniformSource.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/RadioGroup.h"
#include "widgets/SymbolLabel.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>

namespace TestSupport {

PinnedSeedClock::PinnedSeedClock(int millisecond, int hour, int minute, int second)
    : hour_(hour), minute_(minute), second_(second) {
    pin(millisecond);
}

PinnedSeedClock::~PinnedSeedClock() { tavrel::UniformSource::instance().setClock({}); }

void PinnedSeedClock::pin(int millisecond) {
    // The time is copied into the clock function, so every reading is the same until pin() or
    // moveOn() installs another one.
    const tavrel::TimeOfDay t{hour_, minute_, second_, millisecond};
    tavrel::UniformSource::instance().setClock([t] { return t; });
}

void PinnedSeedClock::moveOn(int millisecond) {
    // The counter lives inside the installed function and wraps within the second: moveOn(998)
    // reads 998, 999, 0, 1, with hour, minute and second unchanged.
    tavrel::UniformSource::instance().setClock(
        [h = hour_, m = minute_, s = second_, ms = millisecond]() mutable {
            return tavrel::TimeOfDay{h, m, s, ms++ % 1000};
        });
}

PinnedTickClock::PinnedTickClock(std::int64_t now, std::int64_t stepPerReading)
    : now_(now), step_(stepPerReading) {
    // The source reads this object's fields, so set() and advance() take effect at the next
    // reading without installing anything again.
    tavrel::TickClock::setSource([this] {
        // The value is taken before the step is added: starting at 100 with a step of 5, the
        // readings are 100, 105, 110.
        const std::int64_t reading = now_;
        now_ += step_;
        return reading;
    });
}

PinnedTickClock::~PinnedTickClock() { tavrel::TickClock::setSource({}); }

// The interval that was in force is kept for the destructor, so these can nest if they are
// destroyed in reverse order.
PinnedPumpInterval::PinnedPumpInterval(std::chrono::nanoseconds interval)
    : previous_(EventPump::setInterval(interval)) {}

PinnedPumpInterval::~PinnedPumpInterval() { EventPump::setInterval(previous_); }

namespace {
// The clock function captures nothing, so the time is held here and not in the object; a second
// PinnedPumpClock would overwrite the first one's time.
long long pinnedPumpNs = 0;
}  // namespace

PinnedPumpClock::PinnedPumpClock(std::chrono::nanoseconds now) {
    pinnedPumpNs = now.count();
    EventPump::setClock([] { return pinnedPumpNs; });
}

PinnedPumpClock::~PinnedPumpClock() { EventPump::setClock(nullptr); }

void PinnedPumpClock::advance(std::chrono::nanoseconds by) { pinnedPumpNs += by.count(); }

PauseRecorder::PauseRecorder() {
    // With a step of one nanosecond, the duration handed to the sleeper is the number of steps: a
    // pause of 250 steps is recorded as 250.
    Pauses::setStepDuration(std::chrono::nanoseconds(1));
    Pauses::setSleeper([this](std::chrono::nanoseconds d) { steps << d.count(); });
}

PauseRecorder::~PauseRecorder() {
    // The sleeper writes to this object's list, so it has to be removed before the list goes.
    Pauses::setSleeper({});
    Pauses::setStepDuration(std::chrono::nanoseconds(0));
}

ErrorCollector::ErrorCollector() {
    ErrorReporter::setReporter([this](QWidget*, const QString& text) { texts << text; });
}

ErrorCollector::~ErrorCollector() { ErrorReporter::setReporter({}); }

namespace {

/** Routes the prints to the collector's file. */
class PdfBackend : public PrintBackend {
public:
    // The owner is held by reference and asked at each print, so a change of `accept` or of the
    // path applies from the next print on.
    explicit PdfBackend(PdfPrinter& owner) : owner_(owner) {}
    bool choosePrinter(QPrinter& printer, QWidget*) override {
        // Counted before `accept` is looked at, so a cancelled dialog counts too.
        ++owner_.dialogs;
        return route(printer);
    }
    bool defaultPrinter(QPrinter& printer, QWidget*) override {
        ++owner_.defaults;
        return route(printer);
    }

private:
    bool route(QPrinter& printer) {
        if (!owner_.accept) return false;
        // The format is set explicitly because setPath() may give a name without the .pdf suffix,
        // from which Qt would not choose PDF by itself.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(owner_.path());
        // A fixed paper size keeps page counts independent of the machine's printer settings.
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    }
    PdfPrinter& owner_;
};

}  // namespace

// `dir_` is declared before `path_` and so exists when the path is built from it; that order must
// be kept.
PdfPrinter::PdfPrinter() : path_(dir_.filePath(QStringLiteral("print.pdf"))) {
    Printing::setBackend(std::make_unique<PdfBackend>(*this));
}

PdfPrinter::~PdfPrinter() { Printing::setBackend(nullptr); }

namespace {

// Notes each question first, then replies with the values the owner holds at that moment, so a
// test can change its answers between two exports.
class AnswersBackend : public ExportBackend {
public:
    explicit AnswersBackend(ExportAnswers& answers) : answers_(answers) {}
    QString chooseFile(QWidget*, const QString& title, const QString& proposedPath,
                       const QStringList& filters, QString* selectedFilter) override {
        answers_.titles << title;
        answers_.proposedPaths << proposedPath;
        answers_.filters << filters;
        // With no answer set, the caller's variable is left alone and keeps the type it proposed.
        if (selectedFilter && !answers_.filter.isEmpty()) *selectedFilter = answers_.filter;
        return answers_.path;
    }
    int chooseScale(QWidget*, const QSize& shownSize, const QList<int>&) override {
        answers_.shownSizes << shownSize;
        return answers_.scale;
    }

private:
    ExportAnswers& answers_;
};

}  // namespace

ExportAnswers::ExportAnswers() { DataExport::setBackend(std::make_unique<AnswersBackend>(*this)); }

ExportAnswers::~ExportAnswers() { DataExport::setBackend(nullptr); }

int PdfPrinter::pageCount() const {
    // The multiline option lets the pattern match at the start of any line of the output; a line
    // "Pages:   3" gives 3.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    // A failed command gives an empty string, which does not match, hence -1.
    const auto m = pages.match(run(QStringLiteral("pdfinfo"), {path_}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString PdfPrinter::text() const {
    // The last argument, a dash, sends the text to standard output, where run() picks it up.
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), path_, QStringLiteral("-")});
}

QImage PdfPrinter::pageImage(int dpi) const {
    const QString prefix = path_ + QStringLiteral("-page");
    // The tool writes a file and adds the suffix itself: print.pdf gives print.pdf-page.png. With
    // -singlefile the name carries no page number.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
         QStringLiteral("-singlefile"), path_, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started also ends here, as the wait then fails. An empty result can
    // therefore mean a failure or a command that printed nothing.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString readBack(QWidget* window, const CaptionRow& row) {
    const QString name = QString::fromUtf8(row.control);
    // findChild() looks only below the window, so the window itself needs a name of its own.
    QObject* control = name == QLatin1String("window") ? window : window->findChild<QObject*>(name);
    if (!control) return QStringLiteral("<missing>");
    // A control whose type does not suit the property leaves the switch and gets the text at the
    // end, so the row shows up as a mismatch.
    switch (row.property) {
        case CaptionProperty::Caption:
            if (control == window) return window->windowTitle();
            if (auto* l = qobject_cast<QLabel*>(control)) return l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(control)) return b->text();
            if (auto* g = qobject_cast<QGroupBox*>(control)) return g->title();
            break;
        case CaptionProperty::Text:
            if (auto* e = qobject_cast<QLineEdit*>(control)) return e->text();
            if (auto* m = qobject_cast<QPlainTextEdit*>(control)) return m->toPlainText();
            break;
        case CaptionProperty::Hint:
            if (auto* w = qobject_cast<QWidget*>(control)) return w->toolTip();
            break;
        // Rows count from 1 and the controls from 0: index 1 reads the first line. The memo lines
        // and radio items below are shifted in the same way.
        case CaptionProperty::TitleLine:
            if (auto* c = qobject_cast<ChartPanel*>(control))
                return c->titleLines().value(row.index - 1);
            break;
        case CaptionProperty::MemoLine:
            if (auto* m = qobject_cast<QPlainTextEdit*>(control))
                return m->document()->findBlockByNumber(row.index - 1).text();
            break;
        case CaptionProperty::Item:
            if (auto* r = qobject_cast<RadioGroup*>(control)) return r->itemText(row.index - 1);
            break;
        case CaptionProperty::SeriesTitle:
            if (auto* s = qobject_cast<ChartSeries*>(control)) return s->title();
            break;
    }
    return QStringLiteral("<no such property>");
}

QStringList captionMismatches(QWidget* window, const CaptionSet& set) {
    QStringList found;
    for (const CaptionRow& row : set.rows) {
        const QString shown = readBack(window, row);
        QString expected = QString::fromUtf8(row.text);
        // A Greek-letter label shows as Greek the Symbol-font letters the set writes.
        if (row.property == CaptionProperty::Caption &&
            qobject_cast<SymbolLabel*>(window->findChild<QObject*>(QString::fromUtf8(row.control))))
            expected = SymbolLabel::greekFromSymbol(expected);
        // Both texts go in through a single arg() call, so a percent sign and digit within the
        // shown text is not taken for a place marker.
        if (shown != expected)
            found << QStringLiteral("%1 [%2 %3]: shows \"%4\", set \"%5\"")
                         .arg(QString::fromUtf8(row.control))
                         .arg(static_cast<int>(row.property))
                         .arg(row.index)
                         .arg(shown, expected);
    }
    return found;
}

namespace {

constexpr char kChildOption[] = "--tavrel-child-scenario";

// The table is created at its first use, because scenarios register during static initialisation,
// possibly before this file's own statics exist.
QHash<QString, std::function<void()>>& scenarios() {
    static QHash<QString, std::function<void()>> registered;
    return registered;
}

}  // namespace

ChildScenario::ChildScenario(const char* name, std::function<void()> action) {
    // Registering a name twice keeps the later action.
    scenarios().insert(QString::fromUtf8(name), std::move(action));
}

int exitStatusInChild(const char* scenario) {
    QProcess child;
    // The child's output goes to this program's own, so its messages appear in the test log.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kChildOption), QString::fromUtf8(scenario)});
    // A child that could not be started also gives -1.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2;
}

std::optional<int> playChildScenario(int argc, char** argv) {
    // Exactly one option and one name are expected, as exitStatusInChild() passes them; any other
    // command line gives no status, and the tests run as usual.
    if (argc != 3 || qstrcmp(argv[1], kChildOption) != 0) return std::nullopt;
    const auto found = scenarios().constFind(QString::fromUtf8(argv[2]));
    // A status of its own tells an unknown name from a scenario that returned.
    if (found == scenarios().constEnd()) return 98;
    (*found)();
    return 99;  // the program went on: the scenario did not end it
}

}  // namespace TestSupport
