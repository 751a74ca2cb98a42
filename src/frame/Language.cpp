#include "frame/Language.h"

#include "frame/SharedSettings.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/SymbolLabel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

// Read once per widget in translateTexts(): marking a container does not exempt its children,
// which need the mark themselves.
constexpr char kUntranslated[] = "tavrelUntranslated";

/** The folders searched for tavrel_<language>.qm, first the program's own resources. */
QStringList translationFolders() {
    QStringList folders{QStringLiteral(":/translations")};
    // applicationDirPath() needs an application object. A lookup made before there is one searches
    // the resources alone, and translatorFor() keeps that result, even a failure, for the rest of
    // the run.
    if (QCoreApplication::instance())
        folders << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                   QStringLiteral("/../share/tavrel/translations"));
    return folders;
}

QString fileNameFor(const QString& code) {
    return QStringLiteral("tavrel_%1.qm").arg(code.toLower());
}

/**
 * The loaded translation of a code, loaded on first use; nullptr when there is none. Kept
 * for the life of the program: windows look texts up at every activation.
 */
const QTranslator* translatorFor(const QString& code) {
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    // Codes are compared exactly, as the caption sets' are: "en" is not "EN".
    if (code.isEmpty() || code == Language::kFrench || code != code.toUpper()) return nullptr;
    // A stored nullptr counts as found, so a code without a file is searched on disk once and not
    // at every text.
    auto found = loaded.find(code);
    if (found == loaded.end()) {
        auto translator = std::make_unique<QTranslator>();
        bool ok = false;
        // The first folder that loads wins: a file in the resources hides one of the same name
        // beside the program.
        for (const QString& folder : translationFolders())
            if ((ok = translator->load(fileNameFor(code), folder))) break;
        found = loaded.emplace(code, ok ? std::move(translator) : nullptr).first;
    }
    return found->second.get();
}

/** The language of a locale or language name: "en" for "en_GB.UTF-8@euro". */
QString languageOf(const QString& name) {
    QString language = name.trimmed();
    // Cuts at the first separator of any kind, so "C.UTF-8" becomes "c", which
    // codeFromEnvironment() skips.
    const qsizetype cut = language.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    if (cut >= 0) language.truncate(cut);
    return language.toLower();
}

/** Where the walk looks a control's texts up: its window's class, then its own class. */
struct Contexts {
    QByteArray window;
    QByteArray control;
};

/** The translation of `french` in `context` alone; empty when it has none. */
QString translationIn(const QString& code, const QString& french, const char* context) {
    const QTranslator* translator = translatorFor(code);
    if (!translator || french.isEmpty()) return {};
    const QByteArray key = french.toUtf8();
    return translator->translate(context, key.constData());
}

/**
 * `french` in `code`, in the window's context, then the control's (a control that several
 * windows show, as the stop picture, has its own), then the shared one.
 */
QString lookUp(const QString& code, const QString& french, const Contexts& contexts) {
    for (const QByteArray& context : {contexts.window, contexts.control}) {
        const QString translated = translationIn(code, french, context.constData());
        if (!translated.isEmpty()) return translated;
    }
    return Language::translate(code, french);
}

/**
 * One text of one control: the French text it stands for is remembered beside the text
 * written, so that a later walk in any language starts from the French text again. When the
 * control shows something else than what the walk wrote, the window wrote it since: that is
 * the new French text.
 */
bool wrote = false;

/**
 * A multi-line text is looked up whole, as one sentence, and its translation broken again
 * into lines to fit the place of the French lines in the font `lines` (null: one line).
 */
void retext(QObject* control, const QByteArray& key, const QString& current, const QString& code,
            const Contexts& contexts, const std::function<void(const QString&)>& write,
            const QFont* lines = nullptr) {
    const QByteArray sourceKey = "tavrelFrench." + key;
    const QByteArray writtenKey = "tavrelWritten." + key;
    const QVariant written = control->property(writtenKey.constData());
    const bool ours = written.isValid() && written.toString() == current;
    if (!ours && written.isValid()) {
        control->setProperty(sourceKey.constData(), QVariant());
        control->setProperty(writtenKey.constData(), QVariant());
    }
    const QString french = ours ? control->property(sourceKey.constData()).toString() : current;
    if (french.isEmpty()) return;
    QString wanted = lookUp(code, french, contexts);
    if (lines && wanted != french && french.contains(QLatin1Char('\n')))
        wanted = Language::breakLikeFrench(wanted, french, *lines);
    if (wanted != current) {
        write(wanted);
        wrote = true;
    }
    if (wanted != french) {
        control->setProperty(sourceKey.constData(), french);
        control->setProperty(writtenKey.constData(), wanted);
    } else if (ours) {
        control->setProperty(sourceKey.constData(), QVariant());
        control->setProperty(writtenKey.constData(), QVariant());
    }
}

/** A memo's lines as they were written, non-breaking spaces kept (plain text drops them). */
QString memoText(const QPlainTextEdit* memo) {
    QString text = memo->document()->toRawText();
    // Raw text separates paragraphs with U+2029. Turning it into '\n' lets translateLines() split
    // the memo and lets retext() recognise its own earlier text.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

/**
 * A control whose name for screen readers is its own text read as one line (a title or a
 * warning of several lines) keeps it so: the name is the translation read as one line, and
 * is not looked up on its own.
 */
class NameFollowsText {
public:
    NameFollowsText(QWidget* control, const QString& text)
        : control_(control),
          follows_(!text.isEmpty() && control->accessibleName() == text.simplified()) {}
    void follow(const QString& text) const {
        if (follows_) control_->setAccessibleName(text.simplified());
    }

private:
    QWidget* control_;
    bool follows_;
};

bool insideSpinBox(const QWidget* widget) {
    return qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()) != nullptr;
}

void translateWidget(QWidget* widget, const QString& code, const QByteArray& window) {
    const Contexts contexts{window, widget->metaObject()->className()};
    if (widget->isWindow())
        retext(widget, "title", widget->windowTitle(), code, contexts,
               [widget](const QString& t) { widget->setWindowTitle(t); });
    const QFont& font = widget->font();
    retext(
        widget, "hint", widget->toolTip(), code, contexts,
        [widget](const QString& t) { widget->setToolTip(t); }, &font);

    // Greek letters read the same in every language; a spin box's field shows its number.
    if (auto* label = qobject_cast<QLabel*>(widget); label && !qobject_cast<SymbolLabel*>(label)) {
        const NameFollowsText name(label, label->text());
        retext(
            label, "text", label->text(), code, contexts,
            [label](const QString& t) { label->setText(t); }, &font);
        name.follow(label->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        retext(button, "text", button->text(), code, contexts,
               [button](const QString& t) { button->setText(t); });
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        retext(group, "text", group->title(), code, contexts,
               [group](const QString& t) { group->setTitle(t); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !insideSpinBox(edit)) {
        retext(edit, "text", edit->text(), code, contexts,
               [edit](const QString& t) { edit->setText(t); });
        retext(edit, "placeholder", edit->placeholderText(), code, contexts,
               [edit](const QString& t) { edit->setPlaceholderText(t); });
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        const NameFollowsText name(memo, memoText(memo));
        retext(
            memo, "text", memoText(memo), code, contexts,
            [memo](const QString& t) { memo->setPlainText(t); }, &font);
        name.follow(memoText(memo));
    } else if (auto* chart = qobject_cast<ChartPanel*>(widget)) {
        const QStringList lines = chart->titleLines();
        for (int n = 1; n <= lines.size(); ++n)
            retext(chart, "title" + QByteArray::number(n), lines[n - 1], code, contexts,
                   [chart, n](const QString& t) { chart->setTitleLine(n, t); });
        for (ChartSeries* series : chart->findChildren<ChartSeries*>())
            retext(series, "title", series->title(), code, contexts,
                   [series](const QString& t) { series->setTitle(t); });
    }

    // Last, as a control's name can follow its text. A name reads as one line.
    retext(widget, "name", widget->accessibleName(), code, contexts,
           [widget](const QString& t) { widget->setAccessibleName(t); });
    retext(widget, "description", widget->accessibleDescription(), code, contexts,
           [widget](const QString& t) { widget->setAccessibleDescription(t); });
}

}  // namespace

namespace Language {

Environment Environment::ofProcess() {
    const auto variable = [](const char* name) { return qEnvironmentVariable(name); };
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

QStringList translatedCodes() {
    QStringList codes;
    for (const QString& folder : translationFolders()) {
        const QStringList files =
            QDir(folder).entryList({QStringLiteral("tavrel_*.qm")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            // Drops the 7 characters of "tavrel_" and the 3 of ".qm": "tavrel_en.qm" has 12,
            // leaving 2, "en", hence "EN".
            const QString code = file.mid(7, file.size() - 10).toUpper();
            // The same language may be in both folders; it is listed once.
            if (!code.isEmpty() && code != kFrench && !codes.contains(code)) codes << code;
        }
    }
    return codes;
}

QString codeFromEnvironment(const Environment& environment, const QStringList& translated) {
    QStringList wished;
    // Splitting an empty string yields one empty entry, which would make the list non-empty and
    // bypass the locale variables below.
    if (!environment.language.isEmpty()) wished = environment.language.split(QLatin1Char(':'));
    if (wished.isEmpty()) {
        for (const QString* locale :
             {&environment.lcAll, &environment.lcMessages, &environment.lang})
            if (!locale->isEmpty()) {
                // Only the first set variable counts, even if its language has no translation:
                // LC_ALL=de_DE with LANG=en_GB gives French when only EN is translated.
                wished << *locale;
                break;
            }
    }
    for (const QString& name : wished) {
        const QString language = languageOf(name);
        if (language.isEmpty() || language == QLatin1String("c") ||
            language == QLatin1String("posix"))
            continue;
        const QString code = language.toUpper();
        if (code == kFrench || translated.contains(code)) return code;
    }
    return kFrench;
}

Choice choose(const QStringList& arguments, const Environment& environment,
              const QStringList& translated) {
    const QString option = QStringLiteral("--langue");
    // The refusal is told in the language the environment asks for.
    const QString told = codeFromEnvironment(environment, translated);
    const QString spoken = (QStringList{kFrench} + translated).join(QStringLiteral(", "));
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString value;
        if (arguments[i] == option) {
            if (i + 1 >= arguments.size())
                return {{},
                        translate(told, TAVREL_TRANSLATE("Tavrel",
                                                         "--langue : il manque le code de la "
                                                         "langue (%1)"))
                            .arg(spoken)};
            value = arguments[i + 1];
        } else if (arguments[i].startsWith(option + QLatin1Char('='))) {
            value = arguments[i].mid(option.size() + 1);
        } else {
            continue;
        }
        const QString code = value.trimmed().toUpper();
        if (code == kFrench || translated.contains(code)) return {code, {}};
        return {
            {},
            translate(told, TAVREL_TRANSLATE("Tavrel", "--langue : langue inconnue « %1 » (%2)"))
                .arg(value, spoken)};
    }
    return {codeFromEnvironment(environment, translated), {}};
}

// Loads the file if needed, so it can say no to a code that translatedCodes() lists from the file
// name alone.
bool hasTranslation(const QString& code) { return translatorFor(code) != nullptr; }

QString translate(const QString& code, const QString& french, const char* context) {
    QString translated = translationIn(code, french, context);
    if (translated.isEmpty() && qstrcmp(context, kSharedContext) != 0)
        translated = translationIn(code, french, kSharedContext);
    return translated.isEmpty() ? french : translated;
}

QString text(const QString& french, const char* context) {
    return translate(sharedSettings().languageCode(), french, context);
}

QString countText(int n, const char* frenchMany, const char* frenchOne, const char* context) {
    const QString number = QString::number(n);
    if (const QTranslator* translator = translatorFor(sharedSettings().languageCode())) {
        QString translated = translator->translate(context, frenchMany, nullptr, n);
        if (translated.isEmpty() && qstrcmp(context, kSharedContext) != 0)
            translated = translator->translate(kSharedContext, frenchMany, nullptr, n);
        if (!translated.isEmpty()) return translated.replace(QStringLiteral("%n"), number);
    }
    return QString::fromUtf8(n == 1 ? frenchOne : frenchMany).replace(QStringLiteral("%n"), number);
}

QString textIn(const QWidget* shownIn, const QString& french) {
    if (!shownIn) return text(french);
    const QByteArray window = shownIn->window()->metaObject()->className();
    return text(french, window.constData());
}

QString breakLikeFrench(const QString& translated, const QString& french, const QFont& font) {
    if (translated == french || !french.contains(QLatin1Char('\n'))) return translated;
    // Broken once per text, translation and font: the walk comes back to the same texts at
    // every activation, and shaping the menu's long physics text costs milliseconds.
    static QHash<QString, QString> broken;
    const QString key = font.key() + QChar(0x1F) + french + QChar(0x1F) + translated;
    if (const auto found = broken.constFind(key); found != broken.constEnd()) return *found;

    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : french.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line.trimmed()));
    // The toolkit's own line breaking, one shaping of each paragraph: at spaces (never at a
    // non-breaking one), a word wider than the place alone on its line.
    QStringList lines;
    for (const QString& paragraph : translated.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // The spaces where the line breaks go (a non-breaking one is the translator's).
            QString text = paragraph.mid(line.textStart(), line.textLength());
            while (text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
            while (text.endsWith(QLatin1Char(' '))) text.chop(1);
            lines << text;
        }
        layout.endLayout();
    }
    return *broken.insert(key, lines.join(QLatin1Char('\n')));
}

bool translateTexts(QWidget* root, const QString& code) {
    if (!root) return false;
    wrote = false;
    QList<QWidget*> widgets{root};
    widgets << root->findChildren<QWidget*>();
    const QByteArray window = root->metaObject()->className();
    for (QWidget* widget : widgets)
        if (!widget->property(kUntranslated).toBool()) translateWidget(widget, code, window);
    return wrote;
}

void keepUntranslated(QWidget* control) { control->setProperty(kUntranslated, true); }

QLocale numberLocale(const QString& code) {
    if (code.isEmpty() || code == kFrench) return QLocale::system();
    return QLocale(code.toLower());
}

void installToolkitTranslations(const QString& code) {
    // installTranslator() does not take ownership, so this static keeps the translator alive while
    // it is in use.
    static std::unique_ptr<QTranslator> installed;
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed = std::make_unique<QTranslator>();
    // French is loaded like any other language here, since the toolkit's own texts are English.
    // When the file is missing, the previous translator is already gone and the toolkit shows its
    // source texts.
    if (installed->load(QStringLiteral("qtbase_") + code.toLower(),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(installed.get());
    else
        installed.reset();
}

}  // namespace Language
