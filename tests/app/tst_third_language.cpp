// A third language as a translator adds it, by the README's steps: the catalogue's template
// copied, its language set to German, four texts translated, compiled into this test's
// resources by the build and nothing else (tests/app/CMakeLists.txt). The program finds it,
// chooses it from the user's languages, and the windows show those texts in German: the
// window's own translation before the shared one, a warning as one sentence broken into the
// warning's lines; every other text stays French, none English.

#include "TestSupport.h"
#include "experiments/activity/UnitActivite.h"
#include "experiments/aluminium/UnitAbsorption123.h"
#include "frame/Language.h"
#include "frame/SharedSettings.h"
#include "frame/WarningMemo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class ThirdLanguageTest : public QObject {
    Q_OBJECT

    StandaloneSettings settings_;

private slots:
    void initTestCase() { installSharedSettings(&settings_); }
    void cleanupTestCase() { installSharedSettings(nullptr); }

    void foundAndChosen() {
        QVERIFY(Language::translatedCodes().contains(QStringLiteral("DE")));
        QVERIFY(Language::translatedCodes().contains(QStringLiteral("EN")));
        Language::Environment env;
        env.language = QStringLiteral("de:en");
        QCOMPARE(Language::codeFromEnvironment(env, Language::translatedCodes()),
                 QStringLiteral("DE"));
        const Language::Choice option = Language::choose(
            {QStringLiteral("tavrel"), QStringLiteral("--langue"), QStringLiteral("de")}, {},
            Language::translatedCodes());
        QCOMPARE(option.code, QStringLiteral("DE"));
    }

    void windowShowsTheTranslatedTexts() {
        settings_.setLanguageCode(QStringLiteral("DE"));
        TForm1 window;
        window.show();
        window.Init();
        QCOMPARE(window.Activite->text(), QStringLiteral("Aktivitätsmessungen starten"));
        // "Moyenne" has a translation of its own in this window and a shared one.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Moyenne_"))->text(),
                 QStringLiteral("Mittelwert der Zählungen"));
        // Untranslated texts are French, not the English of the other translation.
        QCOMPARE(window.Button1->text(), QStringLiteral("Impression_page"));
        QCOMPARE(window.Edit6->text(), QStringLiteral("Gauss ou Poisson ?"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Activité"));
        // Activated again, the window's French set first: the same German texts.
        window.Init();
        QCOMPARE(window.Activite->text(), QStringLiteral("Aktivitätsmessungen starten"));
    }

    void warningIsOneSentenceInTheFrenchLinesPlace() {
        settings_.setLanguageCode(QStringLiteral("DE"));
        TForm1 window;
        window.show();
        window.Init();
        auto* memo = window.findChild<WarningMemo*>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.join(QLatin1Char(' ')),
                 QStringLiteral("Der größte Mittelwert, den die Fakultät erlaubt, ist 1754"));
        QVERIFY2(lines.size() > 1, qPrintable(lines.join(QLatin1Char('|'))));
        // No line wider than the widest French line, unless it is one word.
        const QFontMetrics metrics(memo->font());
        int french = 0;
        for (const QString& line :
             QStringList{"La", "moyenne", "max", "autorisée", "par la", "factorielle", "est 1754"})
            french = std::max(french, metrics.horizontalAdvance(line));
        for (const QString& line : lines)
            QVERIFY2(!line.contains(QLatin1Char(' ')) || metrics.horizontalAdvance(line) <= french,
                     qPrintable(line));
        QCOMPARE(memo->accessibleName(), lines.join(QLatin1Char(' ')));
        // In French again, the design's lines exactly.
        settings_.setLanguageCode(Language::kFrench);
        window.Init();
        QCOMPARE(
            memo->toPlainText(),
            QStringLiteral("La \nmoyenne \nmax \nautorisée \npar la \nfactorielle \nest 1754"));
    }

    void sharedTranslationWhereTheWindowHasNone() {
        settings_.setLanguageCode(QStringLiteral("DE"));
        TForm7 window;
        window.show();
        window.Init();
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Moyenne_"))->text(),
                 QStringLiteral("Mittelwert"));
    }
};

TAVREL_TEST_MAIN(ThirdLanguageTest)
#include "tst_third_language.moc"
