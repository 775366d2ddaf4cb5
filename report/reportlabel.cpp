// SPDX-License-Identifier: MIT
#include "reportlabel.h"

#include <QFontMetricsF>
#include <QPainter>

#include "textfit.h"

ReportLabel::ReportLabel(const QRectF& bounds, const QString& text) : ReportItem(bounds), text_(text) {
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
  const int flags = int(alignment_ | Qt::AlignTop) | Qt::TextDontClip | Qt::TextSingleLine;
  if (autoSize_) {
    painter.drawText(textBounds(run), flags, printedText(run));
    return;
  }
  // A fixed box keeps its text inside, smaller where it has to be; it is
  // never clipped, which could cut off digits unseen.
  TextFit::draw(painter, textBounds(run), flags, printedText(run), TextFit::readableMinimum(font_.pixelSize()));
}

QString ReportLabel::printedText(const ReportRun&) const { return text_; }
