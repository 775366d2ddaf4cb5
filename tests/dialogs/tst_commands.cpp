// SPDX-License-Identifier: MIT
// The Help menu's commands and the link commands: what they hand to the help
// window and to the desktop, recorded instead of carried out.

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "helpcommands.h"
#include "hyperlinklabel.h"
#include "recordinghelp.h"
#include "urlrecorder.h"

namespace {

using HelpCommand = void (*)(QWidget*);

}  // namespace

// Lets a QVariant hold the function pointer, which the test data columns need. The macro
// specialises a Qt template, so it must stand outside the unnamed namespace and before the first
// use of the type as a column.
Q_DECLARE_METATYPE(HelpCommand)

class TestCommands : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test finds the rows of a test by name: a slot called like the test with _data added runs
  // first and fills the table that QFETCH reads.
  void helpCommandsPassTheirValues_data();
  void helpCommandsPassTheirValues();
  void contextTopicPassesItsId();
  void clickOpensUrlElseCaption_data();
  void clickOpensUrlElseCaption();
  void clickOnTheLinkOpensIt();
  void releaseOutsideDoesNotOpen();
  void longCaptionEndsInAnEllipsis();
  void copyPutsTheAddressOnTheClipboard();
};

// Each value must have exactly its column's type, hence the casts to HelpCommand and the u after
// the numbers; a plain 3 would be an int and not match the column.
void TestCommands::helpCommandsPassTheirValues_data() {
  QTest::addColumn<HelpCommand>("run");
  QTest::addColumn<unsigned>("command");
  QTest::newRow("contents") << HelpCommand(&HelpCommands::contents) << 3u;
  QTest::newRow("search, no keyword") << HelpCommand(&HelpCommands::search) << 261u;
  QTest::newRow("how to use help") << HelpCommand(&HelpCommands::howToUse) << 4u;
}

void TestCommands::helpCommandsPassTheirValues() {
  QFETCH(HelpCommand, run);
  QFETCH(unsigned, command);
  // Made before the command runs, and not passed to it: the command has to reach the recorder by
  // itself.
  RecordingHelp help;
  QWidget owner;
  run(&owner);
  // Comparing the whole list also proves that there was one call and no more. The extra
  // parentheses keep the commas in the braces from splitting the macro's arguments.
  QCOMPARE(help.calls, (QList<RecordingHelp::Call>{{&owner, command, 0}}));
}

void TestCommands::contextTopicPassesItsId() {
  RecordingHelp help;
  QWidget preview;
  HelpCommands::context(&preview, 35);
  QCOMPARE(help.calls, (QList<RecordingHelp::Call>{{&preview, 1u, 35u}}));
}

void TestCommands::clickOpensUrlElseCaption_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("url");
  QTest::addColumn<QList<QUrl>>("opened");
  const QList<QUrl> none;
  QTest::newRow("web address") << "homePageLink"
                               << "https://www.brindlecote.example/"
                               << QList<QUrl>{QUrl("https://www.brindlecote.example/")};
  QTest::newRow("mail address") << "supportMailLink"
                                << "mailto:support@brindlecote.example"
                                << QList<QUrl>{QUrl("mailto:support@brindlecote.example")};
  QTest::newRow("url is trimmed") << "x"
                                  << "  https://a.example/suggest.htm "
                                  << QList<QUrl>{QUrl("https://a.example/suggest.htm")};
  QTest::newRow("blank url opens the caption") << "www.brindlecote.example"
                                               << "   " << QList<QUrl>{QUrl("http://www.brindlecote.example")};
  QTest::newRow("caption that is a mail address") << "mailto:comments@brindlecote.example"
                                                  << "" << QList<QUrl>{QUrl("mailto:comments@brindlecote.example")};
  QTest::newRow("blank url and caption open nothing") << "  "
                                                      << " " << none;
}

void TestCommands::clickOpensUrlElseCaption() {
  QFETCH(QString, caption);
  QFETCH(QString, url);
  QFETCH(QList<QUrl>, opened);
  UrlRecorder recorder;
  HyperlinkLabel label(caption);
  label.setUrl(url);
  int clicked = 0;
  connect(&label, &HyperlinkLabel::clicked, this, [&] { ++clicked; });
  // Hidden, as the main window's link labels are: the command clicks them.
  label.click();
  QCOMPARE(recorder.urls, opened);
  // The signal comes once in every row, also where nothing was opened, so a listener hears of the
  // click either way.
  QCOMPARE(clicked, 1);
}

// The press alone must open nothing; the link opens on release. The fixed size makes sure that (5,
// 5) lies on the label, near the start of its text.
void TestCommands::clickOnTheLinkOpensIt() {
  UrlRecorder recorder;
  HyperlinkLabel label(QStringLiteral("www.brindlecote.example"));
  label.setUrl(QStringLiteral("https://www.brindlecote.example/"));
  label.resize(150, 14);
  label.show();
  QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QVERIFY(recorder.urls.isEmpty());
  QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QCOMPARE(recorder.urls, QList<QUrl>{QUrl(QStringLiteral("https://www.brindlecote.example/"))});
}

void TestCommands::releaseOutsideDoesNotOpen() {
  UrlRecorder recorder;
  HyperlinkLabel label(QStringLiteral("www.brindlecote.example"));
  label.resize(150, 14);
  label.show();
  QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // The point is outside the 150 by 14 label in both directions. Without a url the caption would
  // be the target, so an empty list shows that the release was ignored and not that there was
  // nothing to open.
  QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(200, 40));
  QVERIFY(recorder.urls.isEmpty());
}

// Nothing is lost: the whole caption is the tool tip, and the link still
// opens its target.
void TestCommands::longCaptionEndsInAnEllipsis() {
  UrlRecorder recorder;
  const QString caption = QStringLiteral("a-rather-long-address@brindlecote.example");
  HyperlinkLabel label(caption);
  label.resize(60, 14);
  label.show();
  QVERIFY(label.text().contains(QChar(0x2026)));
  QCOMPARE(label.toolTip(), caption);
  // Wide enough for the whole caption: the text must be built again from the full caption, not
  // from the shortened one, and the tool tip goes as it is no longer needed.
  label.resize(400, 14);
  QVERIFY(!label.text().contains(QChar(0x2026)));
  QVERIFY(label.toolTip().isEmpty());
  label.click();
  QCOMPARE(recorder.urls.size(), 1);
}

// Qt's own link menu: its first item copies where the link leads.
void TestCommands::copyPutsTheAddressOnTheClipboard() {
  HyperlinkLabel label(QStringLiteral("comments@brindlecote.example"));
  // Differs from the caption on purpose, so the clipboard shows which of the two was copied.
  label.setUrl(QStringLiteral("mailto:someone.else@brindlecote.example"));
  label.resize(150, 14);
  label.show();
  // Text left by an earlier copy could otherwise pass for the result.
  QApplication::clipboard()->clear();
  bool shown = false;
  // Qt pops the menu up without waiting for it.
  QTimer::singleShot(0, this, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    shown = menu && !menu->actions().isEmpty();
    if (shown) menu->actions().first()->trigger();
    if (menu) menu->close();
  });
  // Sent straight to the label, so the test does not depend on how the platform turns a right
  // click into a menu request.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&label, &event);
  QTRY_VERIFY(shown);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("mailto:someone.else@brindlecote.example"));
}

// Supplies main with the QApplication that widgets need. The moc file has to be included after it
// or at least after the class, because the Q_OBJECT class is declared in this source file and not
// in a header.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
