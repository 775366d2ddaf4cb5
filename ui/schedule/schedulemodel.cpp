// SPDX-License-Identifier: MIT
#include "schedulemodel.h"

#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <algorithm>

#include "monthformat.h"

using quorvane::ScheduleColumnEntry;
using quorvane::ScheduleColumns;
using quorvane::ScheduleLine;

// The window's wording of the cells: the locale's months, the labels in the
// user's language.
class ScheduleModel::Style final : public quorvane::CellStyle {
 public:
  // Amounts follow the regional settings, while months and dates follow the locale. Both date
  // patterns are worked out once here, as they are needed for every cell that shows a month or
  // date.
  Style(const quorvane::RegionalSettings& regional, const QLocale& locale)
      : formatter_(regional),
        locale_(locale),
        monthFormat_(MonthFormat::of(locale)),
        dayFormat_(MonthFormat::dayFormat(locale)) {}

  std::string amount(std::int64_t cents) const override { return formatter_.amount(cents); }
  std::string month(const quorvane::YearMonth& month) const override { return monthText(month).toStdString(); }
  std::string date(const quorvane::CalendarDate& date) const override { return dateText(date).toStdString(); }
  std::string yearLabel(int year) const override {
    return QCoreApplication::translate("ScheduleModel", quorvane::kScheduleYearLabel).arg(year).toStdString();
  }
  std::string totalLabel() const override {
    return QCoreApplication::translate("ScheduleModel", quorvane::kScheduleTotalLabel).toStdString();
  }

  // QDate needs a full date, so the first of the month stands in for the day.
  QString monthText(const quorvane::YearMonth& month) const {
    return locale_.toString(QDate(month.year, month.month, 1), monthFormat_);
  }
  QString dateText(const quorvane::CalendarDate& date) const {
    return locale_.toString(QDate(date.year, date.month, date.day), dayFormat_);
  }

 private:
  quorvane::ScheduleFormatter formatter_;
  QLocale locale_;
  QString monthFormat_;
  QString dayFormat_;
};

ScheduleModel::ScheduleModel(const quorvane::RegionalSettings& regional, const QLocale& locale, QObject* parent)
    : QAbstractTableModel(parent), style_(std::make_unique<Style>(regional, locale)) {}

// Defined here, where Style is a complete type, as the unique_ptr needs that to delete it.
ScheduleModel::~ScheduleModel() = default;

QString ScheduleModel::amount(std::int64_t cents) const { return QString::fromStdString(style_->amount(cents)); }

QString ScheduleModel::month(const quorvane::YearMonth& month) const { return style_->monthText(month); }

QString ScheduleModel::date(const quorvane::CalendarDate& date) const { return style_->dateText(date); }

// A table row and the schedule row behind it share an index. A line beyond the last schedule row,
// such as the closing total, has no month and gives an empty result.
std::optional<quorvane::YearMonth> ScheduleModel::monthOf(int row) const {
  if (!lines_ || row < 0 || row >= rowCount()) return std::nullopt;
  const auto& rows = lines_->schedule().rows();
  if (std::size_t(row) >= rows.size()) return std::nullopt;
  return rows[std::size_t(row)].month;
}

// The rows run in order of their months, a year's subtotal after its last
// payment: the first row of a month is a payment.
int ScheduleModel::rowOf(const quorvane::YearMonth& month) const {
  if (!lines_) return -1;
  const auto& rows = lines_->schedule().rows();
  // Counts months on one scale so that years compare correctly: December 2024 gives 24300 and
  // January 2025 gives 24301.
  const auto key = [](const quorvane::YearMonth& m) { return std::int64_t(m.year) * 12 + m.month; };
  // The rows are made as they are read: a search by index reads a few dozen.
  std::size_t low = 0;
  std::size_t high = rows.size();
  // Narrows to the first row whose month is not earlier than the one sought. Equal keys move the
  // upper bound down, so a payment is found before the subtotal that shares its month.
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (key(rows[middle].month) < key(month)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  // The search also stops at the end, for a month after the last row, or on a later month when the
  // one sought is absent; both give -1.
  return low < rows.size() && key(rows[low].month) == key(month) ? int(low) : -1;
}

QString ScheduleModel::caption(const ScheduleColumnEntry& column) {
  return QCoreApplication::translate("ScheduleModel", column.caption);
}

// Lines and columns must change together inside the reset, because cells are read through both and
// views drop their old indexes only then. Null leaves a table without rows whose columns are those
// of default terms.
void ScheduleModel::setSchedule(const quorvane::PaymentSchedule* schedule) {
  beginResetModel();
  lines_.reset();
  columns_ = ScheduleColumns::shown(schedule ? schedule->terms() : quorvane::ScheduleTerms{});
  if (schedule) lines_.emplace(*schedule);
  endResetModel();
}

// A valid parent is a cell, and cells of a flat table have no children.
int ScheduleModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !lines_ ? 0 : int(lines_->size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

// Does not check its argument: a schedule must be set and the row must be in range. data() makes
// sure of both before it calls this.
ScheduleModel::RowKind ScheduleModel::rowKind(int row) const {
  switch (lines_->at(std::size_t(row)).kind) {
    case ScheduleLine::Kind::Payment: return RowKind::Payment;
    case ScheduleLine::Kind::YearTotal: return RowKind::YearTotal;
    case ScheduleLine::Kind::Total: break;
  }
  return RowKind::Total;
}

bool ScheduleModel::isRightAligned(int column) const {
  return column >= 0 && column < int(columns_.size()) && columns_[std::size_t(column)]->rightAligned();
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
  // Without a schedule rowCount() is 0, so this test also keeps the code below from reading lines
  // that are not there.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(
          ScheduleColumns::text(column(index.column()), lines_->at(std::size_t(index.row())), *style_));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignVCenter | (isRightAligned(index.column()) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::FontRole:
      // Only the weight is set; a view's delegate takes family and size from its own font.
      // widthSamples() marks the same rows bold, so change the two together or columns are
      // measured in the wrong weight.
      if (rowKind(index.row()) != RowKind::Payment) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    default: return {};
  }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Row headers carry a name made from the row's own cells, with no alignment or other role.
  if (orientation == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(rowName(section)) : QVariant();
  if (section < 0 || section >= columnCount()) return {};
  if (role == Qt::DisplayRole) return caption(column(section));
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(Qt::AlignVCenter | (isRightAligned(section) ? Qt::AlignRight : Qt::AlignLeft));
  }
  return {};
}

// The row's number and month, "Year 3" or "Total": what the amounts of the
// row belong to.
QString ScheduleModel::rowName(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  const ScheduleLine& line = lines_->at(std::size_t(row));
  QStringList names;
  for (const ScheduleColumnEntry* entry : columns_) {
    // Amounts are what the name describes, so they stay out of it; the remaining cells that are
    // not blank are joined in column order.
    if (entry->content == ScheduleColumnEntry::Content::Amount) continue;
    const QString text = QString::fromStdString(ScheduleColumns::text(*entry, line, *style_)).trimmed();
    if (!text.isEmpty()) names << text;
  }
  return names.join(QStringLiteral(", "));
}

QStringList ScheduleModel::header() const {
  QStringList texts;
  for (const ScheduleColumnEntry* entry : columns_) texts << caption(*entry);
  return texts;
}

// Yields the same texts as the display role, one for each shown column; a row out of range yields
// an empty list.
QStringList ScheduleModel::rowTexts(int row) const {
  QStringList texts;
  if (row < 0 || row >= rowCount()) return texts;
  const ScheduleLine line = lines_->at(std::size_t(row));
  for (const ScheduleColumnEntry* entry : columns_)
    texts << QString::fromStdString(ScheduleColumns::text(*entry, line, *style_));
  return texts;
}

QList<QStringList> ScheduleModel::texts() const {
  QList<QStringList> texts{header()};
  // The header takes the first place, so table row r ends up at index r + 1. Without a schedule
  // the header is the only entry.
  texts.reserve(rowCount() + 1);
  for (int r = 0; r < rowCount(); ++r) texts << rowTexts(r);
  return texts;
}

QList<ScheduleModel::WidthSample> ScheduleModel::widthSamples(int column) const {
  QList<WidthSample> samples;
  if (!lines_ || column < 0 || column >= columnCount()) return samples;
  // The parameter hides the method of the same name, hence the explicit this. The samples come
  // from the column's definition, not from a walk over the rows here.
  for (const quorvane::WidthSample& sample : ScheduleColumns::widthSamples(this->column(column), *lines_, *style_)) {
    samples.push_back({QString::fromStdString(sample.text), sample.kind != ScheduleLine::Kind::Payment});
  }
  return samples;
}
