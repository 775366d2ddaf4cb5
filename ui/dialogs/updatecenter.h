// SPDX-License-Identifier: MIT
#pragma once
// The Update Center: the installed version beside what the maker's product
// page announces, and the way to fetch and start a newer one. The network
// work is the main window's ProductPageReader; this window only calls it and shows
// its results.

#include <QColor>
#include <QDialog>
#include <QRect>

class QFrame;
class QLabel;
class QPushButton;
class ProductPageReader;

class UpdateCenter : public QDialog {
  Q_OBJECT

 public:
  explicit UpdateCenter(ProductPageReader& info, QWidget* parent = nullptr);

  // The main window's Help > Check for Update: a fresh Update Center,
  // centred over the main window, shown modally and destroyed afterwards.
  static void showUpdateCenter(QWidget* mainWindow, ProductPageReader& info);

  void showInstalledVersion();
  // Runs once, when the window is first activated.
  void checkUpdate();
  void retrieveUpdate();
  void closeUpdateCenter();

 protected:
  bool event(QEvent* event) override;

 private:
  void buildPanel();
  void buildButtons();
  void addPair(const char* name, const QRect& bounds, const QString& caption, QLabel* value);
  QLabel* addLabel(const char* name, const QRect& bounds, const QString& caption, const QColor& colour,
                   Qt::Alignment alignment = Qt::AlignLeft, bool bold = false);
  static void setColour(QLabel* label, const QColor& colour);

  ProductPageReader& info_;
  bool checked_ = false;

  QFrame* panel_ = nullptr;
  QLabel* currentVersionLabel_ = nullptr;
  QLabel* currentDateLabel_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QLabel* dateLabel_ = nullptr;
  QLabel* versionLabel_ = nullptr;
  QLabel* readMeLabel_ = nullptr;
  QLabel* addressLabel_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  QPushButton* retrieveButton_ = nullptr;
};
