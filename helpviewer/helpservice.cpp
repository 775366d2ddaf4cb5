// SPDX-License-Identifier: MIT
#include "helpservice.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "helpfilelocator.h"
#include "helpviewer.h"
#include "messageservice.h"
#include "windowcascade.h"

namespace {

QString programDirOverride;
QPointer<HelpViewer> openViewer;

QString programDir() {
  return programDirOverride.isEmpty() ? QCoreApplication::applicationDirPath() : programDirOverride;
}

HelpViewer* createViewer(QWidget* ownerWindow) {
  const QString file = HelpFileLocator::locate(programDir());
  if (file.isEmpty()) {
    MessageService::information(
        QCoreApplication::translate("HelpService", "The help file could not be found. Quorvane looked for it here:\n") +
            HelpFileLocator::candidates(programDir()).join(u'\n'),
        ownerWindow);
    return nullptr;
  }
  auto* created = new HelpViewer(file, ownerWindow);
  if (!created->isOpen()) {
    MessageService::information(created->errorText(), ownerWindow);
    delete created;
    return nullptr;
  }
  // The help window does not keep the program running once the main
  // window has closed.
  created->setAttribute(Qt::WA_QuitOnClose, false);
  if (ownerWindow) WindowCascade::place(*created, *ownerWindow);
  return created;
}

// A child window is not blocked by the modality of its parent, so the help
// window moves to whichever window asked: help asked for from the modal
// preview is usable while the preview is open.
void moveToOwner(HelpViewer& help, QWidget* ownerWindow) {
  if (help.parentWidget() == ownerWindow) return;
  const QRect geometry = help.geometry();
  help.setParent(ownerWindow, help.windowFlags());
  help.setGeometry(geometry);
}

class ViewerBackend final : public HelpService::Backend {
 public:
  bool help(QWidget* owner, unsigned command, quintptr data) override {
    QWidget* ownerWindow = owner ? owner->window() : nullptr;
    if (openViewer) {
      moveToOwner(*openViewer, ownerWindow);
    } else {
      openViewer = createViewer(ownerWindow);
      if (!openViewer) return false;
    }
    return openViewer->execute(command, data);
  }
};

ViewerBackend viewerBackend;
HelpService::Backend* current = &viewerBackend;

}  // namespace

bool HelpService::help(QWidget* owner, unsigned command, quintptr data) { return current->help(owner, command, data); }

HelpService::Backend* HelpService::setBackend(Backend* backend) {
  Backend* previous = current;
  current = backend ? backend : &viewerBackend;
  return previous == &viewerBackend ? nullptr : previous;
}

void HelpService::setProgramDir(const QString& programDir) { programDirOverride = programDir; }

HelpViewer* HelpService::viewer() { return openViewer; }

void HelpService::closeViewer() { delete openViewer.data(); }
