// SPDX-License-Identifier: MIT
#pragma once
// The one listener that keeps the workspace in the settings, each part
// written the moment it changes: the inputs of every finished table, the
// last schedule worked out and the comparison's scenarios. It reads the last
// schedule back as it is made, and the comparison once it is first needed,
// since working its schedules out again is no part of the first paint. The
// table's inputs come back through the window that shows them (InputMemory).

#include <QObject>

class Workspace;

class WorkspaceMemory : public QObject {
  Q_OBJECT

 public:
  // A child of the workspace, which it outlives never.
  explicit WorkspaceMemory(Workspace& workspace);

  // Reads the kept scenarios into the comparison, once; later calls do
  // nothing. A scenario that no longer works out is told on standard error.
  // Until then the comparison is not written, so that changing it first
  // cannot lose what was kept.
  void restoreComparison();

 private:
  void keepComparison();
  void keepInputs();
  void keepLastSchedule();

  Workspace& workspace_;
  bool restoring_ = false;
  bool comparisonRestored_ = false;
};
