// SPDX-License-Identifier: MIT
#include "webrequestwindow.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "webrequest.h"

// Shows a modal dialog around a running request and lets only the request's end close it. The
// request's finished() signal is wired to accept(), while the Cancel button, Escape and the close
// box all come together in reject(), which cancels the request and leaves the dialog open until
// finished() arrives. The request is held by reference and must outlive the window.
WebRequestWindow::WebRequestWindow(WebRequest& request, const QString& text, bool withProgress, const QFont& font,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      request_(request) {
  setObjectName(QStringLiteral("WebRequestWindow"));
  setWindowTitle(QGuiApplication::applicationDisplayName());
  setFont(font);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(text, this);
  label->setTextFormat(Qt::PlainText);
  layout->addWidget(label);
  auto* row = new QHBoxLayout;
  if (withProgress) {
    bar_ = new QProgressBar(this);
    // An empty range makes QProgressBar show a busy animation until a total is known.
    bar_->setRange(0, 0);
    amount_ = new QLabel(this);
    amount_->setTextFormat(Qt::PlainText);
    layout->addWidget(bar_);
    row->addWidget(amount_, 1);
    // Connected only in this branch, so showProgress() never meets a null bar_ or amount_.
    connect(&request_, &WebRequest::progress, this, &WebRequestWindow::showProgress);
    showProgress(0, -1);
  } else {
    row->addStretch(1);
  }
  auto* cancel = new QPushButton(tr("Cancel"), this);
  cancel->setObjectName(QStringLiteral("Cancel"));
  // Enter must not cancel by accident; only a click or Escape does.
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &WebRequestWindow::reject);
  row->addWidget(cancel);
  layout->addLayout(row);
  setMinimumWidth(320);
  connect(&request_, &WebRequest::finished, this, &QDialog::accept);
}

void WebRequestWindow::wait() {
  // For a request that has already ended, no finished() would come to close the dialog, so exec()
  // is skipped.
  if (!request_.isFinished()) exec();
}

void WebRequestWindow::reject() { request_.cancel(); }

void WebRequestWindow::closeEvent(QCloseEvent* event) {
  if (!request_.isFinished()) {
    // Ignoring the event keeps the window up until the request reports its end.
    event->ignore();
    reject();
  }
}

// Without an announced size the bar only shows that something is happening.
void WebRequestWindow::showProgress(qint64 received, qint64 total) {
  const qint64 kib = 1024;
  // Thousandths keep the value within int for large byte counts: 524288 of 2097152 bytes gives
  // 250, with the text "512 of 2048 KiB". A total of 0 takes the other branch, which avoids
  // dividing by zero.
  if (total > 0) {
    bar_->setRange(0, 1000);
    bar_->setValue(static_cast<int>(received * 1000 / total));
    amount_->setText(tr("%1 of %2 KiB").arg(received / kib).arg(total / kib));
  } else {
    amount_->setText(tr("%1 KiB received").arg(received / kib));
  }
}
