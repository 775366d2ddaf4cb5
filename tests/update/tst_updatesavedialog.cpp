// SPDX-License-Identifier: MIT
// The save dialog of the update: it answers with the chosen path, and it
// writes nothing to the user's settings, neither while the program runs nor
// when it ends. The test's home and configuration folders are empty
// temporary ones, checked once the application is gone.
#include <QtTest>
#include <QtWidgets>

#include "modalanswer.h"
#include "updatesavedialog.h"

class UpdateSaveDialogTest : public QObject {
  Q_OBJECT

 public:
  explicit UpdateSaveDialogTest(const QString& home) : home_(home) {}

 private slots:
  void answersWithTheChoice_data();
  void answersWithTheChoice();

 private:
  QString home_;
};

void UpdateSaveDialogTest::answersWithTheChoice_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("accepted");
  QTest::addColumn<QString>("chosen");
  QTest::newRow("proposed name kept") << "" << true << "quorvane-1.6.00.bin";
  QTest::newRow("another name typed") << "q-new.bin" << true << "q-new.bin";
  QTest::newRow("cancelled") << "" << false << "";
  QTest::newRow("kept again after a cancel") << "" << true << "quorvane-1.6.00.bin";
}

void UpdateSaveDialogTest::answersWithTheChoice() {
  QFETCH(QString, typed);
  QFETCH(bool, accepted);
  QFETCH(QString, chosen);
  QTemporaryDir downloads;
  QString title;
  ModalAnswer watcher(UpdateSaveDialog::kObjectName, [&](QWidget* window) {
    title = window->windowTitle();
    if (!typed.isEmpty()) window->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
    auto* buttons = window->findChild<QDialogButtonBox*>("buttonBox");
    buttons->button(accepted ? QDialogButtonBox::Save : QDialogButtonBox::Cancel)->click();
  });
  QWidget owner;
  owner.show();
  const QString answer =
      UpdateSaveDialog::chooseFile(&owner, QDir(downloads.path()).filePath("quorvane-1.6.00.bin"), true);
  QCOMPARE(watcher.count(), 1);
  QCOMPARE(title, "Save the Update As");
  QCOMPARE(answer, chosen.isEmpty() ? QString() : QDir(downloads.path()).filePath(chosen));
  QCOMPARE(QDir(home_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// Everything under `folder`, for a failure message.
static QStringList contents(const QString& folder) {
  QStringList found;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) found.append(it.next());
  return found;
}

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(".config").toLocal8Bit());
  int result = 0;
  {
    QApplication app(argc, argv);
    UpdateSaveDialogTest test(home.path());
    result = QTest::qExec(&test, argc, argv);
  }
  const QStringList written = contents(home.path());
  if (!written.isEmpty()) {
    fprintf(stderr, "FAIL!  : written to the home folder: %s\n", qPrintable(written.join(", ")));
    return 1;
  }
  return result;
}

#include "tst_updatesavedialog.moc"
