// SPDX-License-Identifier: MIT
#pragma once
// A line of text on a report band. Fonts are sized in pixels of the 96-dpi
// layout: a point size would be resolved against the printer's resolution
// when a page is replayed there and come out far too large.

#include <QColor>
#include <QFont>
#include <QString>

#include "reportitem.h"

class ReportLabel : public ReportItem {
 public:
  // A fixed-size label: the text is aligned inside bounds, and drawn
  // smaller or elided where it is wider (TextFit).
  ReportLabel(const QRectF& bounds, const QString& text = QString());

  QString text() const { return text_; }
  void setText(const QString& text) { text_ = text; }

  // Pixel height of the characters in layout units (the em size).
  void setFont(const QString& family, int pixelSize, bool bold = false);
  QFont font() const { return font_; }

  // Horizontal alignment; for a label sized to its text it also says which
  // edge stays put when the text changes (left, right or the centre).
  void setAlignment(Qt::Alignment alignment) { alignment_ = alignment & Qt::AlignHorizontal_Mask; }
  Qt::Alignment alignment() const { return alignment_; }

  void setAutoSize(bool autoSize) { autoSize_ = autoSize; }
  bool autoSize() const { return autoSize_; }

  void setColour(const QColor& colour) { colour_ = colour; }

  // The box the text occupies now: the design bounds, or for a label sized
  // to its text the text's extent anchored by the alignment.
  QRectF textBounds(const ReportRun& run) const;

  void paint(QPainter& painter, const ReportRun& run) const override;

 protected:
  // The text as printed; a field computes it from the run.
  virtual QString printedText(const ReportRun& run) const;

 private:
  QString text_;
  QFont font_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  bool autoSize_ = false;
  QColor colour_ = Qt::black;
};
