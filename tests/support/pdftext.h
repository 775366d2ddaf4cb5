// SPDX-License-Identifier: MIT
#pragma once
// Prints held report pages into a PDF and reads the text back with poppler's
// pdftotext, the way a reader of the printed page would see it.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class ReportPrinter;

namespace pdftext {

QString writePdf(const ReportPrinter& pages, const QString& path, int resolution = 1200);

// pdftotext's output with the given options; pages end in form feeds.
QString run(const QString& pdf, const QStringList& options);

// The text of each page, laid out as on paper.
QStringList layoutPages(const QString& pdf);

// The non-blank lines of a page with runs of blanks squeezed to one.
QStringList lines(const QString& page);

struct Word {
  QString text;
  QRectF box;  // points from the page's top left
};

// Every word with its bounding box, from pdftotext -bbox.
QList<Word> words(const QString& pdf);

// The size of each page in points, from pdftotext -bbox.
QList<QSizeF> pageSizes(const QString& pdf);

// The first page rendered in grey by poppler's pdftoppm at dpi.
QImage raster(const QString& pdf, int dpi);

}  // namespace pdftext
