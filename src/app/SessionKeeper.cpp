/*
 * Decides which session journal receives the measurements and puts the questions this raises to
 * the user. The store holds the current journal, and install() hands that pointer to
 * MeasurementJournal after start() and after a successful open(); finish() and the destructor
 * withdraw it before the store lets go. start() comes first, since without a current journal
 * save() and setNames() do nothing and names() is empty. Questions and messages go through
 * SessionDialogs, which the caller may replace.
 */
#include "app/SessionKeeper.h"

#include "frame/Language.h"
#include "frame/MeasurementJournal.h"
#include "frame/SharedSettings.h"
#include "session/SessionJournal.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QtDebug>

namespace {

// Shared by the file filter, the proposed name and the ending added in save(), so that the three
// agree.
const QString kSuffix = QStringLiteral(".tavrel");

// Gives "Séance Tavrel (*.tavrel)" in French; Qt takes the pattern from the parentheses.
QString sessionFilter() {
    return Language::text(QT_TRANSLATE_NOOP("Tavrel", "Séance Tavrel")) + QStringLiteral(" (*") +
           kSuffix + QLatin1Char(')');
}

/**
 * A failure as the user reads it, in the interface's language; the database's own words go
 * to the log.
 */
QString described(const SessionError& error) {
    if (!error.detail.isEmpty()) qWarning().noquote() << "session:" << error.detail;
    QString text = Language::text(error.messageTemplate);
    // Some messages name no file; calling arg() on a text without a place marker would make Qt log
    // a warning.
    return text.contains(QLatin1String("%1")) ? text.arg(error.path) : text;
}

}  // namespace

bool SessionDialogs::resumeInterrupted(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question,
                    Language::text(QT_TRANSLATE_NOOP("Tavrel", "Séance interrompue")), text,
                    QMessageBox::NoButton, parent);
    QPushButton* resume = box.addButton(Language::text(QT_TRANSLATE_NOOP("Tavrel", "Reprendre")),
                                        QMessageBox::AcceptRole);
    box.addButton(Language::text(QT_TRANSLATE_NOOP("Tavrel", "Nouvelle séance")),
                  QMessageBox::RejectRole);
    box.setDefaultButton(resume);
    box.exec();
    // Closing the box with Escape counts as the reject button, so it returns false and start()
    // opens a new session. Enter takes the default, resuming.
    return box.clickedButton() == resume;
}

QString SessionDialogs::chooseSaveFile(QWidget* parent, const QString& proposed) {
    return QFileDialog::getSaveFileName(
        parent, Language::text(QT_TRANSLATE_NOOP("Tavrel", "Enregistrer la séance")), proposed,
        sessionFilter());
}

QString SessionDialogs::chooseOpenFile(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(
        parent, Language::text(QT_TRANSLATE_NOOP("Tavrel", "Ouvrir une séance")), folder,
        sessionFilter());
}

void SessionDialogs::inform(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}

// A null `dialogs` selects the real message boxes; another implementation can answer in their
// place.
SessionKeeper::SessionKeeper(const QString& folder, std::unique_ptr<SessionDialogs> dialogs)
    : store_(folder), dialogs_(dialogs ? std::move(dialogs) : std::make_unique<SessionDialogs>()) {}

// The body runs before the members are destroyed, so MeasurementJournal drops its pointer while
// store_ still exists.
SessionKeeper::~SessionKeeper() { MeasurementJournal::install(nullptr); }

SessionJournal* SessionKeeper::current() { return store_.current(); }

QString SessionKeeper::interruptedText(const SessionSummary& session) {
    // Follows the interface's language, not the system's; a language other than French gets
    // English formats.
    const QLocale locale(sharedSettings().languageCode() == Language::kFrench ? QLocale::French
                                                                              : QLocale::English);
    // Zero means no last time is recorded, so the first one is used instead.
    const qint64 at = session.lastTakenAtMs ? session.lastTakenAtMs : session.firstTakenAtMs;
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(at).toLocalTime();
    //: How many measurements an interrupted session holds, in "Elle contient %3."
    const QString count =
        Language::countText(static_cast<int>(session.measurementCount),
                            QT_TRANSLATE_N_NOOP("Tavrel", "%n mesures"), "une mesure");
    return Language::text(
               QT_TRANSLATE_NOOP("Tavrel",
                                 "La séance du %1 s'est interrompue à %2 sans passer par « Fin ». "
                                 "Elle contient %3. La reprendre ?"))
        .arg(locale.toString(when.date(), QLocale::ShortFormat),
             locale.toString(when.time(), QStringLiteral("HH:mm")), count);
}

void SessionKeeper::start(QWidget* parent) {
    if (store_.otherCopyRunning())
        dialogs_->inform(parent, Language::text(QT_TRANSLATE_NOOP("Tavrel", "Tavrel")),
                         Language::text(QT_TRANSLATE_NOOP(
                             "Tavrel",
                             "Le programme est déjà ouvert. Cette fenêtre garde sa "
                             "propre séance : ses mesures ne se mêlent pas à celles "
                             "de l'autre.")));
    SessionError error;
    const QList<SessionSummary> interrupted = store_.interruptedSessions();
    // Only the front session of the list is offered; the others are not touched here.
    if (!interrupted.isEmpty() &&
        dialogs_->resumeInterrupted(parent, interruptedText(interrupted.front())))
        error = store_.resume(interrupted.front().path);
    // Covers three cases: nothing to resume, an offer declined, and a resume that left no current
    // journal.
    if (!store_.current()) error = store_.start();
    if (!store_.current())
        dialogs_->inform(
            parent, Language::text(QT_TRANSLATE_NOOP("Tavrel", "Tavrel")),
            Language::text(QT_TRANSLATE_NOOP("Tavrel",
                                             "Les mesures de cette séance ne pourront pas être "
                                             "gardées :")) +
                QStringLiteral("\n\n") + described(error));
    // Runs even when no journal could be opened: a null pointer is installed and the program goes
    // on without keeping measurements.
    install();
}

void SessionKeeper::save(QWidget* parent) {
    SessionJournal* journal = store_.current();
    if (!journal) return;
    QString folder = lastFolder_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Hyphens stand between hours and minutes because Windows forbids a colon in file names; year
    // first makes names sort by time.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm"));
    QString path = dialogs_->chooseSaveFile(
        parent, QDir(folder).filePath(Language::text(QT_TRANSLATE_NOOP("Tavrel", "Séance")) +
                                      QLatin1Char('_') + stamp + kSuffix));
    if (path.isEmpty()) return;
    // "run" becomes "run.tavrel", while "RUN.TAVREL" is kept as typed.
    if (!path.endsWith(kSuffix, Qt::CaseInsensitive)) path += kSuffix;
    // Remembered before the copy is attempted, so a failed save still sets the folder that the
    // next save() or open() proposes.
    lastFolder_ = QFileInfo(path).absolutePath();
    if (const SessionError error = journal->saveCopy(path))
        dialogs_->inform(parent,
                         Language::text(QT_TRANSLATE_NOOP("Tavrel", "Enregistrer la séance")),
                         described(error));
}

bool SessionKeeper::open(QWidget* parent) {
    QString folder = lastFolder_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = dialogs_->chooseOpenFile(parent, folder);
    if (path.isEmpty()) return false;
    lastFolder_ = QFileInfo(path).absolutePath();
    // False is returned for a cancelled choice and for a failure alike, but a failure has already
    // been shown, so the caller need not report it.
    if (const SessionError error = store_.openFile(path)) {
        dialogs_->inform(parent, Language::text(QT_TRANSLATE_NOOP("Tavrel", "Ouvrir une séance")),
                         described(error));
        return false;
    }
    // The store's current journal may now be another object, so the pointer installed earlier has
    // to be renewed.
    install();
    return true;
}

void SessionKeeper::finish() {
    // Withdrawn first, so that no measurement can reach a journal the store is finishing.
    MeasurementJournal::install(nullptr);
    store_.finish();
}

void SessionKeeper::setNames(const QString& names) {
    if (SessionJournal* journal = store_.current())
        journal->setMeta(SessionJournal::metaNames, names);
}

QString SessionKeeper::names() {
    SessionJournal* journal = store_.current();
    // An empty result can mean either no journal or no names recorded in it.
    return journal ? journal->meta(SessionJournal::metaNames) : QString();
}

void SessionKeeper::install() { MeasurementJournal::install(store_.current()); }
