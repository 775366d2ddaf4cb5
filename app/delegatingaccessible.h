// SPDX-License-Identifier: MIT
#pragma once
// An accessible interface that answers through Qt's own interface for the
// same widget, so that a guard can check a request before Qt's code sees
// it. Qt's interface stays in Qt's cache, which deletes both when the
// widget goes; this one never deletes it.

#include <QAccessibleInterface>

class DelegatingAccessible : public QAccessibleInterface {
 public:
  explicit DelegatingAccessible(QAccessibleInterface* stock) : stock_(stock) {}

  bool isValid() const override { return stock_->isValid(); }
  QObject* object() const override { return stock_->object(); }
  QWindow* window() const override { return stock_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match = QAccessible::AllRelations) const override {
    return stock_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return stock_->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return stock_->childAt(x, y); }
  QAccessibleInterface* parent() const override { return stock_->parent(); }
  QAccessibleInterface* child(int index) const override;
  int childCount() const override { return stock_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override { return stock_->indexOfChild(child); }
  QString text(QAccessible::Text t) const override { return stock_->text(t); }
  void setText(QAccessible::Text t, const QString& text) override { stock_->setText(t, text); }
  QRect rect() const override { return stock_->rect(); }
  QAccessible::Role role() const override { return stock_->role(); }
  QAccessible::State state() const override { return stock_->state(); }
  QColor foregroundColor() const override { return stock_->foregroundColor(); }
  QColor backgroundColor() const override { return stock_->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType type) override { return stock_->interface_cast(type); }

 protected:
  QAccessibleInterface* stock() const { return stock_; }

 private:
  QAccessibleInterface* stock_;
};
