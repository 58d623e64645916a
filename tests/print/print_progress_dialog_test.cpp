#include "print/print_progress_dialog.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "tests/print/qt_application.h"

namespace {

TEST(PrintProgressDialog, TextsOfTheDialogAndTheCallersTexts) {
  TestApplication();
  bool cancel = false;
  CPrintProgressDlg dlg(nullptr, &cancel);
  EXPECT_EQ(dlg.windowTitle(), "Imprimiendo");
  EXPECT_EQ(dlg.ItemText(CPrintProgressDlg::kTitleTextId), "titulo documento");
  EXPECT_EQ(dlg.ItemText(CPrintProgressDlg::kPageTextId), QString::fromUtf8("estado: imp pág   de  "));
  dlg.SetItemText(CPrintProgressDlg::kPageTextId, "Ejemplar para la Administraci\xF3n\nImprimiendo p\xE1g: 1 de 3");
  EXPECT_EQ(dlg.ItemText(CPrintProgressDlg::kPageTextId),
            QString::fromUtf8("Ejemplar para la Administración\nImprimiendo pág: 1 de 3"));
  dlg.SetItemText(99, "ignored");
  EXPECT_TRUE(dlg.ItemText(99).isEmpty());
  EXPECT_FALSE(dlg.isModal());
  dlg.Show();
  EXPECT_FALSE(dlg.isVisible());  // no display: stays hidden
  EXPECT_FALSE(cancel);
}

TEST(PrintProgressDialog, CancelClickRunsWhenMessagesArePumped) {
  TestApplication();
  bool cancel = false;
  CPrintProgressDlg dlg(nullptr, &cancel);
  QPushButton* button = dlg.findChild<QPushButton*>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "&Cancelar");
  // A click waiting in the queue takes effect only when the loop pumps.
  QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
  EXPECT_FALSE(cancel);
  PumpPrintMessages();
  EXPECT_TRUE(cancel);
  // A second Cancel, or the window's close, leaves the flag set.
  dlg.OnCancel();
  dlg.reject();
  EXPECT_TRUE(cancel);
}

}  // namespace
