// SPDX-License-Identifier: MIT
// The About, Disclaimer, Update Center and print preview windows in English,
// German, French and Spanish: every text is drawn whole inside its window,
// or ends in "…" with the whole text as its tool tip.

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <functional>
#include <memory>

#include "aboutbox.h"
#include "disclaimerwindow.h"
#include "previewwindow.h"
#include "productpagereader.h"
#include "recordingmessages.h"
#include "updatecenter.h"

namespace {

// Opens each window once per language and fails with a list of the widgets whose text does not
// fit. A data row carries a language and a factory; the test installs the translation before it
// calls the factory, so the window is built from translated strings. cutTexts then goes through
// the widgets of the shown window and returns one line per fault, so an empty list is a pass. The
// default locale and the installed translator belong to the whole process, which is why cleanup
// resets both after each row.
const QChar kEllipsis(0x2026);

// The text as drawn: without accelerator marks or link markup.
QString drawn(const QLabel& label) {
  // Tags take up no room on screen, so rich text is reduced to its plain characters before it is
  // measured.
  if (label.textFormat() == Qt::RichText) return QTextDocumentFragment::fromHtml(label.text()).toPlainText();
  return label.text();
}

QString drawn(const QAbstractButton& button) {
  QString shown;
  const QString caption = button.text();
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Skips the mark and keeps the character after it: "&Print" gives "Print" and "A && B" gives
    // "A & B". An & at the very end marks nothing and stays.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

// A cut text must say so and keep the whole one in its tool tip.
void checkElided(const QWidget& widget, const QString& text, QStringList& faults) {
  if (!text.contains(kEllipsis)) return;
  // The part before the ellipsis must open the tool tip: "Long na…" needs a tip that begins with
  // "Long na".
  const QString start = text.left(text.indexOf(kEllipsis)).trimmed();
  if (widget.toolTip().isEmpty() || !widget.toolTip().trimmed().startsWith(start))
    faults << QStringLiteral("%1: \"%2\" is cut without its whole text").arg(widget.objectName(), text);
}

QStringList cutTexts(const QWidget& window) {
  QStringList faults;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    // Widgets hidden inside the window, such as those on a page not in front, have no settled
    // layout to judge.
    if (!widget->isVisibleTo(&window)) continue;
    // A widget's geometry is in its parent's coordinates, so it is compared with the parent's own
    // rectangle. The parent is never null, since each widget found is a descendant of the window.
    if (!widget->parentWidget()->rect().contains(widget->geometry()))
      faults << QStringLiteral("%1 lies outside its parent").arg(widget->objectName());
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->pixmap().isNull()) {
      const QString text = drawn(*label);
      if (text.isEmpty()) continue;
      // Wrapped text fits when its height at the present width does; a single line is measured by
      // its advance. The half pixel allows for fractional widths: 100.4 fits in 100, 100.6 does
      // not.
      const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                          : QFontMetricsF(label->font()).horizontalAdvance(text) <=
                                                label->contentsRect().width() + 0.5;
      if (!fits) faults << QStringLiteral("%1: \"%2\" is clipped").arg(label->objectName(), text);
      checkElided(*label, text, faults);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      if (button->width() < button->sizeHint().width())
        faults << QStringLiteral("%1: \"%2\" is clipped").arg(button->objectName(), drawn(*button));
      checkElided(*button, drawn(*button), faults);
    }
  }
  return faults;
}

using Make = std::function<std::unique_ptr<QWidget>(ProductPageReader&)>;

}  // namespace

// Lets the factory travel through a test data column. The macro specialises a template, so it must
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Make)

class TestWindowTexts : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void textsAreWhole_data();
  void textsAreWhole();

 private:
  // Kept as a member so that it outlives the test body while installed; it stays null in the
  // English rows.
  std::unique_ptr<QTranslator> translator_;
};

void TestWindowTexts::cleanup() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  translator_.reset();
  QLocale::setDefault(QLocale::c());
}

void TestWindowTexts::textsAreWhole_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<Make>("make");
  const std::pair<const char*, Make> windows[] = {
      {"about", [](ProductPageReader&) { return std::make_unique<AboutBox>(); }},
      {"disclaimer", [](ProductPageReader&) { return std::make_unique<DisclaimerWindow>(); }},
      {"update center", [](ProductPageReader& page) { return std::make_unique<UpdateCenter>(page); }},
      {"preview", [](ProductPageReader&) { return std::make_unique<PreviewWindow>(); }},
  };
  for (const char* language : {"en", "de", "fr", "es"}) {
    for (const auto& [name, make] : windows)
      QTest::addRow("%s, %s", language, name) << QString::fromLatin1(language) << make;
  }
}

void TestWindowTexts::textsAreWhole() {
  QFETCH(QString, language);
  QFETCH(Make, make);
  QLocale::setDefault(QLocale(language));
  // English is the language of the source strings and needs no translator. For the others a file
  // that fails to load fails the row, which would otherwise pass on English text.
  if (language != QLatin1String("en")) {
    translator_ = std::make_unique<QTranslator>();
    QVERIFY(translator_->load(QStringLiteral("quorvane_") + language,
                              QCoreApplication::applicationDirPath() + QStringLiteral("/translations")));
    QCoreApplication::installTranslator(translator_.get());
  }
  // The Update Center reads its page once shown; there is none to read.
  RecordingMessages messages;
  // Declared before the window, so it is destroyed after the window that was given a reference to
  // it.
  ProductPageReader page;
  std::unique_ptr<QWidget> window = make(page);
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  QCOMPARE(cutTexts(*window), QStringList());
}

QTEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
