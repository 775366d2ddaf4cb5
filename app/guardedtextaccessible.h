// SPDX-License-Identifier: MIT
#pragma once
// A text as Qt presents it to assistive technology, with every offset a
// request names checked against the text first. Qt 6.4's own interfaces
// insert at any offset (a line edit pads its text with spaces up to it) and
// take any range; here an offset outside the text is answered as empty and
// an edit there, or of a read-only text, is refused. A range's extents past
// the text are stopped on the bus, before Qt's adaptor asks for each offset
// of them (AtSpiRequestGuard).

#include <QAccessibleInterface>

#include "delegatingaccessible.h"

class GuardedTextAccessible : public DelegatingAccessible,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
 public:
  explicit GuardedTextAccessible(QAccessibleInterface* stock) : DelegatingAccessible(stock) {}

  void* interface_cast(QAccessible::InterfaceType type) override;
  // The accessible's name and value, beside the text's ranges below.
  using DelegatingAccessible::text;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return stockText()->selectionCount(); }
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override { return stockText()->cursorPosition(); }
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override { return stockText()->characterCount(); }
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override { return stockText()->offsetAtPoint(point); }
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  QAccessibleTextInterface* stockText() const { return stock()->textInterface(); }
  QAccessibleEditableTextInterface* editable() const { return stock()->editableTextInterface(); }
  // An offset in the text or at its end.
  bool hasOffset(int offset) const { return offset >= 0 && offset <= characterCount(); }
  bool hasRange(int startOffset, int endOffset) const { return hasOffset(startOffset) && hasOffset(endOffset); }
  // An offset that Qt reads as the caret's, or one in the text.
  bool hasTextOffset(int offset) const { return offset == -2 || hasOffset(offset); }
  bool canEdit() const;
  int maxLength() const;
};
