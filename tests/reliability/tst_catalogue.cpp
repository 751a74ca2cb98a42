// The translation catalogue against the program: translations/tavrel_template.ts is what
// lupdate extracts from the sources now (a text added and not extracted, or an entry whose
// text is gone, fails), it carries no translation, the languages' files follow it, and
// every text a window shows, as the language walk looks it up, is in it, in the window's
// context, the control's or "Tavrel".

#include "TestSupport.h"
#include "WindowFixture.h"
#include "frame/Language.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/SymbolLabel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtTest>

using TestSupport::menuAndWindowClasses;
using TestSupport::WindowFixture;

namespace {

/** One entry of a catalogue file: its context and French text. */
struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type;
};

QList<Entry> entriesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<Entry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entries << Entry{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            entries.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entries.last().type = xml.attributes().value(QLatin1String("type")).toString();
            entries.last().translation =
                xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    return entries;
}

QSet<QString> keysOf(const QList<Entry>& entries) {
    QSet<QString> keys;
    for (const Entry& e : entries) keys << e.context + QStringLiteral(" | ") + e.source;
    return keys;
}

QString templatePath() {
    return QStringLiteral(TAVREL_SOURCE_DIR "/translations/tavrel_template.ts");
}

/** A text the walk looks up, and where. */
struct Shown {
    QString where;
    QByteArray control;
    QString text;
};

QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

/** The text a label or a memo shows. */
QString shownText(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(w)) return memo->toPlainText();
    return {};
}

/** What the language walk looks up under `root`: the same controls and properties. */
QList<Shown> lookedUp(QWidget* root) {
    QList<Shown> shown;
    QList<QWidget*> widgets{root};
    widgets << root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->property("tavrelUntranslated").toBool()) continue;
        const QByteArray control = w->metaObject()->className();
        const auto add = [&](const char* what, const QString& text) {
            if (!text.isEmpty())
                shown << Shown{nameOf(w) + QLatin1Char('.') + QLatin1String(what), control, text};
        };
        if (w->isWindow()) add("title", w->windowTitle());
        add("hint", w->toolTip());
        // A name the window makes of its labels' texts, or that reads the control's own
        // text, follows those texts: it is not looked up on its own.
        const bool madeName = w->findChild<QObject*>(QStringLiteral("tavrel_accessibleNameSource"),
                                                     Qt::FindDirectChildrenOnly) ||
                              w->accessibleName() == shownText(w).simplified();
        if (!madeName) add("name", w->accessibleName());
        add("description", w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w); label && !qobject_cast<SymbolLabel*>(w)) {
            add("caption", label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add("caption", button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            add("caption", group->title());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w);
                   edit && !qobject_cast<QAbstractSpinBox*>(w->parentWidget())) {
            add("text", edit->text());
            add("placeholder", edit->placeholderText());
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            add("text", memo->document()->toRawText().replace(QChar::ParagraphSeparator,
                                                              QLatin1Char('\n')));
        } else if (auto* chart = qobject_cast<ChartPanel*>(w)) {
            for (const QString& line : chart->titleLines()) add("title", line);
            for (const ChartSeries* series : chart->findChildren<ChartSeries*>())
                if (!series->title().isEmpty())
                    shown << Shown{series->objectName() + QStringLiteral(".series title"),
                                   series->metaObject()->className(), series->title()};
        }
    }
    return shown;
}

/** Texts that are data, not words: numbers, symbols, a grid's size "(40x40)=1600". */
bool noWords(const QString& text) {
    static const QRegularExpression letter(QStringLiteral("[A-Za-zÀ-ÿ]"));
    static const QRegularExpression figures(QStringLiteral("^[-+0-9.,()=x/^* ]*$"));
    return !text.contains(letter) || figures.match(text).hasMatch();
}

}  // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

    StandaloneSettings settings_;
    QSet<QString> catalogue_;

private slots:
    void initTestCase() {
        installSharedSettings(&settings_);
        catalogue_ = keysOf(entriesOf(templatePath()));
        QVERIFY(!catalogue_.isEmpty());
    }
    void cleanupTestCase() { installSharedSettings(nullptr); }

    void templateIsWhatTheSourcesHold() {
        // lupdate as `make translations` runs it, into a file of the test's own.
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(TAVREL_SOURCE_DIR));
        lupdate.start(QStringLiteral(TAVREL_LUPDATE),
                      QStringLiteral(TAVREL_LUPDATE_OPTIONS).split(QLatin1Char('|')) +
                          QStringList{QStringLiteral("-no-obsolete"), QStringLiteral("src"),
                                      QStringLiteral("-ts"), fresh});
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        const QSet<QString> sources = keysOf(entriesOf(fresh));
        QVERIFY(!sources.isEmpty());
        QStringList problems;
        for (const QString& key : sources - catalogue_)
            problems << QStringLiteral("missing: ") + key;
        for (const QString& key : catalogue_ - sources) problems << QStringLiteral("stale: ") + key;
        problems.sort();
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("run `make translations`:\n") +
                                                problems.join(QLatin1Char('\n'))));
    }

    void templateHasNoTranslation() {
        // What a translator copies: a copy compiled as it is must speak French only.
        QStringList translated;
        for (const Entry& e : entriesOf(templatePath()))
            if (!e.translation.isEmpty() || e.type != QLatin1String("unfinished"))
                translated << e.context + QStringLiteral(" | ") + e.source;
        QVERIFY2(translated.isEmpty(), qPrintable(translated.join(QLatin1Char('\n'))));
        QFile file(templatePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!QString::fromUtf8(file.readAll())
                     .contains(QRegularExpression(QStringLiteral("\\slanguage="))));
    }

    void languagesFollowTheTemplate() {
        // Each language's file as `make translations` leaves it: its live entries are the
        // template's (the rest obsolete, a translator's memory), and none holds one of
        // lupdate's guesses ("4.25cm {0.1m?}"), which the build would ship as a translation.
        const QDir folder(QStringLiteral(TAVREL_SOURCE_DIR "/translations"));
        const QStringList files = folder.entryList({QStringLiteral("tavrel_*.ts")}, QDir::Files);
        QVERIFY(files.contains(QStringLiteral("tavrel_en.ts")));
        static const QRegularExpression guess(QStringLiteral("\\{[^}]*\\?\\}"));
        QStringList problems;
        for (const QString& file : files) {
            if (file == QLatin1String("tavrel_template.ts")) continue;
            for (const Entry& e : entriesOf(folder.filePath(file))) {
                const QString key = e.context + QStringLiteral(" | ") + e.source;
                const bool gone =
                    e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete");
                if (!gone && !catalogue_.contains(key))
                    problems << file + QStringLiteral(" stale: ") + key;
                if (!gone && e.translation.contains(guess))
                    problems << file + QStringLiteral(" guess: ") + key + QStringLiteral(" = ") +
                                    e.translation;
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void everyTextAWindowShowsIsInTheCatalogue_data() {
        QTest::addColumn<QString>("className");
        for (const QString& c : menuAndWindowClasses()) QTest::addRow("%s", qPrintable(c)) << c;
    }
    void everyTextAWindowShowsIsInTheCatalogue() {
        // As designed and after its French set, as the walk finds the texts at an opening.
        QFETCH(QString, className);
        QList<Shown> shown;
        {
            const std::unique_ptr<QWidget> designed = TestSupport::makeWindow(className);
            shown << lookedUp(designed.get());
        }
        WindowFixture opened(className, {.size = QSize(1024, 700), .laidOut = true},
                             {.language = Language::kFrench});
        shown << lookedUp(opened.get());
        const QString window = QString::fromLatin1(opened.get()->metaObject()->className());
        QStringList missing;
        for (const Shown& s : shown) {
            if (noWords(s.text)) continue;
            const bool found = catalogue_.contains(window + QStringLiteral(" | ") + s.text) ||
                               catalogue_.contains(QString::fromLatin1(s.control) +
                                                   QStringLiteral(" | ") + s.text) ||
                               catalogue_.contains(QStringLiteral("Tavrel | ") + s.text);
            if (!found) missing << s.where + QStringLiteral(": \"") + s.text + QLatin1Char('"');
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

TAVREL_TEST_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
