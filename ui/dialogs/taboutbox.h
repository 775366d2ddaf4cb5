#pragma once
// The About window: who makes Quorvane, links to the maker's site and
// comments address, and the product logo. A fresh one is made for every
// command (DialogCommands::ShowAbout).

#include <QDialog>

class HyperlinkLabel;
class QLabel;
class SpeedButton;

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  HyperlinkLabel* UrlLabel1() const { return urlLabel1_; }
  HyperlinkLabel* UrlLabel2() const { return urlLabel2_; }
  QLabel* Image1() const { return image1_; }
  SpeedButton* btnClose() const { return btnClose_; }

 public slots:
  void BtnCloseClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddTexts(QWidget* panel);
  void AddLinks(QWidget* panel);

  HyperlinkLabel* urlLabel1_ = nullptr;
  HyperlinkLabel* urlLabel2_ = nullptr;
  QLabel* image1_ = nullptr;
  SpeedButton* btnClose_ = nullptr;
};
