// SPDX-License-Identifier: MIT
#include "workspacememory.h"

#include "appsettings.h"
#include "builttable.h"
#include "scheduleerror.h"
#include "workspace.h"

// Writes each part of the workspace to AppSettings when that part's signal arrives. The last
// schedule is loaded before the signals are connected, so loading it writes nothing back; the
// comparison waits for restoreComparison.
WorkspaceMemory::WorkspaceMemory(Workspace& workspace) : QObject(&workspace), workspace_(workspace) {
  setObjectName(QStringLiteral("workspaceMemory"));
  restoring_ = true;
  workspace_.setLastSchedule(AppSettings::lastSchedule());
  restoring_ = false;
  connect(&workspace_.table(), &BuiltTable::built, this, &WorkspaceMemory::keepInputs);
  connect(&workspace_, &Workspace::lastScheduleChanged, this, &WorkspaceMemory::keepLastSchedule);
  connect(&workspace_, &Workspace::comparisonChanged, this, &WorkspaceMemory::keepComparison);
}

void WorkspaceMemory::keepInputs() {
  if (const auto& built = workspace_.table().document().builtInputs()) AppSettings::setInputs(*built);
}

void WorkspaceMemory::keepLastSchedule() {
  if (!restoring_) AppSettings::setLastSchedule(workspace_.lastSchedule());
}

void WorkspaceMemory::keepComparison() {
  if (restoring_ || !comparisonRestored_) return;
  const quorvane::ScenarioComparison& comparison = workspace_.comparison();
  std::vector<quorvane::ScheduleTerms> scenarios;
  // Only the terms are stored; restoring adds them again, which works each schedule out anew.
  for (int i = 0; i < comparison.count(); ++i) scenarios.push_back(comparison.schedule(i).terms());
  AppSettings::setComparison(scenarios);
}

// The list is written back as it was read, without the scenarios that no
// longer work out, as the next change would write it.
void WorkspaceMemory::restoreComparison() {
  if (comparisonRestored_) return;
  // Must be set before replaceComparison below, whose signal runs keepComparison, and that returns
  // early while this is false.
  comparisonRestored_ = true;
  const std::vector<quorvane::ScheduleTerms> kept = AppSettings::comparison();
  if (kept.empty()) return;
  // Scenarios added before the restore stay in front: one added and two kept give three. Filling a
  // copy also means one signal for the whole list.
  quorvane::ScenarioComparison comparison = workspace_.comparison();
  for (std::size_t i = 0; i < kept.size(); ++i) {
    try {
      comparison.add(kept[i]);
    } catch (const quorvane::ScheduleError& error) {
      // A failing scenario is skipped and the loop goes on; names count from 1, so i = 0 is
      // comparison/1.
      AppSettings::warnIgnored(QStringLiteral("comparison/%1").arg(i + 1), QString::fromUtf8(error.what()));
    }
  }
  workspace_.replaceComparison(std::move(comparison));
}
