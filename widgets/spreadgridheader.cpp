// SPDX-License-Identifier: MIT
#include "spreadgridheader.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "spreadgriddelegate.h"

// Draws and measures header sections through SpreadGridDelegate, so that headers and body share
// one look and one fitting rule. Painting and the tool tip both start from the model's header
// text, the section's rectangle and this header's font. The tip is worked out afresh on every
// request, and nothing is stored between events.
SpreadGridHeader::SpreadGridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
  setSectionResizeMode(QHeaderView::Fixed);
  setSectionsClickable(false);
  setHighlightSections(false);
  setMinimumSectionSize(0);
  setDefaultAlignment(Qt::AlignCenter);
}

void SpreadGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
  SpreadGridDelegate::paintHeaderCell(*painter, rect, text, font(), palette());
}

bool SpreadGridHeader::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip || !model()) return QHeaderView::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int section = logicalIndexAt(help->pos());
  const QString text = section >= 0 ? model()->headerData(section, orientation()).toString() : QString();
  // Past the last section logicalIndexAt gives -1; the rectangle worked out here then means
  // nothing, and the test of section below keeps it unused.
  const int start = sectionViewportPosition(section);
  const QRect rect = orientation() == Qt::Horizontal ? QRect(start, 0, sectionSize(section), height())
                                                     : QRect(0, start, width(), sectionSize(section));
  if (section >= 0 && SpreadGridDelegate::fit(text, rect, font(), this).elided) {
    QToolTip::showText(help->globalPos(), text.trimmed(), viewport(), rect);
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  // Returning true keeps the base class from putting up a tip of its own from the model.
  return true;
}
