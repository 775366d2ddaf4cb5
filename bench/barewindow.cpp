// SPDX-License-Identifier: MIT
// The floor that bench/startup-vs-bare.sh measures quorvane against: a bare
// QMainWindow holding a QTableWidget of the grid's 11 x 7 cells with their
// headers, of the given size, reporting its first paint through the same
// probe as quorvane.
//
//   QUORVANE_FIRST_PAINT_PROBE=1 quorvane-bench-barewindow WIDTH HEIGHT

#include <QApplication>
#include <QMainWindow>
#include <QTableWidget>
#include <cstdlib>

#include "firstpaintprobe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* table = new QTableWidget(11, 7, &window);
  for (int row = 0; row < 11; ++row) {
    for (int column = 0; column < 7; ++column) {
      table->setItem(row, column, new QTableWidgetItem(QString::number(1000.0 + row * 7 + column, 'f', 2)));
    }
  }
  window.setCentralWidget(table);
  if (argc == 3) window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
  FirstPaintProbe::installIfAsked(window);
  window.show();
  return QApplication::exec();
}
