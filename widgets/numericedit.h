// SPDX-License-Identifier: MIT
#pragma once
// A single-line input for one number: centred text, a fixed number of
// decimals, keys filtered to what a number needs, and an exit event when the
// focus leaves it for another control of the window.

#include <QLineEdit>
#include <QString>
#include <optional>

#include "focuskeeper.h"

class NumericEdit : public QLineEdit, public FocusKeeper {
  Q_OBJECT

 public:
  explicit NumericEdit(QWidget* parent = nullptr);

  // The text read as a number on every call, in this control's notation;
  // empty when the text is not a number (pasting can put anything here).
  std::optional<double> value() const;
  // Shows the value with decimals() digits after the separator; the text is
  // replaced only when it differs.
  void setValue(double value);

  int decimals() const { return decimals_; }
  void setDecimals(int decimals);  // clamped to 0..9

  QString decimalSeparator() const { return separator_; }
  void setDecimalSeparator(const QString& separator);

  // Equal bounds (the default, both 0) mean no range.
  double minValue() const { return minValue_; }
  double maxValue() const { return maxValue_; }
  void setBounds(double minValue, double maxValue);
  // A number outside differing bounds; a text that is not a number is not
  // out of range, it fails later where the value is used.
  bool isOutOfRange() const;

  // Moves the focus here as the program does (not a click) and selects the
  // whole text, so that what the user types next replaces the value.
  void focusAndSelect();

  // Asked before the focus is taken away by Tab or a click: an out-of-range
  // value raises invalidEntry() and keeps the focus here.
  bool mayLeave() override;

  static std::optional<double> parseNumber(const QString& text, const QString& separator);
  static QString formatValue(double value, int decimals, const QString& separator);

 signals:
  // The focus moved from here to another control of the window. Popups,
  // menus and switching to another window do not count, nor does a focus
  // that another focus change took away before it arrived.
  void exited();
  // Raised in place of exited() when the value lies outside the bounds.
  void invalidEntry();
  // Enter or the keypad's Enter: the value is meant as it stands, as when
  // leaving; the focus stays here with the whole text selected.
  void confirmed();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool isEditingKey(const QKeyEvent* event) const;
  bool isKeypadDecimal(const QKeyEvent* event) const;
  void confirm();
  bool acceptsCharacter(QChar c) const;
  bool isSeparatorKey(QChar c) const;
  void typeSeparator();
  void refuseKey(const QString& why);
  int insertionPoint() const;
  bool zeroWouldLead() const;
  bool separatorOutsideSelection() const;
  void toggleSign();

  int decimals_ = 0;
  QString separator_ = QStringLiteral(".");
  double minValue_ = 0;
  double maxValue_ = 0;
  bool pressRefused_ = false;
  // Whether the focus arrived here; a focus change that another focus
  // change overtakes takes it away before it came, which is no exit.
  bool focusedIn_ = false;
};
