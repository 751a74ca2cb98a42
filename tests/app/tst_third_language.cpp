// A third language as a translator adds it: a Linguist file with one translated text,
// compiled into this test's resources by the build and nothing else. The program finds it,
// chooses it from the user's languages, and the window shows that one text in it; every
// other text stays French, the language the translation is made from.

#include "TestSupport.h"
#include "experiments/activity/UnitActivite.h"
#include "frame/Language.h"
#include "frame/SharedSettings.h"

#include <QPushButton>
#include <QtTest>

class ThirdLanguageTest : public QObject {
    Q_OBJECT

    StandaloneSettings settings_;

private slots:
    void initTestCase() { installSharedSettings(&settings_); }
    void cleanupTestCase() { installSharedSettings(nullptr); }

    void foundAndChosen() {
        QCOMPARE(Language::translatedCodes(), (QStringList{"DE", "EN"}));
        Language::Environment env;
        env.language = QStringLiteral("de:en");
        QCOMPARE(Language::codeFromEnvironment(env, Language::translatedCodes()),
                 QStringLiteral("DE"));
        const Language::Choice option = Language::choose(
            {QStringLiteral("tavrel"), QStringLiteral("--langue"), QStringLiteral("de")}, {},
            Language::translatedCodes());
        QCOMPARE(option.code, QStringLiteral("DE"));
    }

    void windowShowsTheTranslatedText() {
        settings_.setLanguageCode(QStringLiteral("DE"));
        TForm1 window;
        window.show();
        window.Init();
        QCOMPARE(window.Activite->text(), QStringLiteral("Aktivitätsmessungen starten"));
        QCOMPARE(window.Button1->text(), QStringLiteral("Impression_page"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Activité"));
    }
};

TAVREL_TEST_MAIN(ThirdLanguageTest)
#include "tst_third_language.moc"
