#include "infowindowstyle.h"

#include <QDialog>

QFont InfoWindowStyle::Font() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  return font;
}

void InfoWindowStyle::Apply(QDialog& dialog, const QString& caption, const QSize& clientSize) {
  dialog.setWindowTitle(caption);
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog.setFont(Font());
  dialog.setFixedSize(clientSize);
}

bool InfoWindowStyle::IsDialogKey(int key) {
  return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}
