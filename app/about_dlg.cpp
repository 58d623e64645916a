/*
 * Stacks a bold title, a wrapped body text and one button in a column, all worded by the shell's
 * strings; pressing the button closes the dialog as accepted.
 */
#include "app/about_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt_print/qt_text.h"
#include "resources/shell_strings.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  namespace text = shell_strings;
  setWindowTitle(platform::qt_print::FromCp1252(text::kAboutCaption));
  auto* column = new QVBoxLayout(this);
  auto* title = new QLabel(platform::qt_print::FromCp1252(text::kAboutTitle), this);
  // font() gives a read-only reference, so a copy is made bold and set back.
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  column->addWidget(title);
  auto* body = new QLabel(platform::qt_print::FromCp1252(text::kAboutText), this);
  body->setWordWrap(true);
  column->addWidget(body);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(platform::qt_print::FromCp1252(text::kOk), QDialogButtonBox::AcceptRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  column->addWidget(buttons);
}
