// SPDX-License-Identifier: MIT
#pragma once
// The modal window through which the update component waits for a request:
// a wait notice, or a progress bar for a download, each with Cancel. It
// closes by itself when the request ends; Cancel, Escape and the close box
// end the request first.

#include <QDialog>

class QFont;
class QLabel;
class QProgressBar;
class WebRequest;

class WebRequestWindow : public QDialog {
  Q_OBJECT

 public:
  WebRequestWindow(WebRequest& request, const QString& text, bool withProgress, const QFont& font,
                   QWidget* parent = nullptr);

  // Runs modally until the request has finished.
  void wait();

  // Escape and the close box cancel the request like the Cancel button.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showProgress(qint64 received, qint64 total);

  WebRequest& request_;
  QProgressBar* bar_ = nullptr;
  QLabel* amount_ = nullptr;
};
