// SPDX-License-Identifier: MIT
#pragma once
// The width of a table column that holds a few sample texts, measured in
// the fonts they are shown in with the widest digit of the font in place of
// every digit: wide enough for any value with as many digits. Tables that
// know their widest values from the figures size their columns with it
// rather than by measuring rows.

#include <QFont>
#include <QList>
#include <QString>

class QTableView;

class ColumnFit {
 public:
  struct Sample {
    QString text;
    bool bold = false;
  };

  // The widest sample's advance in `font` (bold where the sample is).
  static int textWidth(const QList<Sample>& samples, const QFont& font);
  // What the view needs around a cell's text: the style's item margins,
  // the grid line and a pixel for rounding.
  static int cellPadding(const QTableView& view);
  // The width the view's header section needs for a caption.
  static int headerWidth(const QTableView& view, const QString& caption);
};
