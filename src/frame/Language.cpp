#include "frame/Language.h"

#include "frame/SharedSettings.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/SymbolLabel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTranslator>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

namespace {

/** The context of every text in the translation files. */
constexpr char kContext[] = "Tavrel";
constexpr char kUntranslated[] = "tavrelUntranslated";

/** The folders searched for tavrel_<language>.qm, first the program's own resources. */
QStringList translationFolders() {
    QStringList folders{QStringLiteral(":/translations")};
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
    auto found = loaded.find(code);
    if (found == loaded.end()) {
        auto translator = std::make_unique<QTranslator>();
        bool ok = false;
        for (const QString& folder : translationFolders())
            if ((ok = translator->load(fileNameFor(code), folder))) break;
        found = loaded.emplace(code, ok ? std::move(translator) : nullptr).first;
    }
    return found->second.get();
}

/** The language of a locale or language name: "en" for "en_GB.UTF-8@euro". */
QString languageOf(const QString& name) {
    QString language = name.trimmed();
    const qsizetype cut = language.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    if (cut >= 0) language.truncate(cut);
    return language.toLower();
}

/** The lines of a multi-line text, each looked up on its own; the line breaks stay. */
QString translateLines(const QString& code, const QString& french) {
    QStringList lines = french.split(QLatin1Char('\n'));
    for (QString& line : lines) line = Language::translate(code, line);
    return lines.join(QLatin1Char('\n'));
}

/**
 * One text of one control: the French text it stands for is remembered beside the text
 * written, so that a later walk in any language starts from the French text again. When the
 * control shows something else than what the walk wrote, the window wrote it since: that is
 * the new French text.
 */
bool wrote = false;

void retext(QObject* control, const QByteArray& key, const QString& current, const QString& code,
            const std::function<void(const QString&)>& write, bool multiLine = false) {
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
    const QString wanted =
        multiLine ? translateLines(code, french) : Language::translate(code, french);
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
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

bool insideSpinBox(const QWidget* widget) {
    return qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()) != nullptr;
}

void translateWidget(QWidget* widget, const QString& code) {
    if (widget->isWindow())
        retext(widget, "title", widget->windowTitle(), code,
               [widget](const QString& t) { widget->setWindowTitle(t); });
    retext(widget, "hint", widget->toolTip(), code,
           [widget](const QString& t) { widget->setToolTip(t); });

    // Greek letters read the same in every language; a spin box's field shows its number.
    if (auto* label = qobject_cast<QLabel*>(widget); label && !qobject_cast<SymbolLabel*>(label)) {
        retext(
            label, "text", label->text(), code, [label](const QString& t) { label->setText(t); },
            true);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        retext(button, "text", button->text(), code,
               [button](const QString& t) { button->setText(t); });
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        retext(group, "text", group->title(), code,
               [group](const QString& t) { group->setTitle(t); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !insideSpinBox(edit)) {
        retext(edit, "text", edit->text(), code, [edit](const QString& t) { edit->setText(t); });
        retext(edit, "placeholder", edit->placeholderText(), code,
               [edit](const QString& t) { edit->setPlaceholderText(t); });
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        retext(
            memo, "text", memoText(memo), code, [memo](const QString& t) { memo->setPlainText(t); },
            true);
    } else if (auto* chart = qobject_cast<ChartPanel*>(widget)) {
        const QStringList lines = chart->titleLines();
        for (int n = 1; n <= lines.size(); ++n)
            retext(chart, "title" + QByteArray::number(n), lines[n - 1], code,
                   [chart, n](const QString& t) { chart->setTitleLine(n, t); });
        for (ChartSeries* series : chart->findChildren<ChartSeries*>())
            retext(series, "title", series->title(), code,
                   [series](const QString& t) { series->setTitle(t); });
    }

    // Last, as a control's name can follow its text.
    retext(widget, "name", widget->accessibleName(), code,
           [widget](const QString& t) { widget->setAccessibleName(t); });
    retext(widget, "description", widget->accessibleDescription(), code,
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
            const QString code = file.mid(7, file.size() - 10).toUpper();
            if (!code.isEmpty() && code != kFrench && !codes.contains(code)) codes << code;
        }
    }
    return codes;
}

QString codeFromEnvironment(const Environment& environment, const QStringList& translated) {
    QStringList wished;
    if (!environment.language.isEmpty()) wished = environment.language.split(QLatin1Char(':'));
    if (wished.isEmpty()) {
        for (const QString* locale :
             {&environment.lcAll, &environment.lcMessages, &environment.lang})
            if (!locale->isEmpty()) {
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
                        translate(told, QStringLiteral("--langue : il manque le code de la "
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
        return {{},
                translate(told, QStringLiteral("--langue : langue inconnue « %1 » (%2)"))
                    .arg(value, spoken)};
    }
    return {codeFromEnvironment(environment, translated), {}};
}

bool hasTranslation(const QString& code) { return translatorFor(code) != nullptr; }

QString translate(const QString& code, const QString& french) {
    const QTranslator* translator = translatorFor(code);
    if (!translator || french.isEmpty()) return french;
    const QByteArray key = french.toUtf8();
    const QString translated = translator->translate(kContext, key.constData());
    return translated.isEmpty() ? french : translated;
}

QString text(const QString& french) { return translate(sharedSettings().languageCode(), french); }

bool translateTexts(QWidget* root, const QString& code) {
    if (!root) return false;
    wrote = false;
    QList<QWidget*> widgets{root};
    widgets << root->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        if (!widget->property(kUntranslated).toBool()) translateWidget(widget, code);
    return wrote;
}

void keepUntranslated(QWidget* control) { control->setProperty(kUntranslated, true); }

QLocale numberLocale(const QString& code) {
    if (code.isEmpty() || code == kFrench) return QLocale::system();
    return QLocale(code.toLower());
}

void installToolkitTranslations(const QString& code) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed = std::make_unique<QTranslator>();
    if (installed->load(QStringLiteral("qtbase_") + code.toLower(),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(installed.get());
    else
        installed.reset();
}

}  // namespace Language
