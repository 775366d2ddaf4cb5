// SPDX-License-Identifier: MIT
#include "deferredparts.h"

#include <QCoreApplication>
#include <utility>

#include "messageservice.h"

namespace {

// The parts when they could not be loaded: each command says so, and why,
// and does nothing else, so that the table and its inputs go on working.
class MissingParts : public DeferredParts {
 public:
  explicit MissingParts(QString reason) : reason_(std::move(reason)) {}

  bool available() const override { return false; }

  void attach(QWidget&) override {}
  PrintWindows makePrintWindows(QWidget&) override { return {}; }
  void connectPreview(PreviewWindow&, std::function<void(const QString&)>) override {}
  void preview(PaymentChart*, PreviewWindow*, const PaymentChartSource&) override { tell(nullptr); }

  void showPrinterSetup(QWidget* owner) override { tell(owner); }
  void showHelp(QWidget* owner, HelpPage) override { tell(owner); }
  void showUpdateCenter(QWidget& mainWindow) override { tell(&mainWindow); }
  void showAbout(QWidget* mainWindow) override { tell(mainWindow); }
  void showDisclaimer(QWidget* mainWindow) override { tell(mainWindow); }

  void copyTable(const QList<QStringList>&, int) override { tell(nullptr); }
  QString exportFile(QWidget* owner, const QString&, const std::string&) override {
    tell(owner);
    return {};
  }
  void openSchedule(QWidget& owner, Workspace&, const quorvane::CellTerms&, const quorvane::RegionalSettings&,
                    std::function<void(const quorvane::ScheduleTerms&)>) override {
    tell(&owner);
  }
  QWidget* makeCompareWindow(QWidget& owner, Workspace&, const quorvane::RegionalSettings&) override {
    tell(&owner);
    return nullptr;
  }
  void showComparison(QWidget&, std::optional<int>) override {}

 private:
  void tell(QWidget* owner) const {
    MessageService::information(QCoreApplication::translate("DeferredParts",
                                                            "This command is not available: a part of Quorvane "
                                                            "could not be loaded (%1). Reinstalling Quorvane may "
                                                            "repair it.")
                                    .arg(reason_),
                                owner);
  }

  QString reason_;
};

// Set before main() by a static initializer where the parts are linked in,
// so no order of initialization can find them half made.
constinit DeferredParts* installed = nullptr;
constinit DeferredParts::Loader loader = nullptr;

}  // namespace

DeferredParts& DeferredParts::get() {
  if (!installed) installed = loader ? &loader() : &unavailable(QStringLiteral("nothing loads them"));
  return *installed;
}

DeferredParts* DeferredParts::loaded() { return installed; }

void DeferredParts::install(DeferredParts& parts) { installed = &parts; }

void DeferredParts::setLoader(Loader newLoader) { loader = newLoader; }

// Made once; a program asks for it at most once, when loading fails.
DeferredParts& DeferredParts::unavailable(const QString& reason) { return *new MissingParts(reason); }
