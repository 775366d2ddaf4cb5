// SPDX-License-Identifier: MIT
#pragma once
// The spread grid's header row or column: raised cells of fixed size that
// cannot be clicked, selected or resized, drawn as the grid's own cells.
// A text that does not fit is drawn elided and shown whole in a tool tip.

#include <QHeaderView>

class SpreadGridHeader : public QHeaderView {
  Q_OBJECT

 public:
  explicit SpreadGridHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  bool viewportEvent(QEvent* event) override;
};
