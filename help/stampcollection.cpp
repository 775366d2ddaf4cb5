// SPDX-License-Identifier: MIT
// Puts one fixed moment in place of the times that qhelpgenerator writes
// into a help collection (when it was made, when the help file was
// registered, and that file's modification time), so that two builds of the
// same pages give the same bytes. The moment is SOURCE_DATE_EPOCH when set,
// else the release date, at noon UTC.
//
// The program opens its collection read-only, and Qt then never compares
// the stored modification time with the file's.
//
// The stamped collection is then written afresh with VACUUM INTO: SQLite's
// header counts the transactions that changed the file, and whether an
// update changes a page depends on what qhelpgenerator wrote before it, which
// is a local time. A fresh copy holds the content alone, with no count of
// the writes that led to it and no freed pages holding old values.
//
//   quorvane-helpstamp COLLECTION.qhc RELEASE-DATE(yyyy-MM-dd)

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

std::optional<QDateTime> stampMoment(const QString& releaseDate) {
  const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
  if (!epoch.isEmpty()) {
    bool ok = false;
    const qint64 seconds = epoch.toLongLong(&ok);
    if (!ok || seconds < 0) return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
  }
  const QDate date = QDate::fromString(releaseDate, Qt::ISODate);
  if (!date.isValid()) return std::nullopt;
  return QDateTime(date, QTime(12, 0), QTimeZone::utc());
}

bool run(QSqlQuery& query, const QString& statement, const QVariant& value) {
  query.prepare(statement);
  query.addBindValue(value);
  if (query.exec()) return true;
  std::fprintf(stderr, "quorvane-helpstamp: %s\n", qPrintable(query.lastError().text()));
  return false;
}

bool replace(const QString& collection, const QString& copy) {
  if (QFile::remove(collection) && QFile::rename(copy, collection)) return true;
  std::fprintf(stderr, "quorvane-helpstamp: cannot replace %s\n", qPrintable(collection));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: quorvane-helpstamp COLLECTION.qhc RELEASE-DATE\n");
    return 2;
  }
  const std::optional<QDateTime> moment = stampMoment(args[2]);
  if (!moment) {
    std::fprintf(stderr, "quorvane-helpstamp: SOURCE_DATE_EPOCH or the release date is not a valid time\n");
    return 2;
  }
  const QString copy = args[1] + QStringLiteral(".fresh");
  QFile::remove(copy);
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(args[1]);
    if (!db.open()) {
      std::fprintf(stderr, "quorvane-helpstamp: cannot open %s\n", qPrintable(args[1]));
      return 1;
    }
    QSqlQuery query(db);
    // The formats qhelpgenerator itself writes.
    ok = run(query, QStringLiteral("UPDATE SettingsTable SET Value = ? WHERE Key = 'CreationTime'"),
             moment->toSecsSinceEpoch()) &&
         run(query, QStringLiteral("UPDATE SettingsTable SET Value = ? WHERE Key = 'LastRegisterTime'"),
             moment->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))) &&
         run(query, QStringLiteral("UPDATE TimeStampTable SET TimeStamp = ?"),
             moment->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))) &&
         run(query, QStringLiteral("VACUUM INTO ?"), copy);
    query.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
  if (ok) ok = replace(args[1], copy);
  QFile::remove(copy);
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
