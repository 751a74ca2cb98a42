/*
 * Stores measurements in an SQLite file, each as one row with its JSON fields plus one row per
 * array, and reads them back. create(), open() and attach() all go through openConnection(), which
 * first closes what was open, and then through configureForWriting(); create() adds the schema,
 * while open() checks the file before recording is possible. Arrays pass through encodeArray() on
 * the way in and decodeArray() on the way out. Background recordings go to writer_ on another
 * connection, so the methods that read or write data call waitForWrites() first. Failures come
 * back as SessionError values.
 */
#include "SessionJournal.h"

#include "SessionWriter.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <QtEndian>

#include <cstdio>
#include <cstring>
#include <type_traits>

#include <fcntl.h>
#include <unistd.h>

#ifndef TAVREL_VERSION
// Stored in the meta table of each new session when the build defines no version.
#define TAVREL_VERSION "unknown"
#endif

namespace {

using Kind = SessionError::Kind;

const QString driverName = QStringLiteral("QSQLITE");

// WAL with synchronous=FULL syncs the WAL at every commit: a measurement survives a killed
// process (as it would with NORMAL, the data being in the system's cache) and also a power
// cut or a system crash once record() has returned. The cost, a few milliseconds per
// measurement on a disk, is small beside a measurement's own duration.
const QString synchronousMode = QStringLiteral("FULL");

// Arrays larger than this are stored compressed when it makes them smaller.
constexpr qsizetype compressFrom = 4096;
// zlib's fastest level: record() compresses while its transaction is open, so time counts for more
// here than the last bytes saved.
constexpr int compressionLevel = 1;

// These four names are written into the file, and the CHECK constraints in createSchema() list the
// same strings. Changing one here makes inserts fail and leaves the arrays of existing sessions
// undecodable.
const char* const encodingRaw = "le";
const char* const encodingZlib = "zlib-le";
const char* const typeInt32 = "int32";
const char* const typeFloat64 = "float64";

// Qt keeps connections in a table shared by the whole process, and adding one under a name in use
// replaces the old one. The counter gives each connection its own name. It is atomic because
// connections may be made on several threads; relaxed order is enough, as only uniqueness matters.
QString newConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("tavrel-session-%1").arg(counter.fetchAndAddRelaxed(1));
}

/** An SQLite URI for `path`: file:///absolute/path?options, with the path percent-encoded. */
QString uriFor(const QString& path, const QString& options) {
    QString uri =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    if (!options.isEmpty()) uri += QLatin1Char('?') + options;
    return uri;
}

// Turns a list into little-endian bytes, whatever the machine's own order, and sets `encoding` to
// the name that decodeArray() needs to undo it. The caller stores the element count and the type
// separately, since the bytes tell neither.
template <typename T>
QByteArray encodeArray(const QList<T>& values, QString* encoding) {
    static_assert(std::is_same_v<T, qint32> || std::is_same_v<T, double>);
    QByteArray raw(values.size() * qsizetype(sizeof(T)), Qt::Uninitialized);
    // An empty list has no data to point at: nothing to convert.
    if (!values.isEmpty()) qToLittleEndian<T>(values.constData(), values.size(), raw.data());
    *encoding = QLatin1String(encodingRaw);
    // The limit itself is included: 512 doubles make exactly 4096 bytes and are tried, 511 make
    // 4088 and stay raw. Data that does not shrink is also kept raw, so the stored blob is never
    // larger than the plain bytes.
    if (raw.size() >= compressFrom) {
        QByteArray packed = qCompress(raw, compressionLevel);
        if (packed.size() < raw.size()) {
            *encoding = QLatin1String(encodingZlib);
            return packed;
        }
    }
    return raw;
}

// The reverse of encodeArray(). `length` is the element count from the array's row and is checked
// against the bytes, not trusted: an unknown encoding or a size that does not agree gives nullopt,
// which measurements() treats as damage.
template <typename T>
std::optional<QList<T>> decodeArray(const QByteArray& stored, const QString& encoding,
                                    qint64 length) {
    // Limits the array to 2^31 bytes, that is 268435456 doubles or 536870912 32-bit integers. The
    // multiplications by sizeof(T) below therefore cannot overflow, and the product fits the
    // 4-byte size prefix.
    if (length < 0 || length > (qint64(1) << 31) / qint64(sizeof(T))) return std::nullopt;
    QByteArray raw;
    if (encoding == QLatin1String(encodingRaw)) {
        raw = stored;
    } else if (encoding == QLatin1String(encodingZlib)) {
        // qCompress's own prefix: the uncompressed size, 4 bytes big-endian. Checked first so
        // that a damaged prefix cannot ask qUncompress for an enormous buffer.
        if (stored.size() < 4 ||
            qFromBigEndian<quint32>(stored.constData()) != quint64(length) * sizeof(T))
            return std::nullopt;
        raw = qUncompress(stored);
    } else {
        return std::nullopt;
    }
    // Also catches a failed decompression, for which qUncompress() returns an empty array. For 10
    // doubles, anything but 80 bytes is refused, so the conversion below never reads past the end
    // of the data.
    if (raw.size() != length * qint64(sizeof(T))) return std::nullopt;
    QList<T> values(length);
    if (length > 0) qFromLittleEndian<T>(raw.constData(), length, values.data());
    return values;
}

// Has the system push a file to the disk or, with `directory`, a folder's entries, which is what
// makes a rename in it last through a power cut.
bool fsyncPath(const QString& path, bool directory) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), directory ? O_RDONLY | O_DIRECTORY : O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

/** Runs `sql` on `db`; the first column of its first row, or an invalid value on failure. */
QVariant scalar(QSqlDatabase& db, const QString& sql, QString* error = nullptr) {
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next()) {
        if (error) *error = query.lastError().text();
        return QVariant();
    }
    return query.value(0);
}

}  // namespace

// Defined here and not in the header, like the destructor: writer_ is a unique_ptr to a
// SessionWriter that the header only declares, and destroying it needs the full type.
SessionJournal::SessionJournal() = default;

SessionJournal::~SessionJournal() { close(); }

// The writer gets only the path, because a Qt SQL connection may be used only from the thread that
// made it. It is kept for later recordings until close() drops it.
void SessionJournal::recordInBackground(SessionMeasurement measurement, Written done) {
    if (!writer_) writer_ = std::make_unique<SessionWriter>(path_);
    writer_->record(std::move(measurement), std::move(done));
}

void SessionJournal::waitForWrites() const {
    if (writer_) writer_->waitForWrites();
}

bool SessionJournal::isOpen() const { return db_.isValid() && db_.isOpen(); }

void SessionJournal::close() {
    writer_.reset();  // writes what it was given, then closes its connection
    if (!db_.isValid()) return;
    // The order matters: removeDatabase() wants no QSqlDatabase object still using the connection.
    // So the name is read first, then db_ is replaced by an empty handle, and only then is the
    // connection removed. A second close() stops at the check above.
    const QString name = db_.connectionName();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    path_.clear();
}

// Takes the driver's text from db_ and the file from path_, so it has to be called before close(),
// which clears both.
SessionError SessionJournal::driverError(Kind kind, const QString& what) const {
    return SessionError::make(kind, path_, what + QStringLiteral(": ") + db_.lastError().text());
}

// `options` carries SQLite's open mode: "mode=rwc" makes the file when it is missing, "mode=rw"
// fails instead. `create` only chooses which kind of error is reported.
SessionError SessionJournal::openConnection(const QString& path, const QString& options,
                                            bool create) {
    close();
    if (!QSqlDatabase::isDriverAvailable(driverName))
        return SessionError::make(Kind::NoDriver, path);
    db_ = QSqlDatabase::addDatabase(driverName, newConnectionName());
    db_.setDatabaseName(uriFor(path, options));
    // Without QSQLITE_OPEN_URI the driver would take the whole URI for a file name. The timeout
    // makes SQLite retry for up to 2000 ms when another connection holds a lock, such as the
    // background writer's.
    db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
    path_ = path;
    if (!db_.open()) {
        const SessionError error = driverError(create ? Kind::Unwritable : Kind::Corrupt, "open");
        close();
        return error;
    }
    return {};
}

// WAL mode is a property of the file, but synchronous and foreign_keys belong to the connection
// and start at their defaults. That is why attach() runs this too, on a file that is already set
// up.
SessionError SessionJournal::configureForWriting() {
    QString error;
    const QString mode = scalar(db_, QStringLiteral("PRAGMA journal_mode=WAL"), &error).toString();
    if (mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return SessionError::make(Kind::Unwritable, path_, "journal_mode: " + mode + error);
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("PRAGMA synchronous=") + synchronousMode) ||
        !query.exec(QStringLiteral("PRAGMA foreign_keys=ON")))
        return SessionError::make(Kind::Unwritable, path_, query.lastError().text());
    return {};
}

// Tables, application_id, user_version and the first meta rows go into one transaction, so a file
// cannot carry the program's mark with only part of its tables.
SessionError SessionJournal::createSchema() {
    // The index on (window, id) serves measurements(), which filters by the one and sorts by the
    // other. The primary key (measurement, name) allows an array name once per measurement. The
    // cascade works only on connections where foreign_keys is on.
    static const char* const statements[] = {
        "CREATE TABLE meta (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
        "CREATE TABLE measurement ("
        " id INTEGER PRIMARY KEY,"
        " window TEXT NOT NULL,"
        " kind TEXT NOT NULL,"
        " taken_at INTEGER NOT NULL,"
        " fields TEXT NOT NULL)",
        "CREATE INDEX measurement_by_window ON measurement (window, id)",
        "CREATE TABLE measurement_array ("
        " measurement INTEGER NOT NULL REFERENCES measurement (id) ON DELETE CASCADE,"
        " name TEXT NOT NULL,"
        " type TEXT NOT NULL CHECK (type IN ('int32', 'float64')),"
        " length INTEGER NOT NULL,"
        " encoding TEXT NOT NULL CHECK (encoding IN ('le', 'zlib-le')),"
        " data BLOB NOT NULL,"
        " PRIMARY KEY (measurement, name))",
    };
    if (!db_.transaction()) return driverError(Kind::Unwritable, "begin");
    QSqlQuery query(db_);
    bool done = true;
    // After the first failure nothing more is executed, so the query still holds the error that
    // matters when it is read below.
    for (const char* statement : statements) done = done && query.exec(QLatin1String(statement));
    done = done && query.exec(QStringLiteral("PRAGMA application_id=%1").arg(applicationId)) &&
           query.exec(QStringLiteral("PRAGMA user_version=%1").arg(formatVersion));
    const QString error = query.lastError().text();
    query.finish();
    if (done) {
        const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        const std::pair<const char*, QString> rows[] = {
            {metaCreatedAt, now},
            {metaProgramVersion, QStringLiteral(TAVREL_VERSION)},
            {metaFormatVersion, QString::number(formatVersion)},
        };
        query.prepare(QStringLiteral("INSERT INTO meta (key, value) VALUES (?, ?)"));
        for (const auto& [key, value] : rows) {
            query.addBindValue(QLatin1String(key));
            query.addBindValue(value);
            done = done && query.exec();
        }
    }
    if (!done || !db_.commit()) {
        const SessionError failure = SessionError::make(
            Kind::Unwritable, path_, error.isEmpty() ? db_.lastError().text() : error);
        db_.rollback();
        return failure;
    }
    return {};
}

// An existing file is refused before anything is opened, so that the removal further down is aimed
// only at what this call made.
SessionError SessionJournal::create(const QString& path) {
    if (QFileInfo::exists(path)) {
        close();
        return SessionError::make(Kind::Unwritable, path, QStringLiteral("the file exists"));
    }
    if (SessionError error = openConnection(path, QStringLiteral("mode=rwc"), true)) return error;
    SessionError error = configureForWriting();
    if (error.ok()) error = createSchema();
    if (!error.ok()) {
        // Copied because close() clears path_. The connection is closed before the files are
        // removed, and the -wal and -shm files go too: a stale WAL must not be left beside a
        // database created later under the same name.
        const QString failed = path_;
        close();
        QFile::remove(failed);
        QFile::remove(failed + QStringLiteral("-wal"));
        QFile::remove(failed + QStringLiteral("-shm"));
    }
    return error;
}

// Looks at the raw bytes only, so it needs no driver and opens no connection.
SessionError SessionJournal::checkFileHeader(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) return SessionError::make(Kind::Unreadable, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SessionError::make(Kind::Unreadable, path, file.errorString());
    // An SQLite database starts with this 16-byte string and a 100-byte header; SQLite
    // would take an empty file for an empty database, and fail later on anything else.
    static const char magic[] = "SQLite format 3";
    // The comparison covers the 15 characters of the string and its closing zero byte. A file of 0
    // to 15 bytes is therefore not a session, while one of 16 to 99 bytes that starts correctly
    // counts as a truncated database.
    const QByteArray header = file.read(100);
    if (header.size() < 16 || std::memcmp(header.constData(), magic, 16) != 0)
        return SessionError::make(Kind::NotASession, path);
    if (header.size() < 100) return SessionError::make(Kind::Corrupt, path, "short header");
    return {};
}

// The checks go from whose file it is, to which format, to its condition. A file of another
// program or of a newer format is thus reported as such, and not as damaged because its tables
// differ. It only reads, so validate() can run it on a read-only connection.
SessionError SessionJournal::checkDatabase(QSqlDatabase& db, const QString& path) {
    QString error;
    const QVariant id = scalar(db, QStringLiteral("PRAGMA application_id"), &error);
    if (!id.isValid()) return SessionError::make(Kind::Corrupt, path, error);
    if (id.toLongLong() != applicationId) return SessionError::make(Kind::NotASession, path);
    const QVariant version = scalar(db, QStringLiteral("PRAGMA user_version"), &error);
    if (!version.isValid()) return SessionError::make(Kind::Corrupt, path, error);
    if (version.toInt() > formatVersion) return SessionError::make(Kind::NewerVersion, path);
    // 0 is what SQLite reports when user_version was never set; createSchema() writes 1.
    if (version.toInt() < 1) return SessionError::make(Kind::Corrupt, path, "user_version 0");
    // A sound database answers with the single row "ok"; otherwise the first row describes a
    // problem, and that text goes into the error's detail.
    const QVariant integrity = scalar(db, QStringLiteral("PRAGMA integrity_check"), &error);
    if (integrity.toString() != QLatin1String("ok"))
        return SessionError::make(Kind::Corrupt, path, integrity.toString() + error);
    const QVariant tables =
        scalar(db,
               QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN "
                              "('meta', 'measurement', 'measurement_array')"),
               &error);
    if (tables.toInt() != 3) return SessionError::make(Kind::Corrupt, path, "tables" + error);
    // Version 1 is the first format: a later one converts older files here, in a transaction.
    return {};
}

SessionError SessionJournal::open(const QString& path) {
    close();
    if (SessionError error = checkFileHeader(path)) return error;
    if (SessionError error = openConnection(path, QStringLiteral("mode=rw"), false)) return error;
    // The checks come before configureForWriting() because switching to WAL changes the file: a
    // database that belongs to another program is turned away before that.
    SessionError error = checkDatabase(db_, path);
    if (error.ok()) error = configureForWriting();
    if (!error.ok()) close();
    return error;
}

SessionError SessionJournal::attach(const QString& path) {
    if (SessionError error = openConnection(path, QStringLiteral("mode=rw"), false)) return error;
    const SessionError error = configureForWriting();
    if (!error.ok()) close();
    return error;
}

SessionError SessionJournal::validate(const QString& path) {
    if (SessionError error = checkFileHeader(path)) return error;
    if (!QSqlDatabase::isDriverAvailable(driverName))
        return SessionError::make(Kind::NoDriver, path);
    const QString name = newConnectionName();
    SessionError error;
    {
        // The inner block ends the life of `db` before removeDatabase() is called, since a
        // connection must not be removed while a handle to it exists. The connection is separate
        // from that of any open journal.
        QSqlDatabase db = QSqlDatabase::addDatabase(driverName, name);
        // Read-only and immutable: SQLite takes no lock and creates no file beside it, so the
        // user's file is only ever read.
        db.setDatabaseName(uriFor(path, QStringLiteral("mode=ro&immutable=1")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
        if (!db.open())
            error = SessionError::make(Kind::Corrupt, path, db.lastError().text());
        else
            error = checkDatabase(db, path);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

// The measurement row and its array rows are committed together or not at all. Waiting for the
// background writes first keeps ids in the order in which the measurements were given.
SessionError SessionJournal::record(SessionMeasurement& measurement) {
    waitForWrites();
    if (!isOpen()) return SessionError::make(Kind::Unwritable, path_, "not open");
    // The two maps share one table, whose key is the measurement and the name. A name found in
    // both is refused here with a clear reason, before a transaction begins.
    for (auto it = measurement.intArrays.cbegin(); it != measurement.intArrays.cend(); ++it)
        if (measurement.doubleArrays.contains(it.key()))
            return SessionError::make(Kind::Unwritable, path_,
                                      "array name used twice: " + it.key());
    if (!db_.transaction()) return driverError(Kind::Unwritable, "begin");
    QSqlQuery query(db_);
    query.prepare(QStringLiteral(
        "INSERT INTO measurement (window, kind, taken_at, fields) VALUES (?, ?, ?, ?)"));
    query.addBindValue(measurement.window);
    query.addBindValue(measurement.kind);
    query.addBindValue(measurement.takenAtMs);
    query.addBindValue(
        QString::fromUtf8(QJsonDocument(measurement.values).toJson(QJsonDocument::Compact)));
    bool done = query.exec();
    // Read at once: the array inserts reuse this query, and preparing them discards its id and its
    // error. The array rows need the id to point back to their measurement.
    const qint64 id = query.lastInsertId().toLongLong();
    QString error = query.lastError().text();
    if (done) {
        query.prepare(
            QStringLiteral("INSERT INTO measurement_array "
                           "(measurement, name, type, length, encoding, data) "
                           "VALUES (?, ?, ?, ?, ?, ?)"));
        // Runs the prepared insert once per array. The values are bound by position, so their
        // order has to follow the column list above.
        const auto insert = [&](const QString& name, const char* type, qsizetype length,
                                const QString& encoding, const QByteArray& data) {
            query.addBindValue(id);
            query.addBindValue(name);
            query.addBindValue(QLatin1String(type));
            query.addBindValue(qint64(length));
            query.addBindValue(encoding);
            query.addBindValue(data);
            return query.exec();
        };
        QString encoding;
        for (auto it = measurement.intArrays.cbegin(); done && it != measurement.intArrays.cend();
             ++it) {
            const QByteArray data = encodeArray(it.value(), &encoding);
            done = insert(it.key(), typeInt32, it.value().size(), encoding, data);
        }
        for (auto it = measurement.doubleArrays.cbegin();
             done && it != measurement.doubleArrays.cend(); ++it) {
            const QByteArray data = encodeArray(it.value(), &encoding);
            done = insert(it.key(), typeFloat64, it.value().size(), encoding, data);
        }
        if (!done) error = query.lastError().text();
    }
    query.finish();
    // The commit is tried only when every insert worked. A failed commit is rolled back as well,
    // so that no transaction stays open to block the next record().
    if (!done || !db_.commit()) {
        const SessionError failure = SessionError::make(
            Kind::Unwritable, path_, error.isEmpty() ? db_.lastError().text() : error);
        db_.rollback();
        return failure;
    }
    // Set only after the commit, so a failed call leaves the caller's id as it was.
    measurement.id = id;
    return {};
}

// Returns rows of every kind, including the chain marks that measurementCount() leaves out: 5 rows
// with 2 marks give a list of 5 and a count of 3. An error can come together with a list, which
// then holds the measurements that could be read.
QList<SessionMeasurement> SessionJournal::measurements(const QString& window,
                                                       SessionError* error) const {
    waitForWrites();
    QList<SessionMeasurement> found;
    if (error) *error = {};
    if (!isOpen()) return found;
    QSqlDatabase db = db_;
    QSqlQuery rows(db);
    rows.prepare(
        QStringLiteral("SELECT id, window, kind, taken_at, fields FROM measurement "
                       "WHERE window = ? ORDER BY id"));
    rows.addBindValue(window);
    if (!rows.exec()) {
        if (error) *error = SessionError::make(Kind::Corrupt, path_, rows.lastError().text());
        return found;
    }
    // Prepared once and run again for each measurement, with only the id bound anew. It is a
    // second query because `rows` is still being stepped through.
    QSqlQuery arrays(db);
    arrays.prepare(
        QStringLiteral("SELECT name, type, length, encoding, data "
                       "FROM measurement_array WHERE measurement = ? ORDER BY name"));
    while (rows.next()) {
        SessionMeasurement m;
        m.id = rows.value(0).toLongLong();
        m.window = rows.value(1).toString();
        m.kind = rows.value(2).toString();
        m.takenAtMs = rows.value(3).toLongLong();
        const QJsonDocument fields = QJsonDocument::fromJson(rows.value(4).toString().toUtf8());
        m.values = fields.object();
        arrays.bindValue(0, m.id);
        // Fields that are not a JSON object count as damage, just as an array that fails to decode
        // does. Either one ends the inner loop and drops the whole measurement.
        bool whole = fields.isObject() && arrays.exec();
        while (whole && arrays.next()) {
            const QString name = arrays.value(0).toString();
            const QString type = arrays.value(1).toString();
            const qint64 length = arrays.value(2).toLongLong();
            const QString encoding = arrays.value(3).toString();
            const QByteArray data = arrays.value(4).toByteArray();
            if (type == QLatin1String(typeInt32)) {
                auto values = decodeArray<qint32>(data, encoding, length);
                if (values) m.intArrays.insert(name, std::move(*values));
                whole = values.has_value();
            } else if (type == QLatin1String(typeFloat64)) {
                auto values = decodeArray<double>(data, encoding, length);
                if (values) m.doubleArrays.insert(name, std::move(*values));
                whole = values.has_value();
            } else {
                whole = false;
            }
        }
        // A damaged measurement is left out and reported; the others still come back.
        if (!whole) {
            // Only the first damaged measurement is reported; later ones are skipped without
            // replacing it.
            if (error && error->ok())
                *error = SessionError::make(Kind::Corrupt, path_,
                                            QStringLiteral("measurement %1").arg(m.id));
            continue;
        }
        found.append(std::move(m));
    }
    return found;
}

// A null `window` counts all windows, whereas an empty but non-null string counts only rows whose
// window is "". A closed journal or a failed query gives 0, the same as an empty session.
qint64 SessionJournal::measurementCount(const QString& window) const {
    waitForWrites();
    if (!isOpen()) return 0;
    QSqlDatabase db = db_;
    QSqlQuery query(db);
    // The marks where a window's chains begin are no measurements: left out of the count.
    if (window.isNull()) {
        query.prepare(QStringLiteral("SELECT count(*) FROM measurement WHERE kind <> ?"));
        query.addBindValue(kChainMark);
    } else {
        query.prepare(
            QStringLiteral("SELECT count(*) FROM measurement WHERE window = ? AND kind <> ?"));
        query.addBindValue(window);
        query.addBindValue(kChainMark);
    }
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

// Sorting by the smallest id gives the order of first appearance: rows for B, A, B yield B, then
// A. Chain marks are rows too, so a window holding nothing else is still listed.
QStringList SessionJournal::windows() const {
    waitForWrites();
    QStringList names;
    if (!isOpen()) return names;
    QSqlDatabase db = db_;
    QSqlQuery query(db);
    if (query.exec(
            QStringLiteral("SELECT window FROM measurement GROUP BY window ORDER BY min(id)")))
        while (query.next()) names.append(query.value(0).toString());
    return names;
}

// First and last go by id, the order of recording, and not by the smallest or largest time. If the
// clock was set back during a session, the last time can be earlier than the first.
std::optional<qint64> SessionJournal::firstTakenAtMs() const {
    waitForWrites();
    if (!isOpen()) return std::nullopt;
    // A copied handle shares the same connection; it is needed because scalar() takes a non-const
    // reference and this method is const.
    QSqlDatabase db = db_;
    const QVariant value =
        scalar(db, QStringLiteral("SELECT taken_at FROM measurement ORDER BY id LIMIT 1"));
    return value.isValid() ? std::optional<qint64>(value.toLongLong()) : std::nullopt;
}

std::optional<qint64> SessionJournal::lastTakenAtMs() const {
    waitForWrites();
    if (!isOpen()) return std::nullopt;
    QSqlDatabase db = db_;
    const QVariant value =
        scalar(db, QStringLiteral("SELECT taken_at FROM measurement ORDER BY id DESC LIMIT 1"));
    return value.isValid() ? std::optional<qint64>(value.toLongLong()) : std::nullopt;
}

QString SessionJournal::meta(const QString& key) const {
    waitForWrites();
    if (!isOpen()) return QString();
    QSqlDatabase db = db_;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    query.addBindValue(key);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// The key is the table's primary key, so an existing value is replaced. The single statement is
// its own transaction.
SessionError SessionJournal::setMeta(const QString& key, const QString& value) {
    waitForWrites();
    if (!isOpen()) return SessionError::make(Kind::Unwritable, path_, "not open");
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)"));
    query.addBindValue(key);
    query.addBindValue(value);
    if (!query.exec()) return SessionError::make(Kind::Unwritable, path_, query.lastError().text());
    return {};
}

// Removing a key that is absent succeeds, since a DELETE that matches no row is no error.
SessionError SessionJournal::removeMeta(const QString& key) {
    waitForWrites();
    if (!isOpen()) return SessionError::make(Kind::Unwritable, path_, "not open");
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("DELETE FROM meta WHERE key = ?"));
    query.addBindValue(key);
    if (!query.exec()) return SessionError::make(Kind::Unwritable, path_, query.lastError().text());
    return {};
}

SessionError SessionJournal::saveCopy(const QString& target) const {
    waitForWrites();
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || !folderInfo.isWritable() || targetInfo.isDir())
        return SessionError::make(Kind::Unwritable, target, "folder");
    if (!isOpen()) return SessionError::make(Kind::Unreadable, path_, "not open");
    // The name is hidden and carries 64 random bits as 16 hex digits, because VACUUM INTO refuses
    // a file that already has content. Being in the target's own folder keeps the rename within
    // one file system, where it replaces the target in a single step.
    const QString temporary =
        folder + QStringLiteral("/.") + targetInfo.fileName() +
        QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate64(), 16, 16,
                                      QLatin1Char('0'));
    // VACUUM INTO writes a fresh database from one read transaction: consistent with the
    // last committed measurement, compact, and in rollback mode, so one file holds it all.
    QSqlDatabase db = db_;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(temporary);
    if (!query.exec()) {
        const QString error = query.lastError().text();
        QFile::remove(temporary);
        return SessionError::make(Kind::Unwritable, target, error);
    }
    // The data is synced before the rename; otherwise a power cut could leave the target's name on
    // a file whose content never reached the disk.
    if (!fsyncPath(temporary, false) ||
        std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(targetInfo.absoluteFilePath()).constData()) != 0) {
        const QString error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        return SessionError::make(Kind::Unwritable, target, error);
    }
    // Makes the rename itself last. Its result does not change the answer, as the copy is already
    // in place under its final name.
    fsyncPath(folder, true);
    return {};
}
