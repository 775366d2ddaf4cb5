// SPDX-License-Identifier: MIT
// Which translations the program loads for a language: its own file from
// beside the program or from the installed data folder, and Qt's with it;
// nothing at all for a language it does not speak.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "translationloader.h"

class TestTranslationLoader : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void languages_data();
  void languages();
  void installedLayout();
};

void TestTranslationLoader::cleanup() {
  for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

void TestTranslationLoader::languages_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("files");  // file names loaded, in order
  QTest::addColumn<QString>("cancel");     // Qt's own Cancel button afterwards
  QTest::newRow("German") << "de_DE" << QStringList{"quorvane_de.qm", "qtbase_de.qm"} << "Abbrechen";
  QTest::newRow("French, Swiss") << "fr_CH" << QStringList{"quorvane_fr.qm", "qtbase_fr.qm"} << "Annuler";
  QTest::newRow("Spanish, Mexican") << "es_MX" << QStringList{"quorvane_es.qm", "qtbase_es.qm"} << "Cancelar";
  QTest::newRow("Italian") << "it_IT" << QStringList{} << "Cancel";
  QTest::newRow("English") << "en_GB" << QStringList{} << "Cancel";
}

void TestTranslationLoader::languages() {
  QFETCH(QString, locale);
  QFETCH(QStringList, files);
  QFETCH(QString, cancel);
  const QStringList loaded = TranslationLoader::install(*qApp, QLocale(locale), QCoreApplication::applicationDirPath());
  QStringList names;
  for (const QString& path : loaded) names << QFileInfo(path).fileName();
  QCOMPARE(names, files);
  if (!files.isEmpty()) {
    QCOMPARE(QFileInfo(loaded.front()).absolutePath(),
             QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("translations")));
  }
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

// Installed, the program's folder is bin and its translations lie in
// share/quorvane/translations beside it.
void TestTranslationLoader::installedLayout() {
  QTemporaryDir root;
  QVERIFY(root.isValid());
  QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
  QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/quorvane/translations")));
  const QString installed = root.filePath(QStringLiteral("share/quorvane/translations/quorvane_de.qm"));
  QVERIFY(
      QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/translations/quorvane_de.qm"), installed));
  const QStringList loaded = TranslationLoader::install(*qApp, QLocale(QStringLiteral("de_AT")), root.filePath("bin"));
  QVERIFY(!loaded.isEmpty());
  QCOMPARE(QFileInfo(loaded.front()).canonicalFilePath(), QFileInfo(installed).canonicalFilePath());
  QCOMPARE(QCoreApplication::translate("MainMenus", "&File"), QStringLiteral("&Datei"));
}

QTEST_GUILESS_MAIN(TestTranslationLoader)
#include "tst_translationloader.moc"
