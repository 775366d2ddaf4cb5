// SPDX-License-Identifier: MIT
#pragma once
// The tool bar: the print, disclaimer, help and exit buttons, and the hidden
// link labels that hold the targets of the Internet commands.

#include <QFrame>

class FlatGlyphButton;
class HyperlinkLabel;

class ToolbarPanel : public QFrame {
  Q_OBJECT

 public:
  explicit ToolbarPanel(QWidget* parent = nullptr);

  FlatGlyphButton* printButton() const { return printButton_; }
  FlatGlyphButton* disclaimerButton() const { return disclaimerButton_; }
  FlatGlyphButton* helpButton() const { return helpButton_; }
  FlatGlyphButton* exitButton() const { return exitButton_; }
  HyperlinkLabel* homePageLink() const { return homePageLink_; }
  HyperlinkLabel* suggestionPageLink() const { return suggestionPageLink_; }
  HyperlinkLabel* supportMailLink() const { return supportMailLink_; }
  HyperlinkLabel* suggestionMailLink() const { return suggestionMailLink_; }

 private:
  FlatGlyphButton* makeButton(const char* name, const QIcon& glyph, const QString& hint, int x);
  HyperlinkLabel* makeLink(const char* name, const QString& url);

  FlatGlyphButton* printButton_;
  FlatGlyphButton* disclaimerButton_;
  FlatGlyphButton* helpButton_;
  FlatGlyphButton* exitButton_;
  HyperlinkLabel* homePageLink_;
  HyperlinkLabel* suggestionPageLink_;
  HyperlinkLabel* supportMailLink_;
  HyperlinkLabel* suggestionMailLink_;
};
