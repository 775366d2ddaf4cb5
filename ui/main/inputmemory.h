// SPDX-License-Identifier: MIT
#pragma once
// The main window's part of what is remembered between runs: the mode,
// inputs and increments of the last table, shown and built again at start
// (the workspace's listener keeps them), and File > Reset, which resets the
// workspace and forgets everything remembered.

#include <QObject>

#include "spreadinputs.h"

class InputPanel;
class SpreadTableDriver;
class Workspace;
class QWidget;

class InputMemory : public QObject {
  Q_OBJECT

 public:
  InputMemory(InputPanel& panel, SpreadTableDriver& table, Workspace& workspace, QWidget* window);

  // Shows the kept inputs and builds their table; false, with the sample
  // layout left as it is, when none were kept. Kept inputs that give no
  // table are told on standard error and the defaults take their place.
  bool restore();

 public slots:
  // After asking: the mode, inputs and increments of a first start, the
  // workspace of a first start (the sample layout, no comparison, no last
  // schedule), and nothing remembered any more.
  void reset();

 private:
  void show(const quorvane::SpreadInputs& inputs);
  void showFirstStart();

  InputPanel& panel_;
  SpreadTableDriver& table_;
  Workspace& workspace_;
  QWidget* window_;
};
