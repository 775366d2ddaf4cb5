// SPDX-License-Identifier: MIT
// The windows in German, French and Spanish keep every text whole: each
// caption fits its label, button, selector item or cell at the program's
// fonts, with the fitting the windows do themselves (a squeeze, a narrower
// stretch, a wider button or a taller text). English is checked the same
// way, as the measure of what "fits" means here.

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QtTest>

#include "aboutbox.h"
#include "disclaimerwindow.h"
#include "mainwindowfixture.h"
#include "pixelfont.h"
#include "previewwindow.h"
#include "productpagereader.h"
#include "statusline.h"
#include "translationloader.h"
#include "updatecenter.h"

namespace {

// Measured in fractions of a pixel, so that rounding cannot hide a text that is slightly too wide.
double advance(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

// Without the accelerator marks, as drawn.
QString drawn(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Skips the mark and takes the next character as it is, so "&File" gives "File" and "A && B"
    // gives "A & B". A mark at the very end has nothing to follow it and is kept.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

// One line for the test's report: the widget's object name, its text, the width or height it needs
// and what it has.
QString overflow(const QWidget& widget, const QString& text, double needed, double room) {
  return QStringLiteral("%1 \"%2\": %3 > %4").arg(widget.objectName(), text).arg(needed, 0, 'f', 1).arg(room);
}

// A label that wraps is judged by its height and any other by its width. Empty labels and those
// showing a picture have no text to measure.
void checkLabel(const QLabel& label, QStringList& faults) {
  if (label.text().isEmpty() || !label.pixmap().isNull()) return;
  if (label.wordWrap()) {
    // The height the wrapped text takes at the label's present width; a longer translation adds
    // lines, not width.
    const int needed = label.heightForWidth(label.width());
    if (needed > label.height()) faults << overflow(label, label.text(), needed, label.height());
    return;
  }
  // A link's markup, as drawn.
  const QString text = label.textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(label.text()).toPlainText()
                                                          : drawn(label.text());
  const double needed = advance(label.font(), text);
  // The half pixel allows for the fraction in the measured width, as the label's own width is a
  // whole number.
  if (needed > label.contentsRect().width() + 0.5)
    faults << overflow(label, label.text(), needed, label.contentsRect().width());
}

// A caption beside a glyph needs the glyph's room and the button's margins.
void checkButton(const QAbstractButton& button, QStringList& faults) {
  if (button.text().isEmpty()) return;
  const auto* tool = qobject_cast<const QToolButton*>(&button);
  const bool beside = tool && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
  // A button 100 wide with a 16 pixel glyph beside its caption leaves 100 - (16 + 12) = 72 for the
  // text; without the glyph beside it, 92 are left.
  const int room = button.width() - (beside ? button.iconSize().width() + 12 : 8);
  const double needed = advance(button.font(), drawn(button.text()));
  if (needed > room) faults << overflow(button, button.text(), needed, room);
}

// The item's label starts after the indicator the group paints, which is
// about a capital letter high with a small gap after it.
void checkSelector(const RadioGroup& group, QStringList& faults) {
  const QFontMetricsF metrics(group.font());
  const int height = QFontMetrics(group.font()).height();
  // At a font height of 15 this is 13 + 3 = 16. The lower limits of 9 and 3 take over for small
  // fonts.
  const int indicator = std::max(9, height - 2) + std::max(3, height / 4);
  for (int i = 0; i < group.items().size(); ++i) {
    const QString caption = drawn(group.items().at(i));
    const double needed = metrics.horizontalAdvance(caption);
    const int room = group.itemRect(i).width() - indicator;
    if (needed > room) faults << overflow(group, caption, needed, room);
  }
}

// Gives one line for each text that does not fit, so an empty list means the window passes. The
// checks are separate questions, not alternatives, because a widget may be of more than one of
// these classes.
QStringList clipped(const QWidget& window) {
  QStringList faults;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    // Asks whether the widget would show if the window did, so windows that were never shown can
    // be checked, and parts hidden in the present mode are passed over.
    if (!widget->isVisibleTo(&window)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) checkLabel(*label, faults);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) checkButton(*button, faults);
    if (const auto* group = qobject_cast<const RadioGroup*>(widget)) checkSelector(*group, faults);
    if (const auto* grid = qobject_cast<const SpreadGridView*>(widget)) {
      // The grid's corner caption is the cell measured here; the other cells are not.
      const QString corner = grid->cell(0, 0);
      const int room = grid->cellRect(0, 0).width() - 4;
      if (advance(grid->font(), corner) > room) faults << overflow(*grid, corner, advance(grid->font(), corner), room);
    }
    if (const auto* status = qobject_cast<const StatusLine*>(widget)) {
      // The message has to fit its own panel, not the whole status line. An empty message needs no
      // width and passes.
      const int room = status->messagePanel().width() - 12;
      if (advance(status->font(), status->text()) > room)
        faults << overflow(*status, status->text(), advance(status->font(), status->text()), room);
    }
  }
  return faults;
}

using Make = std::function<std::unique_ptr<QWidget>(ProductPageReader&)>;

}  // namespace

// Lets a test row store a window's factory in a QVariant. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Make)

class TestTranslatedLayout : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void mainWindowInEveryMode_data();
  void mainWindowInEveryMode();
  void otherWindows_data();
  void otherWindows();
  void chartTexts_data();
  void chartTexts();

 private:
  void speak(const QString& language);
};

// The language's texts, and its notation for what the widgets format
// themselves (the status line's date).
void TestTranslatedLayout::speak(const QString& language) {
  // Set for English too, before the early return, since the date's notation depends on it. Call
  // this before building a window, so that its captions are made in the language.
  QLocale::setDefault(QLocale(language));
  // English is the language of the source texts, so there is no file to load.
  if (language == QLatin1String("en")) return;
  const QStringList loaded =
      TranslationLoader::install(*qApp, QLocale(language), QCoreApplication::applicationDirPath());
  QVERIFY2(!loaded.isEmpty(), qPrintable(language));
  // The program's own texts must come first in the list; other files may follow.
  QVERIFY(loaded.front().endsWith(QStringLiteral("quorvane_%1.qm").arg(language)));
}

// The default locale and the translators belong to the whole process, so without this a row would
// still speak the language of the row before it.
void TestTranslatedLayout::cleanup() {
  QLocale::setDefault(QLocale::c());
  // The search returns a list of its own, so deleting the translators while going through it is
  // fine.
  for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

void TestTranslatedLayout::mainWindowInEveryMode_data() {
  QTest::addColumn<QString>("language");
  for (const char* language : {"en", "de", "fr", "es"}) QTest::newRow(language) << QString::fromLatin1(language);
}

// The start-up layout, with its colons, then each mode's.
void TestTranslatedLayout::mainWindowInEveryMode() {
  QFETCH(QString, language);
  speak(language);
  MainWindowFixture f;
  QVERIFY(f.ready());
  // The window speaks the language.
  const QLabel* calculate = f.window->findChild<QLabel*>(QStringLiteral("modeLabel"));
  // Works both ways: English must show this caption, and the other languages must not, which
  // catches a translation that was loaded but not used.
  QCOMPARE(calculate->text() == QLatin1String("Calculate:"), language == QLatin1String("en"));
  QVERIFY2(clipped(*f.window).isEmpty(), qPrintable(clipped(*f.window).join(u'\n')));
  // Mode 0 comes last, so it too is reached by a change from another mode.
  for (int mode : {1, 2, 3, 0}) {
    parts::modeSelector(*f.window)->setItemIndex(mode);
    QVERIFY2(clipped(*f.window).isEmpty(), qPrintable(QString::number(mode) + u' ' + clipped(*f.window).join(u'\n')));
  }
}

void TestTranslatedLayout::otherWindows_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<Make>("make");
  // Factories instead of finished windows: the rows are made before the test has set its language,
  // and a window built here would have its captions in the wrong one.
  const std::pair<const char*, Make> windows[] = {
      {"preview", [](ProductPageReader&) { return std::make_unique<PreviewWindow>(); }},
      {"about", [](ProductPageReader&) { return std::make_unique<AboutBox>(); }},
      {"disclaimer", [](ProductPageReader&) { return std::make_unique<DisclaimerWindow>(); }},
      {"update center", [](ProductPageReader& page) { return std::make_unique<UpdateCenter>(page); }},
  };
  for (const char* language : {"en", "de", "fr", "es"}) {
    // Four languages by four windows give sixteen rows, named for example "de, about".
    for (const auto& [name, make] : windows)
      QTest::addRow("%s, %s", language, name) << QString::fromLatin1(language) << make;
  }
}

void TestTranslatedLayout::otherWindows() {
  QFETCH(QString, language);
  QFETCH(Make, make);
  speak(language);
  // Declared before the window so that it is destroyed after it, as the update center is built on
  // a reference to it.
  ProductPageReader page;
  std::unique_ptr<QWidget> window = make(page);
  QVERIFY2(clipped(*window).isEmpty(), qPrintable(clipped(*window).join(u'\n')));
}

void TestTranslatedLayout::chartTexts_data() { mainWindowInEveryMode_data(); }

// The chart's title on its fixed label, and the footer's lines inside the
// page's rule.
void TestTranslatedLayout::chartTexts() {
  QFETCH(QString, language);
  speak(language);
  for (quorvane::CalcMode mode : quorvane::kCalcModes) {
    // The English title is the key of the translation, looked up in the context "ModeDescription".
    const QString title = QCoreApplication::translate("ModeDescription", quorvane::describe(mode).chartTitle);
    QVERIFY2(advance(PixelFont::arial(27, true), title) <= 520, qPrintable(title));
  }
  // These lines are keys as well and must match the translated source texts to the letter, double
  // spaces included. A line that is not found comes back in English, and the check would then
  // measure the wrong text.
  for (const char* line :
       {"NOTE:  The calculations performed by Quorvane are approximate and provided solely for your "
        "interactive",
        "entertainment.  While effort was made to ensure the accuracy of these calculations, there is "
        "NO WARRANTY, expressed or implied,",
        "for the accuracy or applicability of this information to your particular financial question.  "
        "Please check with your own financial",
        "advisor before making any loan decision."}) {
    const QString text = QCoreApplication::translate("PaymentChart", line);
    // The room is 765 - 86 = 679 pixels, and each line is measured alone because the footer's
    // lines are translated one by one.
    QVERIFY2(advance(PixelFont::arial(11), text) <= 765 - 86, qPrintable(text));
  }
}

QUORVANE_WINDOW_TEST_MAIN(TestTranslatedLayout)
#include "tst_translatedlayout.moc"
