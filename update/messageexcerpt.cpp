// SPDX-License-Identifier: MIT
#include "messageexcerpt.h"

// Prepares text for message boxes by cutting it to kShown characters plus "..." and by giving long
// unbroken runs places to wrap.
QString MessageExcerpt::of(const QString& text) {
  return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("...");
}

QString MessageExcerpt::breakable(const QString& text) {
  constexpr QChar kZeroWidthSpace(0x200B);
  QString broken;
  broken.reserve(text.size() + text.size() / kUnbrokenRun);
  qsizetype run = 0;
  for (const QChar c : text) {
    run = c.isSpace() || c == kZeroWidthSpace ? 0 : run + 1;
    if (run > kUnbrokenRun) {
      broken.append(kZeroWidthSpace);
      // The character about to be appended already belongs to the new run, so counting restarts at
      // 1.
      run = 1;
    }
    broken.append(c);
  }
  return broken;
}
