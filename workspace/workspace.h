// SPDX-License-Identifier: MIT
#pragma once
// All the user works on, in one document beside the windows that show it:
// the built table, the scenarios of the comparison, and the last schedule
// worked out, whose terms a new schedule of the same loan starts with. Each
// part says when it changed; the grid, the Compare window and the schedule
// windows are views of it, and one listener (WorkspaceMemory) keeps it.

#include <QObject>
#include <optional>

#include "scenariocomparison.h"
#include "scheduleterms.h"

class BuiltTable;

class Workspace : public QObject {
  Q_OBJECT

 public:
  explicit Workspace(QObject* parent = nullptr);

  BuiltTable& table() { return *table_; }
  const BuiltTable& table() const { return *table_; }

  const quorvane::ScenarioComparison& comparison() const { return comparison_; }
  // Works the schedule out and appends it. Raises ScheduleError, and then
  // nothing changes.
  void addScenario(const quorvane::ScheduleTerms& terms);
  // An index outside the comparison does nothing.
  void removeScenario(int index);
  // The scenario at `from` goes to place `to`.
  void moveScenario(int from, int to);
  // Replaces the whole comparison, as when it is read back.
  void replaceComparison(quorvane::ScenarioComparison comparison);

  // The terms a new schedule of `loan` starts with: the last schedule's
  // extra payment, first payment and terms where it was of the same loan
  // (amount, rate and term, whatever the rate's text), unless they no
  // longer work out for it; otherwise `loan` as it is.
  quorvane::ScheduleTerms startingTerms(const quorvane::ScheduleTerms& loan) const;
  const std::optional<quorvane::ScheduleTerms>& lastSchedule() const { return lastSchedule_; }
  void setLastSchedule(const std::optional<quorvane::ScheduleTerms>& terms);

  // A first start: the sample layout of the first mode, no scenarios and no
  // last schedule.
  void reset();

 signals:
  // A scenario was appended at `index`.
  void scenarioAdded(int index);
  // Scenarios went or moved: every difference from the first may differ.
  void comparisonRearranged();
  // After either of the two.
  void comparisonChanged();
  void lastScheduleChanged();

 private:
  void rearranged();

  BuiltTable* table_ = nullptr;
  quorvane::ScenarioComparison comparison_;
  std::optional<quorvane::ScheduleTerms> lastSchedule_;
};
