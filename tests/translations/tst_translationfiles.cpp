// SPDX-License-Identifier: MIT
// The committed translation files, entry by entry: every text translated,
// the translation keeping the placeholders, the accelerator mark and the
// line breaks of the English, and no accelerator used twice in one menu.

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Reads each language's translation file into a flat list of entries and checks it in two ways.
// The first test compares every entry with its English source and gathers the faults; the second
// looks up the menu texts and compares their accelerators within each menu. Both rely on read,
// which returns an empty list on failure, so each test has a check that an empty list cannot pass.
struct Entry {
  QString context;
  QString source;
  QString translation;
  bool finished = true;
};

// Walks the XML once. A context's name comes ahead of its messages and is copied into each of
// them; an entry is filled in place and stored when its message element ends.
QList<Entry> read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QList<Entry> entries;
  QXmlStreamReader xml(&file);
  QString context;
  Entry entry;
  // Points at the field now being filled, or is null outside source and translation, so that the
  // characters of other elements and the blanks between them are dropped.
  QString* text = nullptr;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == u"name") context = xml.readElementText();
      if (xml.name() == u"message") entry = Entry{context, {}, {}, true};
      if (xml.name() == u"source") text = &entry.source;
      if (xml.name() == u"translation") {
        text = &entry.translation;
        const auto type = xml.attributes().value(QStringLiteral("type"));
        // Any type attribute on the translation, whatever its value, counts as not finished.
        entry.finished = type.isEmpty();
      }
      // A carriage return is written as <byte value="xd"/>.
      if (xml.name() == u"byte" && text)
        *text += QChar(xml.attributes().value(QStringLiteral("value")).toInt(nullptr, 16));
    } else if (xml.isCharacters() && text) {
      *text += xml.text();
    } else if (xml.isEndElement()) {
      if (xml.name() == u"source" || xml.name() == u"translation") text = nullptr;
      if (xml.name() == u"message") entries << entry;
    }
  }
  // A malformed file gives no entries at all, not the part read before the error.
  return xml.hasError() ? QList<Entry>{} : entries;
}

QStringList placeholders(const QString& text) {
  QStringList found;
  for (const auto& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text)) found << match.captured();
  // Sorted because a translation may reorder them: "%1 of %2" and "%2 / %1" both give %1, %2.
  // Repeats are kept, so a placeholder used twice must appear twice in both.
  found.sort();
  return found;
}

// The letter a single "&" marks, lower case; empty when there is none (an
// "&" before a blank, as in "P & I", is the sign itself).
QString accelerator(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    // A doubled "&" is a literal one. Skipping both keeps the second from marking the next
    // character: "A&&B" has no accelerator, where b would otherwise be found.
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    if (text[i + 1].isLetterOrNumber()) return text[i + 1].toLower();
  }
  return {};
}

}  // namespace

class TestTranslationFiles : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls the slot with the _data suffix first, then runs the test of the same name once
  // for each row.
  void entries_data();
  void entries();
  void menuAccelerators_data();
  void menuAccelerators();
};

void TestTranslationFiles::entries_data() {
  QTest::addColumn<QString>("language");
  for (const char* language : {"de", "fr", "es"}) QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTranslationFiles::entries() {
  QFETCH(QString, language);
  const QList<Entry> entries = read(QStringLiteral(QUORVANE_TRANSLATIONS_DIR "/quorvane_%1.ts").arg(language));
  // Without this, a file that could not be opened or parsed would pass, as the loop would have
  // nothing to check.
  QVERIFY(entries.size() > 100);
  // Faults are collected and reported together, so one run names every bad entry of a language.
  QStringList faults;
  for (const Entry& e : entries) {
    const QString where = e.context + QStringLiteral(": ") + e.source.left(40);
    if (!e.finished || e.translation.isEmpty()) faults << where + QStringLiteral(" (untranslated)");
    if (placeholders(e.source) != placeholders(e.translation)) faults << where + QStringLiteral(" (placeholders)");
    // Only the presence of a mark is compared; the letter itself may differ between languages.
    if (accelerator(e.source).isEmpty() != accelerator(e.translation).isEmpty())
      faults << where + QStringLiteral(" (accelerator)");
    // Texts with these two beginnings are exempt and may break their lines differently.
    if (e.source.count(u'\n') != e.translation.count(u'\n') && !e.source.startsWith(QLatin1String("Usage:")) &&
        !e.source.startsWith(QLatin1String("The downloaded")))
      faults << where + QStringLiteral(" (line breaks)");
    if (e.source.count(u'\r') != e.translation.count(u'\r')) faults << where + QStringLiteral(" (carriage returns)");
    if (e.source.startsWith(u' ') != e.translation.startsWith(u' '))
      faults << where + QStringLiteral(" (leading blank)");
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// The items of one menu, as the program builds them.
void TestTranslationFiles::menuAccelerators_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QStringList>("items");
  const QMap<QString, QStringList> menus{
      {"menu bar", {"&File", "&Internet", "&Help"}},
      {"File", {"&Reset", "Prin&t Setup...", "&Print", "E&xit"}},
      {"Internet", {"&Brindlecote on the Web", "Contact Brindlecote by &Email"}},
      {"web", {"&Home Page", "&Suggestion Box"}},
      {"e-mail", {"&Send Suggestions", "Contact &Tech Support"}},
      {"Help",
       {"&Contents", "&Search for Help On...", "&How to Use Help", "Contact Tech Support by &Email",
        "Check for &Update ...", "&Disclaimer...", "&About..."}},
      {"pop-up", {"&Print Preview", "&About...", "E&xit"}},
  };
  for (const char* language : {"de", "fr", "es"}) {
    for (auto menu = menus.cbegin(); menu != menus.cend(); ++menu)
      QTest::addRow("%s, %s", language, qPrintable(menu.key())) << QString::fromLatin1(language) << menu.value();
  }
}

void TestTranslationFiles::menuAccelerators() {
  QFETCH(QString, language);
  QFETCH(QStringList, items);
  // Keyed by the English text and limited to one context, since the same source may be translated
  // differently elsewhere.
  QMap<QString, QString> translated;
  for (const Entry& e : read(QStringLiteral(QUORVANE_TRANSLATIONS_DIR "/quorvane_%1.ts").arg(language))) {
    if (e.context == QLatin1String("MainMenus")) translated[e.source] = e.translation;
  }
  QSet<QString> letters;
  for (const QString& item : items) {
    // Checked before the lookup below, because operator[] would quietly insert an empty text for a
    // missing item.
    QVERIFY2(translated.contains(item), qPrintable(item));
    const QString letter = accelerator(translated[item]);
    // Letters are compared in lower case, so "&A" and "&a" clash. An item without an accelerator
    // adds an empty string, so a second such item in the same menu fails as well.
    QVERIFY2(!letters.contains(letter), qPrintable(translated[item]));
    letters.insert(letter);
  }
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
