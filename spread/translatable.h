// SPDX-License-Identifier: MIT
#pragma once
// Marks a text of the calculation core that the window shows in the user's
// language. The core stays free of Qt, so the mark changes nothing here: the
// window looks the text up with QCoreApplication::translate(context, text).
// lupdate reads the mark as QT_TRANSLATE_NOOP (see translations/CMakeLists.txt),
// so the text lands in the translation files under `context`.

#define QUORVANE_TRANSLATABLE(context, text) text
