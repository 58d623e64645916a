#pragma once
// printmod's print dialogs, all on the application's one printer, so that
// each opens on the printer used last and the printer set-up decides where
// the next form and listing print: the printer set-up (its own title and an
// "Aceptar" button, no page range) and the form's print dialog (no page
// range: a copy of the form is printed whole).
#include <QPrintDialog>
#include <memory>

namespace platform::qt_print {

std::unique_ptr<QPrintDialog> MakePrinterSetupDialog(QWidget* parent);
std::unique_ptr<QPrintDialog> MakeFormPrintDialog(QWidget* parent);

}  // namespace platform::qt_print
