// SPDX-License-Identifier: MIT
#pragma once
// The main window's part of what is remembered between runs: the mode,
// inputs and increments of the last table, shown and built again at start,
// and File > Reset, which forgets everything remembered.

#include <QObject>

#include "spreadinputs.h"

class InputPanel;
class SpreadTableDriver;
class QWidget;

class InputMemory : public QObject {
  Q_OBJECT

 public:
  InputMemory(InputPanel& panel, SpreadTableDriver& table, QWidget* window);

  // Shows the kept inputs and builds their table; false, with the sample
  // layout left as it is, when none were kept. Kept inputs that give no
  // table are told on standard error and the defaults take their place.
  bool restore();
  // After every finished build: keeps what the table was built from.
  void keep(const quorvane::SpreadInputs& inputs);

 public slots:
  // After asking: the mode, inputs and increments of a first start, the
  // sample layout, and nothing remembered any more.
  void reset();

 private:
  void show(const quorvane::SpreadInputs& inputs);
  void showFirstStart();

  InputPanel& panel_;
  SpreadTableDriver& table_;
  QWidget* window_;
};
