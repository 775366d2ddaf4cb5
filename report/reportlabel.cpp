#include "reportlabel.h"

#include <QFontMetricsF>
#include <QPainter>

ReportLabel::ReportLabel(const QRectF& bounds, const QString& text)
    : ReportItem(bounds), text_(text) {
  setFont(QStringLiteral("Arial"), 11);
}

void ReportLabel::setFont(const QString& family, int pixelSize, bool bold) {
  font_ = QFont(family);
  font_.setPixelSize(pixelSize);
  font_.setBold(bold);
  // Glyph positions must not depend on the device the page is replayed on.
  font_.setHintingPreference(QFont::PreferNoHinting);
}

QRectF ReportLabel::textBounds(const ReportRun& run) const {
  const QRectF design = bounds();
  if (!autoSize_) return design;
  const QFontMetricsF metrics(font_);
  const qreal width = metrics.horizontalAdvance(printedText(run));
  const qreal height = metrics.height();
  qreal left = design.left();
  if (alignment_ & Qt::AlignRight) {
    left = design.right() - width;
  } else if (alignment_ & Qt::AlignHCenter) {
    left = design.center().x() - width / 2;
  }
  return QRectF(left, design.top(), width, height);
}

void ReportLabel::paint(QPainter& painter, const ReportRun& run) const {
  painter.setFont(font_);
  painter.setPen(colour_);
  // Text is never clipped to the box: a few pixels too many on paper are
  // better than a cut-off amount.
  painter.drawText(textBounds(run), int(alignment_ | Qt::AlignTop) | Qt::TextDontClip | Qt::TextSingleLine,
                   printedText(run));
}

QString ReportLabel::printedText(const ReportRun&) const { return text_; }
