/*
 * Builds the error values that the session layer returns instead of throwing. textOf() maps each
 * kind to its French text, and make() turns that text into the message the user reads, with the
 * file's path put in. The untranslated text is kept beside it as the template.
 */
#include "SessionError.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The strings are UTF-8 literals, so a caller has to decode them as such. The switch has no
// default, which lets a compiler warn when a new Kind has no text; the return after it covers a
// value outside the enum.
const char* textOf(SessionError::Kind kind) {
    switch (kind) {
        case SessionError::Kind::None:
            return "";
        case SessionError::Kind::NotASession:
            return QT_TRANSLATE_NOOP("Tavrel",
                                     "Le fichier « %1 » n'est pas une session de Tavrel.");
        case SessionError::Kind::NewerVersion:
            return QT_TRANSLATE_NOOP("Tavrel",
                                     "La session « %1 » a été enregistrée par une version plus "
                                     "récente de Tavrel. Mettez le programme à jour pour "
                                     "l'ouvrir.");
        case SessionError::Kind::Corrupt:
            return QT_TRANSLATE_NOOP("Tavrel",
                                     "La session « %1 » est endommagée (fichier tronqué ou "
                                     "abîmé) et ne peut pas être ouverte.");
        case SessionError::Kind::Unreadable:
            return QT_TRANSLATE_NOOP("Tavrel", "Le fichier « %1 » ne peut pas être lu.");
        case SessionError::Kind::Unwritable:
            return QT_TRANSLATE_NOOP("Tavrel",
                                     "Impossible d'écrire « %1 » : le dossier n'existe pas, est "
                                     "protégé en écriture ou le disque est plein.");
        case SessionError::Kind::Locked:
            return QT_TRANSLATE_NOOP("Tavrel",
                                     "La session « %1 » est ouverte par un autre exemplaire de "
                                     "Tavrel.");
        case SessionError::Kind::NoDriver:
            return QT_TRANSLATE_NOOP("Tavrel",
                                     "Les sessions ne peuvent pas être enregistrées : le pilote "
                                     "SQLite de Qt (paquet libqt6sql6-sqlite) est absent.");
    }
    return "";
}

}  // namespace

// For None, only `detail` is kept: message, template and path stay empty, and the result tests
// false.
SessionError SessionError::make(Kind kind, const QString& path, const QString& detail) {
    SessionError error;
    error.kind = kind;
    error.detail = detail;
    if (kind != Kind::None) {
        error.messageTemplate = QString::fromUtf8(textOf(kind));
        error.path = QDir::toNativeSeparators(path);
        QString text = QCoreApplication::translate("SessionError", textOf(kind));
        // The NoDriver text names no file and has no %1, and QString::arg() warns when it finds no
        // place marker. With Unreadable and "/tmp/a.tavrel", the French text becomes "Le fichier «
        // /tmp/a.tavrel » ne peut pas être lu."
        if (text.contains(QLatin1String("%1"))) text = text.arg(error.path);
        error.message = text;
    }
    return error;
}
