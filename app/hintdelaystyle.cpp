// SPDX-License-Identifier: MIT
#include "hintdelaystyle.h"

// Answers the tooltip wake-up delay with kHintDelayMs and passes every other hint to the base
// style.
int HintDelayStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
  if (hint == QStyle::SH_ToolTip_WakeUpDelay) return kHintDelayMs;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}
