// SPDX-License-Identifier: MIT
#include "termspanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "decimaltext.h"
#include "eventguard.h"
#include "monthformat.h"
#include "numericedit.h"

using quorvane::CalendarDate;
using quorvane::Compounding;
using quorvane::PaymentFrequency;
using quorvane::PaymentPeriods;
using quorvane::ScheduleTerms;

namespace {

// Builds the controls, fills them from a ScheduleTerms in setTerms() and reads them back in
// applyTo(). The controls alone hold what was typed: nothing is parsed until applyTo(), which
// stores the frequency and first day before it reads the two lists, because their rows ask those
// same terms which payment a date names. The first problem ends the reading and comes back as a
// message for the user. Edits in the controls come out as changed(), while setTerms() and
// followFirstMonth() block signals and stay silent. order_ is filled as the controls are made, so
// the order of building is the Tab order.
QString cellText(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item ? item->text().trimmed() : QString();
}

// The alignment is set before the item enters the table, so filling a cell reports one itemChanged
// and not a second for the alignment. The table owns the item and deletes the one it replaces.
void setCell(QTableWidget* table, int row, int column, const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  table->setItem(row, column, item);
}

CalendarDate dateOf(const QDate& date) { return {date.year(), date.month(), date.day()}; }

}  // namespace

// Tab in a cell's editor goes to the next cell, as in any table, but from
// the last cell (Shift+Tab: the first) on to the next control, rather than
// round the cells again: the lists are no trap for the keyboard.
class TermsPanel::CellEditing final : public QStyledItemDelegate {
 public:
  // The table is also the delegate's parent and so deletes it; setItemDelegate() takes no
  // ownership.
  explicit CellEditing(QTableWidget* table) : QStyledItemDelegate(table), table_(table) {}

 protected:
  // The view makes its delegate the event filter of each cell editor, so a key passes here before
  // the editor sees it. Returning true keeps the key from the editor.
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<const QKeyEvent*>(event);
      // Shift+Tab can arrive as Backtab or as Tab with the Shift modifier; both count as backward.
      const bool backward =
          key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
      const bool forward = key->key() == Qt::Key_Tab && !backward;
      const QModelIndex current = table_->currentIndex();
      // With 3 rows of 2 columns the last cell is (2, 1). In a list of one row, (0, 0) is the
      // first and (0, 1) the last.
      const bool last = current.row() == table_->rowCount() - 1 && current.column() == table_->columnCount() - 1;
      const bool first = current.row() == 0 && current.column() == 0;
      if ((forward && last) || (backward && first)) {
        // Commit comes before close, since until then the new text is in the editor alone. NoHint
        // keeps the view from opening another cell's editor, which the base class would ask for on
        // Tab.
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        // The table itself does not move between cells with Tab: it hands
        // the focus on.
        QKeyEvent leave(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::sendEvent(table_, &leave);
        return true;
      }
    }
    // Tab between inner cells, and all other keys, keep the usual handling of the base class.
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  QTableWidget* table_;
};

// The order of dateFormats_ matters twice: the first entry is the display format of the first
// payment day, and paymentOf() takes the first format that fits. buildTimes() runs before the
// lists so that its inputs lead order_, and showFirstDate() needs the frequency box it makes.
TermsPanel::TermsPanel(const quorvane::RegionalSettings& regional, const QLocale& locale, QWidget* parent)
    : QGroupBox(tr("Loan terms"), parent),
      regional_(regional),
      locale_(locale),
      dateFormats_{MonthFormat::dayFormat(locale), locale.dateFormat(QLocale::ShortFormat),
                   QStringLiteral("yyyy-MM-dd"), MonthFormat::of(locale), QStringLiteral("yyyy-MM")} {
  setObjectName(QStringLiteral("termsPanel"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buildTimes());
  auto* lists = new QHBoxLayout;
  lists->addLayout(buildList(lumpSumTable_, QStringLiteral("lumpSumTable"), tr("Lump sums"),
                             {tr("Payment no. or date"), tr("Amount")}, tr("Add lump s&um"), tr("Remove lump sum")),
                   1);
  lists->addLayout(
      buildList(rateChangeTable_, QStringLiteral("rateChangeTable"), tr("Rate changes"),
                {tr("From payment no. or date"), tr("Rate (%)")}, tr("Add &rate change"), tr("Remove rate change")),
      1);
  layout->addLayout(lists);
  showFirstDate();
}

// The signals are connected last, after the inputs have their ranges and texts, so that setting
// them up does not emit changed().
QGridLayout* TermsPanel::buildTimes() {
  auto* grid = new QGridLayout;
  frequencyInput_ = new QComboBox(this);
  frequencyInput_->setObjectName(QStringLiteral("frequencyInput"));
  // The enum value is kept as an int beside the caption. applyTo() casts it back and setTerms()
  // finds the entry by it, so neither depends on the order or the language of the captions.
  for (const PaymentFrequency frequency : PaymentPeriods::frequencies())
    frequencyInput_->addItem(frequencyCaption(frequency), int(frequency));
  compoundingInput_ = new QComboBox(this);
  compoundingInput_->setObjectName(QStringLiteral("compoundingInput"));
  for (const Compounding compounding : PaymentPeriods::compoundings())
    compoundingInput_->addItem(compoundingCaption(compounding), int(compounding));
  firstDateInput_ = new QDateEdit(this);
  firstDateInput_->setObjectName(QStringLiteral("firstDateInput"));
  firstDateInput_->setLocale(locale_);
  firstDateInput_->setDisplayFormat(dateFormats_.constFirst());
  firstDateInput_->setDateRange(QDate(1, 1, 1), QDate(CalendarDate::kLastYear, 12, 31));
  feesInput_ = new NumericEdit(this);
  feesInput_->setObjectName(QStringLiteral("feesInput"));
  feesInput_->setDecimals(2);
  feesInput_->setDecimalSeparator(QString::fromStdString(regional_.decimalSeparator));
  feesInput_->setPlaceholderText(NumericEdit::formatValue(0, 2, feesInput_->decimalSeparator()));
  feesInput_->setFocusPolicy(Qt::StrongFocus);
  feesInput_->setMaximumWidth(120);

  const struct {
    QString caption;
    QWidget* input;
  } inputs[] = {
      {tr("Pa&yments:"), frequencyInput_},
      {tr("Compou&nding:"), compoundingInput_},
      {tr("First payment &day:"), firstDateInput_},
      {tr("Fees at c&losing:"), feesInput_},
  };
  // Two pairs a line: four in one line would make the window wider than a
  // small screen in the longer translations.
  int k = 0;
  for (const auto& input : inputs) {
    auto* caption = new QLabel(input.caption, this);
    caption->setBuddy(input.input);
    caption->setObjectName(input.input->objectName() + QStringLiteral("Caption"));
    grid->addWidget(caption, k / 2, (k % 2) * 2);
    grid->addWidget(input.input, k / 2, (k % 2) * 2 + 1);
    order_ << input.input;
    ++k;
  }
  // Column 4 holds nothing and takes the spare width, so the pairs stay together at the left.
  grid->setColumnStretch(4, 1);

  const auto changedGuarded = EventGuard::guarded(this, [this] { emit changed(); });
  // activated comes only from a choice by the user, not from setCurrentIndex(). The day field is
  // switched before changed() goes out, so receivers find the panel already consistent.
  connect(frequencyInput_, &QComboBox::activated, this, EventGuard::guarded(this, [this] {
            showFirstDate();
            emit changed();
          }));
  connect(compoundingInput_, &QComboBox::activated, this, changedGuarded);
  connect(firstDateInput_, &QDateEdit::dateChanged, this, changedGuarded);
  connect(feesInput_, &QLineEdit::textChanged, this, changedGuarded);
  return grid;
}

// `table` is a reference to the member pointer, which is set here before anything else uses it.
// The caller has to place the returned layout in the panel's own; the widgets already have the
// panel as parent.
QBoxLayout* TermsPanel::buildList(QTableWidget*& table, const QString& name, const QString& accessibleName,
                                  const QStringList& captions, const QString& addCaption,
                                  const QString& removeCaption) {
  table = new QTableWidget(0, int(captions.size()), this);
  table->setObjectName(name);
  table->setAccessibleName(accessibleName);
  table->setHorizontalHeaderLabels(captions);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // The columns share the width, but never so little that a caption is cut.
  int captionsWidth = 2 * table->frameWidth() + table->verticalHeader()->sizeHint().width();
  for (int column = 0; column < table->columnCount(); ++column)
    captionsWidth += table->horizontalHeader()->sectionSizeHint(column);
  table->setMinimumWidth(captionsWidth);
  // Tab on the table itself leaves it. CellEditing relies on this when it sends the table a Tab
  // from the last cell.
  table->setTabKeyNavigation(false);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::AllEditTriggers);
  table->setItemDelegate(new CellEditing(table));
  // Room for the header and about four rows; longer lists scroll. With a header of 24 pixels and a
  // font height of 16, the limit is 24 + 4 * 24 = 120.
  table->setMaximumHeight(table->horizontalHeader()->sizeHint().height() + 4 * (fontMetrics().height() + 8));
  auto* add = new QPushButton(addCaption, this);
  add->setObjectName(name + QStringLiteral("AddButton"));
  auto* remove = new QPushButton(removeCaption, this);
  remove->setObjectName(name + QStringLiteral("RemoveButton"));
  QTableWidget* list = table;
  connect(add, &QPushButton::clicked, this, EventGuard::guarded(this, [this, list] { addRow(list); }));
  connect(remove, &QPushButton::clicked, this, EventGuard::guarded(this, [this, list] { removeRow(list); }));
  // This also reports the empty cells that addRow() puts in, so receivers must expect changed()
  // while a row is still blank.
  connect(table, &QTableWidget::itemChanged, this, EventGuard::guarded(this, [this] { emit changed(); }));
  order_ << table << add << remove;

  // The buttons go below the list, which leaves the two lists room side by
  // side in the longer translations.
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch(1);
  auto* box = new QVBoxLayout;
  box->addWidget(table, 1);
  box->addLayout(buttons);
  return box;
}

// A new row is edited at once, from its first cell.
void TermsPanel::addRow(QTableWidget* table) {
  const int row = table->rowCount();
  table->insertRow(row);
  // The cells need items before editItem() below, which is handed the item of the first one.
  for (int column = 0; column < table->columnCount(); ++column) setCell(table, row, column, {});
  table->setCurrentCell(row, 0);
  table->setFocus();
  table->editItem(table->item(row, 0));
}

void TermsPanel::removeRow(QTableWidget* table) {
  const int row = table->currentRow();
  // currentRow() is -1 when the list has no current cell, as when it is empty.
  if (row < 0) return;
  table->removeRow(row);
  // Taking a row out raises no itemChanged, so the change is announced here.
  emit changed();
}

// The day can be edited only for frequencies whose payments fall on days. Code that sets the
// frequency box itself must call this afterwards, as setTerms() does, because activated is not
// emitted then.
void TermsPanel::showFirstDate() {
  const bool dated = PaymentPeriods::datedByDay(PaymentFrequency(frequencyInput_->currentData().toInt()));
  firstDateInput_->setEnabled(dated);
}

void TermsPanel::followFirstMonth(const quorvane::YearMonth& month) {
  // With payments on days, the day is the user's own choice and must not be overwritten.
  if (PaymentPeriods::datedByDay(PaymentFrequency(frequencyInput_->currentData().toInt()))) return;
  // The month was changed elsewhere, so the date moves along without a changed() of its own.
  const QSignalBlocker block(firstDateInput_);
  firstDateInput_->setDate(QDate(month.year, month.month, 1));
}

QList<QWidget*> TermsPanel::tabOrder() const { return order_; }

QString TermsPanel::frequencyCaption(PaymentFrequency frequency) {
  switch (frequency) {
    case PaymentFrequency::Monthly: return tr("Monthly");
    case PaymentFrequency::Semimonthly: return tr("Semimonthly (1st and 15th)");
    case PaymentFrequency::Biweekly: return tr("Biweekly");
    case PaymentFrequency::Weekly: return tr("Weekly");
    case PaymentFrequency::AcceleratedBiweekly: return tr("Accelerated biweekly");
    case PaymentFrequency::AcceleratedWeekly: return tr("Accelerated weekly");
  }
  // Reached only by a value outside the enumeration; the switch has no default, so a new frequency
  // needs its own case here.
  return {};
}

QString TermsPanel::compoundingCaption(Compounding compounding) {
  switch (compounding) {
    case Compounding::Monthly: return tr("Monthly");
    case Compounding::Semiannual: return tr("Semi-annually");
    case Compounding::Annual: return tr("Annually");
    case Compounding::Period: return tr("Each payment period");
  }
  return {};
}

// The blockers last to the end of the function, so the whole refill emits no changed(). Without
// them receivers could read the panel while it holds a mix of old and new terms.
void TermsPanel::setTerms(const ScheduleTerms& terms) {
  const QSignalBlocker frequencyBlock(frequencyInput_);
  const QSignalBlocker compoundingBlock(compoundingInput_);
  const QSignalBlocker dateBlock(firstDateInput_);
  const QSignalBlocker feesBlock(feesInput_);
  const QSignalBlocker lumpBlock(lumpSumTable_);
  const QSignalBlocker changeBlock(rateChangeTable_);
  frequencyInput_->setCurrentIndex(frequencyInput_->findData(int(terms.frequency)));
  compoundingInput_->setCurrentIndex(compoundingInput_->findData(int(terms.compounding)));
  const CalendarDate first = terms.firstPaymentDate();
  firstDateInput_->setDate(QDate(first.year, first.month, first.day));
  const QString separator = feesInput_->decimalSeparator();
  // Fees of 0 leave the field empty, so the placeholder shows; applyTo() reads empty as 0 again.
  feesInput_->setText(terms.feesCents > 0 ? NumericEdit::formatValue(double(terms.feesCents) / 100, 2, separator)
                                          : QString());
  // Setting the row count drops surplus rows, and setCell() replaces the items of those that stay.
  // An entry typed as a date comes back as its payment number, since the terms keep only that. An
  // amount of 150050 cents shows as 1500.50, with the region's separator.
  lumpSumTable_->setRowCount(int(terms.lumpSums.size()));
  for (int row = 0; row < lumpSumTable_->rowCount(); ++row) {
    const auto& lump = terms.lumpSums[std::size_t(row)];
    setCell(lumpSumTable_, row, 0, QString::number(lump.payment));
    setCell(lumpSumTable_, row, 1, NumericEdit::formatValue(double(lump.cents) / 100, 2, separator));
  }
  rateChangeTable_->setRowCount(int(terms.rateChanges.size()));
  for (int row = 0; row < rateChangeTable_->rowCount(); ++row) {
    const auto& change = terms.rateChanges[std::size_t(row)];
    setCell(rateChangeTable_, row, 0, QString::number(change.payment));
    // The rate is written through DecimalText rather than with the two decimals of an amount.
    setCell(rateChangeTable_, row, 1,
            QString::fromStdString(quorvane::DecimalText::text(change.annualRatePercent, regional_.decimalSeparator)));
  }
  showFirstDate();
}

// Only the separator is exchanged before parsing: with a comma as separator, "1234,56" becomes
// "1234.56".
std::optional<quorvane::DecimalText> TermsPanel::decimalOf(const QString& text, const QString& separator) {
  QString plain = text.trimmed();
  plain.replace(separator, QStringLiteral("."));
  return quorvane::DecimalText::parse(plain.toStdString());
}

// Empty both for a text that is no number and for a number toCents() gives no value for, so
// callers need one test.
std::optional<std::int64_t> TermsPanel::cents(const QString& text) const {
  const auto number = decimalOf(text, QString::fromStdString(regional_.decimalSeparator));
  return number ? number->toCents() : std::nullopt;
}

// A whole number is tried first, so "2030" means payment 2030 and not a year. Numbers pass through
// unchecked, negative ones too; the callers check the range.
std::optional<int> TermsPanel::paymentOf(const QString& text, const ScheduleTerms& terms) const {
  bool isNumber = false;
  const int number = text.toInt(&isNumber);
  if (isNumber) return number;
  // A day in the locale's short form or as YYYY-MM-DD, or a month, which
  // names the first payment in it.
  for (const QString& format : dateFormats_) {
    const QDate date = locale_.toDate(text, format);
    if (date.isValid()) return terms.paymentFrom(dateOf(date));
  }
  return std::nullopt;
}

QString TermsPanel::readLumpSums(ScheduleTerms& terms) const {
  const int payments = terms.scheduledPayments();
  for (int row = 0; row < lumpSumTable_->rowCount(); ++row) {
    const QString when = cellText(lumpSumTable_, row, 0);
    const QString amount = cellText(lumpSumTable_, row, 1);
    // A row left blank, as addRow() makes it, is passed over but still counted: after a blank
    // first row, messages call the next one lump sum 2. A row with only an amount goes on and
    // fails in paymentOf().
    if (when.isEmpty() && amount.isEmpty()) continue;
    const std::optional<int> payment = paymentOf(when, terms);
    if (!payment) return tr("Lump sum %1: \"%2\" is neither a payment number nor a date.").arg(row + 1).arg(when);
    // This also turns away the 0 that paymentOf() gives for a date after the last payment. With
    // 360 payments, 1 and 360 pass, 0 and 361 do not.
    if (*payment < 1 || *payment > payments) {
      return tr("Lump sum %1: the payment must be one of the schedule's, from 1 to %2.").arg(row + 1).arg(payments);
    }
    const std::optional<std::int64_t> value = cents(amount);
    if (!value) return tr("Lump sum %1: \"%2\" is not an amount that can be used.").arg(row + 1).arg(amount);
    if (*value <= 0) return tr("Lump sum %1: the amount must be greater than 0.").arg(row + 1);
    terms.lumpSums.push_back({*payment, *value});
  }
  return {};
}

QString TermsPanel::readRateChanges(ScheduleTerms& terms) const {
  const int payments = terms.scheduledPayments();
  for (int row = 0; row < rateChangeTable_->rowCount(); ++row) {
    const QString when = cellText(rateChangeTable_, row, 0);
    const QString rate = cellText(rateChangeTable_, row, 1);
    if (when.isEmpty() && rate.isEmpty()) continue;
    const std::optional<int> payment = paymentOf(when, terms);
    if (!payment) return tr("Rate change %1: \"%2\" is neither a payment number nor a date.").arg(row + 1).arg(when);
    // Payment 1 is refused because it already has the loan's starting rate; with 360 payments, 2
    // to 360 pass.
    if (*payment < 2 || *payment > payments) {
      return tr("Rate change %1: a new rate starts with one of the payments from 2 to %2.").arg(row + 1).arg(payments);
    }
    const auto number = decimalOf(rate, QString::fromStdString(regional_.decimalSeparator));
    // A text that is no number and a number without a usable fraction both end as empty and share
    // one message.
    const auto fraction = number ? number->toFraction() : std::nullopt;
    if (!fraction) return tr("Rate change %1: \"%2\" is not a rate that can be used.").arg(row + 1).arg(rate);
    terms.rateChanges.push_back({*payment, *fraction});
  }
  return {};
}

// The loan must be set beforehand, as the fees are measured against it. `terms` is written step by
// step, so after a returned message it may be partly filled; use it only when the result is empty.
QString TermsPanel::applyTo(ScheduleTerms& terms) const {
  terms.frequency = PaymentFrequency(frequencyInput_->currentData().toInt());
  terms.compounding = Compounding(compoundingInput_->currentData().toInt());
  // The date is read even while its field is disabled; followFirstMonth() keeps it on the 1st of
  // the chosen month then.
  terms.firstDate = dateOf(firstDateInput_->date());
  if (terms.frequency == PaymentFrequency::Semimonthly && terms.firstDate.day != 1 && terms.firstDate.day != 15) {
    return tr("Semimonthly payments fall on the 1st and the 15th: the first payment day must be one of them.");
  }
  const QString fees = feesInput_->text().trimmed();
  const std::optional<std::int64_t> feeCents = fees.isEmpty() ? 0 : cents(fees);
  if (!feeCents) return tr("The fees \"%1\" are not an amount that can be used.").arg(fees);
  // For a loan of 20000000 cents, fees of 19999999 pass and 20000000 do not.
  if (*feeCents < 0 || *feeCents >= terms.loanCents) return tr("The fees must be 0 or more and less than the loan.");
  terms.feesCents = *feeCents;
  // The readers below append, so without clearing, a second call on the same terms would hold
  // every entry twice.
  terms.lumpSums.clear();
  terms.rateChanges.clear();
  if (QString problem = readLumpSums(terms); !problem.isEmpty()) return problem;
  return readRateChanges(terms);
}
