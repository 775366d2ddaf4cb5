// SPDX-License-Identifier: MIT
// Renders the scalable logo into the square PNG sizes that icon themes look
// up. The logo is taller than wide, so it is centred on a transparent square
// rather than stretched. Using Qt's own SVG renderer keeps the icon identical
// to the logo the program draws in its windows.
//
//   quorvane-rendericon LOGO.svg SIZE OUT.png

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  // Fonts for the logo's text need a GUI application, but never a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  bool sizeOk = false;
  const int size = args.size() == 4 ? args[2].toInt(&sizeOk) : 0;
  if (!sizeOk || size < 1 || size > 4096) {
    std::fprintf(stderr, "usage: quorvane-rendericon LOGO.svg SIZE OUT.png\n");
    return 2;
  }
  QSvgRenderer renderer(args[1]);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "quorvane-rendericon: cannot read %s\n", qPrintable(args[1]));
    return 1;
  }
  renderer.setAspectRatioMode(Qt::KeepAspectRatio);
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
  }
  if (!image.save(args[3], "PNG")) {
    std::fprintf(stderr, "quorvane-rendericon: cannot write %s\n", qPrintable(args[3]));
    return 1;
  }
  return EXIT_SUCCESS;
}
