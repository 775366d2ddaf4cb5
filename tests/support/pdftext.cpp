// SPDX-License-Identifier: MIT
#include "pdftext.h"

#include <QPointF>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "reportprinter.h"

namespace pdftext {

// Prints report pages to a PDF and reads them back through the poppler tools as text, word boxes,
// page sizes or pixels. The text readers all go through run and parse its output, while raster
// starts its own process and loads the image file that it writes. A tool that fails leaves a
// warning and an empty result, so a caller sees no pages, words or sizes instead of a crash.
QString writePdf(const ReportPrinter& pages, const QString& path, int resolution) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setResolution(resolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(pages.paper());
  pages.print(printer);
  return path;
}

QString run(const QString& pdf, const QStringList& options) {
  QProcess process;
  // The trailing "-" sends the text to standard output, where it is read back below, instead of to
  // a file.
  process.start(QStringLiteral(QUORVANE_PDFTOTEXT), options + QStringList{pdf, QStringLiteral("-")});
  if (!process.waitForFinished() || process.exitCode() != 0) {
    qWarning("pdftotext (poppler-utils) did not run: %s", qPrintable(process.errorString()));
    return QString();
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList layoutPages(const QString& pdf) {
  QStringList pages = run(pdf, {QStringLiteral("-layout")}).split(u'\f');
  // Each page ends in a form feed, so two pages split into three pieces, the last one empty. The
  // same step turns the empty text of a failed run into an empty list.
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

QStringList lines(const QString& page) {
  QStringList lines;
  for (const QString& line : page.split(u'\n')) {
    const QString squeezed = line.simplified();
    if (!squeezed.isEmpty()) lines << squeezed;
  }
  return lines;
}

QList<Word> words(const QString& pdf) {
  static const QRegularExpression pattern(
      QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  QList<Word> words;
  auto matches = pattern.globalMatch(run(pdf, {QStringLiteral("-bbox")}));
  while (matches.hasNext()) {
    const auto m = matches.next();
    const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
    QString text = m.captured(5);
    // The bounding-box output is XHTML: the five entities come back as text.
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // The ampersand has to come last: "&amp;lt;" stands for the text "&lt;", and decoding it first
    // would turn that into "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    words.append({text, QRectF(topLeft, bottomRight)});
  }
  return words;
}

QList<QSizeF> pageSizes(const QString& pdf) {
  static const QRegularExpression pattern(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
  QList<QSizeF> sizes;
  auto matches = pattern.globalMatch(run(pdf, {QStringLiteral("-bbox")}));
  while (matches.hasNext()) {
    const auto m = matches.next();
    sizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
  }
  return sizes;
}

QImage raster(const QString& pdf, int dpi) {
  // With -singlefile the tool adds only ".pgm" to this root, without a page number, so the name
  // loaded at the end is known beforehand. The image stays on disk beside the PDF.
  const QString root = pdf + QStringLiteral("-raster");
  QProcess process;
  process.start(QStringLiteral(QUORVANE_PDFTOPPM), {QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                                                    QStringLiteral("-r"), QString::number(dpi), pdf, root});
  if (!process.waitForFinished() || process.exitCode() != 0) {
    qWarning("pdftoppm (poppler-utils) did not run: %s", qPrintable(process.errorString()));
    return QImage();
  }
  return QImage(root + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace pdftext
