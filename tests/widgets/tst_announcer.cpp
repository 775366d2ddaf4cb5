// SPDX-License-Identifier: MIT
// The announcer as a screen reader meets it: a notification of the window,
// named by the text, that shows once for every text spoken (the same text
// again included), and once for a burst of texts that wait for a pause.

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "accessibleevents.h"
#include "announcer.h"

using accessibleevents::announced;
using accessibleevents::heard;

namespace {

struct Form {
  QWidget window;
  QWidget* panel = new QWidget(&window);
  QLineEdit* input = new QLineEdit(panel);

  Form() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(panel);
    window.show();
  }
};

}  // namespace

class TestAnnouncer : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(accessibleevents::listen()); }
  void init() {
    announced().clear();
    heard().clear();
  }
  void spokenAsANotificationOfTheWindow();
  void eachNewTextIsToldBeforeItShows_data();
  void eachNewTextIsToldBeforeItShows();
  void settledTextsWaitForAPause();
  void eachWindowHasItsOwn();
};

void TestAnnouncer::spokenAsANotificationOfTheWindow() {
  Form f;
  Announcer::announce(f.input, QStringLiteral("Page 2 of 6"));
  Announcer::announce(f.input, QString());
  Announcer::announce(f.input, QStringLiteral("Page 2 of 6"));
  QCOMPARE(announced(), (QStringList{"Page 2 of 6", "Page 2 of 6"}));
  auto* announcer = f.window.findChild<Announcer*>(QStringLiteral("announcer"));
  QVERIFY(announcer);
  QCOMPARE(announcer->parentWidget(), &f.window);
  QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(announcer);
  QCOMPARE(notice->role(), QAccessible::Notification);
  QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Page 2 of 6"));
  QCOMPARE(notice->parent()->object(), &f.window);
  // It never takes the focus or a click from the window.
  QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
  QVERIFY(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// A reader that keeps names hears each text as it is, not the first one
// spoken again, whether the text is spoken at once or after a pause.
void TestAnnouncer::eachNewTextIsToldBeforeItShows_data() {
  QTest::addColumn<Announcer::When>("when");
  QTest::newRow("now") << Announcer::When::Now;
  QTest::newRow("settled") << Announcer::When::Settled;
}

void TestAnnouncer::eachNewTextIsToldBeforeItShows() {
  QFETCH(Announcer::When, when);
  Form f;
  const QStringList texts{"360 payments", "238 payments", "238 payments", "168 payments"};
  for (qsizetype i = 0; i < texts.size(); ++i) {
    Announcer::announce(f.input, texts[i], when);
    QTRY_COMPARE(announced().size(), i + 1);
  }
  QCOMPARE(heard(), texts);
}

// Texts that follow typing replace one another; the last is spoken once the
// user pauses, and a text spoken at once goes before any that waits.
void TestAnnouncer::settledTextsWaitForAPause() {
  Form f;
  Announcer::announce(f.input, QStringLiteral("1 payment"), Announcer::When::Settled);
  Announcer::announce(f.input, QStringLiteral("12 payments"), Announcer::When::Settled);
  QVERIFY(announced().isEmpty());
  QTRY_COMPARE(announced(), QStringList{"12 payments"});
  Announcer::announce(f.input, QStringLiteral("120 payments"), Announcer::When::Settled);
  Announcer::announce(f.input, QStringLiteral("Removed"));
  QCOMPARE(announced(), (QStringList{"12 payments", "Removed"}));
  QTest::qWait(1000);
  QCOMPARE(announced(), (QStringList{"12 payments", "Removed"}));
}

void TestAnnouncer::eachWindowHasItsOwn() {
  Form one;
  Form two;
  Announcer::announce(one.input, QStringLiteral("one"));
  Announcer::announce(two.panel, QStringLiteral("two"));
  Announcer::announce(one.panel, QStringLiteral("one again"));
  QCOMPARE(one.window.findChildren<Announcer*>().size(), 1);
  QCOMPARE(one.window.findChild<Announcer*>()->text(), QStringLiteral("one again"));
  QCOMPARE(two.window.findChild<Announcer*>()->text(), QStringLiteral("two"));
}

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
