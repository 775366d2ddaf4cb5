/*
 * Paints a hint, the date and the time in three panels and repaints itself every second. Nothing
 * on show is cached: each paint asks now() for the moment and lays the panels out from the right
 * edge, so the time panel places the date panel and that one places the hint. Sizes therefore
 * follow the widget, its font and its locale without a resize handler.
 */
#include "statusline.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QRegularExpression>

namespace {

constexpr int kGap = 2;
constexpr int kPadding = 6;

// The long time format without the time zone, which the status line has no
// room for, and without the brackets some languages put around it
// ("H:mm:ss (t)").
QString longTimeFormat(const QLocale& locale) {
  QString format = locale.timeFormat(QLocale::LongFormat);
  // Takes the blanks before the zone along with it, so "H:mm:ss (t)" becomes "H:mm:ss"; trimming
  // below covers a format that starts with the zone.
  format.remove(QRegularExpression(QStringLiteral("\\s*\\(?t+\\)?")));
  return format.trimmed();
}

}  // namespace

StatusLine::StatusLine(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
  clock_.setInterval(1000);
  connect(&clock_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  clock_.start();
}

void StatusLine::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

QDateTime StatusLine::now() const {
  // An invalid fixed time means the real clock, so passing a default QDateTime to the setter
  // starts it again.
  return fixedTime_.isValid() ? fixedTime_ : QDateTime::currentDateTime();
}

void StatusLine::setFixedTime(const QDateTime& time) {
  fixedTime_ = time;
  update();
}

QString StatusLine::dateText() const { return locale().toString(now().date(), QLocale::LongFormat); }

QString StatusLine::timeText() const { return locale().toString(now().time(), longTimeFormat(locale())); }

// Wide enough for the longest text of its kind, so the panels do not jump.
int StatusLine::panelWidth(const QString& sample) const {
  return fontMetrics().horizontalAdvance(sample) + 2 * kPadding;
}

QRect StatusLine::timePanel() const {
  const QString widest = locale().toString(QTime(23, 58, 58), longTimeFormat(locale()));
  const int width = panelWidth(widest + QStringLiteral(" M"));
  return QRect(this->width() - width - kGap, kGap, width, height() - 2 * kGap);
}

QRect StatusLine::datePanel() const {
  // A Wednesday in September with a two-digit day, which is about the longest date in English;
  // "MM" adds room for other languages.
  const QString widest = locale().toString(QDate(2000, 9, 27), QLocale::LongFormat);
  const int width = panelWidth(widest + QStringLiteral("MM"));
  const QRect time = timePanel();
  return QRect(time.left() - kGap - width, kGap, width, time.height());
}

QRect StatusLine::textPanel() const {
  const QRect date = datePanel();
  // Ends one gap before the date; in a narrow widget the width stops at 0 instead of going
  // negative.
  return QRect(kGap, kGap, std::max(0, date.left() - 2 * kGap), date.height());
}

QSize StatusLine::sizeHint() const { return QSize(400, fontMetrics().height() + 4 * kGap + 4); }

void StatusLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  const auto panel = [&](const QRect& area, const QString& text, Qt::Alignment alignment) {
    qDrawShadePanel(&painter, area, palette(), true, 1);
    painter.drawText(area.adjusted(kPadding, 0, -kPadding, 0), alignment | Qt::AlignVCenter | Qt::TextSingleLine,
                     text);
  };
  panel(textPanel(), text_, Qt::AlignLeft);
  panel(datePanel(), dateText(), Qt::AlignHCenter);
  panel(timePanel(), timeText(), Qt::AlignHCenter);
}
