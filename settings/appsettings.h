// SPDX-License-Identifier: MIT
#pragma once
// What the program remembers between runs, kept with QSettings in the
// user's configuration folder and written the moment it changes, so that a
// crash loses nothing. Until a store is opened nothing is read or kept:
// windows made without the program around them (tests) start as at a
// first start. A file that cannot be read, or a value out of range, is
// ignored with a line on standard error, and whenIgnored() lets a window say
// so too. A value longer than any the program writes is ignored unread.

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "scheduleterms.h"
#include "spreadinputs.h"

class QSettings;

class AppSettings {
  Q_DECLARE_TR_FUNCTIONS(AppSettings)

 public:
  // The user's settings file, named by the organisation and application
  // names of the program.
  static void openUserSettings();
  // Another file (tests).
  static void openFile(const QString& fileName);
  // Nothing is read or kept any more.
  static void close();
  static bool isOpen();
  static QString fileName();
  // Forgets everything remembered.
  static void reset();

  // The mode, inputs and increments of the last table; empty when none was
  // kept or what was kept is out of range. Regional settings are not set.
  static std::optional<quorvane::SpreadInputs> inputs();
  static void setInputs(const quorvane::SpreadInputs& inputs);

  // A window's place and size, from QWidget::saveGeometry.
  static QByteArray geometry(const QString& window);
  static void setGeometry(const QString& window, const QByteArray& geometry);

  // The schedule window's chart beside or below the table, as its window
  // names it.
  static QString chartPlacement();
  static void setChartPlacement(const QString& placement);
  // The terms of the last schedule worked out, which a new schedule of the
  // same loan starts with: empty when none was kept or its loan (amount,
  // rate and term) is damaged. Any other damaged value is told and gives way
  // to its default (no extra payment, next month, monthly, no fees, lump
  // sums or rate changes); whether the whole works out is for its user.
  static std::optional<quorvane::ScheduleTerms> lastSchedule();
  // Empty forgets the last schedule.
  static void setLastSchedule(const std::optional<quorvane::ScheduleTerms>& terms);

  // The folders the last export and the last printout to a file went to;
  // empty when none was kept or the folder is gone.
  static QString exportFolder();
  static void setExportFolder(const QString& folder);
  static QString printFolder();
  static void setPrintFolder(const QString& folder);

  // The comparison's scenarios in order, each with all its terms; a scenario
  // out of range is left out.
  static std::vector<quorvane::ScheduleTerms> comparison();
  static void setComparison(const std::vector<quorvane::ScheduleTerms>& scenarios);

  // Any other value, for a window that keeps one of its own.
  static QVariant value(const QString& key);
  static void setValue(const QString& key, const QVariant& value);

  // Tells on standard error that a kept value is ignored, and why.
  static void warnIgnored(const QString& key, const QString& why);
  // Called whenever a kept value is first ignored, and at once when one was
  // since the store was opened: for a window to say so where the user looks.
  static void whenIgnored(std::function<void()> listener);

 private:
  // A schedule's terms as kept under a prefix: the keys of the loan, rate,
  // term, payment, extra payment and first month that are not there, and
  // each key whose value is there but unusable with the reason.
  struct KeptTerms {
    quorvane::ScheduleTerms terms;
    QStringList missing;
    QList<QPair<QString, QString>> damaged;
  };
  static KeptTerms readTerms(const QString& prefix);
  // Into the current group or array entry.
  static void writeTerms(const quorvane::ScheduleTerms& terms);

  static void open(QSettings* settings);
  static QSettings* store();
  static void write(const QString& key, const QVariant& value);
  static QString folder(const QString& key);
};
