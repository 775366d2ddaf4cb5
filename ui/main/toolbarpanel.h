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

  FlatGlyphButton* btnPrint() const { return btnPrint_; }
  FlatGlyphButton* btnDisclaim() const { return btnDisclaim_; }
  FlatGlyphButton* btnHelp() const { return btnHelp_; }
  FlatGlyphButton* btnExit() const { return btnExit_; }
  HyperlinkLabel* UrlBrindlecote() const { return urlBrindlecote_; }
  HyperlinkLabel* UrlSuggest() const { return urlSuggest_; }
  HyperlinkLabel* UrlEmailSupport() const { return urlEmailSupport_; }
  HyperlinkLabel* UrlEmailSuggest() const { return urlEmailSuggest_; }

 private:
  FlatGlyphButton* MakeButton(const char* name, const QIcon& glyph, const QString& hint, int x);
  HyperlinkLabel* MakeLink(const char* name, const QString& url);

  FlatGlyphButton* btnPrint_;
  FlatGlyphButton* btnDisclaim_;
  FlatGlyphButton* btnHelp_;
  FlatGlyphButton* btnExit_;
  HyperlinkLabel* urlBrindlecote_;
  HyperlinkLabel* urlSuggest_;
  HyperlinkLabel* urlEmailSupport_;
  HyperlinkLabel* urlEmailSuggest_;
};
