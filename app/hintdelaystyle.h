// SPDX-License-Identifier: MIT
#pragma once
// The application's style with a hint delay of 500 ms before a tooltip
// shows.

#include <QProxyStyle>

class HintDelayStyle : public QProxyStyle {
  Q_OBJECT

 public:
  static constexpr int kHintDelayMs = 500;

  using QProxyStyle::QProxyStyle;

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};
