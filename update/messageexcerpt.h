// SPDX-License-Identifier: MIT
#pragma once
// What a message quotes of a text that came from the network (an address, a
// redirect target): the text itself up to a length, else its start and an
// ellipsis, so that a page cannot flood a message box.

#include <QString>

class MessageExcerpt {
 public:
  static constexpr qsizetype kShown = 200;

  static QString of(const QString& text);
};
