// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

#include "numericedit.h"

using OptionalValue = std::optional<double>;
// The test tables keep their cells as QVariant, so addColumn and QFETCH need this type declared to
// Qt's metatype system.
Q_DECLARE_METATYPE(OptionalValue)

class TestNumericEdit : public QObject {
  Q_OBJECT

 private slots:
  void parse_data();
  void parse();
  void format_data();
  void format();
  void setValueKeepsEqualText();
  void keys_data();
  void keys();
  void otherSeparator_data();
  void otherSeparator();
  void focusOut_data();
  void focusOut();
  void outOfRangeKeepsFocus_data();
  void outOfRangeKeepsFocus();
  void enterConfirms_data();
  void enterConfirms();
};

// The separator is passed in with each text, so the rows don't depend on the locale of the machine
// that runs them.
void TestNumericEdit::parse_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<OptionalValue>("expected");
  // An optional without a value: the answer expected for text that is not a number.
  const OptionalValue none;
  QTest::newRow("fixed text") << "100000.00"
                              << "." << OptionalValue(100000);
  QTest::newRow("comma locale") << "8,750"
                                << "," << OptionalValue(8.75);
  // The point is neither converted nor skipped as a group separator. Only typing turns it into a
  // comma, as otherSeparator shows.
  QTest::newRow("point in comma locale") << "8.750"
                                         << "," << none;
  QTest::newRow("blanks around") << " 12 "
                                 << "." << OptionalValue(12);
  QTest::newRow("signs") << "-3.5"
                         << "." << OptionalValue(-3.5);
  QTest::newRow("plus") << "+2"
                        << "." << OptionalValue(2);
  QTest::newRow("exponent") << "1.5E-2"
                            << "." << OptionalValue(0.015);
  // Digits may be missing on one side of the separator, as here and in the next row, but not on
  // both: "." alone has no value.
  QTest::newRow("no integer digits") << ".5"
                                     << "." << OptionalValue(0.5);
  QTest::newRow("no fraction digits") << "5."
                                      << "." << OptionalValue(5);
  QTest::newRow("empty") << ""
                         << "." << none;
  QTest::newRow("separator only") << "."
                                  << "." << none;
  QTest::newRow("letters") << "abc"
                           << "." << none;
  QTest::newRow("thousands separator") << "1,000.00"
                                       << "." << none;
  // The whole text has to be a number; the leading 12 is not taken on its own.
  QTest::newRow("trailing garbage") << "12abc"
                                    << "." << none;
  QTest::newRow("two separators") << "1.2.3"
                                  << "." << none;
  QTest::newRow("exponent without digits") << "1e"
                                           << "." << none;
  // The largest double is about 1.8e308. A number beyond it gives no value rather than infinity.
  QTest::newRow("beyond double") << "1e999"
                                 << "." << none;
  QTest::newRow("double sign") << "--1"
                               << "." << none;
}

void TestNumericEdit::parse() {
  QFETCH(QString, text);
  QFETCH(QString, separator);
  QFETCH(OptionalValue, expected);
  // Optionals are compared with ==, so the parsed number must equal the expected one exactly,
  // without the tolerance QCOMPARE has for plain doubles.
  QCOMPARE(NumericEdit::parseNumber(text, separator), expected);
}

void TestNumericEdit::format_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("decimals");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<QString>("expected");
  QTest::newRow("loan") << 100000.0 << 2 << "."
                        << "100000.00";
  QTest::newRow("years") << 30.0 << 0 << "."
                         << "30";
  QTest::newRow("rate, comma") << 8.75 << 3 << ","
                               << "8,750";
  QTest::newRow("payment") << 786.7 << 2 << "."
                           << "786.70";
  QTest::newRow("rounded") << 1234.5678 << 2 << "."
                           << "1234.57";
  QTest::newRow("no thousands") << 1234567.0 << 0 << "."
                                << "1234567";
  // Rounded to two decimals, -0.001 would read "-0.00"; a zero is shown without the sign.
  QTest::newRow("negative zero") << -0.001 << 2 << "."
                                 << "0.00";
  QTest::newRow("negative") << -2.5 << 1 << "."
                            << "-2.5";
  // Twelve decimals are asked for and nine are shown.
  QTest::newRow("decimals clamped") << 1.0 << 12 << "."
                                    << "1.000000000";
}

void TestNumericEdit::format() {
  QFETCH(double, value);
  QFETCH(int, decimals);
  QFETCH(QString, separator);
  QFETCH(QString, expected);
  NumericEdit edit;
  edit.setDecimalSeparator(separator);
  edit.setDecimals(decimals);
  edit.setValue(value);
  QCOMPARE(edit.text(), expected);
  // The value follows the text shown, not the number passed in: after setValue(1234.5678) with two
  // decimals it is 1234.57.
  QCOMPARE(edit.value(), NumericEdit::parseNumber(expected, separator));
}

// Both numbers read "786.70" with two decimals, so the second setValue must leave the text alone.
// Otherwise a user's cursor would jump whenever the same value is set again.
void TestNumericEdit::setValueKeepsEqualText() {
  NumericEdit edit;
  edit.setDecimals(2);
  edit.setValue(786.7);
  // Position 2 is not the end of "786.70". QLineEdit::setText moves the cursor to the end, so even
  // a rewrite with the same text would show.
  edit.setCursorPosition(2);
  QSignalSpy changed(&edit, &QLineEdit::textChanged);
  edit.setValue(786.70000001);
  QCOMPARE(changed.count(), 0);
  QCOMPARE(edit.cursorPosition(), 2);
}

// Each row gives the text and cursor to start from, the box's settings, the keys pressed and the
// text that must result.
void TestNumericEdit::keys_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("cursor");  // -1: everything selected
  QTest::addColumn<int>("decimals");
  // Decides whether a minus may be typed: refused at 0, accepted at -10.
  QTest::addColumn<double>("minValue");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<QString>("expected");

  const auto typed = [](const QString& keys) {
    QTestEventList events;
    events.addKeyClicks(keys);
    return events;
  };
  QTestEventList backspace;
  backspace.addKeyClick(Qt::Key_Backspace);
  QTestEventList undo;
  undo.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
  QTestEventList selectAllAndType;
  selectAllAndType.addKeyClick(Qt::Key_A, Qt::ControlModifier);
  selectAllAndType.addKeyClicks("7");
  QTestEventList moveAndType;
  moveAndType.addKeyClick(Qt::Key_Home);
  moveAndType.addKeyClicks("9");
  // The keypad's decimal key, which layouts send as a point or a comma.
  const auto keypad = [](Qt::Key key) {
    QTestEventList events;
    events.addKeyClick(key, Qt::KeypadModifier);
    return events;
  };

  QTest::newRow("digits") << "123" << 3 << 2 << 0.0 << "." << typed("45") << "12345";
  QTest::newRow("letters refused") << "123" << 3 << 2 << 0.0 << "." << typed("aZ ") << "123";
  QTest::newRow("minus refused") << "123" << 3 << 2 << 0.0 << "." << typed("-") << "123";
  // The minus works as a switch for the sign, not as a character at the cursor: typed behind the 5
  // it gives "-5", and in the next row, typed again, "5".
  QTest::newRow("minus toggles below zero") << "5" << 1 << 2 << -10.0 << "." << typed("-") << "-5";
  QTest::newRow("minus toggles back") << "-5" << 2 << 2 << -10.0 << "." << typed("-") << "5";
  QTest::newRow("separator with decimals") << "12" << 2 << 2 << 0.0 << "." << typed(".5") << "12.5";
  // Just the separator is dropped; the 5 after it still goes in, so "12" becomes "125".
  QTest::newRow("separator without decimals") << "12" << 2 << 0 << 0.0 << "." << typed(".5") << "125";
  QTest::newRow("second separator") << "1.5" << 3 << 2 << 0.0 << "." << typed(".") << "1.5";
  // The old separator is part of the selection and goes with it, so the new one is not a second.
  QTest::newRow("separator replacing one") << "1.5" << -1 << 2 << 0.0 << "." << typed(".5") << ".5";
  // The comma gives "12,". The point then counts as a separator too and is refused as the second
  // one.
  QTest::newRow("locale separator") << "12" << 2 << 2 << 0.0 << "," << typed(",.") << "12,";
  QTest::newRow("zero alone") << "" << 0 << 2 << 0.0 << "." << typed("0") << "0";
  // A zero can't be refused for standing first, since a fraction may follow; what is refused is a
  // zero put in front of a digit, as in "zero before digits".
  QTest::newRow("leading zero before a fraction") << "" << 0 << 2 << 0.0 << "." << typed("0.5") << "0.5";
  QTest::newRow("leading zero, comma locale") << "" << 0 << 2 << 0.0 << "," << typed("0,5") << "0,5";
  QTest::newRow("zero before the separator") << ".5" << 0 << 2 << 0.0 << "." << typed("0") << "0.5";
  QTest::newRow("zero before digits") << "5" << 0 << 2 << 0.0 << "." << typed("0") << "5";
  // The sign doesn't count as a digit: a zero here would give "-05".
  QTest::newRow("zero after the sign before digits") << "-5" << 1 << 2 << -10.0 << "." << typed("0") << "-5";
  // The selected "123" is replaced, so the zero is judged as if the box were empty.
  QTest::newRow("zero over selection") << "123" << -1 << 2 << 0.0 << "." << typed("0") << "0";
  QTest::newRow("zero after a digit") << "5" << 1 << 2 << 0.0 << "." << typed("00") << "500";
  QTest::newRow("typing over selection") << "100000.00" << -1 << 2 << 0.0 << "." << typed("250000") << "250000";
  QTest::newRow("backspace") << "123" << 3 << 2 << 0.0 << "." << backspace << "12";
  // Setting the text leaves QLineEdit nothing to undo, so "123" stays, and the Z of the shortcut
  // is not entered either.
  QTest::newRow("other shortcuts") << "123" << 3 << 2 << 0.0 << "." << undo << "123";
  QTest::newRow("navigation") << "12" << 2 << 2 << 0.0 << "." << moveAndType << "912";
  QTest::newRow("select all") << "100000.00" << 4 << 2 << 0.0 << "." << selectAllAndType << "7";
  QTest::newRow("keypad point, comma locale") << "12" << 2 << 2 << 0.0 << "," << keypad(Qt::Key_Period) << "12,";
  QTest::newRow("keypad comma, point locale") << "12" << 2 << 2 << 0.0 << "." << keypad(Qt::Key_Comma) << "12.";
  QTest::newRow("keypad decimal without decimals") << "12" << 2 << 0 << 0.0 << "," << keypad(Qt::Key_Period) << "12";
  QTest::newRow("keypad second separator") << "1,5" << 3 << 2 << 0.0 << "," << keypad(Qt::Key_Period) << "1,5";
  // Everything selected is replaced, so the separator may stand alone for the moment, although
  // parseNumber finds no value in it.
  QTest::newRow("keypad decimal over selection") << "1,5" << -1 << 2 << 0.0 << "," << keypad(Qt::Key_Comma) << ",";
  QTest::newRow("keypad digit") << "12" << 2 << 2 << 0.0 << "," << keypad(Qt::Key_5) << "125";
}

void TestNumericEdit::keys() {
  QFETCH(QString, text);
  QFETCH(int, cursor);
  QFETCH(int, decimals);
  QFETCH(double, minValue);
  QFETCH(QString, separator);
  QFETCH(QTestEventList, keys);
  QFETCH(QString, expected);
  NumericEdit edit;
  edit.setDecimals(decimals);
  edit.setDecimalSeparator(separator);
  // The upper bound of 10 lies below results such as 12345: typing is not held to the range, which
  // is checked on leaving or on Enter.
  edit.setBounds(minValue, 10);
  // The text comes before the cursor because setText moves the cursor to the end and clears a
  // selection.
  edit.setText(text);
  if (cursor < 0) {
    edit.selectAll();
  } else {
    edit.setCursorPosition(cursor);
  }
  keys.simulate(&edit);
  QCOMPARE(edit.text(), expected);
}

// The separator a keyboard offers besides the locale's is the decimal
// separator too; where no separator may go, the refusal shows at the box.
void TestNumericEdit::otherSeparator_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("decimals");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<bool>("refusalShown");
  QTest::newRow("point, comma locale") << "" << 3 << ","
                                       << "8.5"
                                       << "8,5" << false;
  QTest::newRow("comma, point locale") << "" << 3 << "."
                                       << "8,5"
                                       << "8.5" << false;
  // A typed point means the decimal separator even where the locale groups thousands with it, so
  // this reads as 1, not 1000. The third fraction digit is accepted although the box has two
  // decimals.
  QTest::newRow("point where it is the group separator") << "" << 2 << ","
                                                         << "1.000"
                                                         << "1,000" << false;
  QTest::newRow("second separator, other key") << "8,5" << 3 << ","
                                               << "."
                                               << "8,5" << true;
  QTest::newRow("second separator, same key") << "8.5" << 3 << "."
                                              << "."
                                              << "8.5" << true;
  // The point is refused and the 5 is then accepted; the message must still be showing after that
  // last key.
  QTest::newRow("whole number, point") << "" << 0 << "."
                                       << "2.5"
                                       << "25" << true;
  QTest::newRow("whole number, comma") << "" << 0 << ","
                                       << "2,5"
                                       << "25" << true;
  QTest::newRow("digits only") << "" << 3 << ","
                               << "85"
                               << "85" << false;
}

void TestNumericEdit::otherSeparator() {
  QFETCH(QString, text);
  QFETCH(int, decimals);
  QFETCH(QString, separator);
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  QFETCH(bool, refusalShown);
  // The tool tip is shared by the whole application, so one left from an earlier row is told to go
  // before this row types.
  QToolTip::hideText();
  NumericEdit edit;
  edit.setDecimals(decimals);
  edit.setDecimalSeparator(separator);
  edit.setText(text);
  edit.show();
  QTest::keyClicks(&edit, typed);
  QCOMPARE(edit.text(), expected);
  QCOMPARE(QToolTip::isVisible(), refusalShown);
  if (refusalShown) QVERIFY(!QToolTip::text().isEmpty());
}

// The rows tell three outcomes apart: the exit runs, the entry is reported as invalid instead, or
// nothing happens.
void TestNumericEdit::focusOut_data() {
  QTest::addColumn<int>("reason");
  QTest::addColumn<double>("minValue");
  QTest::addColumn<double>("maxValue");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("exits");
  QTest::addColumn<int>("invalidEntries");
  QTest::addColumn<bool>("focusedIn");  // else a later focus change overtook this one
  // Equal bounds, here 0 and 0, mean that there is no range, so 5000 may leave.
  QTest::newRow("tab") << int(Qt::TabFocusReason) << 0.0 << 0.0 << "5000" << 1 << 0 << true;
  QTest::newRow("mouse") << int(Qt::MouseFocusReason) << 0.0 << 0.0 << "5000" << 1 << 0 << true;
  QTest::newRow("programmatic") << int(Qt::OtherFocusReason) << 0.0 << 0.0 << "5000" << 1 << 0 << true;
  // A popup, another window or the menu bar takes the focus for a while only, so the user has not
  // left the input: neither signal is sent.
  QTest::newRow("popup menu") << int(Qt::PopupFocusReason) << 0.0 << 0.0 << "5000" << 0 << 0 << true;
  QTest::newRow("other window") << int(Qt::ActiveWindowFocusReason) << 0.0 << 0.0 << "5000" << 0 << 0 << true;
  QTest::newRow("menu bar") << int(Qt::MenuBarFocusReason) << 0.0 << 0.0 << "5000" << 0 << 0 << true;
  // The bounds belong to the range: 999 passes, while 1000 is refused two rows down.
  QTest::newRow("inside range") << int(Qt::TabFocusReason) << 1.0 << 999.0 << "999" << 1 << 0 << true;
  QTest::newRow("below range") << int(Qt::TabFocusReason) << 1.0 << 999.0 << "0" << 0 << 1 << true;
  QTest::newRow("above range") << int(Qt::OtherFocusReason) << 1.0 << 999.0 << "1000" << 0 << 1 << true;
  // Text without a value can't be compared with the range, so the exit runs and no invalid entry
  // is reported.
  QTest::newRow("not a number") << int(Qt::TabFocusReason) << 1.0 << 999.0 << "abc" << 1 << 0 << true;
  QTest::newRow("equal bounds") << int(Qt::TabFocusReason) << 5.0 << 5.0 << "-7" << 1 << 0 << true;
  // An input that never received the focus has nothing to leave, and in the next row its
  // out-of-range text is not reported either.
  QTest::newRow("never arrived") << int(Qt::OtherFocusReason) << 0.0 << 0.0 << "5000" << 0 << 0 << false;
  QTest::newRow("never arrived, out of range") << int(Qt::TabFocusReason) << 1.0 << 999.0 << "0" << 0 << 0 << false;
}

void TestNumericEdit::focusOut() {
  QFETCH(int, reason);
  QFETCH(double, minValue);
  QFETCH(double, maxValue);
  QFETCH(QString, text);
  QFETCH(int, exits);
  QFETCH(int, invalidEntries);
  QFETCH(bool, focusedIn);
  NumericEdit edit;
  edit.setBounds(minValue, maxValue);
  edit.setText(text);
  if (focusedIn) {
    // The events are sent straight to the input. That allows a chosen reason, and a focus-out
    // without a focus-in, and needs no active window.
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&edit, &in);
  }
  QSignalSpy exited(&edit, &NumericEdit::exited);
  QSignalSpy invalid(&edit, &NumericEdit::invalidEntry);
  QFocusEvent out(QEvent::FocusOut, static_cast<Qt::FocusReason>(reason));
  QApplication::sendEvent(&edit, &out);
  QCOMPARE(exited.count(), exits);
  QCOMPARE(invalid.count(), invalidEntries);
}

// Tab and a click on another input both leave an out-of-range input where
// it is, and neither input runs its exit event.
void TestNumericEdit::outOfRangeKeepsFocus_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("byClick");
  QTest::addColumn<bool>("leaves");
  QTest::newRow("tab, out of range") << "0" << false << false;
  QTest::newRow("click, out of range") << "1000" << true << false;
  QTest::newRow("tab, in range") << "30" << false << true;
  QTest::newRow("click, in range") << "30" << true << true;
}

void TestNumericEdit::outOfRangeKeepsFocus() {
  QFETCH(QString, text);
  QFETCH(bool, byClick);
  QFETCH(bool, leaves);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* years = new NumericEdit;
  auto* other = new NumericEdit;
  layout->addWidget(years);
  layout->addWidget(other);
  years->setBounds(1, 999);
  years->setText(text);
  window.show();
  window.activateWindow();
  // The focus widget is the one in the active window; before that, the focus checks below would
  // find none.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  years->setFocus();
  // The spies start after setFocus, so they count just what the click or the Tab key causes.
  QSignalSpy yearsExited(years, &NumericEdit::exited);
  QSignalSpy invalid(years, &NumericEdit::invalidEntry);
  QSignalSpy otherExited(other, &NumericEdit::exited);
  if (byClick) {
    QTest::mouseClick(other, Qt::LeftButton);
  } else {
    QTest::keyClick(years, Qt::Key_Tab);
  }
  // The cast gives both sides of the comparison the type QWidget*.
  QCOMPARE(QApplication::focusWidget(), leaves ? static_cast<QWidget*>(other) : years);
  QCOMPARE(yearsExited.count(), leaves ? 1 : 0);
  QCOMPARE(invalid.count(), leaves ? 0 : 1);
  // In the refused rows the focus may reach the other input and be taken back; that must not count
  // as leaving it.
  QCOMPARE(otherExited.count(), 0);
}

// Enter means the value as it stands, as leaving would, without leaving:
// the focus stays and the text is selected for the next value.
void TestNumericEdit::enterConfirms_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("confirms");
  QTest::addColumn<int>("invalidEntries");
  QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "30" << 1 << 0;
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "30" << 1 << 0;
  QTest::newRow("out of range") << int(Qt::Key_Return) << int(Qt::NoModifier) << "1000" << 0 << 1;
  // As on leaving, text that is no number is not checked against the range, so Enter confirms it.
  QTest::newRow("not a number") << int(Qt::Key_Return) << int(Qt::NoModifier) << "x" << 1 << 0;
  // With Ctrl held, Enter is not a confirmation: neither signal is sent.
  QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "30" << 0 << 0;
}

void TestNumericEdit::enterConfirms() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(int, confirms);
  QFETCH(int, invalidEntries);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* years = new NumericEdit;
  layout->addWidget(years);
  // Gives the focus somewhere to go, so an Enter that moved on to the next input would be noticed.
  layout->addWidget(new NumericEdit);
  years->setBounds(1, 999);
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  // The order matters: setText clears the selection, so text found selected at the end was
  // selected by Enter and not by this call.
  years->focusAndSelect();
  years->setText(text);
  QSignalSpy confirmed(years, &NumericEdit::confirmed);
  QSignalSpy exited(years, &NumericEdit::exited);
  QSignalSpy invalid(years, &NumericEdit::invalidEntry);
  QTest::keyClick(years, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(confirmed.count(), confirms);
  QCOMPARE(invalid.count(), invalidEntries);
  // Confirming and leaving are separate signals; Enter must not send the one for leaving, whether
  // the value is accepted or not.
  QCOMPARE(exited.count(), 0);
  QCOMPARE(QApplication::focusWidget(), years);
  QCOMPARE(years->text(), text);
  // The selection is checked just where Enter confirmed; for a refused value the test asks only
  // that the text and the focus stay.
  if (confirms) QCOMPARE(years->selectedText(), text);
}

QTEST_MAIN(TestNumericEdit)
#include "tst_numericedit.moc"
