// SPDX-License-Identifier: MIT
#include "spreadgridview.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QToolTip>
#include <cmath>

#include "clickfocus.h"
#include "currentcellfocus.h"
#include "spreadgriddelegate.h"
#include "spreadgridheader.h"

namespace {

constexpr int kLine = 1;

// Edge k of a run of equal sections at a scale; rounding the running sum
// keeps the sections flush.
int edge(int k, int size, double scale) { return static_cast<int>(std::lround(k * size * scale)); }

}  // namespace

SpreadGridView::SpreadGridView(QWidget* parent) : QTableView(parent) {
  setHorizontalHeader(new SpreadGridHeader(Qt::Horizontal, this));
  setVerticalHeader(new SpreadGridHeader(Qt::Vertical, this));
  setItemDelegate(new SpreadGridDelegate(this));
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setLineWidth(2);
  setShowGrid(false);
  setWordWrap(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab moves on to the next control, never from cell to cell.
  setTabKeyNavigation(false);
  // A Tab stop; a click takes the focus through ClickFocus, so that an input
  // with an out-of-range value can keep it.
  setFocusPolicy(Qt::TabFocus);
  // Entering the grid, a screen reader hears the current cell after the
  // table's name.
  CurrentCellFocus::install(this);
  setAutoScroll(false);
  setCornerButtonEnabled(false);
  viewport()->setMouseTracking(true);
  corner_ = findChild<QAbstractButton*>();
  if (corner_) {
    corner_->setObjectName(QStringLiteral("spreadGridCorner"));
    corner_->setFocusPolicy(Qt::NoFocus);
    corner_->installEventFilter(this);
  }
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) emit openRequested(index.column() + 1, index.row() + 1);
  });
  applySizes();
}

void SpreadGridView::setModel(QAbstractItemModel* model) {
  QTableView::setModel(model);
  applySizes();
  if (model) connect(model, &QAbstractItemModel::headerDataChanged, this, &SpreadGridView::cornerChanged);
  cornerChanged();
  moveToCentre();
}

QString SpreadGridView::cornerText() const {
  return model() ? model()->headerData(0, Qt::Horizontal, kCornerRole).toString() : QString();
}

void SpreadGridView::cornerChanged() {
  if (!corner_) return;
  if (corner_->accessibleName() != cornerText().trimmed()) corner_->setAccessibleName(cornerText().trimmed());
  corner_->update();
}

QString SpreadGridView::cell(int col, int row) const {
  if (!model() || col < 0 || col >= kColCount || row < 0 || row >= kRowCount) return {};
  if (col == 0 && row == 0) return cornerText();
  if (row == 0) return model()->headerData(col - 1, Qt::Horizontal).toString();
  if (col == 0) return model()->headerData(row - 1, Qt::Vertical).toString();
  return model()->index(row - 1, col - 1).data().toString();
}

QPoint SpreadGridView::selection() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return {};
  return QPoint(current.column() + 1, current.row() + 1);
}

void SpreadGridView::setCurrentCell(int col, int row) {
  if (!model() || isFixed(col, row)) return;
  const QModelIndex index = model()->index(row - 1, col - 1);
  if (index.isValid()) setCurrentIndex(index);
}

void SpreadGridView::moveToCentre() { setCurrentCell(kColCount / 2, kRowCount / 2); }

void SpreadGridView::setHint(const QString& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  const QList<QWidget*> parts{this, viewport(), horizontalHeader(), verticalHeader(), corner_};
  for (QWidget* part : parts) {
    if (part) part->setStatusTip(hint);
  }
  // The status line learns of a hint on entering; a hint that changes while
  // the mouse is already here is passed on at once.
  if (underMouse()) {
    QStatusTipEvent tip(hint);
    QCoreApplication::sendEvent(this, &tip);
  }
}

// The whole grid at the design size is 8 columns of 75 pixels and 12 rows of
// 20, each with a one-pixel line after it, inside a two-pixel frame.
void SpreadGridView::applySizes() {
  const int colSize = kDefaultColWidth + kLine;
  const int rowSize = kDefaultRowHeight + kLine;
  verticalHeader()->setFixedWidth(edge(1, colSize, scaleX_));
  horizontalHeader()->setFixedHeight(edge(1, rowSize, scaleY_));
  for (int col = 1; col < kColCount; ++col) {
    setColumnWidth(col - 1, edge(col + 1, colSize, scaleX_) - edge(col, colSize, scaleX_));
  }
  for (int row = 1; row < kRowCount; ++row) {
    setRowHeight(row - 1, edge(row + 1, rowSize, scaleY_) - edge(row, rowSize, scaleY_));
  }
}

void SpreadGridView::applyScale(double scaleX, double scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  applySizes();
}

QSize SpreadGridView::sizeHint() const {
  const int frame = 2 * frameWidth();
  return QSize(edge(kColCount, kDefaultColWidth + kLine, scaleX_) + frame,
               edge(kRowCount, kDefaultRowHeight + kLine, scaleY_) + frame);
}

// A section of the grid, its line included, in widget coordinates: the
// headers and the body start inside the frame, the body after the headers.
QRect SpreadGridView::sectionRect(int col, int row) const {
  if (col < 0 || col >= kColCount || row < 0 || row >= kRowCount) return {};
  const QHeaderView* across = horizontalHeader();
  const QHeaderView* down = verticalHeader();
  const int frame = frameWidth();
  const int left = frame + (col == 0 ? 0 : down->width() + across->sectionViewportPosition(col - 1));
  const int top = frame + (row == 0 ? 0 : across->height() + down->sectionViewportPosition(row - 1));
  const int width = col == 0 ? down->width() : across->sectionSize(col - 1);
  const int height = row == 0 ? across->height() : down->sectionSize(row - 1);
  return QRect(left, top, width, height);
}

QRect SpreadGridView::cellRect(int col, int row) const {
  const QRect section = sectionRect(col, row);
  return section.isNull() ? QRect() : SpreadGridDelegate::cellRect(section);
}

std::optional<QPoint> SpreadGridView::cellAt(QPoint position) const {
  for (int col = 0; col < kColCount; ++col) {
    for (int row = 0; row < kRowCount; ++row) {
      if (sectionRect(col, row).contains(position)) return QPoint(col, row);
    }
  }
  return std::nullopt;
}

TextFit::Fitted SpreadGridView::fittedCell(int col, int row) const {
  const QFont& cellFont =
      isFixed(col, row) && col + row > 0 ? (row == 0 ? horizontalHeader() : verticalHeader())->font() : font();
  return SpreadGridDelegate::fit(cell(col, row), sectionRect(col, row), cellFont, this);
}

QString SpreadGridView::cellToolTip(int col, int row) const {
  return fittedCell(col, row).elided ? cell(col, row).trimmed() : QString();
}

// The corner is drawn as a header cell holding the model's corner text.
bool SpreadGridView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == corner_ && event->type() == QEvent::Paint) {
    QPainter painter(corner_);
    SpreadGridDelegate::paintHeaderCell(painter, corner_->rect(), cornerText(), font(), palette());
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

void SpreadGridView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    if (!ClickFocus::take(this)) return;
    // A message box raised by the focus change took the release with it.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
  }
  QTableView::mousePressEvent(event);
}

void SpreadGridView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = viewport()->mapTo(this, event->position().toPoint());
  emit mouseMoved(event->modifiers(), at.x(), at.y());
  QTableView::mouseMoveEvent(event);
}

void SpreadGridView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (currentIndex().isValid()) emit openRequested(selection().x(), selection().y());
      event->accept();
      return;
    default: QTableView::keyPressEvent(event);
  }
}

// The menu belongs to the current cell when asked for from the keyboard, to
// the cell under the pointer otherwise; the window's pop-up menu then opens.
void SpreadGridView::contextMenuEvent(QContextMenuEvent* event) {
  std::optional<QPoint> at;
  if (event->reason() == QContextMenuEvent::Keyboard) {
    if (currentIndex().isValid()) at = selection();
  } else {
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) at = QPoint(index.column() + 1, index.row() + 1);
  }
  emit menuRequested(at ? at->x() : -1, at ? at->y() : -1);
  event->ignore();
}

void SpreadGridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  viewport()->update();
}

void SpreadGridView::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  viewport()->update();
}
