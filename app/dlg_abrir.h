#pragma once
// The open dialog of the shell: a file dialog of Qt's own (not the desktop's)
// with the choice of the currency the data file's amounts are in.
#include <QFileDialog>
#include <string>

class CPrintVw;
class QRadioButton;

class CDlgAbrir : public QFileDialog {
 public:
  // `mainWindow` is the window the dialog is centred on.
  CDlgAbrir(CPrintVw* printView, QWidget* mainWindow);

  // The chosen file as the file system names it; empty when none.
  std::string ChosenPath() const;

  QRadioButton* m_btnPesetas;
  QRadioButton* m_btnEuros;

  // A name accepted takes the currency to the print view.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnInitDialog();
  void OnFileNameOK();

  CPrintVw* m_pPrintView;
  QWidget* m_pMainWindow;
  bool m_bInitialised = false;
};
