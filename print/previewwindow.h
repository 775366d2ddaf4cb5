// SPDX-License-Identifier: MIT
#pragma once
// The print preview window: pages through the prepared report, switches
// between three zooms, scrolls the page and prints it. It holds no report
// data: the page count is read from the report printer whenever it is
// needed, the page from the page view, and the zoom mode and the reachable
// commands are which buttons are enabled.

#include <QDialog>
#include <QString>

#include "currentprinter.h"
#include "previewglyphs.h"

class QKeyEvent;
class QLabel;
class QWidget;
class QToolButton;
class ReportPreview;
class ReportPrinter;

class PreviewWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 35;

  explicit PreviewWindow(QWidget* parent = nullptr);

  // Shows the pages modally; returns when the window has closed.
  void showModalFor(ReportPrinter& printer);
  // The name a PDF file of these pages is first offered under.
  void setFileSuggestion(const QString& name) { fileSuggestion_ = name; }

 signals:
  // F1 on the tool bar or the page view.
  void helpRequested(int helpContext);
  // The pages have been printed into this file.
  void savedToFile(const QString& fileName);

 public slots:
  void resetForNewPages();
  void fitToScreen();
  void rewindToFirstPage();
  // The key preview: sees every key before the focused control and does
  // not consume it.
  void handlePreviewKey(int key, Qt::KeyboardModifiers modifiers);
  void showPreviousPage();
  void showNextPage();
  void showWholePage();
  void showPageWidth();
  void showActualSize();
  // Throws what the printer throws, with the cursor restored and the
  // window left open.
  void printPages();
  void closeWindow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  QToolButton* addButton(const char* name, int width, PreviewGlyphs::Glyph glyph, const QString& caption,
                         const QString& hint);
  void buildToolBar();
  void layOutToolBar();
  int pageCount() const;
  void showPageIndicator(int page);
  // The indicator after a turn of the page, told to a screen reader.
  void showTurnedPage(int page);
  void dialogKey(QKeyEvent* event);
  // Window bounds frame included, as the screen metrics give them.
  void setOuterBounds(const QRect& bounds);
  void activateOnce();

  // Each control carries its member name without the underscore as its
  // object name, by which tests and accessibility tools find it.
  QWidget* toolBar_ = nullptr;
  ReportPreview* pageView_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QToolButton* wholePageButton_ = nullptr;
  QToolButton* actualSizeButton_ = nullptr;
  QToolButton* pageWidthButton_ = nullptr;
  QToolButton* printButton_ = nullptr;
  QToolButton* closeButton_ = nullptr;
  QToolButton* previousPageButton_ = nullptr;
  QToolButton* nextPageButton_ = nullptr;
  ReportPrinter* printer_ = nullptr;
  bool fitPending_ = false;
  // Set once this preview has asked for the PDF file to write, until
  // printing into it fails.
  bool fileAsked_ = false;
  QString fileSuggestion_ = CurrentPrinter::kChartFile;
};
