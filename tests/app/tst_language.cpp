// The language the program speaks: chosen from the user's languages as a desktop gives them,
// or by the command line, and held by the menu; and the program's own program started in
// English or French, as a person starts it.

#include "TestSupport.h"
#include "app/UnitMenu.h"
#include "experiments/activity/UnitActivite.h"
#include "frame/ErrorReporter.h"
#include "frame/Language.h"
#include "widgets/Pictures.h"
#include "widgets/RadioGroup.h"
#include "widgets/StopPicture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

namespace {

// Builds the environment a row describes from assignments separated by single spaces, such as
// "LANGUAGE=de:it LANG=de_DE.UTF-8". An empty string yields no assignment, so every field keeps
// its default; a name other than the four tested below is ignored. A value cannot contain a space.
Language::Environment environment(const QString& variables) {
    Language::Environment env;
    for (const QString& assignment : variables.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = assignment.section(QLatin1Char('='), 0, 0);
        // Takes everything after the first "=", so a further "=" would stay in the value.
        const QString value = assignment.section(QLatin1Char('='), 1);
        if (name == QLatin1String("LANGUAGE")) env.language = value;
        if (name == QLatin1String("LC_ALL")) env.lcAll = value;
        if (name == QLatin1String("LC_MESSAGES")) env.lcMessages = value;
        if (name == QLatin1String("LANG")) env.lang = value;
    }
    return env;
}

}  // namespace

// QtTest runs each private slot as a test, once per row of the slot of the same name ending in
// _data. The tests share settings_, and code under test that is given no language as an argument
// reads it from there, so a test changes language by setting the code in settings_.
class LanguageTest : public QObject {
    Q_OBJECT

    StandaloneSettings settings_;

private slots:
    // Runs before each test and each data row, so a test that left English or "XX" behind, even by
    // failing halfway, does not affect the next. The settings are installed again each time
    // because a TForm3 built by a test makes itself the shared settings.
    void init() {
        installSharedSettings(&settings_);
        settings_.setLanguageCode(Language::kFrench);
    }
    // settings_ is a member of this object, so the shared pointer to it is withdrawn before the
    // object goes.
    void cleanupTestCase() { installSharedSettings(nullptr); }

    void englishIsCompiledIn() {
        // Among others: a language added is a file, and changes no test.
        QVERIFY(Language::translatedCodes().contains(QStringLiteral("EN")));
        // French is the language of the source texts: it has no translation to list, yet it is a
        // valid choice everywhere below.
        QVERIFY(!Language::translatedCodes().contains(Language::kFrench));
        QVERIFY(Language::hasTranslation(QStringLiteral("EN")));
        QVERIFY(!Language::hasTranslation(QStringLiteral("FR")));
        QVERIFY(!Language::hasTranslation(QStringLiteral("en")));  // codes are exact
    }

    // Each row gives the variables and the code expected when English is the one translation on
    // offer. French is expected when a variable names it first, and also when nothing usable is
    // found.
    void codeFromTheUsersLanguages_data() {
        QTest::addColumn<QString>("variables");
        QTest::addColumn<QString>("code");
        QTest::addRow("French locale") << "LANG=fr_FR.UTF-8"
                                       << "FR";
        QTest::addRow("British locale") << "LANG=en_GB.UTF-8"
                                        << "EN";
        // German has no translation in the list given, so the search goes on to the next entry
        // instead of falling back to French at once.
        QTest::addRow("German then English") << "LANGUAGE=de:en"
                                             << "EN";
        QTest::addRow("English then French") << "LANGUAGE=en:fr"
                                             << "EN";
        QTest::addRow("French then English") << "LANGUAGE=fr:en"
                                             << "FR";
        QTest::addRow("C locale") << "LANG=C"
                                  << "FR";
        QTest::addRow("POSIX locale") << "LANG=POSIX"
                                      << "FR";
        QTest::addRow("nothing set") << ""
                                     << "FR";
        // Neither variable names a language on offer, so the result is the French fallback, not an
        // empty code.
        QTest::addRow("only untranslated languages") << "LANGUAGE=de:it LANG=de_DE.UTF-8"
                                                     << "FR";
        QTest::addRow("LANGUAGE before the locale") << "LANGUAGE=fr LANG=en_US.UTF-8"
                                                    << "FR";
        QTest::addRow("LC_ALL before LANG") << "LC_ALL=en_US.UTF-8 LANG=fr_FR.UTF-8"
                                            << "EN";
        QTest::addRow("LC_MESSAGES before LANG") << "LC_MESSAGES=en_IE LANG=fr_BE.UTF-8"
                                                 << "EN";
        QTest::addRow("LC_ALL before LC_MESSAGES") << "LC_ALL=fr_CA LC_MESSAGES=en_CA"
                                                   << "FR";
        QTest::addRow("modifier and codeset") << "LANG=en_GB.ISO-8859-15@euro"
                                              << "EN";
        // Here C is passed over and English is found; alone, as in the "C locale" row, it leads to
        // French.
        QTest::addRow("C entry skipped") << "LANGUAGE=C:en"
                                         << "EN";
    }
    // Puts each row through three paths: the environment alone, the command line with the option,
    // and the command line without it. The first and the last must agree.
    void codeFromTheUsersLanguages() {
        QFETCH(QString, variables);
        QFETCH(QString, code);
        const Language::Environment env = environment(variables);
        // The languages with a translation are given: German and Italian stay without one.
        QCOMPARE(Language::codeFromEnvironment(env, {QStringLiteral("EN")}), code);
        // The option overrides whatever the environment says, in both directions.
        for (const QString& forced : {QStringLiteral("EN"), QStringLiteral("FR")}) {
            // The first element stands for the program's name, as in the arguments a process
            // receives.
            const QStringList arguments{QStringLiteral("tavrel"), QStringLiteral("--langue"),
                                        forced};
            const Language::Choice choice =
                Language::choose(arguments, env, {QStringLiteral("EN")});
            QCOMPARE(choice.code, forced);
            QVERIFY(choice.error.isEmpty());
        }
        const Language::Choice unforced =
            Language::choose({QStringLiteral("tavrel")}, env, {QStringLiteral("EN")});
        QCOMPARE(unforced.code, code);
    }

    // The test sets an English environment, so a row expecting "FR" shows the option winning, and
    // a row expecting an empty code shows that a bad option is refused instead of being replaced
    // by the environment's English.
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("code");  // empty: refused
        QTest::addRow("separate value") << QStringList{"--langue", "EN"} << "EN";
        QTest::addRow("joined value") << QStringList{"--langue=FR"} << "FR";
        // Codes are exact for hasTranslation, which rejects "en", but the option accepts either
        // case and the choice comes back in capitals.
        QTest::addRow("lower case") << QStringList{"--langue", "en"} << "EN";
        QTest::addRow("among other arguments") << QStringList{"-x", "--langue", "EN", "y"} << "EN";
        QTest::addRow("no value") << QStringList{"--langue"} << "";
        QTest::addRow("untranslated language") << QStringList{"--langue", "DE"} << "";
        // An option with nothing after "=" counts as a wrong value, not as an absent option, which
        // would have given EN here.
        QTest::addRow("empty value") << QStringList{"--langue="} << "";
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, code);
        arguments.prepend(QStringLiteral("tavrel"));
        const Language::Choice choice = Language::choose(
            arguments, environment(QStringLiteral("LANG=en_GB.UTF-8")), {QStringLiteral("EN")});
        // A refused command line yields an empty code together with an error; an accepted one
        // yields a code and no error. The next check ties the two, so neither can appear with the
        // other.
        QCOMPARE(choice.code, code);
        // A refusal says what is wrong and which codes there are, in the environment's language.
        QCOMPARE(choice.error.isEmpty(), !code.isEmpty());
        if (code.isEmpty()) {
            // The list of valid codes names French first, although it is not among the
            // translations passed in.
            QVERIFY2(choice.error.contains(QStringLiteral("FR, EN")), qPrintable(choice.error));
            QVERIFY2(!choice.error.contains(QStringLiteral("langue inconnue")) &&
                         !choice.error.contains(QStringLiteral("il manque")),
                     qPrintable(choice.error));
        }
    }

    void menuHoldsTheCodeAndSpeaksIt() {
        // The code stays in the hidden StaticText2; the menu's texts follow it, and back.
        TForm3 menu;
        auto* code = menu.findChild<QLabel*>(QStringLiteral("StaticText2"));
        auto* mode = menu.findChild<QLabel*>(QStringLiteral("StaticText1"));
        auto* end = menu.findChild<QPushButton*>(QStringLiteral("Fin"));
        auto* banner = menu.findChild<QLabel*>(QStringLiteral("Image2"));
        // findChild returns null for a missing name; stopping here turns a renamed control into a
        // failed check instead of a crash below.
        QVERIFY(code && mode && end && banner);
        // Kept before the switch, as the reference for two checks: that English changes the
        // picture, and that going back to French restores it.
        const QImage frenchBanner = banner->pixmap().toImage();
        menu.setLanguageCode(QStringLiteral("EN"));
        // The banner's caption is drawn in its picture: in English, the English one.
        QCOMPARE(
            banner->pixmap().toImage(),
            Pictures::banner(640, 90, QStringLiteral("caesium 137  →  Geiger counter")).toImage());
        QVERIFY(banner->pixmap().toImage() != frenchBanner);
        QCOMPARE(code->text(), QStringLiteral("EN"));
        QCOMPARE(menu.languageCode(), QStringLiteral("EN"));
        QCOMPARE(mode->text(), QStringLiteral("non"));  // a setting, never translated
        QCOMPARE(menu.windowTitle(), QStringLiteral("Radioactivity practical — menu"));
        QCOMPARE(end->text(), QStringLiteral("Quit"));
        QCOMPARE(menu.findChild<QPushButton*>(QStringLiteral("Activite"))->text(),
                 QStringLiteral("Activity"));
        menu.setLanguageCode(QStringLiteral("FR"));
        QCOMPARE(menu.windowTitle(), QStringLiteral("Menu de la séance de TP"));
        QCOMPARE(end->text(), QStringLiteral("Fin"));
        QCOMPARE(banner->pixmap().toImage(), frenchBanner);
        // Back in French the physics text is its lines exactly, non-breaking spaces included.
        const QString physics = menu.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"))
                                    ->document()
                                    ->toRawText()
                                    .replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        QCOMPARE(physics, TForm3::physicsText().join(QLatin1Char('\n')));
    }

    // An empty paragraphs list marks a row whose text must come back unchanged. Otherwise the list
    // holds the translation cut at the translator's own line breaks, before any break is added.
    void sentenceBrokenLikeTheFrench_data() {
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("translated");
        QTest::addColumn<QStringList>("paragraphs");  // the translation's own line breaks
        QTest::addRow("warning") << "Il faut \nau \nmoins \ndeux \npoints"
                                 << "At least two points are needed"
                                 << QStringList{"At least two points are needed"};
        // "Measurement" is longer than "mesure" but is a single word, so it is allowed to overrun;
        // the break goes between the two words.
        QTest::addRow("word wider than the place")
            << "La \nmesure"
            << "Measurement unavailable" << QStringList{"Measurement unavailable"};
        QTest::addRow("translator's paragraphs")
            << "Désintégration :\nun corps radioactif qui se désintègre\német des particules"
            << "Decay:\nA radioactive body that decays emits particles"
            << QStringList{"Decay:", "A radioactive body that decays emits particles"};
        // The French has no line break, so the translation gets none either, however much longer
        // it is.
        QTest::addRow("one line stays one line")
            << "Départ Mesures Activité"
            << "Start the activity measurements and more"
            << QStringList{"Start the activity measurements and more"};
        QTest::addRow("French itself, byte for byte")
            << "La \nmoyenne\u00a0 \nmax "
            << "La \nmoyenne\u00a0 \nmax " << QStringList{};
    }
    void sentenceBrokenLikeTheFrench() {
        QFETCH(QString, french);
        QFETCH(QString, translated);
        QFETCH(QStringList, paragraphs);
        // The same font serves the call and the measurements below; widths taken in another font
        // would not be comparable.
        const QFont font(QStringLiteral("DejaVu Sans"), 10);
        const QFontMetrics metrics(font);
        const QString broken = Language::breakLikeFrench(translated, french, font);
        // Two cases must leave the text alone: the French text itself, and a translation of a
        // one-line French text.
        if (paragraphs.isEmpty() || !french.contains(QLatin1Char('\n'))) {
            QCOMPARE(broken, translated);
            return;
        }
        int place = 0;
        for (const QString& line : french.split(QLatin1Char('\n')))
            place = std::max(place, metrics.horizontalAdvance(line.trimmed()));
        // Every word kept in its order, the translator's breaks where they were, and no line
        // wider than the French lines' place unless it is a single word.
        const QStringList lines = broken.split(QLatin1Char('\n'));
        // More lines than paragraphs proves that at least one break was added: the warning is one
        // paragraph and must come out as two lines or more.
        QVERIFY2(lines.size() > paragraphs.size(), qPrintable(broken));
        for (const QString& line : lines)
            QVERIFY2(!line.contains(QLatin1Char(' ')) || metrics.horizontalAdvance(line) <= place,
                     qPrintable(line));
        // An added break replaces a space one for one, so each paragraph keeps its length and can
        // be cut off by size. "Decay:" takes 6 characters; the cut at 7 skips the line break after
        // it, and the rest starts at "A radioactive". Whatever remains at the end would be text
        // that the translation does not have.
        QString words = broken;
        for (const QString& paragraph : paragraphs) {
            const QString shown = words.left(paragraph.size());
            QCOMPARE(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), paragraph);
            words = words.mid(paragraph.size() + 1);
        }
        QVERIFY(words.isEmpty());
    }

    void countsInTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::addRow("French, one") << "FR" << 1 << "une mesure";
        QTest::addRow("French, several") << "FR" << 12 << "12 mesures";
        QTest::addRow("English, one") << "EN" << 1 << "one measurement";
        QTest::addRow("English, several") << "EN" << 12 << "12 measurements";
    }
    void countsInTheLanguage() {
        // A count has the translation's form for its number, not a "%1" pasted in.
        QFETCH(QString, code);
        QFETCH(int, n);
        QFETCH(QString, text);
        // countText is not told the language, so the code must be in the shared settings before
        // the call.
        settings_.setLanguageCode(code);
        // QT_TRANSLATE_N_NOOP only marks the text for extraction into the catalogue and leaves it
        // as it is. In French, 12 fills "%n" and 1 gives the separate singular passed last.
        QCOMPARE(Language::countText(n, QT_TRANSLATE_N_NOOP("Tavrel", "%n mesures"), "une mesure"),
                 text);
    }

    void toolkitDialogsSpeakTheLanguage() {
        // The print dialog's and message boxes' own buttons, from the toolkit's translations.
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        Language::installToolkitTranslations(QStringLiteral("FR"));
        QCOMPARE(cancel(), QStringLiteral("Annuler"));
        // Getting "Cancel" after this shows that the French installed just before no longer
        // answers.
        Language::installToolkitTranslations(QStringLiteral("EN"));
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
        Language::installToolkitTranslations(QStringLiteral("FR"));
        QCOMPARE(cancel(), QStringLiteral("Annuler"));
    }

    void windowReadsTheCodeAtEachActivation() {
        // A window opened in English and activated again after the code changed speaks
        // French again, with its French set; a code without a translation leaves the texts.
        settings_.setLanguageCode(QStringLiteral("EN"));
        TForm1 window;
        window.show();
        window.Init();
        QCOMPARE(window.windowTitle(), QStringLiteral("Activity"));
        QCOMPARE(window.Edit6->text(), QStringLiteral("Gaussian or Poisson?"));
        QCOMPARE(window.RadioGroup2->itemText(0), QStringLiteral("Yes"));
        QCOMPARE(window.Image1->toolTip(), QStringLiteral("Emergency stop: quit the program"));
        // A text the window writes while it runs is the next French text to translate.
        window.Edit6->setText(QStringLiteral("Gauss ou Poisson ?"));
        settings_.setLanguageCode(QStringLiteral("FR"));
        // The test changes the code behind the open window and then calls Init, the point at which
        // the window must pick it up.
        window.Init();
        QCOMPARE(window.windowTitle(), QStringLiteral("Activité"));
        QCOMPARE(window.Edit6->text(), QStringLiteral("Gauss ou Poisson ?"));
        QCOMPARE(window.RadioGroup2->itemText(0), QStringLiteral("oui"));
        QCOMPARE(TestSupport::captionMismatches(&window, TForm1::FR()), QStringList{});
        // An unknown code must neither blank the texts nor bring English back: the French of the
        // last activation stays.
        settings_.setLanguageCode(QStringLiteral("XX"));
        window.Init();
        QCOMPARE(window.windowTitle(), QStringLiteral("Activité"));
    }

    void errorsInTheInterfacesLanguage_data() {
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("english");
        QTest::addRow("invalid operation") << "Opération flottante incorrecte"
                                           << "Invalid floating-point operation";
        QTest::addRow("division by zero") << "Division flottante par zéro"
                                          << "Floating-point division by zero";
        QTest::addRow("integer overflow") << "Débordement d'entier"
                                          << "Integer overflow";
        QTest::addRow("range check") << "Erreur de vérification d'étendue"
                                     << "Range check error";
    }
    // The same French exception is reported twice, first under the French set by init, then in
    // English, so the translation happens when the error is reported and not where it is thrown.
    void errorsInTheInterfacesLanguage() {
        QFETCH(QString, french);
        QFETCH(QString, english);
        // Must exist before the first guarded call, since it gathers the reported texts in their
        // order.
        TestSupport::ErrorCollector errors;
        const auto fail = [&french] { throw std::runtime_error(french.toStdString()); };
        ErrorReporter::guarded(nullptr, fail);
        settings_.setLanguageCode(QStringLiteral("EN"));
        ErrorReporter::guarded(nullptr, fail);
        QCOMPARE(errors.texts, (QStringList{french, english}));
    }

    // Neither command line gives a usable language, so the message has to follow the environment:
    // English for the first row, French for the second.
    void programStartsInTheChosenLanguage_data() {
        QTest::addColumn<QString>("variables");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        QTest::addRow("refused option, English environment")
            << "LANG=en_GB.UTF-8" << QStringList{"--langue", "XX"} << 2 << "unknown language";
        QTest::addRow("refused option, French environment")
            << "LANG=fr_FR.UTF-8" << QStringList{"--langue"} << 2 << "il manque le code";
    }
    void programStartsInTheChosenLanguage() {
        // The real program, as a person starts it: a wrong option ends it with status 2 and
        // a message, before any window is shown.
        QFETCH(QString, variables);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, says);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Clears what the machine running the tests has set; an inherited LC_ALL, for instance,
        // would win over the LANG of the row.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        env.insert(variables.section('=', 0, 0), variables.section('=', 1));
        // Qt's offscreen platform lets the program start without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TAVREL_PROGRAM), arguments);
        // False if the program could not start or is still running after 60 seconds; the exit code
        // means something only once it has finished.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), status);
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(error.contains(says), qPrintable(error));
    }
};

TAVREL_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
