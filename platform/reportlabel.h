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
  // A fixed-size label: the text is aligned inside bounds.
  ReportLabel(const QRectF& bounds, const QString& text = QString());

  QString Text() const { return text_; }
  void SetText(const QString& text) { text_ = text; }

  // Pixel height of the characters in layout units (the em size).
  void SetFont(const QString& family, int pixelSize, bool bold = false);
  QFont Font() const { return font_; }

  // Horizontal alignment; for a label sized to its text it also says which
  // edge stays put when the text changes (left, right or the centre).
  void SetAlignment(Qt::Alignment alignment) { alignment_ = alignment & Qt::AlignHorizontal_Mask; }
  Qt::Alignment Alignment() const { return alignment_; }

  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
  bool AutoSize() const { return autoSize_; }

  void SetColour(const QColor& colour) { colour_ = colour; }

  // The box the text occupies now: the design bounds, or for a label sized
  // to its text the text's extent anchored by the alignment.
  QRectF TextBounds(const ReportRun& run) const;

  void Paint(QPainter& painter, const ReportRun& run) const override;

 protected:
  // The text as printed; a field computes it from the run.
  virtual QString PrintedText(const ReportRun& run) const;

 private:
  QString text_;
  QFont font_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  bool autoSize_ = false;
  QColor colour_ = Qt::black;
};
