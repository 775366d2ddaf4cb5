// SPDX-License-Identifier: MIT
// What assistive technology finds in the program's windows: a name for
// every control a user can reach or press, the radio groups' items as radio
// buttons that can be pressed, links as links, and the grid's notice that
// the table was built anew.

#include <QAbstractButton>
#include <QMenu>
#include <QtTest>

#include "aboutbox.h"
#include "accessibleevents.h"
#include "accessiblefactories.h"
#include "disclaimerwindow.h"
#include "hyperlinklabel.h"
#include "mainwindowfixture.h"
#include "paymentchart.h"
#include "previewwindow.h"
#include "productpagereader.h"
#include "quorvaneconfig.h"
#include "updatecenter.h"
#include "urlrecorder.h"

using namespace gesture;
using accessibleevents::described;
using accessibleevents::recorded;

namespace {

bool isInteractive(const QWidget* widget) {
  return widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(widget) ||
         qobject_cast<const HyperlinkLabel*>(widget) || qobject_cast<const RadioGroup*>(widget) ||
         qobject_cast<const SpreadGridView*>(widget);
}

// "object name (class)" of every control, and every child of one, that a
// screen reader would have nothing to call.
QStringList unnamed(QWidget& window) {
  QStringList missing;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    // Qt's own helpers, such as the menu bar's overflow button, name
    // themselves when they show.
    if (!isInteractive(widget) || widget->objectName().startsWith(QLatin1String("qt_"))) continue;
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    const QString what =
        QStringLiteral("%1 (%2)").arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()));
    if (!control || control->text(QAccessible::Name).trimmed().isEmpty()) missing << what;
    if (!qobject_cast<RadioGroup*>(widget) || !control) continue;
    for (int i = 0; i < control->childCount(); ++i) {
      if (control->child(i)->text(QAccessible::Name).isEmpty()) missing << what + QStringLiteral(" item %1").arg(i);
    }
  }
  return missing;
}

using Make = std::function<std::unique_ptr<QWidget>(ProductPageReader&)>;

}  // namespace

Q_DECLARE_METATYPE(Make)

class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void mainWindowControlsHaveNames();
  void windowControlsHaveNames_data();
  void windowControlsHaveNames();
  void radioItemsAreRadioButtons();
  void pressingAnItemChoosesIt();
  void linksAreLinks();
  void buildingTellsTheGrid();

 private:
  std::unique_ptr<MainWindowFixture> f_;
  MainWindow* w_ = nullptr;
};

void TestAccessibility::initTestCase() {
  AccessibleFactories::install();
  QVERIFY(accessibleevents::listen());
}

void TestAccessibility::init() {
  f_ = std::make_unique<MainWindowFixture>();
  w_ = f_->window.get();
  QVERIFY(f_->ready());
  recorded().clear();
}

void TestAccessibility::cleanup() {
  w_ = nullptr;
  f_.reset();
}

void TestAccessibility::mainWindowControlsHaveNames() { QCOMPARE(unnamed(*w_), QStringList()); }

void TestAccessibility::windowControlsHaveNames_data() {
  QTest::addColumn<Make>("make");
  QTest::newRow("preview") << Make([](ProductPageReader&) { return std::make_unique<PreviewWindow>(); });
  QTest::newRow("about") << Make([](ProductPageReader&) { return std::make_unique<AboutBox>(); });
  QTest::newRow("disclaimer") << Make([](ProductPageReader&) { return std::make_unique<DisclaimerWindow>(); });
  QTest::newRow("update center") << Make([](ProductPageReader& page) { return std::make_unique<UpdateCenter>(page); });
}

void TestAccessibility::windowControlsHaveNames() {
  QFETCH(Make, make);
  ProductPageReader page;
  std::unique_ptr<QWidget> window = make(page);
  QCOMPARE(unnamed(*window), QStringList());
}

void TestAccessibility::radioItemsAreRadioButtons() {
  QAccessibleInterface* modes = QAccessible::queryAccessibleInterface(parts::modeSelector(*w_));
  QCOMPARE(modes->role(), QAccessible::Grouping);
  QCOMPARE(modes->text(QAccessible::Name), QStringLiteral("Calculate"));
  QStringList names;
  for (int i = 0; i < modes->childCount(); ++i) {
    QCOMPARE(modes->child(i)->role(), QAccessible::RadioButton);
    QCOMPARE(modes->child(i)->state().checked, i == 0);
    names << modes->child(i)->text(QAccessible::Name);
  }
  QCOMPARE(names, (QStringList{"PMT (P & I)", "Loans", "Rates", "Term (months)"}));
  QAccessibleInterface* steps = QAccessible::queryAccessibleInterface(parts::rateStepSelector(*w_));
  QCOMPARE(steps->text(QAccessible::Name), QStringLiteral("Increment Interest Rates By"));
  QCOMPARE(steps->child(4)->text(QAccessible::Name), QStringLiteral(".333"));
}

// As a click: the mode changes and the table is built for it.
void TestAccessibility::pressingAnItemChoosesIt() {
  QAccessibleInterface* rates = QAccessible::queryAccessibleInterface(parts::modeSelector(*w_))->child(2);
  QVERIFY(rates->actionInterface());
  rates->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Qt's button presses as a click seen on the screen: a moment later.
  QTRY_COMPARE(int(w_->mode()), 2);
  QVERIFY(rates->state().checked);
  QVERIFY(recorded().contains(described(QAccessible::StateChanged)));
  QCOMPARE(parts::spreadGrid(*w_)->cell(0, 0), QStringLiteral(" Loan / Pmt"));
  QVERIFY(parts::printButton(*w_)->isEnabled());
}

void TestAccessibility::linksAreLinks() {
  UrlRecorder urls;
  AboutBox about;
  QAccessibleInterface* link =
      QAccessible::queryAccessibleInterface(about.findChild<HyperlinkLabel*>(QStringLiteral("homePageLink")));
  QCOMPARE(link->role(), QAccessible::Link);
  QCOMPARE(link->text(QAccessible::Name), QString::fromUtf8(quorvane::config::kSiteCaption));
  QCOMPARE(link->text(QAccessible::Value), QString::fromUtf8(quorvane::config::kHomeUrl));
  QVERIFY(!link->text(QAccessible::Description).isEmpty());
  link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(urls.urls, QList<QUrl>{QUrl(QString::fromUtf8(quorvane::config::kHomeUrl))});
}

// One notice for the whole table, whatever builds it.
void TestAccessibility::buildingTellsTheGrid() {
  const QString tableChanged = described(QAccessible::TableModelChanged, QStringLiteral("rows 0-10 columns 0-6"));
  leave(parts::loanInput(*w_));
  QCOMPARE(recorded().count(tableChanged), 1);
  QVERIFY(recorded().contains(described(QAccessible::VisibleDataChanged)));
  recorded().clear();
  typeInto(parts::yearsInput(*w_), QStringLiteral("15"));
  QTest::keyClick(parts::yearsInput(*w_), Qt::Key_Return);
  QCOMPARE(recorded().count(tableChanged), 1);
}

QUORVANE_WINDOW_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
