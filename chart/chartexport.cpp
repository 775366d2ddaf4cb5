// SPDX-License-Identifier: MIT
#include "chartexport.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "appsettings.h"
#include "chartrenderer.h"
#include "messageservice.h"

namespace {

// Renders a chart into SVG bytes or a raster image and puts it into a file whose name the user
// picks. save asks through a replaceable question, hands the name to write and tells a failure in
// a message. write picks the format by the suffix and goes through a QSaveFile, so an existing
// file is replaced only once the new content is complete. The question is one static function
// object shared by all callers, the file dialog unless it has been replaced.
bool isSvg(const QString& fileName) { return fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive); }

}  // namespace

QByteArray ChartExport::svg(const ChartRenderer& renderer, const QString& description, QSize size) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  // A view box equal to the size keeps the drawing at a scale of one: with the default size it
  // runs from 0, 0 to 900 by 600.
  generator.setViewBox(QRect(QPoint(0, 0), size));
  // Font sizes are in pixels, so the drawing's units are the layout's.
  generator.setResolution(96);
  generator.setTitle(renderer.data().title);
  generator.setDescription(description);
  QPainter painter(&generator);
  renderer.paint(painter, QRectF(QPointF(0, 0), size));
  // The generator finishes the document when painting ends, so the buffer may be read only after
  // this call.
  painter.end();
  return buffer.data();
}

QImage ChartExport::image(const ChartRenderer& renderer, QSize size, int scale) {
  // At 900 by 600 and a scale of 2 the image has 1800 by 1200 pixels, while the device pixel ratio
  // lets the renderer go on drawing in 900 by 600 units.
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  // The pixels of a new QImage are uninitialised, so they are filled before anything is painted.
  image.fill(renderer.style().background);
  QPainter painter(&image);
  renderer.paint(painter, QRectF(QPointF(0, 0), size));
  painter.end();
  return image;
}

bool ChartExport::write(const QString& fileName, const ChartRenderer& renderer, const QString& description,
                        QString* error) {
  QSaveFile file(fileName);
  bool written = file.open(QIODevice::WriteOnly);
  if (written && isSvg(fileName)) {
    const QByteArray bytes = svg(renderer, description);
    // Fewer bytes taken than offered count as a failure.
    written = file.write(bytes) == bytes.size();
  } else if (written) {
    written = image(renderer).save(&file, "PNG");
  }
  // After a failure commit is skipped; the QSaveFile then drops its temporary file when it goes
  // out of scope, and a file already there keeps its content.
  written = written && file.commit();
  if (!written && error) *error = file.errorString();
  return written;
}

// The dialog adds the suffix of the chosen kind before it checks for an
// existing file.
// Starts in the folder of the last export, of a chart or a table.
QString ChartExport::askWithDialog(QWidget* parent, const QString& suggested) {
  const QString kept = AppSettings::exportFolder();
  const QString lastFolder = kept.isEmpty() ? QDir::homePath() : kept;
  const QString svgFilter = tr("SVG drawings (*.svg)");
  const QString pngFilter = tr("PNG pictures (*.png)");
  QFileDialog dialog(parent, tr("Export Chart"), lastFolder, svgFilter + QStringLiteral(";;") + pngFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("svg"));
  // The captures by reference hold because the dialog, and the connection with it, ends before the
  // filter strings declared above it.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    dialog.setDefaultSuffix(filter == pngFilter ? QStringLiteral("png") : QStringLiteral("svg"));
  });
  dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString name = dialog.selectedFiles().constFirst();
  // Kept as soon as a name is chosen, so the folder is remembered even when the writing then
  // fails.
  AppSettings::setExportFolder(QFileInfo(name).absolutePath());
  return name;
}

ChartExport::FileNameQuestion& ChartExport::question() {
  // Built on the first call and kept until the program ends; the reference returned lets
  // setFileNameQuestion change it in place.
  static FileNameQuestion current = askWithDialog;
  return current;
}

QString ChartExport::save(QWidget* parent, const QString& suggestedName, const ChartRenderer& renderer,
                          const QString& description) {
  const QString name = question()(parent, suggestedName);
  if (name.isEmpty()) return {};
  QString error;
  if (write(name, renderer, description, &error)) return name;
  MessageService::information(tr("The file %1 could not be written: %2").arg(QDir::toNativeSeparators(name), error),
                              parent);
  return {};
}

ChartExport::FileNameQuestion ChartExport::setFileNameQuestion(FileNameQuestion replacement) {
  FileNameQuestion previous = std::move(question());
  // The move above leaves the shared question unspecified, so it must be assigned anew. Calling an
  // empty std::function throws, hence the dialog in its place.
  question() = replacement ? std::move(replacement) : FileNameQuestion(askWithDialog);
  return previous;
}
