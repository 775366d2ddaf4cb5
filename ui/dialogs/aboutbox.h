// SPDX-License-Identifier: MIT
#pragma once
// The About window: who makes Quorvane, links to the maker's site and
// comments address, and the product logo. A fresh one is made for every
// command (DialogCommands::showAbout).

#include <QDialog>

class HyperlinkLabel;
class QLabel;
class QPushButton;

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  HyperlinkLabel* homePageLink() const { return homePageLink_; }
  HyperlinkLabel* commentsMailLink() const { return commentsMailLink_; }
  QLabel* logo() const { return logo_; }
  QPushButton* closeButton() const { return closeButton_; }

 public slots:
  void closeWindow();

 private:
  void addTexts(QWidget* panel);
  void addLinks(QWidget* panel);

  HyperlinkLabel* homePageLink_ = nullptr;
  HyperlinkLabel* commentsMailLink_ = nullptr;
  QLabel* logo_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};
