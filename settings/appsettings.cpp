// SPDX-License-Identifier: MIT
#include "appsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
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

// The four inputs as they are kept.
struct KeptInput {
  std::optional<double> quorvane::SpreadInputs::*input;
  const char* key;
  quorvane::Quantity quantity;
};
constexpr KeptInput kKeptInputs[] = {{&quorvane::SpreadInputs::loan, "inputs/loan", quorvane::Quantity::Loan},
                                     {&quorvane::SpreadInputs::years, "inputs/years", quorvane::Quantity::Years},
                                     {&quorvane::SpreadInputs::rate, "inputs/rate", quorvane::Quantity::Rate},
                                     {&quorvane::SpreadInputs::payment, "inputs/payment", quorvane::Quantity::Payment}};
constexpr const char* kStepKeys[] = {"inputs/loanStep", "inputs/rateStep", "inputs/paymentStep"};

// What a settings file can make the program do is held to what a user can
// reach: a value as long as the longest path, and a comparison of as many
// scenarios as anyone sets side by side.
constexpr qsizetype kMaxValueLength = 4096;
constexpr int kMaxScenarios = 100;

// A kept text quoted in a message, cut short where a damaged file holds a
// long one.
QString quoted(const QString& text) {
  constexpr qsizetype kShown = 40;
  return u'"' + (text.size() > kShown ? text.left(kShown) + QStringLiteral("...") : text) + u'"';
}

std::function<void()>& ignoredListener() {
  static std::function<void()> listener;
  return listener;
}

std::optional<std::int64_t> wholeNumber(const QVariant& value) {
  bool ok = false;
  const qlonglong number = value.toString().toLongLong(&ok);
  return ok ? std::optional<std::int64_t>(number) : std::nullopt;
}

// "N:CENTS;N:CENTS" and "N:NUMERATOR/DENOMINATOR;...": a payment number and
// whole numbers after it; empty where any entry is not.
struct KeptPair {
  int payment;
  std::int64_t first;
  std::int64_t second;
};
std::optional<std::vector<KeptPair>> pairsOf(const QString& text) {
  std::vector<KeptPair> pairs;
  if (text.isEmpty()) return pairs;
  for (const QString& entry : text.split(u';')) {
    const QStringList parts = entry.split(u':');
    if (parts.size() != 2) return std::nullopt;
    bool numbered = false;
    const int payment = parts[0].toInt(&numbered);
    const QStringList figures = parts[1].split(u'/');
    if (!numbered || figures.size() > 2) return std::nullopt;
    bool ok = false;
    const std::int64_t first = figures[0].toLongLong(&ok);
    if (!ok) return std::nullopt;
    std::int64_t second = 1;
    if (figures.size() == 2 && (second = figures[1].toLongLong(&ok), !ok)) return std::nullopt;
    pairs.push_back({payment, first, second});
  }
  return pairs;
}

// Terms kept before they were kept (no frequency) are the table's own.
// False where any is damaged or they do not fit the loan's schedule.
bool readTerms(const std::function<QVariant(const char*)>& read, quorvane::ScheduleTerms& terms) {
  const QVariant frequencyName = read("frequency");
  if (!frequencyName.isValid()) return true;
  const auto frequency = quorvane::PaymentPeriods::frequencyNamed(frequencyName.toString().toStdString());
  const auto compounding = quorvane::PaymentPeriods::compoundingNamed(read("compounding").toString().toStdString());
  const auto fees = wholeNumber(read("feesCents"));
  const auto firstDate = quorvane::CalendarDate::parse(read("firstDate").toString().toStdString());
  const auto lumpSums = pairsOf(read("lumpSums").toString());
  const auto rateChanges = pairsOf(read("rateChanges").toString());
  if (!frequency || !compounding || !fees || !firstDate || !lumpSums || !rateChanges) return false;
  quorvane::ScheduleTerms kept = terms;
  kept.frequency = *frequency;
  kept.compounding = *compounding;
  kept.feesCents = *fees;
  kept.firstDate = *firstDate;
  kept.lumpSums.clear();
  kept.rateChanges.clear();
  for (const KeptPair& lump : *lumpSums) kept.lumpSums.push_back({lump.payment, lump.first});
  for (const KeptPair& change : *rateChanges) {
    if (change.second <= 0) return false;
    kept.rateChanges.push_back({change.payment, {change.first, change.second}});
  }
  try {
    kept.validate();
  } catch (const quorvane::ScheduleError&) {
    return false;
  }
  terms = kept;
  return true;
}

void writeTerms(const std::function<void(const char*, const QString&)>& write, const quorvane::ScheduleTerms& terms) {
  write("frequency", QString::fromUtf8(quorvane::PaymentPeriods::name(terms.frequency).data()));
  write("compounding", QString::fromUtf8(quorvane::PaymentPeriods::name(terms.compounding).data()));
  write("feesCents", QString::number(terms.feesCents));
  write("firstDate", QString::fromStdString(terms.firstDate.text()));
  QStringList lumpSums;
  for (const quorvane::LumpSum& lump : terms.lumpSums)
    lumpSums << QStringLiteral("%1:%2").arg(lump.payment).arg(lump.cents);
  write("lumpSums", lumpSums.join(u';'));
  QStringList rateChanges;
  for (const quorvane::RateChange& change : terms.rateChanges) {
    rateChanges << QStringLiteral("%1:%2/%3")
                       .arg(change.payment)
                       .arg(change.annualRatePercent.numerator)
                       .arg(change.annualRatePercent.denominator);
  }
  write("rateChanges", rateChanges.join(u';'));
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
  if (ignoredListener()) ignoredListener()();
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

void AppSettings::whenIgnored(std::function<void()> listener) {
  ignoredListener() = std::move(listener);
  if (ignoredListener() && !told().isEmpty()) ignoredListener()();
}

QVariant AppSettings::value(const QString& key) {
  if (!isOpen()) return {};
  const QVariant kept = store()->value(key);
  const qsizetype length = kept.typeId() == QMetaType::QByteArray ? kept.toByteArray().size() : kept.toString().size();
  if (length <= kMaxValueLength) return kept;
  warnIgnored(key, tr("it is longer than %1 characters").arg(kMaxValueLength));
  return {};
}

void AppSettings::setValue(const QString& key, const QVariant& value) { write(key, value); }

// All or nothing for the inputs the table is built from: a table of some
// kept inputs and some defaults would be one the user never saw. The
// hidden input plays no part in it; a bad one of its own gets its default.
// What is accepted is what the window accepts (quorvane::acceptsInput).
std::optional<quorvane::SpreadInputs> AppSettings::inputs() {
  if (!isOpen() || !store()->contains(QStringLiteral("inputs/mode"))) return std::nullopt;
  const auto ignore = [](const char* key, const QString& why) {
    warnIgnored(QString::fromLatin1(key), why);
    return std::nullopt;
  };
  quorvane::SpreadInputs inputs;
  const QString modeName = value(QStringLiteral("inputs/mode")).toString();
  const quorvane::ModeDescription* mode = quorvane::findMode(modeName.toStdString());
  if (!mode) return ignore("inputs/mode", tr("%1 is not a mode").arg(quoted(modeName)));
  inputs.mode = mode->mode;
  for (const KeptInput& kept : kKeptInputs) {
    const QString key = QString::fromLatin1(kept.key);
    const QVariant raw = value(key);
    const bool tooLong = !raw.isValid() && store()->contains(key);
    const QString text = raw.toString();
    bool ok = false;
    const double number = text.toDouble(&ok);
    std::optional<double>& target = inputs.*kept.input;
    if (text.isEmpty() && !tooLong) {
      target.reset();
    } else if (ok && quorvane::acceptsInput(kept.quantity, number)) {
      target = number;
    } else {
      const QString why = kept.quantity == quorvane::Quantity::Years ? tr("%1 is not a whole number from %2 to %3")
                                                                           .arg(quoted(text))
                                                                           .arg(quorvane::kYearsRange.low)
                                                                           .arg(quorvane::kYearsRange.high)
                                                                     : tr("%1 is not a number").arg(quoted(text));
      if (kept.quantity != mode->result) return ignore(kept.key, why);
      warnIgnored(key, why);
      target = quorvane::defaultInput(kept.quantity);
    }
  }
  int* items[] = {&inputs.loanItem, &inputs.rateItem, &inputs.paymentItem};
  for (int i = 0; i < 3; ++i) {
    const auto item = wholeNumber(value(QString::fromLatin1(kStepKeys[i])));
    if (!item || *item < 0 || *item >= quorvane::StepTables::kItems) {
      return ignore(kStepKeys[i], tr("not an increment from 0 to %1").arg(quorvane::StepTables::kItems - 1));
    }
    *items[i] = int(*item);
  }
  return inputs;
}

// Inputs the window would refuse are not kept, so that the next start never
// meets them.
void AppSettings::setInputs(const quorvane::SpreadInputs& inputs) {
  if (!isOpen() || !inputs.acceptedForBuild()) return;
  store()->setValue(QStringLiteral("inputs/mode"), QString::fromLatin1(quorvane::describe(inputs.mode).name));
  for (const KeptInput& kept : kKeptInputs) {
    const std::optional<double>& value = inputs.*kept.input;
    store()->setValue(QString::fromLatin1(kept.key), value ? QString::number(*value, 'g', 17) : QString());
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

// The same loan whatever the rate's text: 8.75 and 8.750 are one rate.
bool AppSettings::ScheduleLoan::operator==(const ScheduleLoan& other) const {
  return loanCents == other.loanCents && months == other.months &&
         __int128(rate.numerator) * other.rate.denominator == __int128(other.rate.numerator) * rate.denominator;
}

AppSettings::ScheduleLoan AppSettings::ScheduleLoan::of(const quorvane::ScheduleTerms& terms) {
  return {terms.loanCents, terms.annualRatePercent, terms.months};
}

std::optional<AppSettings::ScheduleLoan> AppSettings::scheduleLoan() {
  const QString group = QStringLiteral("scheduleWindow/");
  const auto loan = wholeNumber(value(group + QStringLiteral("loanCents")));
  const auto numerator = wholeNumber(value(group + QStringLiteral("rateNumerator")));
  const auto denominator = wholeNumber(value(group + QStringLiteral("rateDenominator")));
  const auto months = wholeNumber(value(group + QStringLiteral("months")));
  if (!loan && !numerator && !denominator && !months) return std::nullopt;
  if (!loan || !numerator || !denominator || *denominator <= 0 || !months || *months < 1 ||
      *months > quorvane::ScheduleTerms::kMaxMonths) {
    warnIgnored(group + QStringLiteral("loanCents"), tr("the loan of the last schedule is damaged"));
    return std::nullopt;
  }
  return ScheduleLoan{*loan, {*numerator, *denominator}, int(*months)};
}

// Kept apart, so that one damaged value leaves the other.
std::optional<AppSettings::ScheduleChoice> AppSettings::scheduleChoice(const quorvane::ScheduleTerms& loan) {
  const std::optional<ScheduleLoan> kept = scheduleLoan();
  if (!kept || !(*kept == ScheduleLoan::of(loan))) return std::nullopt;
  ScheduleChoice choice;
  choice.extraCents = loan.extraCents;
  choice.firstMonth = loan.firstMonth;
  choice.frequency = loan.frequency;
  choice.compounding = loan.compounding;
  choice.feesCents = loan.feesCents;
  choice.firstDate = loan.firstDate;
  choice.lumpSums = loan.lumpSums;
  choice.rateChanges = loan.rateChanges;
  const QString extraKey = QStringLiteral("scheduleWindow/extraCents");
  const QVariant extra = value(extraKey);
  const auto cents = wholeNumber(extra);
  if (cents && *cents >= 0 && *cents <= 100'000'000'000'000) {
    choice.extraCents = *cents;
  } else if (extra.isValid()) {
    warnIgnored(extraKey, tr("%1 is not an amount in cents").arg(quoted(extra.toString())));
  }
  const QString monthKey = QStringLiteral("scheduleWindow/firstMonth");
  const QVariant first = value(monthKey);
  const auto month = quorvane::YearMonth::parse(first.toString().toStdString());
  if (month && month->year >= 1900 && month->year <= 9999) {
    choice.firstMonth = *month;
  } else if (first.isValid()) {
    warnIgnored(monthKey, tr("%1 is not a month from 1900-01 to 9999-12").arg(quoted(first.toString())));
  }
  readScheduleTerms(loan, choice);
  return choice;
}

// The terms are read as a whole and checked by the rules of a schedule, of
// the loan with the extra payment and first month just read: terms that
// fit together or none.
void AppSettings::readScheduleTerms(const quorvane::ScheduleTerms& loan, ScheduleChoice& choice) {
  const QString group = QStringLiteral("scheduleWindow/");
  quorvane::ScheduleTerms kept = loan;
  kept.extraCents = choice.extraCents;
  kept.firstMonth = choice.firstMonth;
  if (!readTerms([&](const char* key) { return value(group + QString::fromLatin1(key)); }, kept)) {
    warnIgnored(group + QStringLiteral("frequency"), tr("the terms of the last schedule are damaged"));
    return;
  }
  choice.frequency = kept.frequency;
  choice.compounding = kept.compounding;
  choice.feesCents = kept.feesCents;
  choice.firstDate = kept.firstDate;
  choice.lumpSums = kept.lumpSums;
  choice.rateChanges = kept.rateChanges;
}

void AppSettings::setScheduleChoice(const quorvane::ScheduleTerms& terms) {
  if (!isOpen()) return;
  const QString group = QStringLiteral("scheduleWindow/");
  store()->setValue(group + QStringLiteral("loanCents"), QString::number(terms.loanCents));
  store()->setValue(group + QStringLiteral("rateNumerator"), QString::number(terms.annualRatePercent.numerator));
  store()->setValue(group + QStringLiteral("rateDenominator"), QString::number(terms.annualRatePercent.denominator));
  store()->setValue(group + QStringLiteral("months"), terms.months);
  store()->setValue(group + QStringLiteral("extraCents"), QString::number(terms.extraCents));
  store()->setValue(group + QStringLiteral("firstMonth"), QString::fromStdString(terms.firstMonth.text()));
  writeTerms([&](const char* key, const QString& text) { store()->setValue(group + QString::fromLatin1(key), text); },
             terms);
  store()->sync();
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

// Only the entries the file holds are read, whatever its size says, and no
// more than kMaxScenarios; a list with entries missing or unusable is told
// once, as one damaged list.
std::vector<quorvane::ScheduleTerms> AppSettings::comparison() {
  std::vector<quorvane::ScheduleTerms> scenarios;
  if (!isOpen()) return scenarios;
  const QString list = QStringLiteral("comparison");
  const std::optional<std::int64_t> size = wholeNumber(value(list + QStringLiteral("/size")));
  store()->beginGroup(list);
  const QStringList groups = store()->childGroups();
  store()->endGroup();
  if (!size && groups.isEmpty()) return scenarios;
  std::vector<int> present;
  for (const QString& group : groups) {
    bool ok = false;
    const int index = group.toInt(&ok);
    if (ok && index >= 1 && size && index <= *size && QString::number(index) == group) present.push_back(index);
  }
  std::sort(present.begin(), present.end());
  bool damaged = !size || std::int64_t(present.size()) != *size || present.size() != std::size_t(groups.size());
  if (present.size() > std::size_t(kMaxScenarios)) {
    present.resize(std::size_t(kMaxScenarios));
    warnIgnored(list + QStringLiteral("/size"), tr("only the first %1 scenarios are read").arg(kMaxScenarios));
  }
  for (int index : present) {
    const QString entry = list + u'/' + QString::number(index) + u'/';
    const auto number = [&](const char* key) { return wholeNumber(value(entry + QString::fromLatin1(key))); };
    const auto loan = number("loanCents"), payment = number("paymentCents"), extra = number("extraCents");
    const auto months = number("months"), numerator = number("rateNumerator"), denominator = number("rateDenominator");
    const auto first = quorvane::YearMonth::parse(value(entry + QStringLiteral("firstMonth")).toString().toStdString());
    if (!loan || !payment || !extra || !months || !numerator || !denominator || *denominator <= 0 || !first) {
      damaged = true;
      continue;
    }
    quorvane::ScheduleTerms terms;
    terms.loanCents = *loan;
    terms.annualRatePercent = {*numerator, *denominator};
    terms.months = int(std::clamp<std::int64_t>(*months, -1, 1 << 20));
    terms.paymentCents = *payment;
    terms.extraCents = *extra;
    terms.firstMonth = *first;
    terms.paymentGiven = value(entry + QStringLiteral("paymentGiven")).toString() == QStringLiteral("true");
    try {
      terms.validate();
    } catch (const quorvane::ScheduleError&) {
      damaged = true;
      continue;
    }
    if (!readTerms([&](const char* key) { return value(entry + QString::fromLatin1(key)); }, terms)) {
      damaged = true;
      continue;
    }
    scenarios.push_back(terms);
  }
  if (damaged) {
    warnIgnored(list, tr("the list is damaged; %1 of its scenarios are read").arg(scenarios.size()));
  }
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
    if (terms.paymentGiven) store()->setValue(QStringLiteral("paymentGiven"), QStringLiteral("true"));
    writeTerms([&](const char* key, const QString& text) { store()->setValue(QString::fromLatin1(key), text); }, terms);
  }
  store()->endArray();
  store()->sync();
}
