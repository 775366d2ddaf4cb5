// SPDX-License-Identifier: MIT
#pragma once
// The file name proposed for a download, taken from its address and made
// safe to join to a folder: nothing in it can climb out of the folder, hide
// the file or surprise a program reading its own arguments.

#include <QString>

class DownloadFileName {
 public:
  static constexpr qsizetype kMaxLength = 100;
  static constexpr const char* kFallback = "quorvane-update";

  // The text after the last "/" (without a query or fragment), percent
  // escapes decoded, reduced to ASCII letters, digits, ".", "_" and "-",
  // leading dots and dashes dropped and bounded in length with its extension kept; the
  // fallback when nothing usable is left.
  static QString fromUrl(const QString& downloadUrl);
  static QString reduce(const QString& name);
};
