#pragma once
// The print-progress dialog: a modeless window that shows what is printing
// and lets the user cancel between pages, and PumpPrintMessages, which the
// print loops call after every page so that the dialog's Cancel can run.
// Cancel only sets the caller's flag and closes the window; the caller
// reads the flag before its next page.
#include <QDialog>
#include <string_view>

class QLabel;

class CPrintProgressDlg : public QDialog {
 public:
  // The two texts the caller writes.
  static constexpr int kPageTextId = 1061;
  static constexpr int kTitleTextId = 1062;

  // Creates the dialog, owned by `parent` (may be null), not yet shown;
  // `cancel` is the caller's flag, set by Cancel.
  CPrintProgressDlg(QWidget* parent, bool* cancel);

  // Sets text kPageTextId or kTitleTextId (Windows-1252); other ids are
  // ignored.
  void SetItemText(int id, std::string_view text);
  QString ItemText(int id) const;
  // Shows the dialog where there is a display; on a platform without one it
  // stays hidden.
  void Show();
  // What the Cancel button does: sets the caller's flag and closes.
  void OnCancel();
  // Escape and the window's close button cancel too.
  void reject() override;

 private:
  QLabel* LabelOf(int id) const;

  bool* cancel_;
  QLabel* pageText_;
  QLabel* titleText_;
};

// Lets waiting window events run once, so that a click on Cancel takes
// effect before the next page.
void PumpPrintMessages();
