// SPDX-License-Identifier: MIT
// Prints the font each kind of text of the windows resolves to on this
// system, and fails when one falls back to the wrong kind: the interface font
// (menus, the help tree, message boxes) and the status line's font must be
// proportional ones, as Qt's last resort, a fixed-pitch font, is not, and
// the windows' Arial must be its metric twin, Liberation Sans, which the
// layouts are measured for.
//
//   quorvane-fontprobe

#include <QApplication>
#include <QFontInfo>

#include <cstdio>

#include "pixelfont.h"

namespace {

bool report(const char* role, const QFont& font, bool ok) {
  const QFontInfo info(font);
  std::printf("%s: %s asked, %s%s given\n", role, qPrintable(font.family()), qPrintable(info.family()),
              info.fixedPitch() ? " (fixed pitch)" : "");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bool ok = true;
  const QFont interface = QApplication::font();
  ok &= report("interface", interface, !QFontInfo(interface).fixedPitch());
  const QFont status = PixelFont::of(QStringLiteral("MS Sans Serif"), 11);
  ok &= report("status line", status, !QFontInfo(status).fixedPitch());
  const QFont arial = PixelFont::arial(11);
  ok &= report("windows", arial, QFontInfo(arial).family() == QStringLiteral("Liberation Sans"));
  return ok ? 0 : 1;
}
