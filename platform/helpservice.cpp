#include "helpservice.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "helpfilelocator.h"
#include "helpviewer.h"
#include "messageservice.h"

namespace {

QString programDirOverride;
QPointer<HelpViewer> viewer;

QString ProgramDir() {
  return programDirOverride.isEmpty() ? QCoreApplication::applicationDirPath() : programDirOverride;
}

HelpViewer* CreateViewer(QWidget* ownerWindow) {
  const QString file = HelpFileLocator::Locate(ProgramDir());
  if (file.isEmpty()) {
    MessageService::Information(QStringLiteral("The help file could not be found. Quorvane looked for it here:\n") +
                                    HelpFileLocator::Candidates(ProgramDir()).join(u'\n'),
                                ownerWindow);
    return nullptr;
  }
  auto* created = new HelpViewer(file, ownerWindow);
  if (!created->IsOpen()) {
    MessageService::Information(created->ErrorText(), ownerWindow);
    delete created;
    return nullptr;
  }
  // The help window does not keep the program running once the main
  // window has closed.
  created->setAttribute(Qt::WA_QuitOnClose, false);
  return created;
}

// A child window is not blocked by the modality of its parent, so the help
// window moves to whichever window asked: help asked for from the modal
// preview is usable while the preview is open.
void MoveToOwner(HelpViewer& help, QWidget* ownerWindow) {
  if (help.parentWidget() == ownerWindow) return;
  const QRect geometry = help.geometry();
  help.setParent(ownerWindow, help.windowFlags());
  help.setGeometry(geometry);
}

class ViewerBackend final : public HelpService::Backend {
 public:
  bool Help(QWidget* owner, unsigned command, quintptr data) override {
    QWidget* ownerWindow = owner ? owner->window() : nullptr;
    if (viewer) {
      MoveToOwner(*viewer, ownerWindow);
    } else {
      viewer = CreateViewer(ownerWindow);
      if (!viewer) return false;
    }
    return viewer->Execute(command, data);
  }
};

ViewerBackend viewerBackend;
HelpService::Backend* current = &viewerBackend;

}  // namespace

bool HelpService::Help(QWidget* owner, unsigned command, quintptr data) {
  return current->Help(owner, command, data);
}

HelpService::Backend* HelpService::SetBackend(Backend* backend) {
  Backend* previous = current;
  current = backend ? backend : &viewerBackend;
  return previous == &viewerBackend ? nullptr : previous;
}

void HelpService::SetProgramDir(const QString& programDir) { programDirOverride = programDir; }

HelpViewer* HelpService::Viewer() { return viewer; }

void HelpService::CloseViewer() { delete viewer.data(); }
