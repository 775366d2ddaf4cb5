// SPDX-License-Identifier: MIT
#pragma once
// Entering a table view, a screen reader should hear the table and then the
// cell the keys will move from. Qt tells the current cell first, as the
// view takes the focus, and the table last, which a screen reader takes as
// the last word and reads no cell; so the current cell is told once more,
// after the table.

#include <QObject>

class QAbstractItemView;

class CurrentCellFocus : public QObject {
  Q_OBJECT

 public:
  // Owned by the view.
  static void install(QAbstractItemView* view);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit CurrentCellFocus(QAbstractItemView* view);
  void tell();

  QAbstractItemView* view_;
};
