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

// Calls the help commands and drives the link label with clicks and mouse events, then compares
// what the two recorders collected. RecordingHelp and UrlRecorder are created before the command
// runs, so that they are there to receive it. Qt Test runs the private slots; a slot ending in
// _data fills the table for the slot of the same name, which then runs once per row. The metatype
// declaration lets a function pointer be a column of such a table.
Q_DECLARE_METATYPE(HelpCommand)

class TestCommands : public QObject {
  Q_OBJECT

 private slots:
  void helpCommandsPassTheirValues_data();
  void helpCommandsPassTheirValues();
  void contextTopicPassesItsId();
  void clickOpensUrlElseCaption_data();
  void clickOpensUrlElseCaption();
  void pressTurnsPurpleUntilRelease();
  void releaseOutsideDoesNotOpen();
  void copyPutsTheCaptionOnTheClipboard();
};

void TestCommands::helpCommandsPassTheirValues_data() {
  QTest::addColumn<HelpCommand>("run");
  QTest::addColumn<unsigned>("command");
  // Row values must have exactly the column's type, hence the HelpCommand conversion and the u
  // suffix.
  QTest::newRow("contents") << HelpCommand(&HelpCommands::contents) << 3u;
  QTest::newRow("search, no keyword") << HelpCommand(&HelpCommands::search) << 261u;
  QTest::newRow("how to use help") << HelpCommand(&HelpCommands::howToUse) << 4u;
}

void TestCommands::helpCommandsPassTheirValues() {
  QFETCH(HelpCommand, run);
  QFETCH(unsigned, command);
  RecordingHelp help;
  QWidget owner;
  run(&owner);
  // Comparing the whole list also proves that there was one call and no second one. The owner
  // widget has to arrive unchanged, with 0 as the data.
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
  // The signal is expected in the last row too, where nothing is opened.
  QCOMPARE(clicked, 1);
}

void TestCommands::pressTurnsPurpleUntilRelease() {
  UrlRecorder recorder;
  HyperlinkLabel label(QStringLiteral("www.brindlecote.example"));
  label.setUrl(QStringLiteral("https://www.brindlecote.example/"));
  // The size keeps the point (5, 5) used for the mouse events inside the label.
  label.resize(150, 14);
  label.show();
  const QColor before = label.palette().color(QPalette::WindowText);
  QCOMPARE(before, QColor(0, 0, 255));
  QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
  QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QCOMPARE(label.palette().color(QPalette::WindowText), QColor(128, 0, 128));
  // Pressing changes just the colour; the link opens on release.
  QVERIFY(recorder.urls.isEmpty());
  QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QCOMPARE(label.palette().color(QPalette::WindowText), before);
  QCOMPARE(recorder.urls.size(), 1);
}

// No url is set, but the caption could be opened in its place, so an empty recorder shows that the
// release position stopped it. (200, 40) lies outside the 150 by 14 label. The colour must return
// to blue all the same.
void TestCommands::releaseOutsideDoesNotOpen() {
  UrlRecorder recorder;
  HyperlinkLabel label(QStringLiteral("www.brindlecote.example"));
  label.resize(150, 14);
  label.show();
  QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(200, 40));
  QVERIFY(recorder.urls.isEmpty());
  QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

// Caption and url differ on purpose, so the clipboard shows which of them was copied. Clearing it
// first keeps older content from passing the check.
void TestCommands::copyPutsTheCaptionOnTheClipboard() {
  HyperlinkLabel label(QStringLiteral("comments@brindlecote.example"));
  label.setUrl(QStringLiteral("mailto:someone.else@brindlecote.example"));
  label.resize(150, 14);
  label.show();
  QApplication::clipboard()->clear();
  QStringList items;
  // Has to be queued before the event is sent: the timer fires from the event loop that runs while
  // the context menu is open, and nothing after sendEvent would process it.
  QTimer::singleShot(0, this, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    for (QAction* action : menu->actions()) items.append(action->text());
    menu->actions().first()->trigger();
    // Triggering the action from code does not close the menu; closing it lets sendEvent return.
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&label, &event);
  QCOMPARE(items, QStringList{"Copy"});
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("comments@brindlecote.example"));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
