// SPDX-License-Identifier: MIT
#include "appsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "scheduleerror.h"
#include "steptables.h"

namespace {

std::unique_ptr<QSettings>& current() {
  static std::unique_ptr<QSettings> settings;
  return settings;
}

// Each ignored value is told once a run, not at every read.
QSet<QString>& told() {
  static QSet<QString> keys;
  return keys;
}

// The bounds a kept input must lie in: those of the amounts, rates and
// terms a loan table is made of.
struct Bounds {
  std::optional<double> quorvane::SpreadInputs::*input;
  const char* key;
  double low;
  double high;
  bool whole;
};
constexpr Bounds kInputBounds[] = {{&quorvane::SpreadInputs::loan, "inputs/loan", 0, 1e12, false},
                                   {&quorvane::SpreadInputs::years, "inputs/years", 1, 999, true},
                                   {&quorvane::SpreadInputs::rate, "inputs/rate", 0, 100, false},
                                   {&quorvane::SpreadInputs::payment, "inputs/payment", 0, 1e12, false}};
constexpr const char* kStepKeys[] = {"inputs/loanStep", "inputs/rateStep", "inputs/paymentStep"};

std::optional<std::int64_t> wholeNumber(const QVariant& value) {
  bool ok = false;
  const qlonglong number = value.toString().toLongLong(&ok);
  return ok ? std::optional<std::int64_t>(number) : std::nullopt;
}

}  // namespace

// Without an organisation name the file goes in a folder named after the
// application, as on a desktop where it is the only one of its maker.
void AppSettings::openUserSettings() {
  const QString application = QCoreApplication::applicationName();
  const QString organisation = QCoreApplication::organizationName();
  open(new QSettings(QSettings::IniFormat, QSettings::UserScope, organisation.isEmpty() ? application : organisation,
                     application));
}

void AppSettings::openFile(const QString& fileName) { open(new QSettings(fileName, QSettings::IniFormat)); }

// A file QSettings cannot read is set aside whole: its values are not
// trusted, and the next change writes a good file in its place.
void AppSettings::open(QSettings* settings) {
  current().reset(settings);
  told().clear();
  const QFileInfo file(settings->fileName());
  settings->allKeys();  // the file is read on first use, and only then has a status
  if (settings->status() != QSettings::NoError || (file.exists() && !file.isReadable())) {
    warnIgnored(QString(), settings->status() == QSettings::FormatError ? tr("it is not a settings file")
                                                                        : tr("it cannot be read"));
    settings->clear();
  }
}

void AppSettings::close() { current().reset(); }

bool AppSettings::isOpen() { return current() != nullptr; }

QString AppSettings::fileName() { return isOpen() ? current()->fileName() : QString(); }

QSettings* AppSettings::store() { return current().get(); }

void AppSettings::reset() {
  if (!isOpen()) return;
  store()->clear();
  store()->sync();
}

void AppSettings::warnIgnored(const QString& key, const QString& why) {
  if (told().contains(key)) return;
  told().insert(key);
  const QString file = QDir::toNativeSeparators(fileName());
  const QString line = key.isEmpty() ? tr("quorvane: the settings file %1 is ignored: %2\n").arg(file, why)
                                     : tr("quorvane: the setting %1 in %2 is ignored: %3\n").arg(key, file, why);
  std::fputs(line.toLocal8Bit().constData(), stderr);
}

void AppSettings::write(const QString& key, const QVariant& value) {
  if (!isOpen()) return;
  store()->setValue(key, value);
  store()->sync();
}

QVariant AppSettings::value(const QString& key) { return isOpen() ? store()->value(key) : QVariant(); }

void AppSettings::setValue(const QString& key, const QVariant& value) { write(key, value); }

// All or nothing: a table built from some kept inputs and some defaults
// would be one the user never saw.
std::optional<quorvane::SpreadInputs> AppSettings::inputs() {
  if (!isOpen() || !store()->contains(QStringLiteral("inputs/mode"))) return std::nullopt;
  const auto ignore = [](const char* key, const QString& why) {
    warnIgnored(QString::fromLatin1(key), why);
    return std::nullopt;
  };
  quorvane::SpreadInputs inputs;
  const QString modeName = store()->value(QStringLiteral("inputs/mode")).toString();
  const quorvane::ModeDescription* mode = quorvane::findMode(modeName.toStdString());
  if (!mode) return ignore("inputs/mode", tr("\"%1\" is not a mode").arg(modeName));
  inputs.mode = mode->mode;
  for (const Bounds& bounds : kInputBounds) {
    const QString text = store()->value(QString::fromLatin1(bounds.key)).toString();
    bool ok = false;
    const double number = text.toDouble(&ok);
    std::optional<double>& target = inputs.*bounds.input;
    if (text.isEmpty()) {
      target.reset();
      continue;
    }
    if (!ok || !std::isfinite(number) || number < bounds.low || number > bounds.high ||
        (bounds.whole && number != std::floor(number))) {
      return ignore(bounds.key,
                    tr("\"%1\" is not a number from %2 to %3")
                        .arg(text, QString::number(bounds.low, 'f', 0), QString::number(bounds.high, 'f', 0)));
    }
    target = number;
  }
  int* items[] = {&inputs.loanItem, &inputs.rateItem, &inputs.paymentItem};
  for (int i = 0; i < 3; ++i) {
    const auto item = wholeNumber(store()->value(QString::fromLatin1(kStepKeys[i])));
    if (!item || *item < 0 || *item >= quorvane::StepTables::kItems) {
      return ignore(kStepKeys[i], tr("not an increment from 0 to %1").arg(quorvane::StepTables::kItems - 1));
    }
    *items[i] = int(*item);
  }
  return inputs;
}

void AppSettings::setInputs(const quorvane::SpreadInputs& inputs) {
  if (!isOpen()) return;
  store()->setValue(QStringLiteral("inputs/mode"), QString::fromLatin1(quorvane::describe(inputs.mode).name));
  for (const Bounds& bounds : kInputBounds) {
    const std::optional<double>& value = inputs.*bounds.input;
    store()->setValue(QString::fromLatin1(bounds.key), value ? QString::number(*value, 'g', 17) : QString());
  }
  const int items[] = {inputs.loanItem, inputs.rateItem, inputs.paymentItem};
  for (int i = 0; i < 3; ++i) store()->setValue(QString::fromLatin1(kStepKeys[i]), items[i]);
  store()->sync();
}

QByteArray AppSettings::geometry(const QString& window) {
  return value(window + QStringLiteral("/geometry")).toByteArray();
}

void AppSettings::setGeometry(const QString& window, const QByteArray& geometry) {
  write(window + QStringLiteral("/geometry"), geometry);
}

QString AppSettings::chartPlacement() { return value(QStringLiteral("scheduleWindow/chartPlacement")).toString(); }

void AppSettings::setChartPlacement(const QString& placement) {
  write(QStringLiteral("scheduleWindow/chartPlacement"), placement);
}

std::optional<std::int64_t> AppSettings::scheduleExtraCents() {
  const QString key = QStringLiteral("scheduleWindow/extraCents");
  const QVariant kept = value(key);
  if (!kept.isValid()) return std::nullopt;
  const auto cents = wholeNumber(kept);
  if (!cents || *cents < 0 || *cents > 100'000'000'000'000) {
    warnIgnored(key, tr("\"%1\" is not an amount in cents").arg(kept.toString()));
    return std::nullopt;
  }
  return cents;
}

void AppSettings::setScheduleExtraCents(std::int64_t cents) {
  write(QStringLiteral("scheduleWindow/extraCents"), QString::number(cents));
}

std::optional<quorvane::YearMonth> AppSettings::scheduleFirstMonth() {
  const QString key = QStringLiteral("scheduleWindow/firstMonth");
  const QVariant kept = value(key);
  if (!kept.isValid()) return std::nullopt;
  const auto month = quorvane::YearMonth::parse(kept.toString().toStdString());
  if (!month || month->year < 1900 || month->year > 9999) {
    warnIgnored(key, tr("\"%1\" is not a month from 1900-01 to 9999-12").arg(kept.toString()));
    return std::nullopt;
  }
  return month;
}

void AppSettings::setScheduleFirstMonth(const quorvane::YearMonth& month) {
  write(QStringLiteral("scheduleWindow/firstMonth"), QString::fromStdString(month.text()));
}

// A folder that is gone (a removed drive, a deleted folder) is no place
// for a file dialog to start.
QString AppSettings::folder(const QString& key) {
  const QString kept = value(key).toString();
  return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : QString();
}

QString AppSettings::exportFolder() { return folder(QStringLiteral("folders/export")); }
void AppSettings::setExportFolder(const QString& folder) { write(QStringLiteral("folders/export"), folder); }
QString AppSettings::printFolder() { return folder(QStringLiteral("folders/print")); }
void AppSettings::setPrintFolder(const QString& folder) { write(QStringLiteral("folders/print"), folder); }

std::vector<quorvane::ScheduleTerms> AppSettings::comparison() {
  std::vector<quorvane::ScheduleTerms> scenarios;
  if (!isOpen()) return scenarios;
  const int count = store()->beginReadArray(QStringLiteral("comparison"));
  for (int i = 0; i < count; ++i) {
    store()->setArrayIndex(i);
    const auto number = [&](const char* key) { return wholeNumber(store()->value(QString::fromLatin1(key))); };
    quorvane::ScheduleTerms terms;
    const auto loan = number("loanCents"), payment = number("paymentCents"), extra = number("extraCents");
    const auto months = number("months"), numerator = number("rateNumerator"), denominator = number("rateDenominator");
    const auto first =
        quorvane::YearMonth::parse(store()->value(QStringLiteral("firstMonth")).toString().toStdString());
    const QString key = QStringLiteral("comparison/%1").arg(i + 1);
    if (!loan || !payment || !extra || !months || !numerator || !denominator || *denominator <= 0 || !first) {
      warnIgnored(key, tr("a value is missing or not a number"));
      continue;
    }
    terms = {*loan, {*numerator, *denominator}, int(std::clamp<std::int64_t>(*months, -1, 1 << 20)), *payment, *extra,
             *first};
    try {
      terms.validate();
    } catch (const quorvane::ScheduleError& error) {
      warnIgnored(key, QString::fromUtf8(error.what()));
      continue;
    }
    scenarios.push_back(terms);
  }
  store()->endArray();
  return scenarios;
}

void AppSettings::setComparison(const std::vector<quorvane::ScheduleTerms>& scenarios) {
  if (!isOpen()) return;
  store()->remove(QStringLiteral("comparison"));
  store()->beginWriteArray(QStringLiteral("comparison"), int(scenarios.size()));
  for (int i = 0; i < int(scenarios.size()); ++i) {
    const quorvane::ScheduleTerms& terms = scenarios[std::size_t(i)];
    store()->setArrayIndex(i);
    store()->setValue(QStringLiteral("loanCents"), QString::number(terms.loanCents));
    store()->setValue(QStringLiteral("rateNumerator"), QString::number(terms.annualRatePercent.numerator));
    store()->setValue(QStringLiteral("rateDenominator"), QString::number(terms.annualRatePercent.denominator));
    store()->setValue(QStringLiteral("months"), terms.months);
    store()->setValue(QStringLiteral("paymentCents"), QString::number(terms.paymentCents));
    store()->setValue(QStringLiteral("extraCents"), QString::number(terms.extraCents));
    store()->setValue(QStringLiteral("firstMonth"), QString::fromStdString(terms.firstMonth.text()));
  }
  store()->endArray();
  store()->sync();
}
