// SPDX-License-Identifier: MIT
#include "columnfit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <algorithm>

namespace {

QString widestDigits(QString text, const QFontMetrics& metrics) {
  QChar widest = u'0';
  for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
    if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest)) widest = QChar(digit);
  }
  for (QChar& c : text) {
    if (c >= u'0' && c <= u'9') c = widest;
  }
  return text;
}

}  // namespace

int ColumnFit::textWidth(const QList<Sample>& samples, const QFont& font) {
  QFont bold = font;
  bold.setBold(true);
  const QFontMetrics regularMetrics(font);
  const QFontMetrics boldMetrics(bold);
  int width = 0;
  for (const Sample& sample : samples) {
    const QFontMetrics& metrics = sample.bold ? boldMetrics : regularMetrics;
    width = std::max(width, metrics.horizontalAdvance(widestDigits(sample.text, metrics)));
  }
  return width;
}

// As the style lays out an item view's text: a focus frame margin and a
// pixel on either side.
int ColumnFit::cellPadding(const QTableView& view) {
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  return 2 * margin + (view.showGrid() ? 1 : 0) + 2;
}

int ColumnFit::headerWidth(const QTableView& view, const QString& caption) {
  const QHeaderView* header = view.horizontalHeader();
  QStyleOptionHeader option;
  option.initFrom(header);
  option.text = caption;
  option.orientation = Qt::Horizontal;
  // Measured bold, as QHeaderView sizes its own sections: it draws every
  // caption bold while a row of the table is selected.
  QFont bold = header->font();
  bold.setBold(true);
  option.fontMetrics = QFontMetrics(bold);
  const QSize size = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
  return size.width() + 2;
}
