// SPDX-License-Identifier: MIT
#pragma once
// The spread table's view: a table view over an item model of 11 x 7 body
// cells whose header data are the grid's row 0 and column 0, with the
// model's corner text (kCornerRole) in the corner. Cells keep the sizes
// they were designed with, growing only with the form scaler; the current
// cell stays where the user puts it with the keys or the mouse, Enter or a
// double-click asks for its schedule, and Tab enters and leaves the grid.
// Grid coordinates count the headers: (column, row), both from 0.

#include <QPoint>
#include <QString>
#include <QTableView>
#include <optional>

#include "formscalable.h"
#include "textfit.h"

class QAbstractButton;

class SpreadGridView : public QTableView, public FormScalable {
  Q_OBJECT

 public:
  static constexpr int kColCount = 8;
  static constexpr int kRowCount = 12;
  static constexpr int kDefaultColWidth = 75;
  static constexpr int kDefaultRowHeight = 20;
  // The header data role (section 0, horizontal) of the corner text.
  static constexpr int kCornerRole = Qt::UserRole + 1;

  explicit SpreadGridView(QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model) override;

  int colCount() const { return kColCount; }
  int rowCount() const { return kRowCount; }
  // The text of any cell, headers included, as the model holds it.
  QString cell(int col, int row) const;

  // (column, row) of the current cell; always a body cell.
  QPoint selection() const;
  void setCurrentCell(int col, int row);

  // Shown in the status line while the mouse rests over the grid.
  QString hint() const { return hint_; }
  void setHint(const QString& hint);

  // In widget coordinates at the current scale, the line after it left out.
  QRect cellRect(int col, int row) const;
  std::optional<QPoint> cellAt(QPoint position) const;
  bool isFixed(int col, int row) const { return col == 0 || row == 0; }

  // What a cell draws: its text in a smaller size or elided where it is
  // wider than the cell (TextFit).
  TextFit::Fitted fittedCell(int col, int row) const;
  // The whole text of a cell that is drawn elided; empty for one that fits.
  QString cellToolTip(int col, int row) const;

  void applyScale(double scaleX, double scaleY) override;
  bool placesOwnChildren() const override { return true; }
  QSize sizeHint() const override;
  // Typing never moves the current cell to a matching text.
  void keyboardSearch(const QString&) override {}

 public slots:
  // The current cell goes to the centre of the table: a new table starts there.
  void moveToCentre();

 signals:
  // Enter or a double-click on a body cell: open its schedule.
  void openRequested(int col, int row);
  // A context menu was asked for over the grid: the body cell it belongs
  // to, or (-1, -1) for a header or the corner.
  void menuRequested(int col, int row);
  void mouseMoved(Qt::KeyboardModifiers modifiers, int x, int y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void applySizes();
  void cornerChanged();
  QRect sectionRect(int col, int row) const;
  QString cornerText() const;

  QAbstractButton* corner_ = nullptr;
  QString hint_;
  double scaleX_ = 1;
  double scaleY_ = 1;
};
