// SPDX-License-Identifier: MIT
#pragma once
// Makes the program's painted controls known to assistive technology: the
// radio groups with their items, and the
// hyperlink labels as links. Installed once, before any window exists.

class AccessibleFactories {
 public:
  static void install();
};
