// SPDX-License-Identifier: MIT
#include "schedulewindow.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "appsettings.h"
#include "eventguard.h"
#include "exportfile.h"
#include "helpcommands.h"
#include "messageservice.h"
#include "monthformat.h"
#include "numericedit.h"
#include "plainschedule.h"
#include "scheduleerror.h"
#include "schedulemodel.h"
#include "schedulereport.h"
#include "tableclipboard.h"
#include "windowgeometry.h"

using quorvane::ScheduleError;
using quorvane::ScheduleTerms;

namespace {

QLabel* valueLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

ScheduleWindow::ScheduleWindow(const ScheduleTerms& terms, const QString& rateText,
                               const quorvane::RegionalSettings& regional, const QLocale& locale, QWidget* parent)
    : QWidget(parent, Qt::Window),
      terms_(terms),
      rateText_(rateText),
      regional_(regional),
      locale_(locale),
      report_(std::make_unique<ScheduleReport>()) {
  setObjectName(QStringLiteral("scheduleWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Payment Schedule - Quorvane"));
  if (const auto extra = AppSettings::scheduleExtraCents()) terms_.extraCents = *extra;
  if (const auto first = AppSettings::scheduleFirstMonth()) terms_.firstMonth = *first;
  model_ = new ScheduleModel(regional_, locale_, this);

  auto* layout = new QVBoxLayout(this);
  auto* values = new QGridLayout;
  buildValues(values);
  layout->addLayout(values);
  auto* inputs = new QHBoxLayout;
  buildInputs(inputs);
  layout->addLayout(inputs);
  problemLabel_ = new QLabel(this);
  problemLabel_->setObjectName(QStringLiteral("problemLabel"));
  problemLabel_->setStyleSheet(QStringLiteral("color: #b00000;"));
  problemLabel_->setWordWrap(true);
  problemLabel_->hide();
  layout->addWidget(problemLabel_);

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("scheduleTable"));
  table_->setModel(model_);
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  layout->addWidget(table_, 1);

  totalsLabel_ = new QLabel(this);
  totalsLabel_->setObjectName(QStringLiteral("totalsLabel"));
  layout->addWidget(totalsLabel_);
  savingsLabel_ = new QLabel(this);
  savingsLabel_->setObjectName(QStringLiteral("savingsLabel"));
  layout->addWidget(savingsLabel_);

  auto* commands = new QHBoxLayout;
  buildCommands(commands);
  layout->addLayout(commands);
  recompute();
  fitWidth();
  WindowGeometry::keep(this, QStringLiteral("scheduleWindow"), WindowGeometry::Restore::SizeOnly);
}

// Wide enough for every column, with room for the Extra column that an
// extra payment adds.
void ScheduleWindow::fitWidth() {
  int columns = 0;
  for (int c = 0; c < model_->columnCount(); ++c) columns += table_->columnWidth(c);
  if (model_->columnCount() < quorvane::kScheduleColumns) columns += table_->columnWidth(2);
  const QMargins margins = layout()->contentsMargins();
  const int frame = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
  resize(std::max(columns + frame + margins.left() + margins.right() + 8, sizeHint().width()), 560);
}

ScheduleWindow::~ScheduleWindow() = default;

void ScheduleWindow::buildValues(QGridLayout* layout) {
  const auto add = [&](int column, const QString& caption, const char* name, const QString& value) {
    auto* label = valueLabel(name, this);
    label->setText(value);
    layout->addWidget(new QLabel(caption, this), 0, column * 2);
    layout->addWidget(label, 0, column * 2 + 1);
  };
  add(0, tr("Loan:"), "loanValue", model_->amount(terms_.loanCents));
  add(1, tr("Rate:"), "rateValue", rateShown());
  add(2, tr("Term:"), "termValue", termShown());
  add(3, tr("Payment:"), "paymentValue", model_->amount(terms_.paymentCents));
  layout->setColumnStretch(8, 1);
}

void ScheduleWindow::buildInputs(QHBoxLayout* layout) {
  extraInput_ = new NumericEdit(this);
  extraInput_->setObjectName(QStringLiteral("extraInput"));
  extraInput_->setDecimals(2);
  extraInput_->setDecimalSeparator(QString::fromStdString(regional_.decimalSeparator));
  extraInput_->setFocusPolicy(Qt::StrongFocus);
  // Empty means no extra payment; what is typed then stands alone.
  extraInput_->setPlaceholderText(NumericEdit::formatValue(0, 2, extraInput_->decimalSeparator()));
  if (terms_.extraCents > 0) {
    extraInput_->setText(NumericEdit::formatValue(double(terms_.extraCents) / 100, 2, extraInput_->decimalSeparator()));
  }
  extraInput_->setMaximumWidth(120);
  firstMonthInput_ = new QDateEdit(this);
  firstMonthInput_->setObjectName(QStringLiteral("firstMonthInput"));
  firstMonthInput_->setLocale(locale_);
  firstMonthInput_->setDisplayFormat(MonthFormat::of(locale_));
  firstMonthInput_->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 1));
  firstMonthInput_->setDate(QDate(terms_.firstMonth.year, terms_.firstMonth.month, 1));
  firstMonthInput_->setCurrentSection(QDateTimeEdit::MonthSection);

  auto* extraCaption = new QLabel(tr("&Extra monthly payment:"), this);
  extraCaption->setBuddy(extraInput_);
  auto* firstCaption = new QLabel(tr("&First payment:"), this);
  firstCaption->setBuddy(firstMonthInput_);
  layout->addWidget(extraCaption);
  layout->addWidget(extraInput_);
  layout->addSpacing(16);
  layout->addWidget(firstCaption);
  layout->addWidget(firstMonthInput_);
  layout->addStretch(1);

  const auto recomputeGuarded = EventGuard::guarded(this, [this] { recompute(); });
  connect(extraInput_, &QLineEdit::textChanged, this, recomputeGuarded);
  connect(firstMonthInput_, &QDateEdit::dateChanged, this, recomputeGuarded);
}

QAction* ScheduleWindow::addCommand(const char* name, const QString& caption, const QKeySequence& key,
                                    void (ScheduleWindow::*slot)()) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(key);
  addAction(action);
  connect(action, &QAction::triggered, this, EventGuard::guarded(this, slot), Qt::QueuedConnection);
  return action;
}

void ScheduleWindow::buildCommands(QHBoxLayout* layout) {
  const struct {
    const char* name;
    QString caption;
    QKeySequence key;
    void (ScheduleWindow::*slot)();
    bool needsSchedule;
  } commands[] = {
      {"copyAction", tr("&Copy"), QKeySequence::Copy, &ScheduleWindow::copySchedule, true},
      {"exportAction", tr("E&xport CSV..."), QKeySequence(Qt::CTRL | Qt::Key_E), &ScheduleWindow::exportCsv, true},
      {"printPreviewAction", tr("Print Pre&view"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
       &ScheduleWindow::printPreview, true},
      {"printAction", tr("&Print..."), QKeySequence::Print, &ScheduleWindow::printSchedule, true},
      {"compareAction", tr("Add to Co&mparison"), QKeySequence(), &ScheduleWindow::addToComparison, true},
      {"helpAction", tr("&Help"), QKeySequence::HelpContents, &ScheduleWindow::showHelp, false},
      {"closeAction", tr("Cl&ose"), QKeySequence(Qt::Key_Escape), &ScheduleWindow::closeWindow, false},
  };
  for (const auto& command : commands) {
    QAction* action = addCommand(command.name, command.caption, command.key, command.slot);
    if (command.needsSchedule) scheduleCommands_ << action;
    auto* button = new QToolButton(this);
    button->setObjectName(
        QString::fromLatin1(command.name).replace(QStringLiteral("Action"), QStringLiteral("Button")));
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (command.slot == &ScheduleWindow::showHelp) layout->addStretch(1);
    layout->addWidget(button);
  }
}

QString ScheduleWindow::rateShown() const {
  QString rate = rateText_;
  rate.replace(u'.', QString::fromStdString(regional_.decimalSeparator));
  return rate + u'%';
}

QString ScheduleWindow::termShown() const {
  return terms_.months == 1 ? tr("1 month") : tr("%1 months").arg(terms_.months);
}

std::optional<std::int64_t> ScheduleWindow::extraCents() const {
  QString extra = extraInput_->text().trimmed();
  if (extra.isEmpty()) return 0;
  extra.replace(extraInput_->decimalSeparator(), QStringLiteral("."));
  const auto number = quorvane::DecimalText::parse(extra.toStdString());
  return number ? number->toCents() : std::nullopt;
}

// Builds the schedule of the inputs as they stand, or says why there is none.
QString ScheduleWindow::buildSchedule() {
  const std::optional<std::int64_t> extra = extraCents();
  if (!extra) return tr("The extra payment \"%1\" is not an amount that can be used.").arg(extraInput_->text());
  if (*extra < 0) return tr("The extra payment must be 0 or more.");
  ScheduleTerms terms = terms_;
  terms.extraCents = *extra;
  const QDate first = firstMonthInput_->date();
  terms.firstMonth = {first.year(), first.month()};
  try {
    schedule_ = std::make_unique<quorvane::PaymentSchedule>(terms);
  } catch (const ScheduleError& error) {
    if (error.value() == ScheduleError::Value::Figures) {
      return tr("The amounts of this schedule grow too large to be worked out.");
    }
    return tr("This schedule cannot be worked out: %1.").arg(QString::fromUtf8(error.what()));
  }
  return {};
}

void ScheduleWindow::recompute() {
  schedule_.reset();
  const QString problem = buildSchedule();
  model_->setSchedule(schedule_.get());
  table_->resizeColumnsToContents();
  for (QAction* action : scheduleCommands_) action->setEnabled(schedule_ != nullptr);
  showProblem(problem);
  showSummary();
  if (schedule_) {
    AppSettings::setScheduleExtraCents(schedule_->terms().extraCents);
    AppSettings::setScheduleFirstMonth(schedule_->terms().firstMonth);
  }
}

QString ScheduleWindow::problem() const { return problemLabel_->text(); }

void ScheduleWindow::showProblem(const QString& text) {
  problemLabel_->setText(text);
  problemLabel_->setVisible(!text.isEmpty());
}

void ScheduleWindow::showSummary() {
  const QStringList lines = closingLines();
  totalsLabel_->setText(lines.value(0));
  savingsLabel_->setText(lines.value(1));
  savingsLabel_->setVisible(lines.size() > 1);
}

QStringList ScheduleWindow::closingLines() const {
  if (!schedule_) return {};
  const quorvane::ScheduleTotals& totals = schedule_->totals();
  const QString payments = totals.payments == 1 ? tr("1 payment") : tr("%1 payments").arg(totals.payments);
  QStringList lines{tr("%1, %2 paid in all, %3 of it interest; paid off %4")
                        .arg(payments, model_->amount(totals.paidCents), model_->amount(totals.interestCents),
                             model_->month(totals.payoffMonth))};
  if (schedule_->terms().extraCents > 0) {
    const QString saving = model_->amount(schedule_->interestSavedCents());
    const int months = schedule_->monthsSaved();
    if (months == 0) {
      lines << tr("Paid off in the same month, saving %1 in interest").arg(saving);
    } else if (months == 1) {
      lines << tr("Paid off 1 month early, saving %1 in interest").arg(saving);
    } else {
      lines << tr("Paid off %1 months early, saving %2 in interest").arg(months).arg(saving);
    }
  }
  return lines;
}

QStringList ScheduleWindow::headingLines() const {
  QStringList lines{
      tr("Loan: %1    Rate: %2    Term: %3    Payment: %4")
          .arg(model_->amount(terms_.loanCents), rateShown(), termShown(), model_->amount(terms_.paymentCents))};
  if (schedule_ && schedule_->terms().extraCents > 0) {
    lines << tr("Extra monthly payment: %1").arg(model_->amount(schedule_->terms().extraCents));
  }
  if (schedule_) lines << tr("First payment: %1").arg(model_->month(schedule_->terms().firstMonth));
  return lines;
}

SchedulePrintout ScheduleWindow::printout() const {
  SchedulePrintout printout;
  printout.title = tr("Payment Schedule");
  printout.headingLines = headingLines();
  const QList<QStringList> texts = model_->texts();
  printout.header = texts.value(0);
  for (int c = 0; c < model_->columnCount(); ++c) printout.amountColumns << model_->isAmountColumn(c);
  for (int r = 0; r < model_->rowCount(); ++r) {
    printout.rows << texts.value(r + 1);
    switch (model_->rowKind(r)) {
      case ScheduleModel::RowKind::Payment: printout.lines << SchedulePrintout::Line::Payment; break;
      case ScheduleModel::RowKind::YearTotal: printout.lines << SchedulePrintout::Line::YearTotal; break;
      case ScheduleModel::RowKind::Total: printout.lines << SchedulePrintout::Line::Total; break;
    }
  }
  printout.closingLines = closingLines();
  return printout;
}

void ScheduleWindow::copySchedule() {
  if (schedule_) TableClipboard::copy(model_->texts(), 1);
}

void ScheduleWindow::exportCsv() {
  if (schedule_) ExportFile::save(this, QStringLiteral("schedule.csv"), quorvane::PlainSchedule::csv(*schedule_));
}

void ScheduleWindow::printPreview() {
  if (schedule_) report_->preview(printout());
}

void ScheduleWindow::printSchedule() {
  if (!schedule_) return;
  try {
    report_->print(printout(), this);
  } catch (const std::runtime_error& error) {
    MessageService::information(tr("The schedule could not be printed: %1").arg(QString::fromUtf8(error.what())), this);
  }
}

void ScheduleWindow::closeWindow() { close(); }

void ScheduleWindow::addToComparison() {
  if (schedule_) emit comparisonRequested(schedule_->terms());
}

void ScheduleWindow::showHelp() { HelpCommands::context(this, kHelpContext); }
