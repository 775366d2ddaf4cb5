// SPDX-License-Identifier: MIT
#include "urlrecorder.h"

#include <QDesktopServices>

namespace {

// Registers the recorder as the desktop's handler for these schemes and removes it for the same
// ones on destruction. Qt finds the slot by the name "open", so the two must match.
constexpr const char* kSchemes[] = {"http", "https", "mailto"};

}  // namespace

UrlRecorder::UrlRecorder() {
  for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlRecorder::~UrlRecorder() {
  for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlRecorder::open(const QUrl& url) { urls.append(url); }
