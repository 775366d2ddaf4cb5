// SPDX-License-Identifier: MIT
#include "numericedit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "clickfocus.h"

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignCenter);
  // Composed input would bypass the key filter.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  // Clicks take the focus through ClickFocus, so that an out-of-range input
  // elsewhere can keep it.
  setFocusPolicy(Qt::TabFocus);
}

std::optional<double> NumericEdit::value() const { return parseNumber(text(), separator_); }

void NumericEdit::setValue(double value) {
  const QString formatted = formatValue(value, decimals_, separator_);
  if (formatted != text()) setText(formatted);
}

void NumericEdit::setDecimals(int decimals) { decimals_ = std::clamp(decimals, 0, 9); }

void NumericEdit::setDecimalSeparator(const QString& separator) {
  separator_ = separator.isEmpty() ? QStringLiteral(".") : separator;
}

void NumericEdit::setBounds(double minValue, double maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
}

bool NumericEdit::isOutOfRange() const {
  if (minValue_ == maxValue_) return false;
  const std::optional<double> current = value();
  return current && (*current < minValue_ || *current > maxValue_);
}

void NumericEdit::focusAndSelect() {
  setFocus(Qt::OtherFocusReason);
  // Also when the window is not active yet: the selection waits for the
  // focus to arrive.
  selectAll();
}

bool NumericEdit::mayLeave() {
  if (!isOutOfRange()) return true;
  emit invalidEntry();
  return false;
}

// Optional sign, digits with at most one separator (at least one digit),
// optional exponent; blanks around are ignored. No thousands separators.
std::optional<double> NumericEdit::parseNumber(const QString& text, const QString& separator) {
  const QString trimmed = text.trimmed();
  std::string ascii;
  int i = 0;
  const int n = static_cast<int>(trimmed.size());
  if (i < n && (trimmed[i] == u'+' || trimmed[i] == u'-')) {
    if (trimmed[i] == u'-') ascii += '-';
    ++i;
  }
  int mantissaDigits = 0;
  bool seenSeparator = false;
  while (i < n) {
    const QChar c = trimmed[i];
    if (c >= u'0' && c <= u'9') {
      ascii += static_cast<char>(c.unicode());
      ++mantissaDigits;
      ++i;
    } else if (!seenSeparator && !separator.isEmpty() && QStringView(trimmed).mid(i).startsWith(separator)) {
      ascii += '.';
      seenSeparator = true;
      i += static_cast<int>(separator.size());
    } else {
      break;
    }
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < n && (trimmed[i] == u'e' || trimmed[i] == u'E')) {
    ascii += 'e';
    ++i;
    if (i < n && (trimmed[i] == u'+' || trimmed[i] == u'-')) ascii += static_cast<char>(trimmed[i++].unicode());
    int exponentDigits = 0;
    while (i < n && trimmed[i] >= u'0' && trimmed[i] <= u'9') {
      ascii += static_cast<char>(trimmed[i++].unicode());
      ++exponentDigits;
    }
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

QString NumericEdit::formatValue(double value, int decimals, const QString& separator) {
  QString text = QString::number(value, 'f', std::clamp(decimals, 0, 9));
  // A negative value that rounds to zero shows as zero.
  if (text.startsWith(u'-') &&
      std::all_of(text.cbegin() + 1, text.cend(), [](QChar c) { return c == u'0' || c == u'.'; })) {
    text.remove(0, 1);
  }
  text.replace(u'.', separator);
  return text;
}

bool NumericEdit::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool plainTab = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                          !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plainTab && !mayLeave()) {
      key->accept();
      return true;
    }
  }
  return QLineEdit::event(event);
}

// Keys that edit or move without typing a character pass unchanged.
bool NumericEdit::isEditingKey(const QKeyEvent* event) const {
  if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste) ||
      event->matches(QKeySequence::SelectAll)) {
    return true;
  }
  switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return true;
    default: return false;
  }
}

// Plain Enter only: with Ctrl or Alt it is some other command's key.
void NumericEdit::keyPressEvent(QKeyEvent* event) {
  const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                     !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (enter) {
    QLineEdit::keyPressEvent(event);
    confirm();
    return;
  }
  if (isKeypadDecimal(event)) {
    // The locale's separator, whatever the keyboard layout puts on the key.
    typeSeparator();
    event->accept();
    return;
  }
  if (isEditingKey(event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString typed = event->text();
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  if (!command && typed.size() == 1 && typed[0].isPrint()) {
    const QChar c = typed[0];
    if (c == u'-' && minValue_ < 0) {
      toggleSign();
    } else if (isSeparatorKey(c)) {
      typeSeparator();
    } else if (acceptsCharacter(c)) {
      QLineEdit::keyPressEvent(event);
      return;
    }
  }
  // Everything else is swallowed, as a refused key should be.
  event->accept();
}

bool NumericEdit::isKeypadDecimal(const QKeyEvent* event) const {
  if (!(event->modifiers() & Qt::KeypadModifier)) return false;
  return event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma;
}

// Out of bounds the value is refused as leaving would refuse it.
void NumericEdit::confirm() {
  if (!mayLeave()) return;
  emit confirmed();
  // What ran may have moved the focus on purpose (a reset after a math
  // error); the selection is for the input that still has it.
  if (hasFocus()) selectAll();
}

// Either of the two separators a keyboard offers: in a comma locale a
// point typed out of habit must not vanish and turn 8.5 into 85.
bool NumericEdit::isSeparatorKey(QChar c) const {
  return c == u'.' || c == u',' || (separator_.size() == 1 && c == separator_[0]);
}

// The locale's separator goes in for either key. Where none may go (a
// whole number, or a separator already there), the key is refused where
// the user looks, since a dropped separator changes the number tenfold.
void NumericEdit::typeSeparator() {
  if (decimals_ == 0) {
    refuseKey(tr("This box takes whole numbers only."));
  } else if (separatorOutsideSelection()) {
    refuseKey(tr("This number has its decimal separator already."));
  } else {
    insert(separator_);
  }
}

void NumericEdit::refuseKey(const QString& why) {
  QApplication::beep();
  QToolTip::showText(mapToGlobal(QPoint(0, height())), why, this);
}

// A zero is refused only where it would stand before the other digits of
// the whole part ("05"); "0", "0.5" and a zero before the separator are
// numbers as typed.
bool NumericEdit::acceptsCharacter(QChar c) const { return c >= u'0' && c <= u'9' && (c != u'0' || !zeroWouldLead()); }

bool NumericEdit::zeroWouldLead() const {
  QString rest = text();
  const int at = insertionPoint();
  if (hasSelectedText()) rest.remove(selectionStart(), selectedText().size());
  const bool afterSign = at == 1 && rest.startsWith(u'-');
  if (at != 0 && !afterSign) return false;
  return at < rest.size() && rest[at].isDigit();
}

int NumericEdit::insertionPoint() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

bool NumericEdit::separatorOutsideSelection() const {
  QString rest = text();
  if (hasSelectedText()) rest.remove(selectionStart(), selectedText().size());
  return rest.contains(separator_);
}

void NumericEdit::toggleSign() {
  const int cursor = cursorPosition();
  if (text().startsWith(u'-')) {
    setText(text().mid(1));
    setCursorPosition(std::max(0, cursor - 1));
  } else {
    setText(u'-' + text());
    setCursorPosition(cursor + 1);
  }
}

void NumericEdit::focusInEvent(QFocusEvent* event) {
  focusedIn_ = true;
  QLineEdit::focusInEvent(event);
}

void NumericEdit::focusOutEvent(QFocusEvent* event) {
  // Let the line edit settle first: what runs on exit may not return.
  QLineEdit::focusOutEvent(event);
  switch (event->reason()) {
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::MenuBarFocusReason: return;
    default: break;
  }
  if (!std::exchange(focusedIn_, false)) return;
  if (isOutOfRange()) {
    emit invalidEntry();
    return;
  }
  emit exited();
}

void NumericEdit::mousePressEvent(QMouseEvent* event) {
  pressRefused_ = !ClickFocus::take(this);
  if (pressRefused_) {
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void NumericEdit::mouseMoveEvent(QMouseEvent* event) {
  if (pressRefused_ && (event->buttons() & Qt::LeftButton)) return;
  QLineEdit::mouseMoveEvent(event);
}

void NumericEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (pressRefused_) {
    pressRefused_ = false;
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void NumericEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!ClickFocus::take(this)) return;
  QLineEdit::mouseDoubleClickEvent(event);
}
