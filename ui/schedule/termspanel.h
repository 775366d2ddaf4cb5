// SPDX-License-Identifier: MIT
#pragma once
// The terms of a loan as lenders write them, beside the extra payment of the
// schedule window: how often it is paid and compounded, the first payment's
// day where payments fall on days, the fees at closing, lump sums and rate
// changes. It holds what the user typed; applyTo() reads it into the terms
// of a schedule or says, naming the term, why it cannot.

#include <QGroupBox>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "decimaltext.h"
#include "regionalsettings.h"
#include "scheduleterms.h"

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QDateEdit;
class QPushButton;
class QTableWidget;
class NumericEdit;

class TermsPanel : public QGroupBox {
  Q_OBJECT

 public:
  TermsPanel(const quorvane::RegionalSettings& regional, const QLocale& locale, QWidget* parent = nullptr);

  // Shows the terms' frequency, compounding, first day, fees, lump sums and
  // rate changes, replacing what the panel held.
  void setTerms(const quorvane::ScheduleTerms& terms);
  // Reads the panel into `terms` (whose loan, term and first month it uses
  // to place dates and check the fees). Returns why it cannot, or empty.
  QString applyTo(quorvane::ScheduleTerms& terms) const;
  // While payments are monthly, the first payment day follows the first
  // month chosen beside the panel, for a change to payments on days.
  void followFirstMonth(const quorvane::YearMonth& month);

  // The panel's controls in the order Tab visits them.
  QList<QWidget*> tabOrder() const;

  // A number as typed with `separator`, read exactly; empty for a text
  // that is none.
  static std::optional<quorvane::DecimalText> decimalOf(const QString& text, const QString& separator);

  static QString frequencyCaption(quorvane::PaymentFrequency frequency);
  static QString compoundingCaption(quorvane::Compounding compounding);

 signals:
  // Anything the user can change changed.
  void changed();

 private:
  class CellEditing;

  QGridLayout* buildTimes();
  // A small table with its Add and Remove buttons below it.
  QBoxLayout* buildList(QTableWidget*& table, const QString& name, const QString& accessibleName,
                        const QStringList& captions, const QString& addCaption, const QString& removeCaption);
  void addRow(QTableWidget* table);
  void removeRow(QTableWidget* table);
  void showFirstDate();
  std::optional<std::int64_t> cents(const QString& text) const;
  // A payment number, or the number of the payment a date names; 0 for a
  // date no payment falls on or after; empty for a text that is neither.
  std::optional<int> paymentOf(const QString& text, const quorvane::ScheduleTerms& terms) const;
  QString readLumpSums(quorvane::ScheduleTerms& terms) const;
  QString readRateChanges(quorvane::ScheduleTerms& terms) const;

  quorvane::RegionalSettings regional_;
  QLocale locale_;
  // What paymentOf() reads a date in, the first of them the one the first
  // payment day is shown in: made once, not at every change of a cell.
  const QStringList dateFormats_;
  QComboBox* frequencyInput_ = nullptr;
  QComboBox* compoundingInput_ = nullptr;
  QDateEdit* firstDateInput_ = nullptr;
  NumericEdit* feesInput_ = nullptr;
  QTableWidget* lumpSumTable_ = nullptr;
  QTableWidget* rateChangeTable_ = nullptr;
  QList<QWidget*> order_;
};
