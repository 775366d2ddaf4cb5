// SPDX-License-Identifier: MIT
// The read-me window with texts a page may serve: the whole of a short one,
// a bounded, wrapped part of a huge one.
#include <QtTest>
#include <QtWidgets>

#include "readmewindow.h"

class ReadMeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void showsABoundedPart_data();
  void showsABoundedPart();
};

void ReadMeWindowTest::showsABoundedPart_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("cut");
  const qsizetype line = ReadMeWindow::kLongestLine;
  QTest::newRow("short") << "Quorvane 1.6.00\n\nWhat is new:\n- faster\n" << false;
  QTest::newRow("a line at the bound") << QString(line, u'a') << false;
  QTest::newRow("a line over the bound") << QString(line + 1, u'a') << false;
  QTest::newRow("a mebibyte in one line") << QString(1024 * 1024, u'x') << true;
  QTest::newRow("many short lines") << QStringLiteral("line of the read-me\n").repeated(20'000) << true;
}

// Lines are broken, never shortened: what is shown is the text's start with
// only line breaks added, and a cut says how much is missing.
void ReadMeWindowTest::showsABoundedPart() {
  QFETCH(QString, text);
  QFETCH(bool, cut);
  const ReadMeWindow window(text, QFont());
  const QString shown = window.text();
  QVERIFY(shown.size() <= ReadMeWindow::kShownCharacters * 11 / 10);
  const QStringList lines = shown.split(u'\n');
  for (const QString& line : lines) QVERIFY(line.size() <= ReadMeWindow::kLongestLine);
  const QString note = QStringLiteral("[The rest of the text is not shown: %L1 more characters.]")
                           .arg(text.size() - ReadMeWindow::kShownCharacters);
  QCOMPARE(lines.last() == note, cut);
  const QString start = text.left(ReadMeWindow::kShownCharacters);
  QString body = cut ? shown.chopped(note.size()) : shown;
  if (cut && !start.endsWith(u'\n')) body.chop(1);  // the line break before the note
  if (!text.contains(u'\n')) body.remove(u'\n');
  QCOMPARE(body, start);
}

QTEST_MAIN(ReadMeWindowTest)
#include "tst_readmewindow.moc"
