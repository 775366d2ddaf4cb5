// SPDX-License-Identifier: MIT
#include "readmewindow.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a dialog around a read-only text view and fills it once, at construction. The text passes
// through shownPart() first, which bounds its length and its longest line before the view has to
// lay it out. text() reads back what the view holds, so added breaks and the closing notice are
// included.
ReadMeWindow::ReadMeWindow(const QString& text, const QFont& font, QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("ReadMeWindow"));
  setWindowTitle(tr("%1 - Online Information").arg(QGuiApplication::applicationDisplayName()));
  setFont(font);
  text_->setObjectName(QStringLiteral("ReadMeText"));
  text_->setReadOnly(true);
  // Read-me files are laid out for a fixed-width font.
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setPlainText(shownPart(text));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(buttons);
  resize(560, 420);
}

QString ReadMeWindow::text() const { return text_->toPlainText(); }

QString ReadMeWindow::shownPart(const QString& text) {
  const QString kept = text.left(kShownCharacters);
  QString shown;
  shown.reserve(kept.size() + kept.size() / kLongestLine + 1);
  qsizetype line = 0;
  for (const QChar c : kept) {
    line = c == u'\n' ? 0 : line + 1;
    // The break goes in before the 1001st character, which becomes the first of the new line: 2500
    // characters without a line feed turn into 1000, 1000 and 500.
    if (line > kLongestLine) {
      shown.append(u'\n');
      line = 1;
    }
    shown.append(c);
  }
  if (text.size() > kept.size()) {
    if (!shown.endsWith(u'\n')) shown.append(u'\n');
    // Counted from the cut, not from `shown`, so added breaks do not change the number.
    shown.append(tr("[The rest of the text is not shown: %L1 more characters.]").arg(text.size() - kept.size()));
  }
  return shown;
}
