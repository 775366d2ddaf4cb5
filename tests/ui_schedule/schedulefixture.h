// SPDX-License-Identifier: MIT
#pragma once
// The schedule both tests start from: 150,000 at 8.75% over 30 years paying
// 1,180.05, first paid in January 2026, in United States notation; the
// same loan as the command line's golden schedule.

#include <QAccessible>
#include <QComboBox>
#include <QLocale>
#include <QTest>
#include <memory>

#include "announcer.h"

#include "regionalsettings.h"
#include "scheduleterms.h"
#include "schedulewindow.h"

namespace fixture {

inline quorvane::ScheduleTerms terms() {
  return quorvane::ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", "", {2026, 1});
}

inline const QLocale& unitedStates() {
  static const QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}

inline std::unique_ptr<ScheduleWindow> window(
    const quorvane::RegionalSettings& regional = quorvane::RegionalSettings::unitedStates(),
    const QLocale& locale = unitedStates()) {
  auto shown = std::make_unique<ScheduleWindow>(terms(), QStringLiteral("8.75"), regional, locale);
  shown->setAttribute(Qt::WA_DeleteOnClose, false);
  return shown;
}

// Chooses an entry of a combo box as the user does, which reports it.
inline void choose(QWidget& window, const char* name, int data) {
  auto* combo = window.findChild<QComboBox*>(QString::fromLatin1(name));
  QVERIFY(combo);
  combo->setCurrentIndex(combo->findData(data));
  emit combo->activated(combo->currentIndex());
}

// What the window last had a screen reader speak, or waits to; empty
// before its first announcement.
inline QString announcement(const QWidget& window) {
  auto* announcer = window.findChild<Announcer*>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly);
  return announcer ? QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name) : QString();
}

}  // namespace fixture
