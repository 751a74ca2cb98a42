#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QFont;
class QWidget;

/**
 * Marks a French text the program shows, for the translation catalogue: `lupdate` reads it as
 * QT_TR_NOOP, in the context of the class whose member function writes it (a window's class),
 * and the program gets the French text as a QString. A translator's note goes on the line
 * before, as a `//:` comment. The text is translated later, by the window's walk.
 */
#define TAVREL_TR(text) QStringLiteral(text)
/** The same in a context named explicitly: "Tavrel" for the texts that several windows share. */
#define TAVREL_TRANSLATE(context, text) QStringLiteral(text)

/**
 * The languages of the interface. French is the program's own language: every text a user
 * reads is written once, in French, in the code (caption sets, design texts, messages), and
 * the French text is the key by which the translation into another language is looked up.
 * A translation is a compiled Qt Linguist file `tavrel_<language>.qm` among the program's
 * resources under ":/translations", or installed beside the program; a language code is its
 * language in capitals ("EN" for tavrel_en.qm). Its texts are grouped by where they are
 * shown: one context per window, named by the window's class ("TForm1"), and the shared
 * context "Tavrel" for the texts several windows show (messages, prints, exports, dialogs).
 * A text is looked up in its window's context first, then in "Tavrel", so that one French
 * text can read differently in two windows.
 */
namespace Language {

/** The context of the texts that several windows share. */
inline constexpr char kSharedContext[] = "Tavrel";

/** The code of the program's own language. */
inline const QString kFrench = QStringLiteral("FR");

/** The variables through which a desktop tells a program the user's languages. */
struct Environment {
    QString language;    ///< LANGUAGE: a list of languages in order of preference, ':'-separated
    QString lcAll;       ///< LC_ALL
    QString lcMessages;  ///< LC_MESSAGES
    QString lang;        ///< LANG
    /** The variables of this process. */
    static Environment ofProcess();
};

/** The codes of the languages with a translation ("EN", …); French is not among them. */
QStringList translatedCodes();

/**
 * The code of the user's first language that the program speaks: LANGUAGE when set, else the
 * first set of LC_ALL, LC_MESSAGES and LANG. The first entry that names French or a language
 * among `translated` decides; none (an empty, C or POSIX environment, only languages without
 * a translation) leaves French.
 */
QString codeFromEnvironment(const Environment& environment, const QStringList& translated);

/** What the command line and the environment choose. */
struct Choice {
    QString code;   ///< the language code, when the choice is valid
    QString error;  ///< why the command line was refused; empty when valid
};

/**
 * `--langue CODE` (or `--langue=CODE`, the code in any case) chooses the language whatever
 * the environment says; a code the program does not speak, or a missing code, is an error.
 * Without the option the environment chooses. `arguments` includes the program's name.
 */
Choice choose(const QStringList& arguments, const Environment& environment,
              const QStringList& translated);

/** Whether `code` names a language with a translation (French has none: it is the source). */
bool hasTranslation(const QString& code);

/**
 * `french` in the language `code`, looked up in `context`, then in the shared context; the
 * French text itself when there is no translation.
 */
QString translate(const QString& code, const QString& french, const char* context = kSharedContext);

/** `french` in the language the menu holds now (the shared settings' language code). */
QString text(const QString& french, const char* context = kSharedContext);
inline QString text(const char* french, const char* context = kSharedContext) {
    return text(QString::fromUtf8(french), context);
}

/**
 * A text that counts something, `n` of it, in the language of the moment: the translation's
 * form for `n` (numerus, marked with QT_TRANSLATE_N_NOOP; "%n" is the number), else the
 * French, `frenchOne` for one and `frenchMany` for any other count.
 */
QString countText(int n, const char* frenchMany, const char* frenchOne,
                  const char* context = kSharedContext);

/**
 * `french` in the language of the moment, as the window that `shownIn` belongs to shows it:
 * looked up in that window's context (its class), then in the shared context.
 */
QString textIn(const QWidget* shownIn, const QString& french);

/**
 * A translation of a text that the design breaks into lines (a memo, a warning, a caption
 * of several lines), broken again into lines as wide as the widest French line in `font`:
 * the translation is one sentence without forced breaks, and it fills the place the French
 * lines take. A word wider than that place has a line of its own; a line break the
 * translator wrote stays. When `translated` is `french` itself, it is returned unchanged.
 */
QString breakLikeFrench(const QString& translated, const QString& french, const QFont& font);

/**
 * Writes every text under `root` in the language `code`: its title, the captions of labels,
 * buttons and group boxes, the texts of fields, the lines of memos, hints, accessible names
 * and descriptions, chart title lines and series titles. Each text is looked up by its
 * French text, a text of several lines as one whole sentence, in the context of the class of
 * `root` (a window's), then of the control's own class, then "Tavrel"; the French text is
 * remembered, so that the same walk in another language (French
 * included) starts again from the French text; a text the window wrote since is taken as
 * the new French text. Texts without a translation stay as they are; under French nothing
 * is written except where an earlier walk translated. Returns whether it wrote any text.
 */
bool translateTexts(QWidget* root, const QString& code);

/** Keeps the walk away from a control whose text is data, not words to read (a setting). */
void keepUntranslated(QWidget* control);

/**
 * How numbers are written under the language `code`: under French the system's own
 * convention, as the program always wrote them; under another language that language's
 * (a decimal point under English, whatever the system's convention).
 */
QLocale numberLocale(const QString& code);

/**
 * Installs the toolkit's own translations (print and file dialogs, message box buttons) for
 * the language `code`, in place of those installed before.
 */
void installToolkitTranslations(const QString& code);

}  // namespace Language
