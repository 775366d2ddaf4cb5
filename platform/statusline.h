#pragma once
// The status line: a text field with the current hint, then the date in the
// long format and the time, each in its own sunken panel, updated every
// second.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimer>
#include <QWidget>

class StatusLine : public QWidget {
  Q_OBJECT

 public:
  explicit StatusLine(const QString& text = QString(), QWidget* parent = nullptr);

  QString Text() const { return text_; }
  void SetText(const QString& text);

  QString DateText() const;
  QString TimeText() const;
  // What the clock shows; the real time unless a test fixes it.
  QDateTime Now() const;
  void SetFixedTime(const QDateTime& time);

  // The text panel and the two clock panels, left to right.
  QRect TextPanel() const;
  QRect DatePanel() const;
  QRect TimePanel() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int PanelWidth(const QString& sample) const;

  QString text_;
  QDateTime fixedTime_;
  QTimer clock_;
};
