// SPDX-License-Identifier: MIT
// Failures that escape an event handler: QuorvaneApplication::notify catches
// them wherever Qt delivers the event and AppErrorHandler reports them. A
// math error resets the inputs of the mode chosen in modeSelector, moves the
// focus and rebuilds; anything else is only reported.

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <stdexcept>

#include "mainwindowfixture.h"
#include "matherror.h"
#include "messageboxbackend.h"
#include "paymentchart.h"
#include "previewwindow.h"

using namespace gesture;

namespace {

const QString kMathError = QStringLiteral(
    "Valid results cannot be calculated using\n\rthe variables you have entered.\n\r\n\r"
    "Please try again with reasonable values.");
const QString kUnidentified = QStringLiteral("An unidentified error has occurred.");
const char* const kGolden[4] = {"payment", "loans", "rates", "term"};

NumericEdit* inputNamed(const MainWindow& w, const QString& name) {
  return parts::inputPanel(w)->findChild<NumericEdit*>(name);
}

// Throws what it is told when it receives any event.
class Thrower : public QObject {
 public:
  explicit Thrower(std::function<void()> raise) : raise_(std::move(raise)) {}
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) raise_();
    return QObject::event(event);
  }

 private:
  std::function<void()> raise_;
};

using Raise = std::function<void()>;
using Trigger = std::function<void(MainWindow&)>;

}  // namespace

Q_DECLARE_METATYPE(Raise)
Q_DECLARE_METATYPE(Trigger)

class TestAppErrors : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void messageTexts();
  void boxShowsTheLinesAsWritten();
  void mathErrorResetsTheMode_data();
  void mathErrorResetsTheMode();
  void mathErrorFromEveryTrigger_data();
  void mathErrorFromEveryTrigger();
  void clickInterruptedByABox_data();
  void clickInterruptedByABox();
  void conversionErrorChangesNothing_data();
  void conversionErrorChangesNothing();
  void notifyCatchesEverything_data();
  void notifyCatchesEverything();
  void commandErrorsStayInTheirFrame_data();
  void commandErrorsStayInTheirFrame();

 private:
  std::unique_ptr<MainWindowFixture> f_;
  MainWindow* w_ = nullptr;
};

void TestAppErrors::init() {
  f_ = std::make_unique<MainWindowFixture>();
  w_ = f_->window.get();
  QVERIFY(f_->ready());
}

void TestAppErrors::cleanup() {
  w_ = nullptr;
  f_.reset();
}

// The texts word for word, line feed before carriage return at every
// break.
void TestAppErrors::messageTexts() {
  QCOMPARE(AppErrorHandler::kMathErrorText, kMathError);
  QCOMPARE(AppErrorHandler::kOtherErrorText, kUnidentified);
  QCOMPARE(kMathError.count(QStringLiteral("\n\r")), 3);
}

// The real box: title, icon, one OK button, and the three lines with one
// empty line between the second and the third.
void TestAppErrors::boxShowsTheLinesAsWritten() {
  MessageBoxBackend boxes;
  QString shown;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  qsizetype buttons = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown = box->text();
    title = box->windowTitle();
    icon = box->icon();
    buttons = box->buttons().size();
    box->button(QMessageBox::Ok)->click();
  });
  boxes.information(w_, QStringLiteral("Information"), kMathError);
  QCOMPARE(shown, QStringLiteral("Valid results cannot be calculated using\nthe variables you have entered.\n\n"
                                 "Please try again with reasonable values."));
  QCOMPARE(title, QStringLiteral("Information"));
  QCOMPARE(icon, QMessageBox::Information);
  QCOMPARE(buttons, 1);
  QCOMPARE(MessageBoxBackend::displayText(QStringLiteral("a\r\nb\rc")), QStringLiteral("a\nb\nc"));
}

void TestAppErrors::mathErrorResetsTheMode_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("input");  // the row input the failing value goes into
  QTest::addColumn<QString>("value");
  QTest::addColumn<QString>("kept");       // the hidden input, which keeps its text
  QTest::addColumn<QStringList>("texts");  // loan, years, rate, payment afterwards
  QTest::addColumn<QString>("focus");
  QTest::newRow("payment, rate -1300") << 0 << "rateInput"
                                       << "-1300"
                                       << "paymentInput" << QStringList{"100000.00", "30", "8.750", "kept"}
                                       << "loanInput";
  QTest::newRow("payment, loan beyond the number range")
      << 0 << "loanInput"
      << "1e300"
      << "paymentInput" << QStringList{"100000.00", "30", "8.750", "kept"} << "loanInput";
  QTest::newRow("loan amount, rate -1300")
      << 1 << "rateInput"
      << "-1300"
      << "loanInput" << QStringList{"kept", "30", "8.750", "786.70"} << "paymentInput";
  QTest::newRow("interest rate, payment beyond the number range")
      << 2 << "paymentInput"
      << "1e300"
      << "rateInput" << QStringList{"100000.00", "30", "kept", "786.70"} << "loanInput";
  QTest::newRow("term, rate -1300") << 3 << "rateInput"
                                    << "-1300"
                                    << "yearsInput" << QStringList{"100000.00", "kept", "8.750", "786.70"}
                                    << "loanInput";
}

// The failing value is pasted (the keys cannot type a minus) and the input
// is left with Tab, as a user would.
void TestAppErrors::mathErrorResetsTheMode() {
  QFETCH(int, mode);
  QFETCH(QString, input);
  QFETCH(QString, value);
  QFETCH(QString, kept);
  QFETCH(QStringList, texts);
  QFETCH(QString, focus);
  if (mode != 0) clickItem(parts::modeSelector(*w_), mode);
  const QString keptText = QStringLiteral("123");
  inputNamed(*w_, kept)->setText(keptText);
  // The other inputs hold other values than the defaults that replace them.
  const std::pair<NumericEdit*, const char*> others[] = {{parts::loanInput(*w_), "50000.00"},
                                                         {parts::yearsInput(*w_), "10"},
                                                         {parts::rateInput(*w_), "5.000"},
                                                         {parts::paymentInput(*w_), "500.00"}};
  for (const auto& [edit, text] : others) {
    if (edit->objectName() != kept) edit->setText(QString::fromLatin1(text));
  }
  NumericEdit* failing = inputNamed(*w_, input);
  paste(failing, value);
  QCOMPARE(failing->text(), value);
  leave(failing);

  QCOMPARE(f_->messages.texts, QStringList{kMathError});
  QCOMPARE(f_->messages.titles, QStringList{"Information"});
  texts.replaceInStrings(QStringLiteral("kept"), keptText);
  QCOMPARE((QStringList{parts::loanInput(*w_)->text(), parts::yearsInput(*w_)->text(), parts::rateInput(*w_)->text(),
                        parts::paymentInput(*w_)->text()}),
           texts);
  QCOMPARE(QApplication::focusWidget(), inputNamed(*w_, focus));
  // Rebuilt from the defaults, finished and printable.
  QCOMPARE(gridRows(*parts::spreadGrid(*w_)), goldenRows(QString::fromLatin1(kGolden[mode])));
  QCOMPARE(parts::spreadGrid(*w_)->selection(), QPoint(4, 6));
  QVERIFY(parts::printButton(*w_)->isEnabled());
  QVERIFY(parts::popupPrintAction(*w_)->isEnabled());
  QCOMPARE(int(w_->mode()), mode);
}

void TestAppErrors::mathErrorFromEveryTrigger_data() {
  QTest::addColumn<Trigger>("trigger");
  QTest::addColumn<int>("mode");  // the mode afterwards
  using T = Trigger;
  QTest::newRow("leaving the loan input") << T([](MainWindow& w) {
    parts::loanInput(w)->focusAndSelect();
    leave(parts::loanInput(w));
  }) << 0;
  QTest::newRow("clicking an increment") << T([](MainWindow& w) { clickItem(parts::loanStepSelector(w), 6); }) << 0;
  QTest::newRow("switching to Term") << T([](MainWindow& w) { clickItem(parts::modeSelector(w), 3); }) << 3;
  QTest::newRow("switching to Loans") << T([](MainWindow& w) { clickItem(parts::modeSelector(w), 1); }) << 1;
}

// The focus waits on a selector and the rate is changed behind the window's
// back, so that only the trigger builds.
void TestAppErrors::mathErrorFromEveryTrigger() {
  QFETCH(Trigger, trigger);
  QFETCH(int, mode);
  clickItem(parts::loanStepSelector(*w_), 3);
  QCOMPARE(parts::focusedControl(), parts::loanStepSelector(*w_));
  parts::rateInput(*w_)->setText(QStringLiteral("-1300"));
  QTest::failOnWarning(QRegularExpression(QStringLiteral("unguarded")));
  trigger(*w_);
  QCOMPARE(f_->messages.texts, QStringList{kMathError});
  // Caught in the window's own handler: unwinding through the widgets'
  // event code would skip its cleanups.
  QCOMPARE(f_->senders, QList<QObject*>{w_});
  QCOMPARE(int(w_->mode()), mode);
  QCOMPARE(parts::rateInput(*w_)->text(), QStringLiteral("8.750"));
  QCOMPARE(QApplication::focusWidget(), mode == 1 ? parts::paymentInput(*w_) : parts::loanInput(*w_));
  QCOMPARE(parts::spreadGrid(*w_)->cell(4, 6), goldenRows(QString::fromLatin1(kGolden[mode])).at(6).split(u'\t').at(4));
  QVERIFY(parts::printButton(*w_)->isEnabled());
}

void TestAppErrors::clickInterruptedByABox_data() {
  QTest::addColumn<QString>("control");  // pressed: an increment item or a body cell
  QTest::addColumn<bool>("inputFails");  // else the build on the release fails
  QTest::addColumn<QString>("badRate");
  QTest::addColumn<QString>("message");
  QTest::newRow("increment, math error on leaving") << "increment" << true << "-1300" << kMathError;
  const QString notANumber = kUnidentified + QStringLiteral("\n\rThe interest rate is not a number.");
  QTest::newRow("increment, no number on leaving") << "increment" << true << "12a" << notANumber;
  QTest::newRow("cell, math error on leaving") << "cell" << true << "-1300" << kMathError;
  QTest::newRow("cell, no number on leaving") << "cell" << true << "12a" << notANumber;
}

// A box that opens inside a click takes the mouse: the release goes to the
// box. No increment item stays drawn pressed, and the grid's selection is
// the centre cell while the box is up and after it; the clicked cell never
// looks like the result.
void TestAppErrors::clickInterruptedByABox() {
  QFETCH(QString, control);
  QFETCH(bool, inputFails);
  QFETCH(QString, badRate);
  QFETCH(QString, message);
  RadioGroup* steps = parts::loanStepSelector(*w_);
  SpreadGridView* grid = parts::spreadGrid(*w_);
  w_->rebuildTable();
  NumericEdit* rate = parts::rateInput(*w_);
  if (inputFails) {
    paste(rate, badRate);
  } else {
    clickItem(steps, 3);
    rate->setText(badRate);
  }
  QPoint selectionWhileShown;
  f_->messages.whileShown = [&] {
    selectionWhileShown = grid->selection();
    QTest::mouseRelease(parts::statusLine(*w_), Qt::LeftButton);
  };
  QWidget* pressed = control == "cell" ? gridPart(grid, 6, 2).first : steps->button(6);
  const QPoint at = control == "cell" ? gridPart(grid, 6, 2).second : steps->button(6)->rect().center();
  QTest::mousePress(pressed, Qt::LeftButton, {}, at);
  if (!inputFails) QTest::mouseRelease(pressed, Qt::LeftButton, {}, at);
  QCOMPARE(f_->messages.texts, QStringList{message});
  QVERIFY(!steps->button(6)->isDown());
  QCOMPARE(steps->itemIndex(), 3);
  QCOMPARE(selectionWhileShown, QPoint(4, 6));
  QCOMPARE(grid->selection(), QPoint(4, 6));
  f_->messages.whileShown = nullptr;
}

void TestAppErrors::conversionErrorChangesNothing_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<bool>("builtFirst");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("text");
  // The line that names an input which is not a number; a number that is
  // not whole is not named.
  QTest::addColumn<QString>("named");
  QTest::newRow("letters in the loan, sample grid") << 0 << false << "loanInput"
                                                    << "abc"
                                                    << "The loan amount is not a number.";
  QTest::newRow("empty rate") << 0 << true << "rateInput"
                              << ""
                              << "The interest rate is missing.";
  QTest::newRow("blank payment") << 1 << true << "paymentInput"
                                 << "  "
                                 << "The monthly payment is missing.";
  QTest::newRow("thousands separator") << 1 << true << "paymentInput"
                                       << "1,000.00"
                                       << "The monthly payment is not a number.";
  QTest::newRow("years with a fraction") << 2 << true << "yearsInput"
                                         << "30.5"
                                         << "";
  QTest::newRow("two separators") << 3 << true << "loanInput"
                                  << "1.2.3"
                                  << "The loan amount is not a number.";
  QTest::newRow("letters in the years") << 0 << true << "yearsInput"
                                        << "3o"
                                        << "The term in years is not a number.";
}

void TestAppErrors::conversionErrorChangesNothing() {
  QFETCH(int, mode);
  QFETCH(bool, builtFirst);
  QFETCH(QString, input);
  QFETCH(QString, text);
  QFETCH(QString, named);
  if (mode != 0) clickItem(parts::modeSelector(*w_), mode);
  NumericEdit* edit = inputNamed(*w_, input);
  paste(edit, text);
  if (builtFirst) QVERIFY(parts::printButton(*w_)->isEnabled());
  const QStringList before = gridRows(*parts::spreadGrid(*w_));
  const QStringList inputs{parts::loanInput(*w_)->text(), parts::yearsInput(*w_)->text(), parts::rateInput(*w_)->text(),
                           parts::paymentInput(*w_)->text()};
  leave(edit);
  QCOMPARE(f_->messages.texts, QStringList{named.isEmpty() ? kUnidentified : kUnidentified + "\n\r" + named});
  QCOMPARE(f_->messages.titles, QStringList{"Information"});
  QCOMPARE(gridRows(*parts::spreadGrid(*w_)), before);
  QCOMPARE((QStringList{parts::loanInput(*w_)->text(), parts::yearsInput(*w_)->text(), parts::rateInput(*w_)->text(),
                        parts::paymentInput(*w_)->text()}),
           inputs);
  QCOMPARE(parts::printButton(*w_)->isEnabled(), builtFirst);
  QCOMPARE(int(w_->mode()), mode);
  if (named.isEmpty()) {
    QVERIFY(QApplication::focusWidget() != edit);  // the Tab went through
  } else {
    // Back in the named input, ready to be typed over.
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), text);
  }
}

void TestAppErrors::notifyCatchesEverything_data() {
  QTest::addColumn<Raise>("raise");
  QTest::addColumn<bool>("posted");
  QTest::addColumn<QString>("message");
  QTest::newRow("runtime error, sent") << Raise([] { throw std::runtime_error("x"); }) << false << kUnidentified;
  QTest::newRow("runtime error, posted") << Raise([] { throw std::runtime_error("x"); }) << true << kUnidentified;
  QTest::newRow("not an exception class") << Raise([] { throw 42; }) << false << kUnidentified;
  QTest::newRow("conversion error") << Raise([] { throw quorvane::EConvertError("x"); }) << true << kUnidentified;
  QTest::newRow("invalid operation") << Raise([] { throw quorvane::EInvalidOp(); }) << false << kMathError;
  QTest::newRow("overflow, posted") << Raise([] { throw quorvane::EOverflow(); }) << true << kMathError;
  QTest::newRow("zero divide") << Raise([] { throw quorvane::EZeroDivide(); }) << false << kMathError;
}

// Whatever an event handler of any object throws, sent or posted, reaches
// the handler once with its receiver, and the event loop goes on.
void TestAppErrors::notifyCatchesEverything() {
  QFETCH(Raise, raise);
  QFETCH(bool, posted);
  QFETCH(QString, message);
  QList<QObject*> senders;
  MainWindowFixture::app()->setExceptionHandler([&](QObject* sender, std::exception_ptr error) {
    senders.append(sender);
    f_->errors->handleException(sender, error);
  });
  Thrower thrower(raise);
  if (posted) {
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTRY_COMPARE(senders.size(), 1);
  } else {
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
  }
  QCOMPARE(senders, QList<QObject*>{&thrower});
  QCOMPARE(f_->messages.texts, QStringList{message});
  QCOMPARE(parts::loanInput(*w_)->text(), QStringLiteral("100000.00"));
  // A math error rebuilt the table; anything else left the sample alone.
  QCOMPARE(parts::spreadGrid(*w_)->cell(4, 6).isEmpty(), message == kUnidentified);

  // Without a handler an escaped exception is dropped, not a crash.
  MainWindowFixture::app()->setExceptionHandler({});
  QEvent again(QEvent::User);
  QCoreApplication::sendEvent(&thrower, &again);
  QCOMPARE(f_->messages.texts.size(), 1);
}

QUORVANE_WINDOW_TEST_MAIN(TestAppErrors)
void TestAppErrors::commandErrorsStayInTheirFrame_data() {
  QTest::addColumn<Trigger>("trigger");
  QTest::newRow("File > Print") << Trigger([](MainWindow& w) { parts::printAction(w)->trigger(); });
  QTest::newRow("pop-up Print Preview") << Trigger([](MainWindow& w) { parts::popupPrintAction(w)->trigger(); });
  QTest::newRow("tool bar Print") << Trigger([](MainWindow& w) { parts::printButton(w)->click(); });
}

// A command that fails (printing while an input holds no number) is caught
// by the guard of the command's own slot, never by the application's last
// net around event delivery, which would name the event's receiver.
void TestAppErrors::commandErrorsStayInTheirFrame() {
  QFETCH(Trigger, trigger);
  QTest::failOnWarning(QRegularExpression(QStringLiteral("unguarded")));
  PreviewWindow preview(w_);
  PaymentChart chart;
  w_->setPrintWindows(&preview, &chart);
  w_->rebuildTable();
  parts::loanInput(*w_)->setText(QStringLiteral("12a"));
  trigger(*w_);
  QTRY_COMPARE(f_->messages.texts, QStringList{kUnidentified + QStringLiteral("\n\rThe loan amount is not a number.")});
  QCOMPARE(f_->senders, QList<QObject*>{w_});
  QVERIFY(!preview.isVisible());
  w_->setPrintWindows(nullptr, nullptr);
}

#include "tst_apperrors.moc"
