// SPDX-License-Identifier: MIT
#include "helppageview.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEngineCore>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kDesignBodyPoints = 10;
// Normal text needs 4.5:1 against its background to be read with low vision.
constexpr qreal kReadableContrast = 4.5;

bool inHelpFile(const QUrl& url) { return url.scheme() == QLatin1String("qthelp"); }

qreal luminance(const QColor& colour) {
  const auto linear = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

bool readableOn(const QColor& text, const QColor& background) {
  const qreal a = luminance(text);
  const qreal b = luminance(background);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= kReadableContrast;
}

QColor mixed(const QColor& from, const QColor& to, qreal share) {
  const QColor a = from.toRgb();
  const QColor b = to.toRgb();
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
                          float(a.greenF() + (b.greenF() - a.greenF()) * share),
                          float(a.blueF() + (b.blueF() - a.blueF()) * share));
}

// The design's colour where it can be read on every background given, else
// the palette's text.
QColor textColour(const QColor& design, const QColor& text, std::initializer_list<QColor> backgrounds) {
  const bool readable =
      std::all_of(backgrounds.begin(), backgrounds.end(), [&](const QColor& bg) { return readableOn(design, bg); });
  return readable ? design : text;
}

QString css(const QColor& colour) { return colour.name(QColor::HexRgb); }

}  // namespace

HelpPageView::HelpPageView(QHelpEngineCore* engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {
  setOpenLinks(true);
  setOpenExternalLinks(false);
  // Links stay reachable with Tab; the arrow keys move a caret through the
  // text, which a screen reader follows line by line.
  setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  followDesktop();
}

qreal HelpPageView::bodyPointSize(const QFont& desktopFont) {
  qreal points = desktopFont.pointSizeF();
  if (points <= 0 && desktopFont.pixelSize() > 0) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96;
    points = desktopFont.pixelSize() * 72 / dpi;
  }
  return std::max(kDesignBodyPoints, points);
}

QString HelpPageView::pageStyleSheet(const QPalette& palette) {
  const QColor base = palette.color(QPalette::Base);
  const QColor text = palette.color(QPalette::Text);
  // A faint yellow for notes and a faint grey behind key names, tinted
  // from the page's own background so its text stays readable on them.
  const QColor note = mixed(base, QColor(255, 216, 0), 0.18);
  const QColor key = mixed(base, text, 0.08);
  const QColor heading = textColour(QColor(0x1d, 0x3f, 0x6e), text, {base});
  const QColor link = textColour(palette.color(QPalette::Link), text, {base, note, key});
  const QColor quiet = textColour(QColor(0x44, 0x44, 0x44), text, {base});
  return QStringLiteral(
             "body { color: %1; }\n"
             "h1, h2 { color: %2; }\n"
             "a { color: %3; }\n"
             ".note { background-color: %4; color: %1; }\n"
             ".key { background-color: %5; color: %1; }\n"
             ".seealso { color: %6; }\n")
      .arg(css(text), css(heading), css(link), css(note), css(key), css(quiet));
}

// The headings' sizes in the pages' style sheet are relative to the
// document's font, which this sets.
void HelpPageView::followDesktop() {
  document()->setDefaultStyleSheet(pageStyleSheet(palette()));
  QFont body = font();
  body.setPointSizeF(bodyPointSize(QGuiApplication::font()));
  document()->setDefaultFont(body);
}

// QTextEdit gives the document the widget's font on a font change; the
// page's own size is set after it.
void HelpPageView::changeEvent(QEvent* event) {
  QTextBrowser::changeEvent(event);
  if (event->type() != QEvent::PaletteChange && event->type() != QEvent::FontChange) return;
  followDesktop();
  if (!source().isEmpty()) reload();
}

QVariant HelpPageView::loadResource(int type, const QUrl& name) {
  if (!inHelpFile(name)) return QTextBrowser::loadResource(type, name);
  const QByteArray data = engine_->fileData(name);
  // Pages and style sheets are written in UTF-8; left as bytes, the text
  // document would guess the encoding.
  if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource) return QString::fromUtf8(data);
  return data;
}

void HelpPageView::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  if (!name.isRelative() && !inHelpFile(name)) {
    QDesktopServices::openUrl(name);
    return;
  }
  QTextBrowser::doSetSource(name, type);
}
