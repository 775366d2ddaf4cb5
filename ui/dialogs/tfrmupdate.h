#pragma once
// The Update Center: the installed version beside what the maker's product
// page announces, and the way to fetch and start a newer one. The network
// work is the main window's WebFileInfo; this window only calls it and shows
// its results.

#include <QColor>
#include <QDialog>
#include <QRect>

class QFrame;
class QLabel;
class SpeedButton;
class WebFileInfo;

class TfrmUpdate : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmUpdate(WebFileInfo& info, QWidget* parent = nullptr);

  // The main window's Help > Check for Update: a fresh Update Center,
  // centred over the main window, shown modally and destroyed afterwards.
  static void ShowUpdate(QWidget* mainWindow, WebFileInfo& info);

  void FormCreate();
  // Runs once, when the window is first activated.
  void CheckUpdate();
  void RetrieveUpdate();
  void CloseUpdateCenter();

 protected:
  bool event(QEvent* event) override;
  // Escape and Enter do nothing: the window has no default or cancel button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildPanel();
  void BuildButtons();
  QLabel* AddLabel(const char* name, const QRect& bounds, const QString& caption,
                   const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft,
                   bool bold = false);
  static void SetColour(QLabel* label, const QColor& colour);

  WebFileInfo& info_;
  bool checked_ = false;

  QFrame* Panel1 = nullptr;
  QLabel* lblCurrentVersion = nullptr;
  QLabel* lblCurrentCompileDate = nullptr;
  QLabel* lblUpdateStatus = nullptr;
  QLabel* lblDate = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblReadMe = nullptr;
  QLabel* lblURL = nullptr;
  SpeedButton* SpeedButton1 = nullptr;
  SpeedButton* SpeedButton2 = nullptr;
};
