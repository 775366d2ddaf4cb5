// SPDX-License-Identifier: MIT
#include "elidedlabel.h"

#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QToolTip>

namespace {

bool startsPath(const QString& text, qsizetype at) {
  if (text.at(at) == u'/') return true;
  const QChar drive = text.at(at);
  return at + 2 < text.size() && ((drive >= u'A' && drive <= u'Z') || (drive >= u'a' && drive <= u'z')) &&
         text.at(at + 1) == u':' && text.at(at + 2) == u'\\';
}

// Where a path that runs to the end of the text starts: at the start of the
// text or after a blank, a slash or a drive letter; -1 where there is none.
// A path holds no line break but one that ends the text. Scanned by hand:
// the status line elides its first text while the window is being made,
// and a regular expression there would load and compile PCRE before the
// first paint.
qsizetype pathStart(const QString& text) {
  const qsizetype lastBreak = text.lastIndexOf(u'\n', text.endsWith(u'\n') ? -2 : -1);
  for (qsizetype at = lastBreak + 1; at < text.size(); ++at) {
    if ((at == 0 || text.at(at - 1) == u' ') && startsPath(text, at)) return at;
  }
  return -1;
}

}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

// The blanks that place a text on screen mean nothing read aloud.
void ElidedLabel::setFullText(const QString& text) {
  fullText_ = text;
  setAccessibleName(text.trimmed());
  elide();
}

// The file's name says which file it is: the folders before it give way
// first, then the words before the path.
QString ElidedLabel::elided(const QString& text, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  const qsizetype start = pathStart(text);
  if (start >= 0) {
    const QString path = text.mid(start);
    const qsizetype nameAt = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(QDir::separator()));
    const QString name = path.mid(nameAt);
    const int room = width - metrics.horizontalAdvance(text.left(start) + name);
    const QString folders = metrics.elidedText(path.left(nameAt), Qt::ElideRight, room);
    // Two characters of the folders at least, so that it still reads as a path.
    if (nameAt > 0 && folders.size() > 2) return text.left(start) + folders + name;
  }
  return metrics.elidedText(text, Qt::ElideRight, width);
}

// The label may be narrower than its text: that is what the ellipsis is for.
QSize ElidedLabel::minimumSizeHint() const { return QSize(0, QLabel::minimumSizeHint().height()); }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  elide();
}

void ElidedLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) elide();
}

// The whole text on demand, without waiting for the tool tip's delay; on
// the release, since a tool tip closes at any press or release of a button.
void ElidedLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && isElided() && rect().contains(event->position().toPoint())) {
    QToolTip::showText(mapToGlobal(QPoint(0, height())), fullText_, this);
    event->accept();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void ElidedLabel::elide() {
  const QString shown = elided(fullText_, fontMetrics(), contentsRect().width());
  setText(shown);
  setToolTip(shown == fullText_ ? QString() : fullText_);
}
