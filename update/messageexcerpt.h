// SPDX-License-Identifier: MIT
#pragma once
// What a message quotes of a text that came from the network (an address, a
// redirect target): the text itself up to a length, else its start and an
// ellipsis, so that a page cannot flood a message box.

#include <QString>

class MessageExcerpt {
 public:
  static constexpr qsizetype kShown = 200;

  // Longest run of characters without a place to break a line that a
  // message box shows as it stands.
  static constexpr qsizetype kUnbrokenRun = 60;

  static QString of(const QString& text);
  // The text with a zero-width space after every kUnbrokenRun characters
  // that hold no blank, so that a message box can wrap a long item inside
  // its edges instead of widening past them.
  static QString breakable(const QString& text);
};
