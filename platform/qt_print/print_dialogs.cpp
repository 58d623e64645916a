/*
 * Builds two modal choices over the one shared ApplicationPrinter, so what the user accepts in one
 * is what the other starts from. The dialogs hold only a pointer to that printer, while the caller
 * owns the dialog.
 */
#include "platform/qt_print/print_dialogs.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "platform/qt_print/qt_printer_source.h"

namespace platform::qt_print {

std::unique_ptr<QPrintDialog> MakePrinterSetupDialog(QWidget* parent) {
  auto dialog = MakeFormPrintDialog(parent);
  dialog->setWindowTitle("Configurar impresora");
  // Qt's print dialog names its accept button after printing; in set-up
  // it only keeps the choice.
  for (QDialogButtonBox* buttons : dialog->findChildren<QDialogButtonBox*>())
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText("Aceptar");
  return dialog;
}

std::unique_ptr<QPrintDialog> MakeFormPrintDialog(QWidget* parent) {
  auto dialog = std::make_unique<QPrintDialog>(&ApplicationPrinter(), parent);
  dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
  return dialog;
}

}  // namespace platform::qt_print
