// SPDX-License-Identifier: MIT
// The product page format: which lines carry an item, and what a page yields.
#include <QtTest>

#include "productpageparser.h"

// Checks the product page parser in two layers: readElement() on single lines, then parse() on
// whole pages, where the text is split into lines and the named values land in ProductPageItems.
// The rows pin down a literal reading, at most one element per line, and not general HTML parsing.
// Elements that the first test finds under a blank or empty name turn up again in the second,
// where they yield no item. The macro makes ProductPageItems known to Qt's meta-type system, which
// a test column of that type needs.
Q_DECLARE_METATYPE(ProductPageItems)

class ProductPageParserTest : public QObject {
  Q_OBJECT

 private slots:
  void readsOneElementPerLine_data();
  void readsOneElementPerLine();
  void parsesWholePages_data();
  void parsesWholePages();
};

// In rows that expect false, the name and value columns are only fillers, because the test returns
// before it compares them.
void ProductPageParserTest::readsOneElementPerLine_data() {
  QTest::addColumn<QByteArray>("line");
  QTest::addColumn<bool>("found");
  QTest::addColumn<QByteArray>("name");
  QTest::addColumn<QByteArray>("value");

  QTest::newRow("plain") << QByteArray(R"(<META HTTP-EQUIV="version" CONTENT="1.6.00">)") << true
                         << QByteArray("version") << QByteArray("1.6.00");
  QTest::newRow("marker in small letters") << QByteArray(R"(<meta http-equiv="date" CONTENT="February 15, 1999">)")
                                           << true << QByteArray("date") << QByteArray("February 15, 1999");
  QTest::newRow("marker in mixed case") << QByteArray(R"(<Meta Http-Equiv="url" CONTENT="x">)") << true
                                        << QByteArray("url") << QByteArray("x");
  // The name is read from a fixed distance behind the marker's start, 18 characters, the length of
  // the marker with its equals sign and quote. With a blank on both sides, character 18 is the
  // second blank and the next quote follows it, so the name is one blank. With a single blank, as
  // in the next two rows, character 18 is the quote itself and the name is empty.
  QTest::newRow("blanks around the equals sign") << QByteArray(R"(<META HTTP-EQUIV = "version" CONTENT="1.6.00">)")
                                                 << true << QByteArray(" ") << QByteArray("1.6.00");
  QTest::newRow("blank before the equals sign")
      << QByteArray(R"(<META HTTP-EQUIV ="version" CONTENT="1.6.00">)") << true << QByteArray() << QByteArray("1.6.00");
  QTest::newRow("blank after the equals sign")
      << QByteArray(R"(<META HTTP-EQUIV= "version" CONTENT="1.6.00">)") << true << QByteArray() << QByteArray("1.6.00");
  // The marker may be written in either case, but CONTENT= is matched exactly.
  QTest::newRow("content in small letters")
      << QByteArray(R"(<META HTTP-EQUIV="version" content="1.6.00">)") << false << QByteArray() << QByteArray();
  QTest::newRow("content capitalised") << QByteArray(R"(<META HTTP-EQUIV="version" Content="1.6.00">)") << false
                                       << QByteArray() << QByteArray();
  // The value starts behind CONTENT= and one more character, taken to be the opening quote. Here
  // that character is the blank, so the real opening quote ends the value at once and leaves it
  // empty.
  QTest::newRow("blank after CONTENT=") << QByteArray(R"(<META HTTP-EQUIV="version" CONTENT= "1.6.00">)") << true
                                        << QByteArray("version") << QByteArray();
  QTest::newRow("empty value") << QByteArray(R"(<META HTTP-EQUIV="date" CONTENT="">)") << true << QByteArray("date")
                               << QByteArray();
  QTest::newRow("empty name") << QByteArray(R"(<META HTTP-EQUIV="" CONTENT="x">)") << true << QByteArray()
                              << QByteArray("x");
  // CONTENT= is searched from the start of the line, not from the end of the marker, so the value
  // "a" is paired with a name that stands behind it.
  QTest::newRow("first CONTENT= of the line, even before the marker")
      << QByteArray(R"(CONTENT="a" <META HTTP-EQUIV="version" CONTENT="b">)") << true << QByteArray("version")
      << QByteArray("a");
  QTest::newRow("only the first element of a line")
      << QByteArray(R"(<META HTTP-EQUIV="version" CONTENT="1"><META HTTP-EQUIV="date" CONTENT="2">)") << true
      << QByteArray("version") << QByteArray("1");
  QTest::newRow("name without closing quote")
      << QByteArray(R"(<META HTTP-EQUIV="version CONTENT=1.6.00>)") << false << QByteArray() << QByteArray();
  QTest::newRow("value without closing quote")
      << QByteArray(R"(<META HTTP-EQUIV="version" CONTENT="1.6.00>)") << false << QByteArray() << QByteArray();
  // Only double quotes delimit. With none in the line the name has no end, and the element counts
  // as not found.
  QTest::newRow("single quotes") << QByteArray(R"(<META HTTP-EQUIV='version' CONTENT='1'>)") << false << QByteArray()
                                 << QByteArray();
  QTest::newRow("line ends inside the marker")
      << QByteArray("<META HTTP-EQUI") << false << QByteArray() << QByteArray();
  QTest::newRow("line ends after the marker")
      << QByteArray(R"(<META HTTP-EQUIV=")") << false << QByteArray() << QByteArray();
  QTest::newRow("line ends right after CONTENT=")
      << QByteArray(R"(<META HTTP-EQUIV="version" CONTENT=)") << false << QByteArray() << QByteArray();
  // The length 3 is given because the bytes start with a NUL, at which the constructor would
  // otherwise stop. The control byte and the 0xFE in the value must come out unchanged, since no
  // text decoding happens at this level.
  QTest::newRow("binary bytes around and inside")
      << (QByteArray("\x00\xff\x1b", 3) + "<META HTTP-EQUIV=\"version\" CONTENT=\"1.\x01\xfe\">" + QByteArray(1, '\0'))
      << true << QByteArray("version") << QByteArray("1.\x01\xfe");
  QTest::newRow("NUL inside the marker") << (QByteArray("<META") + '\0' + "HTTP-EQUIV=\"version\" CONTENT=\"1\">")
                                         << false << QByteArray() << QByteArray();
  QTest::newRow("a letter outside ASCII in the marker")
      << QByteArray("<META HTTP-EQU\xc4\xb0V=\"version\" CONTENT=\"1\">") << false << QByteArray() << QByteArray();
  // One MiB on either side of the marker: the line's length sets no limit here, and the value
  // comes back whole.
  const QByteArray huge(1 << 20, 'x');
  QTest::newRow("huge line") << (huge + R"(<META HTTP-EQUIV="url" CONTENT=")" + huge + "\">") << true
                             << QByteArray("url") << huge;
  // The search for the closing quote runs to the end of the line and must then report failure, not
  // take the rest as the name.
  QTest::newRow("huge line without quotes")
      << (R"(<META HTTP-EQUIV=")" + huge) << false << QByteArray() << QByteArray();
}

void ProductPageParserTest::readsOneElementPerLine() {
  QFETCH(QByteArray, line);
  QFETCH(bool, found);
  QFETCH(QByteArray, name);
  QFETCH(QByteArray, value);
  QByteArray readName;
  QByteArray readValue;
  QCOMPARE(ProductPageParser::readElement(line, &readName, &readValue), found);
  if (!found) return;
  QCOMPARE(readName, name);
  QCOMPARE(readValue, value);
}

void ProductPageParserTest::parsesWholePages_data() {
  QTest::addColumn<QByteArray>("page");
  QTest::addColumn<ProductPageItems>("items");

  // One distinct value for each tag the page names, so that two swapped fields would show.
  // productReadMeExt keeps its default, as no line here sets it.
  ProductPageItems all;
  all.productName = "Quorvane";
  all.productVersion = "1.6.00";
  all.productDateStr = "March 1, 1999";
  all.productReadMe = "http://h/readme.txt";
  all.downloadUrl = "http://h/q.bin";
  all.runParams = "/S --quiet";
  all.redirect = "http://h/other.htm";
  all.productAuthor = "Brindlecote Software";
  all.productAuthorEmail = "support@brindlecote.example";
  all.signature = "c2ln";
  QTest::newRow("every tag") << QByteArray(
                                    "<HTML><HEAD>\n"
                                    "<META HTTP-EQUIV=\"name\" CONTENT=\"Quorvane\">\n"
                                    "<META HTTP-EQUIV=\"version\" CONTENT=\"1.6.00\">\n"
                                    "<META HTTP-EQUIV=\"date\" CONTENT=\"March 1, 1999\">\n"
                                    "<META HTTP-EQUIV=\"readme\" CONTENT=\"http://h/readme.txt\">\n"
                                    "<META HTTP-EQUIV=\"url\" CONTENT=\"http://h/q.bin\">\n"
                                    "<META HTTP-EQUIV=\"runparams\" CONTENT=\"/S --quiet\">\n"
                                    "<META HTTP-EQUIV=\"redirect\" CONTENT=\"http://h/other.htm\">\n"
                                    "<META HTTP-EQUIV=\"author\" CONTENT=\"Brindlecote Software\">\n"
                                    "<META HTTP-EQUIV=\"email\" CONTENT=\"support@brindlecote.example\">\n"
                                    "<META HTTP-EQUIV=\"signature\" CONTENT=\"c2ln\">\n"
                                    "</HEAD></HTML>\n")
                             << all;

  ProductPageItems version;
  version.productVersion = "1.7.00";
  QTest::newRow("the last of several wins") << QByteArray(
                                                   "<META HTTP-EQUIV=\"version\" CONTENT=\"1.6.00\">\n"
                                                   "<META HTTP-EQUIV=\"version\" CONTENT=\"1.7.00\">\n")
                                            << version;
  QTest::newRow("names compare with their case") << QByteArray(
                                                        "<META HTTP-EQUIV=\"Version\" CONTENT=\"9.9.99\">\n"
                                                        "<META HTTP-EQUIV=\"VERSION\" CONTENT=\"9.9.99\">\n"
                                                        "<META HTTP-EQUIV=\"version\" CONTENT=\"1.7.00\">\n")
                                                 << version;
  // An empty name must not match a tag that is itself empty, as readMeExtTag is in a new
  // ProductPageReader. Otherwise "empty" would end up in productReadMeExt, which the test compares
  // too.
  QTest::newRow("unknown and empty names are ignored") << QByteArray(
                                                              "<META HTTP-EQUIV=\"colour\" CONTENT=\"red\">\n"
                                                              "<META HTTP-EQUIV=\"\" CONTENT=\"empty\">\n"
                                                              "<META HTTP-EQUIV=\"version\" CONTENT=\"1.7.00\">\n")
                                                       << version;
  // The last element has no line end and still counts. Its empty value replaces the earlier "x",
  // so the last one wins even when it is empty, and the page equals one with the version alone.
  QTest::newRow("CR, CRLF and LF all end lines") << QByteArray(
                                                        "<META HTTP-EQUIV=\"date\" CONTENT=\"x\">\r"
                                                        "<META HTTP-EQUIV=\"version\" CONTENT=\"1.6.00\">\r\n"
                                                        "<META HTTP-EQUIV=\"version\" CONTENT=\"1.7.00\">\n"
                                                        "<META HTTP-EQUIV=\"date\" CONTENT=\"\">")
                                                 << version;
  QTest::newRow("an element split over two lines is not found")
      << QByteArray(
             "<META HTTP-EQUIV=\"version\"\n CONTENT=\"1.6.00\">\n"
             "<META HTTP-EQUIV=\"version\" CONTENT=\"1.7.00\">\n"
             "<META HTTP-EQUIV=\"date\"\n CONTENT=\"x\">\n")
      << version;
  // readElement() does find these elements, but under the names " ", "" and "", and none of them
  // selects an item.
  QTest::newRow("blanks around the equals sign: no items")
      << QByteArray(
             "<META HTTP-EQUIV = \"version\" CONTENT=\"1.6.00\">\n"
             "<META HTTP-EQUIV =\"date\" CONTENT=\"March 1, 1999\">\n"
             "<META HTTP-EQUIV= \"url\" CONTENT=\"http://h/q.bin\">\n")
      << ProductPageItems();
  QTest::newRow("content in small letters: no items") << QByteArray(
                                                             "<META HTTP-EQUIV=\"version\" content=\"1.6.00\">\n"
                                                             "<META HTTP-EQUIV=\"date\" content=\"March 1, 1999\">\n")
                                                      << ProductPageItems();
  ProductPageItems accented;
  accented.productDateStr = QString::fromUtf8("1er f\u00e9vrier 1999");
  QTest::newRow("UTF-8 text") << QByteArray("<META HTTP-EQUIV=\"date\" CONTENT=\"1er f\xc3\xa9vrier 1999\">\n")
                              << accented;
  // The byte 0xE9 would open a three-byte sequence in UTF-8, but a plain "v" follows, so the value
  // is not valid UTF-8 and is read as Latin-1 instead. It gives the same text as the row above.
  QTest::newRow("Latin-1 text of an older page")
      << QByteArray("<META HTTP-EQUIV=\"date\" CONTENT=\"1er f\xe9vrier 1999\">\n") << accented;
  QTest::newRow("empty page") << QByteArray() << ProductPageItems();
  // The explicit length of 10 keeps the NUL at the start and the one at the end in the page.
  QTest::newRow("binary page") << QByteArray("\x00\x01\x02\xff\xfe\r\r\n\n\x00", 10) << ProductPageItems();
}

void ProductPageParserTest::parsesWholePages() {
  QFETCH(QByteArray, page);
  QFETCH(ProductPageItems, items);
  const ProductPageItems parsed = ProductPageParser::parse(page, ProductPageTags());
  // The fields are compared one by one, so that a failure names the item. A field added to
  // ProductPageItems needs its own line here, or its parsing goes unchecked.
  QCOMPARE(parsed.productName, items.productName);
  QCOMPARE(parsed.productVersion, items.productVersion);
  QCOMPARE(parsed.productDateStr, items.productDateStr);
  QCOMPARE(parsed.productReadMe, items.productReadMe);
  QCOMPARE(parsed.downloadUrl, items.downloadUrl);
  QCOMPARE(parsed.runParams, items.runParams);
  QCOMPARE(parsed.redirect, items.redirect);
  QCOMPARE(parsed.productAuthor, items.productAuthor);
  QCOMPARE(parsed.productAuthorEmail, items.productAuthorEmail);
  QCOMPARE(parsed.productReadMeExt, items.productReadMeExt);
  QCOMPARE(parsed.signature, items.signature);
}

QTEST_APPLESS_MAIN(ProductPageParserTest)
#include "tst_productpageparser.moc"
