// The class's session as the program keeps it: started at the program's start, an
// interrupted one (the program killed, the stop picture) offered back with its date and its
// measurements, "Fin" closing it cleanly, saved to a file and opened from one, a file that is
// not a session refused with the current one untouched, and a second copy of the program told
// it keeps a session of its own. Real session files in a temporary folder, reopened.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "app/SessionKeeper.h"
#include "frame/MeasurementJournal.h"
#include "frame/SettingSeriesWindow.h"
#include "frame/SharedSettings.h"
#include "session/SessionJournal.h"
#include "widgets/StopPicture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

namespace {

const char* const kFolderVariable = "TAVREL_TEST_SESSION_FOLDER";

/** Answers the session's questions as the test says, and keeps what it was told. */
class ScriptedDialogs : public SessionDialogs {
public:
    struct Log {
        QStringList questions;
        QStringList told;
    };
    ScriptedDialogs(Log& log, bool resume, QString file = {})
        : log_(log), resume_(resume), file_(std::move(file)) {}
    bool resumeInterrupted(QWidget*, const QString& text) override {
        log_.questions << text;
        return resume_;
    }
    QString chooseSaveFile(QWidget*, const QString&) override { return file_; }
    QString chooseOpenFile(QWidget*, const QString&) override { return file_; }
    void inform(QWidget*, const QString&, const QString& text) override { log_.told << text; }

private:
    Log& log_;
    bool resume_;
    QString file_;
};

SessionMeasurement series(int slot) {
    SessionMeasurement m;
    m.kind = QStringLiteral("series");
    m.values = {{"slot", slot}};
    m.intArrays.insert(QStringLiteral("counts"), {812, 790, 805});
    return m;
}

QString folder() { return qEnvironmentVariable(kFolderVariable); }

/** A copy of the program in a child process: its settings and its session started. */
struct ChildProgram {
    ChildProgram() { installSharedSettings(&settings); }
    StandaloneSettings settings;
    ScriptedDialogs::Log log;
    SessionKeeper keeper{folder(), std::make_unique<ScriptedDialogs>(log, false)};
    const bool started = (keeper.start(nullptr), true);
};

/** A program that measured twice and was killed: its session is left as it was. */
const TestSupport::ChildScenario killedAfterTwo("killed after two measurements", [] {
    ChildProgram program;
    SessionMeasurement mark;  // the gamma window opened and measured anew
    mark.kind = kChainMark;
    MeasurementJournal::record(QStringLiteral("TForm5"), mark);
    MeasurementJournal::record(QStringLiteral("TForm5"), series(0));
    MeasurementJournal::record(QStringLiteral("TForm5"), series(1));
    // Both shown, then written a moment later; the program is killed after that moment.
    MeasurementJournal::current()->waitForWrites();
    std::_Exit(0);
});

/** A program whose stop picture is clicked at once after a gamma measurement. */
const TestSupport::ChildScenario stoppedAfterOne("stopped after one measurement", [] {
    ChildProgram program;
    TestSupport::WindowFixture gamma(QStringLiteral("TForm5"));
    auto* w = qobject_cast<SettingSeriesWindow*>(gamma.experiment());
    TestSupport::click(w->Buttons[0]);
    w->Image1->click();
});

/** A program that measured once and ended with "Fin". */
const TestSupport::ChildScenario endedWithFin("ended with Fin", [] {
    ChildProgram program;
    MeasurementJournal::record(QStringLiteral("TForm5"), series(0));
    program.keeper.finish();
    std::_Exit(0);
});

/** A copy of the program that stays open until its input is closed. */
const TestSupport::ChildScenario stayingOpen("staying open", [] {
    ChildProgram program;
    MeasurementJournal::record(QStringLiteral("TForm5"), series(0));
    MeasurementJournal::current()->waitForWrites();
    std::printf("open\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    program.keeper.finish();
    std::_Exit(0);
});

}  // namespace

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installSharedSettings(&settings_); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv(kFolderVariable, dir_->path().toUtf8());
    }
    void cleanupTestCase() { installSharedSettings(nullptr); }

    // The stop picture ends the program at once, and the measurement shown just before it is
    // in the session offered back.
    void theStopPictureLosesNoMeasurement() {
        QCOMPARE(TestSupport::exitStatusInChild("stopped after one measurement"), 0);
        ScriptedDialogs::Log log;
        SessionKeeper keeper(dir_->path(), std::make_unique<ScriptedDialogs>(log, true));
        keeper.start(nullptr);
        QCOMPARE(log.questions.size(), 1);
        QVERIFY2(log.questions[0].contains(QStringLiteral("une mesure")),
                 qPrintable(log.questions[0]));
        QCOMPARE(keeper.current()->measurementCount(QStringLiteral("TForm5")), 1);
    }

    // Killed after two measurements: the next start asks, with the date and the count;
    // "Reprendre" makes it current again, with both measurements, and the next one joins them.
    void anInterruptedSessionIsOfferedBack() {
        QCOMPARE(TestSupport::exitStatusInChild("killed after two measurements"), 0);
        ScriptedDialogs::Log log;
        SessionKeeper keeper(dir_->path(), std::make_unique<ScriptedDialogs>(log, true));
        keeper.start(nullptr);
        QCOMPARE(log.questions.size(), 1);
        QVERIFY2(log.questions[0].contains(QStringLiteral("2 mesures")),
                 qPrintable(log.questions[0]));
        QVERIFY(
            log.questions[0].contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(MeasurementJournal::current());
        QCOMPARE(MeasurementJournal::current(), keeper.current());
        QCOMPARE(MeasurementJournal::lastChain(QStringLiteral("TForm5")).size(), 2);
        MeasurementJournal::record(QStringLiteral("TForm5"), series(2));
        QCOMPARE(keeper.current()->measurementCount(QStringLiteral("TForm5")), 3);
        QCOMPARE(sessionFiles().size(), 1);
    }

    // "Nouvelle séance": a new session, and the interrupted one stays in the folder.
    void aNewSessionKeepsTheInterruptedOne() {
        QCOMPARE(TestSupport::exitStatusInChild("killed after two measurements"), 0);
        ScriptedDialogs::Log log;
        SessionKeeper keeper(dir_->path(), std::make_unique<ScriptedDialogs>(log, false));
        keeper.start(nullptr);
        QCOMPARE(log.questions.size(), 1);
        QCOMPARE(keeper.current()->measurementCount(), 0);
        QCOMPARE(sessionFiles().size(), 2);
    }

    // A session closed with "Fin" is not offered back.
    void aSessionEndedWithFinIsNotOffered() {
        QCOMPARE(TestSupport::exitStatusInChild("ended with Fin"), 0);
        ScriptedDialogs::Log log;
        SessionKeeper keeper(dir_->path(), std::make_unique<ScriptedDialogs>(log, true));
        keeper.start(nullptr);
        QCOMPARE(log.questions, QStringList{});
        QCOMPARE(keeper.current()->measurementCount(), 0);
    }

    // Saved to a file, opened again (next week): the file's measurements are the current
    // session's, what is measured next goes to the session, and the user's file is unchanged.
    void savedAndOpened() {
        const QString file = dir_->filePath(QStringLiteral("TP radioactivité"));
        {
            ScriptedDialogs::Log log;
            SessionKeeper keeper(dir_->filePath(QStringLiteral("week1")),
                                 std::make_unique<ScriptedDialogs>(log, false, file));
            keeper.start(nullptr);
            MeasurementJournal::record(QStringLiteral("TForm5"), series(0));
            MeasurementJournal::record(QStringLiteral("TForm5"), series(1));
            keeper.setNames(QStringLiteral("Léa, Hugo"));
            keeper.save(nullptr);
            QCOMPARE(log.told, QStringList{});
            keeper.finish();
        }
        const QString saved = file + QStringLiteral(".tavrel");
        QVERIFY(QFile::exists(saved));
        const QByteArray before = contents(saved);
        ScriptedDialogs::Log log;
        SessionKeeper keeper(dir_->filePath(QStringLiteral("week2")),
                             std::make_unique<ScriptedDialogs>(log, false, saved));
        keeper.start(nullptr);
        keeper.open(nullptr);
        QCOMPARE(log.told, QStringList{});
        QCOMPARE(MeasurementJournal::lastChain(QStringLiteral("TForm5")).size(), 2);
        QCOMPARE(keeper.current()->meta(SessionJournal::metaNames), QStringLiteral("Léa, Hugo"));
        MeasurementJournal::record(QStringLiteral("TForm5"), series(2));
        QCOMPARE(keeper.current()->measurementCount(), 3);
        QCOMPARE(contents(saved), before);
    }

    // A file that is not a session is refused with a message in the interface's language;
    // the current session stays.
    void aFileThatIsNotASessionLeavesTheCurrentOne_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said");
        QTest::addRow("French") << "FR"
                                << "n'est pas une session de Tavrel";
        QTest::addRow("English") << "EN"
                                 << "is not a Tavrel session";
    }
    void aFileThatIsNotASessionLeavesTheCurrentOne() {
        QFETCH(QString, language);
        QFETCH(QString, said);
        settings_.setLanguageCode(language);
        const QString text = dir_->filePath(QStringLiteral("notes.tavrel"));
        QFile out(text);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("Mesures du 12 mars : 812 790 805\n");
        out.close();
        ScriptedDialogs::Log log;
        SessionKeeper keeper(dir_->filePath(QStringLiteral("sessions")),
                             std::make_unique<ScriptedDialogs>(log, false, text));
        keeper.start(nullptr);
        MeasurementJournal::record(QStringLiteral("TForm5"), series(0));
        SessionJournal* before = keeper.current();
        keeper.open(nullptr);
        QCOMPARE(log.told.size(), 1);
        settings_.setLanguageCode(QStringLiteral("FR"));
        QVERIFY2(log.told[0].contains(QStringLiteral("notes.tavrel")), qPrintable(log.told[0]));
        QVERIFY2(log.told[0].contains(said), qPrintable(log.told[0]));
        QCOMPARE(keeper.current(), before);
        QCOMPARE(MeasurementJournal::current(), before);
        QCOMPARE(keeper.current()->measurementCount(QStringLiteral("TForm5")), 1);
    }

    // A second copy started while one is open says so and keeps its own session; the open
    // copy's session is neither offered as interrupted nor shared.
    void aSecondCopyKeepsItsOwnSession() {
        QProcess first;
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--tavrel-child-scenario"), QStringLiteral("staying open")});
        QVERIFY(first.waitForStarted());
        QByteArray said;
        while (!said.contains("open\n") && first.waitForReadyRead(30'000))
            said += first.readAllStandardOutput();
        QVERIFY(said.contains("open\n"));

        ScriptedDialogs::Log log;
        {
            SessionKeeper keeper(dir_->path(), std::make_unique<ScriptedDialogs>(log, true));
            keeper.start(nullptr);
            QCOMPARE(log.questions, QStringList{});
            QCOMPARE(log.told.size(), 1);
            QVERIFY2(log.told[0].contains(QStringLiteral("déjà ouvert")), qPrintable(log.told[0]));
            QCOMPARE(keeper.current()->measurementCount(), 0);
            QCOMPARE(sessionFiles().size(), 2);
            keeper.finish();
        }
        first.closeWriteChannel();
        QVERIFY(first.waitForFinished(30'000));
        QCOMPARE(first.exitCode(), 0);
    }

private:
    QStringList sessionFiles() const {
        QStringList files;
        for (const QString& name : QDir(dir_->path()).entryList(QDir::Files))
            if (SessionStore::isSessionFileName(name)) files << name;
        return files;
    }
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    StandaloneSettings settings_;
    std::unique_ptr<QTemporaryDir> dir_;
};

TAVREL_TEST_MAIN(SessionTest)

#include "tst_session.moc"
