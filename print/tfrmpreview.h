#pragma once
// The print preview window: pages through the prepared report, switches
// between three zooms, scrolls the page and prints it. It holds no report
// data: the page count is read from the report printer whenever it is
// needed, the page from the page view, and the zoom mode and the reachable
// commands are which buttons are enabled.

#include <QDialog>
#include <QString>

#include "previewglyphs.h"

class QKeyEvent;
class QLabel;
class QWidget;
class FlatGlyphButton;
class ReportPreview;
class ReportPrinter;

class TfrmPreview : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 35;

  explicit TfrmPreview(QWidget* parent = nullptr);

  // Shows the pages modally; returns when the window has closed.
  void ShowModalFor(ReportPrinter& printer);

  QWidget* Panel1;
  ReportPreview* QRPreview1;
  QLabel* Label1;
  FlatGlyphButton* bbZoomOut;
  FlatGlyphButton* bbZoomIn;
  FlatGlyphButton* bbZoomW;
  FlatGlyphButton* bbPrint;
  FlatGlyphButton* bbClose;
  FlatGlyphButton* bbPrev;
  FlatGlyphButton* bbNext;

 signals:
  // F1 on the tool bar or the page view.
  void HelpRequested(int helpContext);

 public slots:
  void FormShow();
  void FormActivate();
  void FormClose();
  // The key preview: sees every key before the focused control and does
  // not consume it.
  void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
  void bbPrevClick();
  void bbNextClick();
  void bbZoomOutClick();
  void bbZoomWClick();
  void bbZoomInClick();
  // Throws what the printer throws, with the cursor restored and the
  // window left open.
  void bbPrintClick();
  void bbCloseClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  FlatGlyphButton* AddButton(int left, int width, PreviewGlyphs::Glyph glyph, const QString& caption,
                             const QString& hint);
  void BuildToolBar();
  int PageCount() const;
  void ShowPageIndicator(int page);
  void DialogKey(QKeyEvent* event);
  void PlaceRightButtons();
  // Window bounds frame included, as the screen metrics give them.
  void SetOuterBounds(const QRect& bounds);
  void ActivateOnce();

  ReportPrinter* printer_ = nullptr;
  bool fitPending_ = false;
  // Set once this preview has asked for the PDF file to write, until
  // printing into it fails.
  bool fileAsked_ = false;
};
