/*
 * Extends Qt's own file dialog with two radio buttons for the currency and takes the choice to the
 * print view. The constructor builds the buttons, the first show centres the dialog, and an
 * accepted close stores the currency before the dialog ends. The caller reads the path afterwards,
 * while the dialog object still exists.
 */
#include "app/dlg_abrir.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>

#include "platform/qt_print/qt_text.h"
#include "print/print_view.h"
#include "resources/shell_strings.h"

namespace {

namespace text = shell_strings;

// The icon beside each currency; the program has no image for it.
QLabel* BlankIcon(QWidget* parent) {
  auto* icon = new QLabel(parent);
  icon->setFixedSize(30, 30);
  return icon;
}

}  // namespace

CDlgAbrir::CDlgAbrir(CPrintVw* printView, QWidget* mainWindow)
    : QFileDialog(nullptr), m_pPrintView(printView), m_pMainWindow(mainWindow) {
  // The panel below goes into the grid layout of Qt's own dialog; a native dialog would not show
  // it.
  setOption(QFileDialog::DontUseNativeDialog, true);
  setOption(QFileDialog::ReadOnly, true);
  setFileMode(QFileDialog::ExistingFile);
  setAcceptMode(QFileDialog::AcceptOpen);
  setWindowTitle(QStringLiteral("Abrir"));
  setNameFilters({platform::qt_print::FromCp1252(text::kFilterAll), platform::qt_print::FromCp1252(text::kFilterText)});

  auto* panel = new QWidget(this);
  auto* row = new QHBoxLayout(panel);
  m_btnPesetas = new QRadioButton(platform::qt_print::FromCp1252(text::kPesetas), panel);
  m_btnEuros = new QRadioButton(platform::qt_print::FromCp1252(text::kEuros), panel);
  m_btnPesetas->setObjectName(QStringLiteral("1018"));
  m_btnEuros->setObjectName(QStringLiteral("1019"));
  row->addWidget(BlankIcon(panel));
  row->addWidget(m_btnPesetas);
  row->addWidget(BlankIcon(panel));
  row->addWidget(m_btnEuros);
  row->addStretch();
  // The panel takes a new row under the existing ones; the column span of -1 stretches it to the
  // right edge.
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) grid->addWidget(panel, grid->rowCount(), 0, 1, -1);
  m_btnPesetas->setChecked(true);
}

std::string CDlgAbrir::ChosenPath() const {
  const QStringList files = selectedFiles();
  if (files.isEmpty()) return {};
  return QFile::encodeName(files.front()).toStdString();
}

void CDlgAbrir::showEvent(QShowEvent* event) {
  QFileDialog::showEvent(event);
  // A later show must neither move the dialog nor reset the currency.
  if (!m_bInitialised) OnInitDialog();
}

void CDlgAbrir::OnInitDialog() {
  m_bInitialised = true;
  if (m_pMainWindow) {
    const QRect main = m_pMainWindow->frameGeometry();
    // With the main window at x 100 and 800 wide, a dialog 600 wide goes to 100 + 400 - 300 = 200.
    move(main.x() + main.width() / 2 - frameGeometry().width() / 2,
         main.y() + main.height() / 2 - frameGeometry().height() / 2);
  }
  m_btnPesetas->setChecked(true);
}

void CDlgAbrir::done(int result) {
  // A cancelled dialog leaves the print view's currency as it was.
  if (result == QDialog::Accepted) OnFileNameOK();
  QFileDialog::done(result);
}

void CDlgAbrir::OnFileNameOK() {
  if (m_btnEuros->isChecked())
    m_pPrintView->m_bEuros = true;
  else if (m_btnPesetas->isChecked())
    m_pPrintView->m_bEuros = false;
}
