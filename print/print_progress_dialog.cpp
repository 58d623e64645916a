/*
 * Reports print progress in a small window and turns its dismissal into a flag the print loop can
 * poll. The button and reject() both end in OnCancel(), so the flag is set the same way by either
 * route. Nothing here stops a job.
 */
#include "print/print_progress_dialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt_print/qt_text.h"

CPrintProgressDlg::CPrintProgressDlg(QWidget* parent, bool* cancel) : QDialog(parent), cancel_(cancel) {
  setModal(false);
  setWindowTitle("Imprimiendo");
  titleText_ = new QLabel("titulo documento", this);
  pageText_ = new QLabel(platform::qt_print::FromCp1252("estado: imp p\xE1g   de  "), this);
  auto* cancelButton = new QPushButton("&Cancelar", this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(titleText_);
  layout->addWidget(pageText_);
  layout->addWidget(cancelButton, 0, Qt::AlignHCenter);
  connect(cancelButton, &QPushButton::clicked, this, [this] { OnCancel(); });
}

QLabel* CPrintProgressDlg::LabelOf(int id) const {
  if (id == kPageTextId) return pageText_;
  if (id == kTitleTextId) return titleText_;
  return nullptr;
}

void CPrintProgressDlg::SetItemText(int id, std::string_view text) {
  if (QLabel* label = LabelOf(id)) label->setText(platform::qt_print::FromCp1252(text));
}

QString CPrintProgressDlg::ItemText(int id) const {
  const QLabel* label = LabelOf(id);
  return label ? label->text() : QString();
}

void CPrintProgressDlg::Show() {
  const QString platform = QGuiApplication::platformName();
  // These Qt platforms draw to no screen, so only show() is skipped; the labels still exist and
  // their texts can be set and read.
  if (platform == "offscreen" || platform == "minimal") return;
  show();
}

void CPrintProgressDlg::OnCancel() {
  // A null flag is accepted. Otherwise the bool must outlive the dialog, which keeps only its
  // address.
  if (cancel_) *cancel_ = true;
  hide();
}

void CPrintProgressDlg::reject() { OnCancel(); }

void PumpPrintMessages() {
  // Without an application object there is no event loop to serve, so the call does nothing.
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}
