// SPDX-License-Identifier: MIT
#pragma once
// A chart written into a file, by the same renderer as on screen: SVG for
// drawings that scale, PNG at twice the size for pictures. The file name's
// suffix picks the kind; the bytes are written in one piece.

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class ChartRenderer;
class QWidget;

class ChartExport {
  Q_DECLARE_TR_FUNCTIONS(ChartExport)

 public:
  // The drawing's size in pixels of 1/96 inch; a PNG has twice as many.
  static constexpr QSize kSize{900, 600};
  static constexpr int kPngScale = 2;

  static QByteArray svg(const ChartRenderer& renderer, const QString& description, QSize size = kSize);
  static QImage image(const ChartRenderer& renderer, QSize size = kSize, int scale = kPngScale);
  // An SVG for a name ending in .svg (in any case), else a PNG. False with
  // the reason in *error when the file could not be written.
  static bool write(const QString& fileName, const ChartRenderer& renderer, const QString& description, QString* error);

  // Asks for the file to write, starting from `suggested`; an empty answer
  // cancels.
  using FileNameQuestion = std::function<QString(QWidget* parent, const QString& suggested)>;
  // Asks and writes; the file written, or empty when cancelled or when the
  // file could not be written, which a message has then told.
  static QString save(QWidget* parent, const QString& suggestedName, const ChartRenderer& renderer,
                      const QString& description);
  // Replaces the question (tests) and returns the previous one; an empty
  // question restores the dialog.
  static FileNameQuestion setFileNameQuestion(FileNameQuestion question);

 private:
  static QString askWithDialog(QWidget* parent, const QString& suggested);
  static FileNameQuestion& question();
};
