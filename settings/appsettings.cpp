// SPDX-License-Identifier: MIT
#include "appsettings.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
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
// Lump sums and rate changes, of which a schedule of 999 years can have
// one a payment: 51,948 weekly ones of 20 characters each.
constexpr qsizetype kMaxListLength = 1 << 20;

// Every key of a schedule's terms, as writeTerms writes them.
constexpr const char* kTermKeys[] = {"loanCents",  "rateNumerator", "rateDenominator", "months",     "paymentCents",
                                     "extraCents", "firstMonth",    "paymentGiven",    "frequency",  "compounding",
                                     "feesCents",  "firstDate",     "lumpSums",        "rateChanges"};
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

QString latin1(std::string_view name) { return QString::fromLatin1(name.data(), qsizetype(name.size())); }

// Lump sums as "payment:cents;payment:cents", rate changes as
// "payment:numerator/denominator;...": whole numbers only, so that a rate
// comes back as the very fraction it was.
QString lumpSumsText(const std::vector<quorvane::LumpSum>& lumps) {
  QStringList parts;
  for (const quorvane::LumpSum& lump : lumps) parts << QStringLiteral("%1:%2").arg(lump.payment).arg(lump.cents);
  return parts.join(u';');
}

QString rateChangesText(const std::vector<quorvane::RateChange>& changes) {
  QStringList parts;
  for (const quorvane::RateChange& change : changes) {
    parts << QStringLiteral("%1:%2/%3")
                 .arg(change.payment)
                 .arg(change.annualRatePercent.numerator)
                 .arg(change.annualRatePercent.denominator);
  }
  return parts.join(u';');
}

// Each item "payment:rest", rest read by `item`; empty for a text that is not such a list.
template <typename Item>
std::optional<std::vector<Item>> listOf(const QString& text,
                                        const std::function<std::optional<Item>(int, const QString&)>& item) {
  std::vector<Item> items;
  if (text.isEmpty()) return items;
  for (const QString& part : text.split(u';')) {
    const qsizetype colon = part.indexOf(u':');
    bool ok = false;
    const int payment = part.left(colon).toInt(&ok);
    if (colon < 0 || !ok) return std::nullopt;
    const std::optional<Item> read = item(payment, part.mid(colon + 1));
    if (!read) return std::nullopt;
    items.push_back(*read);
  }
  return items;
}

std::optional<quorvane::LumpSum> lumpSum(int payment, const QString& text) {
  const auto cents = wholeNumber(text);
  return cents ? std::optional<quorvane::LumpSum>({payment, *cents}) : std::nullopt;
}

std::optional<quorvane::RateChange> rateChange(int payment, const QString& text) {
  const qsizetype slash = text.indexOf(u'/');
  const auto numerator = wholeNumber(text.left(slash));
  const auto denominator = wholeNumber(text.mid(slash + 1));
  if (slash < 0 || !numerator || !denominator || *denominator <= 0) return std::nullopt;
  return quorvane::RateChange{payment, {*numerator, *denominator}};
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

AppSettings::KeptTerms AppSettings::readTerms(const QString& prefix) {
  KeptTerms kept;
  quorvane::ScheduleTerms& terms = kept.terms;
  const QDate next = QDate::currentDate().addMonths(1);
  terms.firstMonth = {next.year(), next.month()};
  terms.firstDate = {next.year(), next.month(), 1};
  // Reads one value into the terms; false leaves it as it was.
  using Why = std::function<QString(const QString& quotedText)>;
  // A value too long is damaged, not empty: an entry must not come back
  // without the lump sums it had.
  const auto read = [&](const char* name, bool required, const Why& why,
                        const std::function<bool(const QString&)>& take, qsizetype longest = kMaxValueLength) {
    const QString key = QString::fromLatin1(name);
    if (!store()->contains(prefix + key)) {
      if (required) kept.missing << key;
      return;
    }
    const QString text = store()->value(prefix + key).toString();
    if (text.size() > longest) {
      kept.damaged.append({key, tr("it is longer than %1 characters").arg(longest)});
    } else if (!take(text)) {
      kept.damaged.append({key, why(quoted(text))});
    }
  };
  const auto whole = [](std::int64_t low, std::int64_t high, std::int64_t& target) {
    return [low, high, &target](const QString& text) {
      const auto number = wholeNumber(text);
      if (!number || *number < low || *number > high) return false;
      target = *number;
      return true;
    };
  };
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  const Why notNumber = [](const QString& text) { return tr("%1 is not a number").arg(text); };
  const Why notTerm = [](const QString& text) { return tr("%1 is not a value of this term").arg(text); };
  std::int64_t months = 0;
  read("loanCents", true, notNumber, whole(-kMost, kMost, terms.loanCents));
  read("rateNumerator", true, notNumber, whole(-kMost, kMost, terms.annualRatePercent.numerator));
  read("rateDenominator", true, notNumber, whole(1, kMost, terms.annualRatePercent.denominator));
  read(
      "months", true,
      [](const QString& text) {
        return tr("%1 is not a whole number from %2 to %3").arg(text).arg(1).arg(quorvane::ScheduleTerms::kMaxMonths);
      },
      whole(1, quorvane::ScheduleTerms::kMaxMonths, months));
  terms.months = int(months);
  read("paymentCents", true, notNumber, whole(-kMost, kMost, terms.paymentCents));
  read(
      "extraCents", true, [](const QString& text) { return tr("%1 is not an amount in cents").arg(text); },
      whole(0, 100'000'000'000'000, terms.extraCents));
  read(
      "firstMonth", true, [](const QString& text) { return tr("%1 is not a month from 1900-01 to 9999-12").arg(text); },
      [&](const QString& text) {
        const auto month = quorvane::YearMonth::parse(text.toStdString());
        if (!month || month->year < 1900 || month->year > 9999) return false;
        terms.firstMonth = *month;
        return true;
      });
  read("paymentGiven", false, notTerm, [&](const QString& text) {
    terms.paymentGiven = text == QLatin1String("true");
    return terms.paymentGiven || text == QLatin1String("false");
  });
  read("frequency", false, notTerm, [&](const QString& text) {
    const auto frequency = quorvane::PaymentPeriods::frequencyNamed(text.toStdString());
    if (frequency) terms.frequency = *frequency;
    return frequency.has_value();
  });
  read("compounding", false, notTerm, [&](const QString& text) {
    const auto compounding = quorvane::PaymentPeriods::compoundingNamed(text.toStdString());
    if (compounding) terms.compounding = *compounding;
    return compounding.has_value();
  });
  read("feesCents", false, notTerm, whole(0, kMost, terms.feesCents));
  read("firstDate", false, notTerm, [&](const QString& text) {
    const auto date = quorvane::CalendarDate::parse(text.toStdString());
    if (date) terms.firstDate = *date;
    return date.has_value();
  });
  read(
      "lumpSums", false, notTerm,
      [&](const QString& text) {
        const auto lumps = listOf<quorvane::LumpSum>(text, lumpSum);
        if (lumps) terms.lumpSums = *lumps;
        return lumps.has_value();
      },
      kMaxListLength);
  read(
      "rateChanges", false, notTerm,
      [&](const QString& text) {
        const auto changes = listOf<quorvane::RateChange>(text, rateChange);
        if (changes) terms.rateChanges = *changes;
        return changes.has_value();
      },
      kMaxListLength);
  return kept;
}

void AppSettings::writeTerms(const quorvane::ScheduleTerms& terms) {
  QSettings& kept = *store();
  kept.setValue(QStringLiteral("loanCents"), QString::number(terms.loanCents));
  kept.setValue(QStringLiteral("rateNumerator"), QString::number(terms.annualRatePercent.numerator));
  kept.setValue(QStringLiteral("rateDenominator"), QString::number(terms.annualRatePercent.denominator));
  kept.setValue(QStringLiteral("months"), terms.months);
  kept.setValue(QStringLiteral("paymentCents"), QString::number(terms.paymentCents));
  kept.setValue(QStringLiteral("extraCents"), QString::number(terms.extraCents));
  kept.setValue(QStringLiteral("firstMonth"), QString::fromStdString(terms.firstMonth.text()));
  kept.setValue(QStringLiteral("paymentGiven"), terms.paymentGiven ? QStringLiteral("true") : QStringLiteral("false"));
  kept.setValue(QStringLiteral("frequency"), latin1(quorvane::PaymentPeriods::name(terms.frequency)));
  kept.setValue(QStringLiteral("compounding"), latin1(quorvane::PaymentPeriods::name(terms.compounding)));
  kept.setValue(QStringLiteral("feesCents"), QString::number(terms.feesCents));
  kept.setValue(QStringLiteral("firstDate"), QString::fromStdString(terms.firstDate.text()));
  kept.setValue(QStringLiteral("lumpSums"), lumpSumsText(terms.lumpSums));
  kept.setValue(QStringLiteral("rateChanges"), rateChangesText(terms.rateChanges));
}

// Kept field by field, so that one damaged value leaves the others.
std::optional<quorvane::ScheduleTerms> AppSettings::lastSchedule() {
  if (!isOpen()) return std::nullopt;
  const QString group = QStringLiteral("scheduleWindow/");
  const KeptTerms kept = readTerms(group);
  const QStringList loanKeys{QStringLiteral("loanCents"), QStringLiteral("rateNumerator"),
                             QStringLiteral("rateDenominator"), QStringLiteral("months")};
  if (std::all_of(loanKeys.begin(), loanKeys.end(), [&](const QString& key) { return kept.missing.contains(key); })) {
    return std::nullopt;
  }
  const auto damaged = [&](const QString& key) {
    return std::any_of(kept.damaged.begin(), kept.damaged.end(), [&](const auto& entry) { return entry.first == key; });
  };
  if (std::any_of(loanKeys.begin(), loanKeys.end(),
                  [&](const QString& key) { return kept.missing.contains(key) || damaged(key); })) {
    warnIgnored(group + QStringLiteral("loanCents"), tr("the loan of the last schedule is damaged"));
    return std::nullopt;
  }
  for (const auto& [key, why] : kept.damaged) {
    if (!loanKeys.contains(key)) warnIgnored(group + key, why);
  }
  return kept.terms;
}

// The window's size and chart placement live in the same group and are no
// part of the schedule.
void AppSettings::setLastSchedule(const std::optional<quorvane::ScheduleTerms>& terms) {
  if (!isOpen()) return;
  store()->beginGroup(QStringLiteral("scheduleWindow"));
  if (terms) {
    writeTerms(*terms);
  } else {
    for (const char* key : kTermKeys) store()->remove(QString::fromLatin1(key));
  }
  store()->endGroup();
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
    const KeptTerms kept = readTerms(list + u'/' + QString::number(index) + u'/');
    if (!kept.missing.isEmpty() || !kept.damaged.isEmpty()) {
      damaged = true;
      continue;
    }
    try {
      kept.terms.validate();
    } catch (const quorvane::ScheduleError&) {
      damaged = true;
      continue;
    }
    scenarios.push_back(kept.terms);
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
    store()->setArrayIndex(i);
    writeTerms(scenarios[std::size_t(i)]);
  }
  store()->endArray();
  store()->sync();
}
