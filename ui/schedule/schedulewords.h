// SPDX-License-Identifier: MIT
#pragma once
// A schedule in the schedule window's words: the loan, rate and term as the
// table gave them, what the schedule costs as rates, its terms and totals,
// for the window's title and summary and its printout's heading.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "paymentschedule.h"
#include "regionalsettings.h"

class ScheduleModel;

class ScheduleWords {
  // The texts are the window's, and keep its context for the translations.
  Q_DECLARE_TR_FUNCTIONS(ScheduleWindow)

 public:
  ScheduleWords(const quorvane::ScheduleTerms& terms, const QString& rateText,
                const quorvane::RegionalSettings& regional, const ScheduleModel& model);

  QString rateShown() const;
  QString termShown() const;
  // Whole years as years, else months.
  QString termInWords() const;
  // An amount of whole units without its cents: "$150,000".
  QString wholeAmount(std::int64_t cents) const;

  // Each takes the schedule worked out, or nullptr where there is none, and
  // where it shows the APR the schedule's cost as schedule->cost() gives it,
  // worked out once by the caller: its APR takes a pass over the payments
  // for each step.
  QStringList headingLines(const quorvane::PaymentSchedule* schedule, const quorvane::LoanCost& cost) const;
  QStringList closingLines(const quorvane::PaymentSchedule* schedule) const;
  QString costLine(const quorvane::PaymentSchedule* schedule, const quorvane::LoanCost& cost) const;

 private:
  QString termsLine(const quorvane::PaymentSchedule* schedule, const quorvane::LoanCost& cost) const;
  QString dayOrMonth(const quorvane::YearMonth& month, int day) const;
  QString percent(long double value) const;

  const quorvane::ScheduleTerms terms_;
  const QString rateText_;
  const quorvane::RegionalSettings regional_;
  const ScheduleModel& model_;
};
