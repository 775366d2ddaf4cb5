#pragma once
// The Disclaimer window: the warning that the results are approximate and
// come without warranty. A fresh one is made for every command
// (DialogCommands::ShowDisclaim).

#include <QDialog>

class SpeedButton;

class TfrmDisclaim : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmDisclaim(QWidget* parent = nullptr);

  SpeedButton* btnClose() const { return btnClose_; }

 public slots:
  void BtnCloseClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  SpeedButton* btnClose_ = nullptr;
};
