// SPDX-License-Identifier: MIT
#pragma once
// The Disclaimer window: the warning that the results are approximate and
// come without warranty. A fresh one is made for every command
// (DialogCommands::showDisclaimer).

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;

class DisclaimerWindow : public QDialog {
  Q_OBJECT

 public:
  explicit DisclaimerWindow(QWidget* parent = nullptr);

  QPushButton* closeButton() const { return closeButton_; }

 public slots:
  void closeWindow();

 private:
  void giveTextsRoom(const std::vector<QLabel*>& texts, QWidget* panel);

  QPushButton* closeButton_ = nullptr;
};
