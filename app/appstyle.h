// SPDX-License-Identifier: MIT
#pragma once
// The application's style: the platform's, with a hint delay of 500 ms
// before a tooltip shows, and the menu bar's extension glyph read from its
// image files only when it is first drawn.

#include <QProxyStyle>

class AppStyle : public QProxyStyle {
  Q_OBJECT

 public:
  static constexpr int kHintDelayMs = 500;

  using QProxyStyle::QProxyStyle;

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};
