// printmod's print dialogs share the application's one printer: the set-up
// dialog chooses it and is a set-up form, the form's print dialog opens on it
// and offers no page range.
#include "platform/qt_print/print_dialogs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

#include "platform/qt_print/qt_printer_source.h"
#include "tests/print/qt_application.h"
#include "tests/support/print_queue.h"
#include "tests/support/temp_dir.h"

namespace {

QString AcceptButtonText(QDialog& dialog) {
  for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) return ok->text();
  return {};
}

TEST(PrintDialogs, EveryDialogIsOnTheApplicationsPrinter) {
  TestApplication();
  const struct {
    const char* name;
    std::unique_ptr<QPrintDialog> (*make)(QWidget*);
    QString title;  // with the accept button's text; empty: Qt's own
    QString accept;
  } cases[] = {
      {"printer set-up", platform::qt_print::MakePrinterSetupDialog, "Configurar impresora", "Aceptar"},
      {"form print", platform::qt_print::MakeFormPrintDialog, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dialog = c.make(nullptr);
    EXPECT_EQ(dialog->printer(), &platform::qt_print::ApplicationPrinter());
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    if (!c.title.isEmpty()) {
      EXPECT_EQ(dialog->windowTitle(), c.title);
      EXPECT_EQ(AcceptButtonText(*dialog), c.accept);
    }
  }
}

// What the set-up chose is where the next dialog opens.
TEST(PrintDialogs, TheNextDialogOpensOnThePrinterChosenLast) {
  TestApplication();
  if (!TestQueueExists(kLandscapeQueue)) GTEST_SKIP() << NoTestQueueMessage(kLandscapeQueue);
  platform::qt_print::ApplicationPrinter().setPrinterName(
      QString::fromUtf8(kLandscapeQueue.data(), kLandscapeQueue.size()));
  const auto dialog = platform::qt_print::MakeFormPrintDialog(nullptr);
  const auto* printers = dialog->findChild<QComboBox*>("printers");
  ASSERT_NE(printers, nullptr);
  EXPECT_EQ(printers->currentText().toStdString(), kLandscapeQueue);
}

// A dialog's choice of a file: the progress text names the file (as the
// device, on the port "FILE:"), and the pages go into it, not to a queue.
TEST(PrintDialogs, PrintingToAFileNamesTheFileAndWritesIt) {
  TestApplication();
  TempDir dir;
  const std::string pdf = dir / "listado.pdf";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf));
  platform::gdi::PrinterInfo info;
  ASSERT_TRUE(platform::qt_print::PrinterInfoOfChoice(printer, &info));
  EXPECT_EQ(info.deviceName, pdf);
  EXPECT_EQ(info.portName, "FILE:");
  const auto dc = platform::qt_print::MakeDCForChoice(printer, info);
  ASSERT_NE(dc, nullptr);
  ASSERT_GT(dc->StartDoc({"Listado", ""}), 0);
  ASSERT_GT(dc->StartPage(), 0);
  dc->TextOut(100, 100, "Listado");
  EXPECT_GT(dc->EndPage(), 0);
  EXPECT_GT(dc->EndDoc(), 0);
  EXPECT_TRUE(FileExists(pdf));
}

}  // namespace
