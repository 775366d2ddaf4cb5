#include "infowindowstyle.h"

#include <QDialog>

#include "pixelfont.h"

QFont InfoWindowStyle::font() { return PixelFont::arial(11); }

void InfoWindowStyle::apply(QDialog& dialog, const QString& caption, const QSize& clientSize) {
  dialog.setWindowTitle(caption);
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog.setFont(font());
  dialog.setFixedSize(clientSize);
}

bool InfoWindowStyle::isDialogKey(int key) {
  return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}
