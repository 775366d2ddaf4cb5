// SPDX-License-Identifier: MIT
#include "disclaimerwindow.h"

#include <QPushButton>

#include "bevelpanel.h"
#include "fixedlabel.h"
#include "infowindowstyle.h"

namespace {

// Builds one centred, word-wrapped text as a child of the panel. The text arrives untranslated:
// callers mark it with QT_TR_NOOP for extraction, and the lookup happens here in
// DisclaimerWindow's translation context.
FixedLabel* centredText(const char* name, const char* text, const QRect& bounds, QWidget* panel,
                        const QColor& colour = Qt::black) {
  auto* label = new FixedLabel(DisclaimerWindow::tr(text), bounds, panel, colour);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

}  // namespace

DisclaimerWindow::DisclaimerWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("disclaimerWindow"));
  InfoWindowStyle::apply(*this, tr("Disclaimer"), QSize(314, 184));

  auto* panel = new BevelPanel(this);
  panel->setObjectName(QStringLiteral("panel"));
  panel->setGeometry(0, 0, 314, 151);

  FixedLabel* approximate = centredText(
      "approximateText",
      QT_TR_NOOP("NOTE:  The calculations performed by Quorvane are approximate and provided solely for your "
                 "interactive entertainment.  While effort was made to ensure the accuracy of these calculations,"),
      QRect(18, 11, 274, 56), panel);
  FixedLabel* warranty =
      centredText("warrantyText",
                  QT_TR_NOOP("there is  NO WARRANTY,  expressed or implied, for the accuracy or "
                             "applicability of this information to your particular financial question."),
                  QRect(18, 69, 277, 39), panel, Qt::red);
  // The font must be final before giveTextsRoom runs, because bold text is wider and can wrap onto
  // more lines.
  QFont emphasis = warranty->font();
  emphasis.setBold(true);
  emphasis.setItalic(true);
  warranty->setFont(emphasis);
  FixedLabel* advice = centredText(
      "adviceText", QT_TR_NOOP("Please check with your own financial advisor before making any financial decision."),
      QRect(27, 111, 258, 28), panel);

  closeButton_ = InfoWindowStyle::addCloseButton(*this, tr("Close"), QRect(100, 156, 115, 25));
  connect(closeButton_, &QPushButton::clicked, this, &DisclaimerWindow::closeWindow);
  // Runs once the texts and the Close button exist, since it moves them all, and before
  // fitToDesktop, which scales the grown layout as a whole.
  giveTextsRoom({approximate, warranty, advice}, panel);
  InfoWindowStyle::fitToDesktop(*this);
}

// A text that needs more lines than its design height (a longer language)
// grows downwards; what lies below moves down with it and the window grows.
void DisclaimerWindow::giveTextsRoom(const std::vector<QLabel*>& texts, QWidget* panel) {
  // Height added so far. If the first text needs 70 pixels instead of 56, extra becomes 14: the
  // second moves from y 69 to 83, and, if the others fit, the third from 111 to 125 and the window
  // grows from 184 to 198.
  int extra = 0;
  // The texts must be listed from top to bottom, as each is shifted by the growth of those before
  // it.
  for (QLabel* text : texts) {
    text->move(text->x(), text->y() + extra);
    const int needed = text->heightForWidth(text->width());
    if (needed <= text->height()) continue;
    extra += needed - text->height();
    text->resize(text->width(), needed);
  }
  if (extra == 0) return;
  panel->resize(panel->width(), panel->height() + extra);
  closeButton_->move(closeButton_->x(), closeButton_->y() + extra);
  // The size was fixed by InfoWindowStyle::apply, so a plain resize() could not enlarge the
  // window.
  setFixedSize(width(), height() + extra);
}

void DisclaimerWindow::closeWindow() { close(); }
