// SPDX-License-Identifier: MIT
#include "statusline.h"

#include <qdrawutil.h>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>

#include "clocklabel.h"
#include "longtimeformat.h"

namespace {

// Lays out three labels in a status bar and paints their sunken panels from the bar itself, not
// from the labels. panelOf ties each label to its panel, and both the painting and the width
// calculation go through it. A timer rewrites the date and time; a change of font or locale
// measures their fixed widths again.
constexpr int kPadding = 6;
// The status bar sets its items 6 pixels apart; each sunken panel reaches
// out 2 of them, leaving the 2-pixel gaps the line was designed with.
constexpr int kReach = 2;

}  // namespace

StatusLine::StatusLine(const QString& text, QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  setContentsMargins(0, 0, kReach, 0);
  // The message takes what the clock leaves, however long its text.
  message_ = new ElidedLabel(this);
  setUpPanel(message_, "statusMessage", Qt::AlignLeft);
  // Overrides the margins from setUpPanel, so it has to come after it. This panel does not reach
  // out on the left, so that side needs the full 6 pixels, while on the right 4 plus the reach of
  // 2 make 6.
  message_->setContentsMargins(kPadding, 0, kPadding - kReach, 0);
  date_ = new ClockLabel(this);
  setUpPanel(date_, "statusDate", Qt::AlignHCenter);
  time_ = new ClockLabel(this);
  setUpPanel(time_, "statusTime", Qt::AlignHCenter);
  addWidget(message_, 1);
  addPermanentWidget(date_);
  addPermanentWidget(time_);
  fitClockPanels();
  message_->setFullText(text);
  showClock();
  clock_.setInterval(1000);
  connect(&clock_, &QTimer::timeout, this, &StatusLine::showClock);
  clock_.start();
}

void StatusLine::setUpPanel(QLabel* label, const char* name, Qt::Alignment alignment) {
  label->setObjectName(QString::fromLatin1(name));
  label->setContentsMargins(kPadding - kReach, 0, kPadding - kReach, 0);
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setTextFormat(Qt::PlainText);
  label->installEventFilter(this);
}

QString StatusLine::text() const { return message_->fullText(); }

void StatusLine::setText(const QString& text) {
  if (text != message_->fullText()) message_->setFullText(text);
}

QDateTime StatusLine::now() const { return fixedTime_.isValid() ? fixedTime_ : QDateTime::currentDateTime(); }

// An invalid time hands the clock back to the real one, as now() tests for validity.
void StatusLine::setFixedTime(const QDateTime& time) {
  fixedTime_ = time;
  showClock();
}

QString StatusLine::dateText() const { return locale().toString(now().date(), QLocale::LongFormat); }

QString StatusLine::timeText() const { return locale().toString(now().time(), LongTimeFormat::of(locale())); }

void StatusLine::showClock() {
  date_->setText(dateText());
  time_->setText(timeText());
}

// Wide enough for the longest text of its kind, so that the panels do not
// jump as the clock runs.
void StatusLine::fitClockPanels() {
  const auto fit = [this](QLabel* panel, const QString& widest) {
    // The reach does not depend on the label's present width. For a text 100 pixels wide the date
    // label becomes 100 + 12 - 4 = 108 and the time label 110, and both panels come out 112 wide.
    const int reach = panelOf(panel).width() - panel->width();
    panel->setFixedWidth(panel->fontMetrics().horizontalAdvance(widest) + 2 * kPadding - reach);
  };
  fit(date_, locale().toString(QDate(2000, 9, 27), QLocale::LongFormat) + QStringLiteral("MM"));
  // The sample hour has two digits on a 24-hour clock (23) and on a 12-hour one (11).
  fit(time_, locale().toString(QTime(23, 58, 58), LongTimeFormat::of(locale())) + QStringLiteral(" M"));
}

QRect StatusLine::panelOf(const QLabel* label) const {
  const int left = label == message_ ? 0 : kReach;
  const int right = label == time_ ? 0 : kReach;
  return label->geometry().adjusted(-left, -1, right, 0);
}

// The base class is not called, since it would draw the style's own frames around the items.
void StatusLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  for (const QLabel* label : std::initializer_list<const QLabel*>{message_, date_, time_})
    qDrawShadePanel(&painter, panelOf(label), palette(), true, 1);
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
  // The fixed widths were measured in the old font. Setting a width changes no font, so this does
  // not set itself off again.
  if (event->type() == QEvent::FontChange && (watched == date_ || watched == time_)) fitClockPanels();
  return QStatusBar::eventFilter(watched, event);
}

void StatusLine::changeEvent(QEvent* event) {
  QStatusBar::changeEvent(event);
  if (event->type() == QEvent::LocaleChange) {
    fitClockPanels();
    // Without this the old locale's text would stay until the next tick.
    showClock();
  }
}
