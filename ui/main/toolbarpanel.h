// SPDX-License-Identifier: MIT
#pragma once
// The tool bar: the print, disclaimer, help and exit buttons, flat tool
// buttons that show only their glyph and never take the focus (a click
// leaves the focused input alone), and the hidden link labels that hold the
// targets of the Internet commands.

#include <QFrame>

class HyperlinkLabel;
class QIcon;
class QToolButton;

class ToolbarPanel : public QFrame {
  Q_OBJECT

 public:
  explicit ToolbarPanel(QWidget* parent = nullptr);

  QToolButton* printButton() const { return printButton_; }
  QToolButton* disclaimerButton() const { return disclaimerButton_; }
  QToolButton* helpButton() const { return helpButton_; }
  QToolButton* exitButton() const { return exitButton_; }
  HyperlinkLabel* homePageLink() const { return homePageLink_; }
  HyperlinkLabel* suggestionPageLink() const { return suggestionPageLink_; }
  HyperlinkLabel* supportMailLink() const { return supportMailLink_; }
  HyperlinkLabel* suggestionMailLink() const { return suggestionMailLink_; }

 private:
  QToolButton* makeButton(const char* name, const QIcon& glyph, const QString& hint, int x);
  HyperlinkLabel* makeLink(const char* name, const QString& url, const QString& caption);

  QToolButton* printButton_;
  QToolButton* disclaimerButton_;
  QToolButton* helpButton_;
  QToolButton* exitButton_;
  HyperlinkLabel* homePageLink_;
  HyperlinkLabel* suggestionPageLink_;
  HyperlinkLabel* supportMailLink_;
  HyperlinkLabel* suggestionMailLink_;
};
