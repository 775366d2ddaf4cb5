// SPDX-License-Identifier: MIT
// About and Disclaimer and the way they open: centred over the main window
// by truncating halves, a fresh window per command that is gone once the
// command returns, and used from the keyboard as any dialog.

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "aboutbox.h"
#include "dialogcommands.h"
#include "disclaimerwindow.h"
#include "framecentring.h"
#include "hyperlinklabel.h"
#include "modalanswer.h"
#include "modaldialogopener.h"
#include "productlogo.h"
#include "quorvaneconfig.h"
#include "urlrecorder.h"

namespace cfg = quorvane::config;

namespace {

// The lookup is by object name, so renaming the button in either window makes this return null.
// Most callers use the result unchecked; windowsHaveTheirCaptionAndSize is the test that verifies
// it.
QPushButton* closeButton(QWidget* dialog) { return dialog->findChild<QPushButton*>(QStringLiteral("closeButton")); }

// Only "about" selects AboutBox; every other string falls through to DisclaimerWindow, so a
// mistyped kind in a data table would quietly test the Disclaimer. The window has no parent, and
// ownership goes to the caller: a unique_ptr in the layout tests, ModalDialogOpener in the tests
// that show it.
QDialog* makeDialog(const QString& kind) {
  if (kind == QLatin1String("about")) return new AboutBox;
  return new DisclaimerWindow;
}

// Stands for a window whose modal show fails.
class FailingDialog : public QDialog {
 public:
  // QDialog::exec is virtual, so the throw takes the place of the modal loop when the opener runs
  // the dialog through its base class, and no window has to be answered.
  int exec() override { throw std::runtime_error("modal show failed"); }
};

}  // namespace

// Qt Test runs the private slots in order and calls a slot ending in _data first, to fill the
// table that its namesake then runs through row by row. The class has no fields, so each test
// builds its own windows and nothing carries over from one to the next.
class TestInfoDialogs : public QObject {
  Q_OBJECT

 private slots:
  void centredTopLeft_data();
  void centredTopLeft();
  void showCentresOverTheMainWindow();
  void everyCommandMakesAFreshWindow_data();
  void everyCommandMakesAFreshWindow();
  void windowIsDestroyedWhenTheShowThrows();
  void closeKeysCloseTheWindow_data();
  void closeKeysCloseTheWindow();
  void tabAndEnterOpenTheAboutLinks();
  void windowsHaveTheirCaptionAndSize_data();
  void windowsHaveTheirCaptionAndSize();
  void controlsHaveTheirTextAndPlace_data();
  void controlsHaveTheirTextAndPlace();
  void aboutLinksOpenTheirOwnTargets_data();
  void aboutLinksOpenTheirOwnTargets();
  void logoIsOurArtworkAtItsSize();
};

void TestInfoDialogs::centredTopLeft_data() {
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QSize>("dialog");
  QTest::addColumn<QPoint>("topLeft");
  // Half of each difference is added to the main corner: (620 - 436) / 2 = 92 gives x 202 + 92 =
  // 294, and (460 - 297) / 2 = 81 gives y 154 + 81 = 235.
  QTest::newRow("main window at its design size") << QRect(202, 154, 620, 460) << QSize(436, 297) << QPoint(294, 235);
  // (200 - 297) / 2 is -48 with truncation; a floor would give -49.
  QTest::newRow("main smaller than the dialog") << QRect(100, 100, 300, 200) << QSize(436, 297) << QPoint(32, 52);
  // The result is not pushed back on screen: -500 + 92 = -408 and -300 + 81 = -219 stay negative.
  QTest::newRow("main partly off screen") << QRect(-500, -300, 620, 460) << QSize(436, 297) << QPoint(-408, -219);
  // Both differences are odd here: 185 / 2 is cut to 92 and 163 / 2 to 81, so the spare pixel is
  // left on the right and at the bottom.
  QTest::newRow("odd differences round toward the main corner")
      << QRect(0, 0, 621, 460) << QSize(436, 297) << QPoint(92, 81);
}

void TestInfoDialogs::centredTopLeft() {
  QFETCH(QRect, main);
  QFETCH(QSize, dialog);
  QFETCH(QPoint, topLeft);
  const QPoint result = FrameCentring::centredTopLeft(main, dialog);
  QCOMPARE(result, topLeft);
  // Whatever the sizes, the centres agree to within the pixel lost in halving.
  const QRect placed(result, dialog);
  // QRect::center() halves as well, so an exact match can't be demanded. In the row with the small
  // main window the vertical centres are 199 for the main window (100 to 299) and 200 for the
  // dialog (52 to 348).
  QVERIFY(qAbs(placed.center().x() - main.center().x()) <= 1);
  QVERIFY(qAbs(placed.center().y() - main.center().y()) <= 1);
}

void TestInfoDialogs::showCentresOverTheMainWindow() {
  QWidget main;
  // The main window lies at a negative x, so a placement that kept the dialog on screen would show
  // up as an offset.
  main.setGeometry(-300, 40, 300, 200);
  main.show();
  QRect shownAt;
  QRect mainAt;
  bool ownedByTheApplication = false;
  ModalAnswer answer([&](QWidget* dialog) {
    // Both frames are read while the dialog is still up, because it is destroyed before showAbout
    // returns and could not be asked afterwards.
    shownAt = dialog->frameGeometry();
    mainAt = main.frameGeometry();
    // The dialog must have no QObject parent, yet its native window must name the main window as
    // transient parent. That keeps it above the main window without making it one of that window's
    // children.
    ownedByTheApplication = !dialog->parent() && dialog->windowHandle()->transientParent() == main.windowHandle();
    closeButton(dialog)->click();
  });
  DialogCommands::showAbout(&main);
  // Checked before the geometry: had the answer never run, both rectangles would still be null and
  // the offset would mean nothing.
  QCOMPARE(answer.count(), 1);
  // Both rectangles are outer bounds, frame included. The offscreen platform
  // drops a window's frame margins once it has been moved, so the placement
  // may be off by the guessed frame; tst_framedplacement checks the exact
  // centring under a real window manager.
  const QPoint offset = shownAt.topLeft() - FrameCentring::centredTopLeft(mainAt, shownAt.size());
  // manhattanLength() adds the two distances, so 2 and 2 pixels pass while 3 and 2 fail.
  QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
  QVERIFY(ownedByTheApplication);
}

void TestInfoDialogs::everyCommandMakesAFreshWindow_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("about") << "about";
  QTest::newRow("disclaimer") << "disclaimer";
}

void TestInfoDialogs::everyCommandMakesAFreshWindow() {
  QFETCH(QString, kind);
  QWidget main;
  main.show();
  // QPointer turns null when its dialog is destroyed, which lets the test watch a lifetime it does
  // not own.
  QList<QPointer<QDialog>> made;
  int modalWhileShown = 0;
  ModalAnswer answer([&](QWidget* dialog) {
    // Comparing with the newest entry proves that the window on screen is the one this command
    // made, not one left from the command before.
    if (dialog == made.last() && dialog->windowModality() == Qt::ApplicationModal) ++modalWhileShown;
    closeButton(dialog)->click();
  });
  for (int command = 0; command < 2; ++command) {
    // The opener gets a factory rather than a finished dialog; the lambda notes each window in the
    // list before handing it over.
    ModalDialogOpener::show(&main, [&] {
      made.append(makeDialog(kind));
      return made.last().data();
    });
    // The pointer has to be null as soon as show returns, so a deletion left for a later turn of
    // the event loop would fail here.
    QVERIFY(made.last().isNull());
  }
  // Two commands and two entries: the factory ran exactly once for each.
  QCOMPARE(made.size(), 2);
  QCOMPARE(modalWhileShown, 2);
}

void TestInfoDialogs::windowIsDestroyedWhenTheShowThrows() {
  QPointer<QDialog> made;
  bool thrown = false;
  try {
    // No main window is passed, so the opener also has to cope with a null owner.
    ModalDialogOpener::show(nullptr, [&] {
      made = new FailingDialog;
      return made.data();
    });
  } catch (const std::runtime_error&) {
    thrown = true;
  }
  QVERIFY(thrown);
  // The exception must pass through the opener to the caller, and the dialog must still be
  // destroyed on the way out.
  QVERIFY(made.isNull());
}

// The Close button has the focus and is the default; Escape, Enter, Space,
// Alt with the button's letter and the desktop's close key all close.
void TestInfoDialogs::closeKeysCloseTheWindow_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  for (const char* kind : {"about", "disclaimer"}) {
    const QString k = QString::fromLatin1(kind);
    QTest::addRow("%s, Escape", kind) << k << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::addRow("%s, Enter", kind) << k << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::addRow("%s, Space", kind) << k << int(Qt::Key_Space) << int(Qt::NoModifier);
    // The button's text is plain "Close" without an ampersand, as windowsHaveTheirCaptionAndSize
    // checks, so this key depends on a shortcut set apart from the text.
    QTest::addRow("%s, Alt+C", kind) << k << int(Qt::Key_C) << int(Qt::AltModifier);
    QTest::addRow("%s, Ctrl+W", kind) << k << int(Qt::Key_W) << int(Qt::ControlModifier);
  }
}

void TestInfoDialogs::closeKeysCloseTheWindow() {
  QFETCH(QString, kind);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QWidget main;
  main.show();
  bool closedByKey = false;
  bool closeHadTheFocus = false;
  ModalAnswer answer([&](QWidget* dialog) {
    // Until the window is active there may be no focus widget to send the key to, and shortcuts
    // are not matched.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    closeHadTheFocus = QApplication::focusWidget() == closeButton(dialog);
    // The key goes to whichever widget has the focus, as from a real keyboard. Space works only if
    // that is the button, while Escape travels up from there to the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A pressed shortcut clicks the button a moment later.
    closedByKey = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 2000);
    // If the key did nothing, the button ends the modal loop, so the test fails on closedByKey
    // instead of hanging.
    if (!closedByKey) closeButton(dialog)->click();
  });
  ModalDialogOpener::show(&main, [&] { return makeDialog(kind); });
  QCOMPARE(answer.count(), 1);
  QVERIFY(closeHadTheFocus);
  QVERIFY(closedByKey);
}

// Tab runs from Close to the links in reading order and round again; Enter
// opens the focused link and leaves the window open.
void TestInfoDialogs::tabAndEnterOpenTheAboutLinks() {
  UrlRecorder recorder;
  QWidget main;
  main.show();
  QStringList visited;
  bool openAfterLinks = false;
  ModalAnswer answer([&](QWidget* dialog) {
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // Each round notes the focused widget and tabs on. Rounds 0 and 1 land on the home page and
    // mail links and press Enter there; round 2 lands back on Close, where Enter would shut the
    // window, so none is sent.
    for (int i = 0; i < 3; ++i) {
      visited << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (i < 2) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    visited << QApplication::focusWidget()->objectName();
    // Read before the click below, which closes the window in any case.
    openAfterLinks = dialog->isVisible();
    closeButton(dialog)->click();
  });
  ModalDialogOpener::show(&main, [] { return new AboutBox; });
  QCOMPARE(answer.count(), 1);
  QCOMPARE(visited, (QStringList{"closeButton", "homePageLink", "commentsMailLink", "closeButton"}));
  QVERIFY(openAfterLinks);
  QCOMPARE(recorder.urls, (QList<QUrl>{QUrl(QString::fromUtf8(cfg::kHomeUrl)),
                                       QUrl(QStringLiteral("mailto:") + QString::fromUtf8(cfg::kCommentsEmail))}));
}

void TestInfoDialogs::windowsHaveTheirCaptionAndSize_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("caption");
  QTest::newRow("about") << "about"
                         << "About Quorvane, 1.5";
  QTest::newRow("disclaimer") << "disclaimer"
                              << "Disclaimer";
}

// A fixed size with every control inside it and inside its panel, and a
// Close button that takes the focus.
void TestInfoDialogs::windowsHaveTheirCaptionAndSize() {
  QFETCH(QString, kind);
  QFETCH(QString, caption);
  std::unique_ptr<QDialog> dialog(makeDialog(kind));
  QCOMPARE(dialog->windowTitle(), caption);
  // Equal minimum and maximum sizes are what makes the window impossible to resize.
  QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
  // Without these two hints the title bar asks for no close button or system menu, which leaves
  // the Close button and the keys.
  QVERIFY(!(dialog->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
  QPushButton* close = closeButton(dialog.get());
  QVERIFY(close);
  QVERIFY(close->focusPolicy() & Qt::TabFocus);
  QVERIFY(close->isDefault());
  QCOMPARE(close->text(), QStringLiteral("Close"));
  // The search is recursive, so controls on the panel are measured against the panel and the panel
  // against the dialog.
  for (const QWidget* child : dialog->findChildren<QWidget*>()) {
    const QRect room = child->parentWidget()->rect();
    QVERIFY2(room.contains(child->geometry()), qPrintable(child->objectName()));
  }
}

// Every text of both windows by name, with the blanks it carries and its
// font style, drawn whole in its colour.
void TestInfoDialogs::controlsHaveTheirTextAndPlace_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QColor>("colour");
  QTest::addColumn<bool>("boldItalic");
  const QColor black(Qt::black), blue(0, 0, 255), red(Qt::red);
  struct Row {
    const char* kind;
    const char* name;
    QString text;
    QColor colour;
    bool boldItalic;
  };
  const Row rows[] = {
      {"about", "specialityLine", " Brindlecote Software specializes in the development of financial calculators.",
       black, false},
      {"about", "clientsLine", "Our clients include banks, real estate firms and agents, mortgage lenders,", black,
       false},
      {"about", "publishersLine", "financial publishers and other software companies.", black, false},
      {"about", "visitLine", " We invite you to visit our website at,", black, false},
      {"about", "homePageLink", QString::fromUtf8(cfg::kSiteCaption), blue, false},
      {"about", "exploreLine", "and explore the other freeware and shareware financial", black, false},
      {"about", "downloadLine", "calculators which are available for you to download.", black, false},
      {"about", "contactLine", " We also invite you to contact us with any questions or", black, false},
      {"about", "suggestionsLine", "suggestions you might have about Brindlecote", black, false},
      {"about", "calculatorsLine", "Software and our financial calculators.  ", black, false},
      {"about", "commentsMailLink", QString::fromUtf8(cfg::kCommentsEmailCaption), blue, false},
      {"disclaimer", "approximateText",
       "NOTE:  The calculations performed by Quorvane are approximate and provided solely for your interactive "
       "entertainment.  While effort was made to ensure the accuracy of these calculations,",
       black, false},
      {"disclaimer", "warrantyText",
       "there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to "
       "your particular financial question.",
       red, true},
      {"disclaimer", "adviceText", "Please check with your own financial advisor before making any financial decision.",
       black, false},
  };
  // The row name joins kind and control name, so a failure points to one label. Leading and
  // trailing blanks in the texts count, since the comparison is exact.
  for (const Row& row : rows)
    QTest::addRow("%s %s", row.kind, row.name)
        << QString::fromLatin1(row.kind) << QString::fromLatin1(row.name) << row.text << row.colour << row.boldItalic;
}

void TestInfoDialogs::controlsHaveTheirTextAndPlace() {
  QFETCH(QString, kind);
  QFETCH(QString, name);
  QFETCH(QString, text);
  QFETCH(QColor, colour);
  QFETCH(bool, boldItalic);
  std::unique_ptr<QDialog> dialog(makeDialog(kind));
  auto* panel = dialog->findChild<QWidget*>(QStringLiteral("panel"));
  QVERIFY(panel);
  QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::white));
  QVERIFY(panel->autoFillBackground());
  // Searched from the panel, not the dialog, so a label put beside the panel is not found.
  auto* label = panel->findChild<QLabel*>(name);
  QVERIFY(label);
  // The cast gives null for a plain label, which is compared by text(); a link is compared by its
  // caption().
  auto* link = qobject_cast<HyperlinkLabel*>(label);
  QCOMPARE(link ? link->caption() : label->text(), text);
  // An unfilled label lets the panel's white, and the logo where they overlap, show through.
  QVERIFY(!label->autoFillBackground());
  QCOMPARE(label->font().bold(), boldItalic);
  QCOMPARE(label->font().italic(), boldItalic);
  QCOMPARE(label->font().family(), QStringLiteral("Arial"));
  QCOMPARE(label->font().pixelSize(), 11);
  // The Disclaimer's texts are centred and wrap; About's run on one line,
  // which this platform's font must not cut short.
  QCOMPARE(label->wordWrap(), kind == QLatin1String("disclaimer"));
  if (!label->wordWrap()) {
    const double width = QFontMetricsF(label->font()).horizontalAdvance(text);
    QVERIFY2(width <= label->contentsRect().width(), qPrintable(QString::number(width)));
  } else {
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
  }
  // Drawn in its colour: some pixel of the text is close to it.
  const QImage drawn = label->grab().toImage();
  bool seen = false;
  for (int y = 0; y < drawn.height() && !seen; ++y) {
    for (int x = 0; x < drawn.width() && !seen; ++x) {
      const QColor pixel = drawn.pixelColor(x, y);
      // The three channel differences are summed, since smoothed glyph edges blend with the
      // background. For blue, a pixel of 20, 20, 240 is 20 + 20 + 15 = 55 away and counts; white
      // is 510 away and does not.
      seen =
          qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) + qAbs(pixel.blue() - colour.blue()) <
          60;
    }
  }
  QVERIFY(seen);
}

void TestInfoDialogs::aboutLinksOpenTheirOwnTargets_data() {
  QTest::addColumn<QString>("link");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QUrl>("opened");
  QTest::newRow("web site") << "homePageLink" << QString::fromUtf8(cfg::kSiteCaption)
                            << QUrl(QString::fromUtf8(cfg::kHomeUrl));
  QTest::newRow("comments") << "commentsMailLink" << QString::fromUtf8(cfg::kCommentsEmailCaption)
                            << QUrl(QStringLiteral("mailto:") + QString::fromUtf8(cfg::kCommentsEmail));
}

void TestInfoDialogs::aboutLinksOpenTheirOwnTargets() {
  QFETCH(QString, link);
  QFETCH(QString, caption);
  QFETCH(QUrl, opened);
  // Shown without a modal loop, so the test can click the link directly and then see that the
  // window stayed open.
  AboutBox about;
  about.show();
  auto* label = about.findChild<HyperlinkLabel*>(link);
  QVERIFY(label);
  QCOMPARE(label->caption(), caption);
  UrlRecorder recorder;
  QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  QCOMPARE(recorder.urls, QList<QUrl>{opened});
  QVERIFY(about.isVisible());
}

void TestInfoDialogs::logoIsOurArtworkAtItsSize() {
  const QImage logo = ProductLogo::pixmap().toImage();
  QCOMPARE(logo.size(), QSize(144, 155));
  // The red centre cell of the little spread table on the house front.
  const QColor centre = logo.pixelColor(91, 96);
  QVERIFY2(centre.red() > 200 && centre.green() < 80 && centre.blue() < 80, qPrintable(centre.name()));
  // The corner that About's web address and text lines run into is clear.
  for (const QRect& corner : {QRect(0, 0, 50, 24), QRect(0, 0, 20, 40), QRect(0, 70, 10, 15)}) {
    // QRect's bottom() and right() are the last row and column inside it, hence <=. The first
    // rectangle covers x 0 to 49 and y 0 to 23.
    for (int y = corner.top(); y <= corner.bottom(); ++y) {
      for (int x = corner.left(); x <= corner.right(); ++x) QCOMPARE(logo.pixelColor(x, y).alpha(), 0);
    }
  }
  AboutBox about;
  // The label has exactly the size of the picture, so the logo has room to appear unscaled and
  // uncropped.
  QCOMPARE(about.logo()->size(), logo.size());
  QVERIFY(about.logo()->parentWidget()->rect().contains(about.logo()->geometry()));
  // Below the labels, so the parts of them over the logo stay readable.
  const QObjectList& stack = about.logo()->parentWidget()->children();
  // Sibling widgets are stacked in the order of their parent's child list, the first at the
  // bottom.
  QCOMPARE(stack.indexOf(about.logo()), 0);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestInfoDialogs)
#include "tst_infodialogs.moc"
