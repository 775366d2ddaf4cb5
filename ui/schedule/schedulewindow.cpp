// SPDX-License-Identifier: MIT
#include "schedulewindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "announcer.h"
#include "busycursor.h"
#include "chartdescription.h"
#include "chartexport.h"
#include "chartpane.h"
#include "chartrenderer.h"
#include "chartview.h"
#include "columnfit.h"
#include "commandbutton.h"
#include "commandbuttonaccessible.h"
#include "currentcellfocus.h"
#include "currentprinter.h"
#include "desktopscale.h"
#include "elidedlabel.h"
#include "eventguard.h"
#include "exportfile.h"
#include "helpcommands.h"
#include "messageservice.h"
#include "monthformat.h"
#include "numericedit.h"
#include "plainschedule.h"
#include "previewwindow.h"
#include "reportprinter.h"
#include "scheduleerror.h"
#include "schedulemodel.h"
#include "schedulereport.h"
#include "schedulewords.h"
#include "scrolledclient.h"
#include "settledlayout.h"
#include "tableclipboard.h"
#include "termspanel.h"
#include "windowgeometry.h"

using quorvane::PaymentFrequency;
using quorvane::PaymentPeriods;
using quorvane::ScheduleError;
using quorvane::ScheduleTerms;

namespace {

// A line under the table that Tab reaches, so that a screen reader reads
// it; it wraps rather than lose its end where a translation is long.
QLabel* summaryLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::StrongFocus);
  return label;
}

// Shows one loan's payment schedule in a window and lets the user vary the extra payment and the
// first month. A change of either input runs recompute, which builds schedule_ anew and passes the
// result to the table, the commands, the problem line and the summary. schedule_ is null while the
// inputs give no schedule, and the commands that need one are then disabled. Preview and print
// take their texts from printout(), copying takes the table's, and the CSV export reads the
// schedule itself.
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
    : QMainWindow(parent, Qt::Window),
      terms_(terms),
      rateText_(rateText),
      regional_(regional),
      locale_(locale),
      report_(std::make_unique<ScheduleReport>()) {
  setObjectName(QStringLiteral("scheduleWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  // A loan paid monthly offers its first month's first day for payments
  // that fall on days.
  if (!PaymentPeriods::datedByDay(terms_.frequency)) terms_.firstDate = terms_.firstPaymentDate();
  model_ = new ScheduleModel(regional_, locale_, this);
  words_ = std::make_unique<ScheduleWords>(terms_, rateText_, regional_, *model_);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  auto* layout = new QVBoxLayout(client);
  auto* values = new QGridLayout;
  buildValues(values);
  layout->addLayout(values);
  auto* inputs = new QHBoxLayout;
  buildInputs(inputs);
  layout->addLayout(inputs);
  termsPanel_ = new TermsPanel(regional_, locale_, client);
  termsPanel_->setTerms(terms_);
  connect(termsPanel_, &TermsPanel::changed, this, EventGuard::guarded(this, [this] { workOutChange(Outcome::Cost); }));
  layout->addWidget(termsPanel_);
  problemLabel_ = new QLabel(client);
  problemLabel_->setObjectName(QStringLiteral("problemLabel"));
  problemLabel_->setWordWrap(true);
  problemLabel_->hide();
  layout->addWidget(problemLabel_);
  buildTable(client);
  buildChart(inputs);
  layout->addWidget(chartPane_, 1);
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          EventGuard::guarded(this, [this] { showRowInChart(); }));
  connect(chart_, &ChartView::readoutChanged, this, EventGuard::guarded(this, [this] { showChartInRow(); }));

  totalsLabel_ = summaryLabel("totalsLabel", client);
  layout->addWidget(totalsLabel_);
  costLabel_ = summaryLabel("costLabel", client);
  layout->addWidget(costLabel_);
  savingsLabel_ = summaryLabel("savingsLabel", client);
  layout->addWidget(savingsLabel_);

  auto* commands = new QHBoxLayout;
  buildCommands(commands);
  layout->addLayout(commands);
  setCentralWidget(client);

  statusLabel_ = new ElidedLabel(this);
  statusLabel_->setObjectName(QStringLiteral("statusLabel"));
  statusBar()->setObjectName(QStringLiteral("statusBar"));
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(statusLabel_, 1);
  statusBar()->hide();
  // Named by its loan: the task bar and a screen reader tell several apart.
  setWindowTitle(tr("Payment Schedule: %1 at %2 for %3")
                     .arg(words_->wholeAmount(terms_.loanCents), words_->rateShown(), words_->termInWords()));
  setTabOrder();
  recompute();
  fitWidth();
  fitChart();
  ScrolledClient::fitToWorkArea(*this);
  WindowGeometry::keep(this, QStringLiteral("scheduleWindow"), WindowGeometry::Restore::SizeOnly);
}

// The chart goes with the table; the chooser of where sits with the inputs.
void ScheduleWindow::buildChart(QHBoxLayout* inputs) {
  chart_ = new ChartView(this);
  chartPane_ = new ChartPane(tableArea_, chart_, this);
  chartPlacementInput_ = new QComboBox(this);
  chartPlacementInput_->setObjectName(QStringLiteral("chartPlacementInput"));
  chartPlacementInput_->addItems(ChartPane::captions());
  chartPlacementInput_->setCurrentIndex(int(chartPane_->placement()));
  auto* caption = new QLabel(tr("&Show chart:"), this);
  caption->setBuddy(chartPlacementInput_);
  inputs->addWidget(caption);
  inputs->addWidget(chartPlacementInput_);
  connect(chartPlacementInput_, &QComboBox::activated, this, EventGuard::guarded(this, [this] {
            chartPane_->setPlacement(ChartPane::Placement(chartPlacementInput_->currentIndex()));
            fitChart();
          }));
}

// Room for the chart where the placement puts it, as far as the screen
// allows. The room one placement made is given back when another is chosen,
// unless the user has resized the window since: the chart beside the table
// needs a width that below it or on a tab it does not.
void ScheduleWindow::fitChart() {
  const QSize base = sizeForChart_.isValid() && sizeForChart_ == size() ? sizeBeforeChart_ : size();
  QSize wanted = base;
  switch (chartPane_->placement()) {
    case ChartPane::Placement::Below: wanted.setHeight(std::max(wanted.height(), 820)); break;
    case ChartPane::Placement::Beside: wanted.setWidth(std::max(wanted.width(), table_->width() + 560)); break;
    case ChartPane::Placement::Tabs: break;
  }
  if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    wanted = wanted.boundedTo(screen->availableGeometry().size() - QSize(40, 80));
  }
  wanted = wanted.expandedTo(base);
  sizeBeforeChart_ = base;
  sizeForChart_ = wanted != base ? wanted : QSize();
  resize(wanted);
}

// The table sits in an area of its own, which the chart pane places.
void ScheduleWindow::buildTable(QWidget* client) {
  tableArea_ = new QWidget(client);
  tableArea_->setObjectName(QStringLiteral("tableArea"));
  auto* area = new QVBoxLayout(tableArea_);
  area->setContentsMargins(0, 0, 0, 0);
  table_ = new QTableView(tableArea_);
  table_->setObjectName(QStringLiteral("scheduleTable"));
  table_->setAccessibleName(tr("Payment schedule"));
  table_->setModel(model_);
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab goes on to the next control, as everywhere else in the window.
  table_->setTabKeyNavigation(false);
  CurrentCellFocus::install(table_);
  table_->setWordWrap(false);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  area->addWidget(table_);
}

// Every column as wide as the widest text it holds anywhere in the
// schedule, worked out from the figures: a table of thousands of rows is
// never measured row by row.
void ScheduleWindow::fitColumns() {
  const int padding = ColumnFit::cellPadding(*table_);
  for (int c = 0; c < model_->columnCount(); ++c) {
    QList<ColumnFit::Sample> samples;
    for (const ScheduleModel::WidthSample& sample : model_->widthSamples(c))
      samples.push_back({sample.text, sample.bold});
    const int cells = ColumnFit::textWidth(samples, table_->font()) + padding;
    table_->setColumnWidth(c, std::max(cells, ColumnFit::headerWidth(*table_, model_->header().value(c))));
  }
}

// The width of all columns; with the Extra column, which an extra payment
// adds, where it is not shown yet: as wide as its caption or the payments.
int ScheduleWindow::tableWidth(bool withExtra) const {
  using quorvane::ScheduleColumn;
  int width = 0;
  int payments = 0;
  for (int c = 0; c < model_->columnCount(); ++c) {
    width += table_->columnWidth(c);
    if (model_->column(c).id == ScheduleColumn::Payment) payments = table_->columnWidth(c);
  }
  if (withExtra && model_->columnCount() < quorvane::kScheduleColumns) {
    const QString caption = ScheduleModel::caption(quorvane::ScheduleColumns::of(ScheduleColumn::Extra));
    width += std::max(payments, ColumnFit::headerWidth(*table_, caption));
  }
  return width + 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width() + 2;
}

// Wide enough for every column, the Extra column included, within the
// screen.
void ScheduleWindow::fitWidth() {
  const QMargins margins = findChild<QWidget*>(QStringLiteral("client"))->layout()->contentsMargins();
  int width = std::max(tableWidth(true) + margins.left() + margins.right(), sizeHint().width());
  // The table keeps the room it had before the terms joined the window.
  resize(DesktopScale::bounded(QSize(width, 560 + termsPanel_->sizeHint().height()), this));
}

// Wider where the columns have outgrown the table (a large extra
// payment), never narrower: the user may have widened the window.
void ScheduleWindow::growToTable() {
  const int missing = tableWidth(false) - table_->width();
  if (missing <= 0) return;
  int width = this->width() + missing;
  if (const QScreen* shown = screen()) width = std::min(width, shown->availableGeometry().width());
  resize(std::max(width, this->width()), height());
}

void ScheduleWindow::setTabOrder() {
  QList<QWidget*> order{extraInput_, firstMonthInput_, chartPlacementInput_};
  order << termsPanel_->tabOrder() << table_ << chart_ << totalsLabel_ << costLabel_ << savingsLabel_
        << commandButtons_;
  for (qsizetype k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
}

// Defaulted here, where the includes make ScheduleReport a complete type, as the unique_ptr in
// report_ needs to delete it.
ScheduleWindow::~ScheduleWindow() = default;

void ScheduleWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  SettledLayout::beforeFirstPaint(*this);
}

void ScheduleWindow::buildValues(QGridLayout* layout) {
  const auto add = [&](int column, const QString& caption, const char* name, const QString& value) {
    auto* label = valueLabel(name, this);
    label->setText(value);
    layout->addWidget(new QLabel(caption, this), 0, column * 2);
    layout->addWidget(label, 0, column * 2 + 1);
  };
  add(0, tr("Loan:"), "loanValue", model_->amount(terms_.loanCents));
  add(1, tr("Rate:"), "rateValue", words_->rateShown());
  add(2, tr("Term:"), "termValue", words_->termShown());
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

  extraCaption_ = new QLabel(extraCaption(terms_.frequency), this);
  extraCaption_->setObjectName(QStringLiteral("extraCaption"));
  extraCaption_->setBuddy(extraInput_);
  auto* firstCaption = new QLabel(tr("&First payment:"), this);
  firstCaption->setBuddy(firstMonthInput_);
  layout->addWidget(extraCaption_);
  layout->addWidget(extraInput_);
  layout->addSpacing(16);
  layout->addWidget(firstCaption);
  layout->addWidget(firstMonthInput_);
  layout->addStretch(1);

  const auto recomputeGuarded = EventGuard::guarded(this, [this] { workOutChange(Outcome::Totals); });
  connect(extraInput_, &QLineEdit::textChanged, this, recomputeGuarded);
  // Before the schedule is worked out, so that the day kept with it follows.
  connect(firstMonthInput_, &QDateEdit::dateChanged, this, EventGuard::guarded(this, [this] {
            const QDate first = firstMonthInput_->date();
            termsPanel_->followFirstMonth({first.year(), first.month()});
          }));
  connect(firstMonthInput_, &QDateEdit::dateChanged, this, recomputeGuarded);
}

// Push buttons, which show their mnemonics; the window's actions carry the
// shortcuts, which work wherever the focus is in the window.
void ScheduleWindow::buildCommands(QHBoxLayout* layout) {
  CommandButtonAccessible::install();
  const struct {
    const char* name;
    QString caption;
    QKeySequence key;
    void (ScheduleWindow::*slot)();
    bool needsSchedule;
  } commands[] = {
      {"copyAction", tr("&Copy"), QKeySequence::Copy, &ScheduleWindow::copySchedule, true},
      {"exportAction", tr("E&xport CSV..."), QKeySequence(Qt::CTRL | Qt::Key_E), &ScheduleWindow::exportCsv, true},
      {"exportChartAction", tr("Export Ch&art..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
       &ScheduleWindow::exportChart, true},
      {"printPreviewAction", tr("Print Pre&view"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
       &ScheduleWindow::printPreview, true},
      {"printAction", tr("&Print..."), QKeySequence::Print, &ScheduleWindow::printSchedule, true},
      {"compareAction", tr("Add to Co&mparison"), QKeySequence(), &ScheduleWindow::addToComparison, true},
      {"helpAction", tr("&Help"), QKeySequence::HelpContents, &ScheduleWindow::showHelp, false},
      {"closeAction", tr("Cl&ose"), QKeySequence(Qt::Key_Escape), &ScheduleWindow::closeWindow, false},
  };
  for (const auto& command : commands) {
    QAction* action = CommandButton::addCommand(this, command.name, command.caption, command.key, command.slot);
    if (command.needsSchedule) scheduleCommands_ << action;
    auto* button = new CommandButton(action, this);
    button->setObjectName(
        QString::fromLatin1(command.name).replace(QStringLiteral("Action"), QStringLiteral("Button")));
    if (command.slot == &ScheduleWindow::showHelp) layout->addStretch(1);
    layout->addWidget(button);
    commandButtons_ << button;
  }
}

std::optional<std::int64_t> ScheduleWindow::extraCents() const {
  const QString extra = extraInput_->text().trimmed();
  if (extra.isEmpty()) return 0;
  const auto number = TermsPanel::decimalOf(extra, extraInput_->decimalSeparator());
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
  const QString problem = termsPanel_->applyTo(terms);
  showFrequency(terms.frequency);
  if (!problem.isEmpty()) return problem;
  try {
    schedule_ = std::make_unique<quorvane::PaymentSchedule>(terms);
  } catch (const ScheduleError& error) {
    if (error.value() == ScheduleError::Value::Figures) {
      return tr("The amounts of this schedule grow too large to be worked out.");
    }
    // The only rule of the first payment the inputs leave to the schedule:
    // the last payment must fall within the calendar.
    if (error.value() == ScheduleError::Value::FirstMonth) {
      return tr("The last payment would fall after 31 December 9999: choose an earlier first payment.");
    }
    return tr("This schedule cannot be worked out: %1.").arg(QString::fromUtf8(error.what()));
  }
  return {};
}

// The first month is the first payment of a monthly loan; the panel's day
// is that of payments that fall on days.
void ScheduleWindow::showFrequency(PaymentFrequency frequency) {
  firstMonthInput_->setEnabled(!PaymentPeriods::datedByDay(frequency));
  extraCaption_->setText(extraCaption(frequency));
}

QString ScheduleWindow::extraCaption(PaymentFrequency frequency) const {
  return frequency == PaymentFrequency::Monthly ? tr("&Extra monthly payment:") : tr("&Extra payment:");
}

void ScheduleWindow::recompute() {
  model_->setSchedule(nullptr);
  schedule_.reset();
  const QString problem = buildSchedule();
  model_->setSchedule(schedule_.get());
  fitColumns();
  if (isVisible()) growToTable();
  for (QAction* action : scheduleCommands_) action->setEnabled(schedule_ != nullptr);
  showProblem(problem);
  // Worked out once for each schedule: the APR's solve takes a pass over
  // the payments for each of its steps, and the summary, what is announced
  // and the printout's heading all show it.
  cost_ = schedule_ ? schedule_->cost() : quorvane::LoanCost{};
  showSummary();
  if (schedule_) emit scheduleWorkedOut(schedule_->terms());
  updateChart();
}

ChartFormat ScheduleWindow::chartFormat() const { return ChartFormat(regional_, locale_, MonthFormat::of(locale_)); }

void ScheduleWindow::updateChart() {
  ChartData data = schedule_ ? ChartData::ofSchedule(*schedule_) : ChartData();
  const ChartFormat format = chartFormat();
  const QString description = ChartDescription::of(data, format);
  chart_->setChart(std::move(data), format, description);
}

void ScheduleWindow::showRowInChart() {
  if (const auto month = model_->monthOf(table_->currentIndex().row())) {
    chart_->setReadoutMonth(ChartData::ordinal(*month));
  }
}

// The row of the readout's month, unless the current row is already in it.
void ScheduleWindow::showChartInRow() {
  const std::optional<int> ordinal = chart_->readoutMonth();
  if (!ordinal) return;
  const QModelIndex current = table_->currentIndex();
  if (const auto month = model_->monthOf(current.row()); month && ChartData::ordinal(*month) == *ordinal) return;
  const int row = model_->rowOf(ChartData::monthOf(*ordinal));
  if (row < 0) return;
  const QModelIndex index = model_->index(row, std::max(current.column(), 0));
  table_->setCurrentIndex(index);
  table_->scrollTo(index);
}

ChartRenderer ScheduleWindow::paperChart() const {
  ChartData data = chart_->renderer().data();
  data.title = (QStringList{tr("Payment Schedule")} + words_->headingLines(schedule_.get(), cost_)).join(u'\n');
  return ChartRenderer(data, chartFormat(), ChartStyle::paper());
}

QString ScheduleWindow::problem() const { return problemLabel_->text(); }

void ScheduleWindow::workOutChange(Outcome news) {
  recompute();
  announceOutcome(news);
}

// What an input's change worked out, or why it worked out nothing, spoken
// once the typing pauses: the news first (the saving of an extra payment,
// the cost of new terms), then the totals.
void ScheduleWindow::announceOutcome(Outcome news) {
  QStringList lines = words_->closingLines(schedule_.get());
  std::reverse(lines.begin(), lines.end());
  if (news == Outcome::Cost && schedule_) lines.prepend(words_->costLine(schedule_.get(), cost_));
  const QString outcome = schedule_ ? lines.join(u'\n') : problem();
  Announcer::announce(this, outcome, Announcer::When::Settled);
}

void ScheduleWindow::showProblem(const QString& text) {
  // Styled when first shown: a style sheet costs the window's first polish
  // a style of its own, for a label most windows never show.
  if (!text.isEmpty() && problemLabel_->styleSheet().isEmpty()) {
    problemLabel_->setStyleSheet(QStringLiteral("color: #b00000;"));
  }
  problemLabel_->setText(text);
  problemLabel_->setVisible(!text.isEmpty());
}

void ScheduleWindow::showSummary() {
  const QStringList lines = words_->closingLines(schedule_.get());
  totalsLabel_->setText(lines.value(0));
  savingsLabel_->setText(lines.value(1));
  savingsLabel_->setVisible(lines.size() > 1);
  costLabel_->setText(words_->costLine(schedule_.get(), cost_));
  costLabel_->setVisible(schedule_ != nullptr);
}

SchedulePrintout ScheduleWindow::printout() const {
  SchedulePrintout printout;
  printout.title = tr("Payment Schedule");
  printout.headingLines = words_->headingLines(schedule_.get(), cost_);
  for (int c = 0; c < model_->columnCount(); ++c) {
    SchedulePrintout::Column column{model_->header().value(c), model_->isRightAligned(c), {}};
    for (const ScheduleModel::WidthSample& sample : model_->widthSamples(c))
      column.samples.push_back({sample.text, sample.bold});
    printout.columns << column;
  }
  printout.rowCount = model_->rowCount();
  const ScheduleModel* model = model_;
  printout.row = [model](int row) { return model->rowTexts(row); };
  printout.line = [model](int row) {
    switch (model->rowKind(row)) {
      case ScheduleModel::RowKind::Payment: break;
      case ScheduleModel::RowKind::YearTotal: return SchedulePrintout::Line::YearTotal;
      case ScheduleModel::RowKind::Total: return SchedulePrintout::Line::Total;
    }
    return SchedulePrintout::Line::Payment;
  };
  printout.closingLines = words_->closingLines(schedule_.get());
  return printout;
}

void ScheduleWindow::copySchedule() {
  if (schedule_) TableClipboard::copy(model_->texts(), 1);
}

// Each export says where it went, as a printout to a file does.
void ScheduleWindow::exportCsv() {
  if (!schedule_) return;
  const QString saved =
      ExportFile::save(this, QStringLiteral("schedule.csv"), quorvane::PlainSchedule::csv(*schedule_));
  if (!saved.isEmpty()) reportSaved(saved);
}

void ScheduleWindow::exportChart() {
  if (!schedule_) return;
  const QString saved =
      ChartExport::save(this, QStringLiteral("schedule-chart.svg"), paperChart(), chart_->description());
  if (saved.isEmpty()) return;
  showStatus(tr("Saved the chart to %1").arg(QDir::toNativeSeparators(saved)));
}

SchedulePrintout ScheduleWindow::printoutWithChart() const {
  SchedulePrintout withChart = printout();
  withChart.chart = paperChart();
  return withChart;
}

// The preview belongs to this window: it opens over it, not over the main
// window, and says here where it printed to.
PreviewWindow* ScheduleWindow::previewWindow() {
  if (!preview_) {
    preview_ = new PreviewWindow(this);
    preview_->setObjectName(QStringLiteral("schedulePreview"));
    preview_->setFileSuggestion(ScheduleReport::kFileName);
    connect(preview_, &PreviewWindow::helpRequested, preview_,
            [preview = preview_](int topic) { HelpCommands::context(preview, topic); });
    connect(preview_, &PreviewWindow::savedToFile, this, &ScheduleWindow::reportSaved);
  }
  return preview_;
}

void ScheduleWindow::printPreview() {
  if (!schedule_) return;
  // Laying out a long schedule takes a moment; the preview then has the
  // ordinary cursor.
  BusyCursor busy;
  report_->preview(printoutWithChart(), [this, &busy](ReportPrinter& pages) {
    busy.restore();
    previewWindow()->showModalFor(pages);
  });
}

void ScheduleWindow::printSchedule() {
  if (!schedule_) return;
  try {
    if (report_->print(printoutWithChart(), this) && !CurrentPrinter::get().outputFileName().isEmpty()) {
      reportSaved(CurrentPrinter::get().outputFileName());
    }
  } catch (const std::runtime_error& error) {
    MessageService::information(tr("The schedule could not be printed: %1").arg(QString::fromUtf8(error.what())), this);
  }
}

void ScheduleWindow::reportSaved(const QString& fileName) {
  showStatus(tr("Saved the schedule to %1").arg(QDir::toNativeSeparators(fileName)));
}

// Told as well as shown: the status bar is out of the focus's way.
void ScheduleWindow::showStatus(const QString& text) {
  statusLabel_->setFullText(text);
  statusBar()->setVisible(!text.isEmpty());
  if (!text.isEmpty()) Announcer::announce(this, text);
}

QString ScheduleWindow::statusText() const { return statusLabel_->fullText(); }

// Wraps QWidget::close, whose bool result doesn't fit the void slot type of the command table.
void ScheduleWindow::closeWindow() { close(); }

void ScheduleWindow::addToComparison() {
  if (schedule_) emit comparisonRequested(schedule_->terms());
}

void ScheduleWindow::showHelp() { HelpCommands::context(this, kHelpContext); }
