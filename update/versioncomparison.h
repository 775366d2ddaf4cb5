// SPDX-License-Identifier: MIT
#pragma once
// Decides whether the page announces a newer version than the installed one.

#include <QString>

class VersionComparison {
 public:
  // Both versions are split at the dots and compared field by field from the
  // left as integers, a field that is no number (or is missing) counting as
  // 0. The first differing pair decides; fields beyond the installed
  // version's last one are never looked at, so "1.5.00.1" is not newer than
  // "1.5.00".
  static bool isNewer(const QString& current, const QString& announced);

  // A field as an integer: an optional sign and decimal digits that fit an
  // int, anything else 0.
  static int fieldValue(const QString& field);
};
