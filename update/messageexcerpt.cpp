// SPDX-License-Identifier: MIT
#include "messageexcerpt.h"

// Cuts overlong text: 250 characters become the first 200 plus three dots.
QString MessageExcerpt::of(const QString& text) {
  return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("...");
}
