// SPDX-License-Identifier: MIT
#include "guardedtextaccessible.h"

#include <QLineEdit>

namespace {

// What any text of the program may grow to from one request, when the
// widget sets no limit of its own.
constexpr int kLongestText = 1 << 20;

}  // namespace

void* GuardedTextAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The caller turns the void* back into the interface it asked for, so it must point at exactly
  // that base of this object; hence the cast before the return.
  if (type == QAccessible::TextInterface && stockText()) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface && editable())
    return static_cast<QAccessibleEditableTextInterface*>(this);
  return DelegatingAccessible::interface_cast(type);
}

void GuardedTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // A refused index leaves both offsets at 0, which reads as an empty selection. With one
  // selection, only index 0 is passed on.
  if (selectionIndex >= 0 && selectionIndex < selectionCount())
    stockText()->selection(selectionIndex, startOffset, endOffset);
}

void GuardedTextAccessible::addSelection(int startOffset, int endOffset) {
  if (hasRange(startOffset, endOffset)) stockText()->addSelection(startOffset, endOffset);
}

void GuardedTextAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex >= 0 && selectionIndex < selectionCount()) stockText()->removeSelection(selectionIndex);
}

void GuardedTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // Index and range must both pass; otherwise the selection stays as it was.
  if (selectionIndex >= 0 && selectionIndex < selectionCount() && hasRange(startOffset, endOffset))
    stockText()->setSelection(selectionIndex, startOffset, endOffset);
}

void GuardedTextAccessible::setCursorPosition(int position) {
  if (hasOffset(position)) stockText()->setCursorPosition(position);
}

// An end past the text, or -1, means the text's end.
QString GuardedTextAccessible::text(int startOffset, int endOffset) const {
  const int count = characterCount();
  // The end is settled before the start is compared with it, or -1 would lie before every start.
  // With 10 characters, 4 to -1 and 4 to 99 both become 4 to 10, and a start of 11 gives an empty
  // text.
  if (endOffset < 0 || endOffset > count) endOffset = count;
  if (startOffset < 0 || startOffset > endOffset) return QString();
  return stockText()->text(startOffset, endOffset);
}

QString GuardedTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = -1;
  // When the offset is refused, the caller gets an empty text with both bounds at -1, as in the
  // two lookups below.
  return hasTextOffset(offset) ? stockText()->textBeforeOffset(offset, boundaryType, startOffset, endOffset)
                               : QString();
}

QString GuardedTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                               int* endOffset) const {
  *startOffset = *endOffset = -1;
  return hasTextOffset(offset) ? stockText()->textAfterOffset(offset, boundaryType, startOffset, endOffset) : QString();
}

QString GuardedTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const {
  *startOffset = *endOffset = -1;
  return hasTextOffset(offset) ? stockText()->textAtOffset(offset, boundaryType, startOffset, endOffset) : QString();
}

QRect GuardedTextAccessible::characterRect(int offset) const {
  return hasOffset(offset) ? stockText()->characterRect(offset) : QRect();
}

void GuardedTextAccessible::scrollToSubstring(int startIndex, int endIndex) {
  if (hasRange(startIndex, endIndex)) stockText()->scrollToSubstring(startIndex, endIndex);
}

QString GuardedTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = -1;
  return hasOffset(offset) ? stockText()->attributes(offset, startOffset, endOffset) : QString();
}

// The state is read at each call, so a widget that turns read-only later refuses edits from then
// on.
bool GuardedTextAccessible::canEdit() const { return editable() && !state().readOnly; }

int GuardedTextAccessible::maxLength() const {
  // A line edit's own limit is read afresh each time; other widgets get 1048576 characters.
  if (const auto* line = qobject_cast<const QLineEdit*>(object())) return line->maxLength();
  return kLongestText;
}

void GuardedTextAccessible::deleteText(int startOffset, int endOffset) {
  // A reversed range is ignored, not swapped. canEdit() comes first, so editable() is known to be
  // there when it is used.
  if (canEdit() && hasRange(startOffset, endOffset) && startOffset <= endOffset)
    editable()->deleteText(startOffset, endOffset);
}

void GuardedTextAccessible::insertText(int offset, const QString& inserted) {
  // The room left is worked out by subtraction, which avoids adding two large lengths. With a
  // limit of 10 and 8 characters present, 2 more fit; 3 are refused whole, not cut to fit.
  if (canEdit() && hasOffset(offset) && inserted.size() <= maxLength() - characterCount())
    editable()->insertText(offset, inserted);
}

void GuardedTextAccessible::replaceText(int startOffset, int endOffset, const QString& replacement) {
  if (!canEdit() || !hasRange(startOffset, endOffset) || startOffset > endOffset) return;
  // The replaced range frees its own length: with a limit of 10 and 8 characters present,
  // replacing 2 to 5 allows 10 - 8 + 3 = 5 new ones. The check above has made sure that this
  // difference is not negative.
  if (replacement.size() > maxLength() - characterCount() + (endOffset - startOffset)) return;
  editable()->replaceText(startOffset, endOffset, replacement);
}
