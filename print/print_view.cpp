/*
 * Connects the print job to the desktop: the public calls go down to m_job, and the job comes back
 * through the CPrintJobHost overrides for its dialog, event pump, title and messages.
 */
#include "print/print_view.h"

#include "platform/file_calls.h"
#include "print/job/print_message_box.h"
#include "print/media_seal.h"
#include "print/print_progress_dialog.h"
#include "resources/print_strings.h"

// m_job is built from this view by its member initializer, and the reference members declared
// after it bind to its fields, so that declaration order must stay.
CPrintVw::CPrintVw(const CEngineHost& host, CDoc* doc, QWidget* parent)
    : QWidget(parent), CFilingEngine(host), m_pDocument(doc) {}

void CPrintVw::WritePdfDataFile() { m_job.WritePdfDataFile(); }

void CPrintVw::PrintFiling() { m_job.PrintFiling(); }

namespace {

// The progress dialog of one page.
class CProgressOfPage : public CPrintProgress {
 public:
  CProgressOfPage(QWidget* parent, bool* cancel) : m_dialog(parent, cancel) {}
  void SetTitleText(const std::string& text) override { m_dialog.SetItemText(CPrintProgressDlg::kTitleTextId, text); }
  void SetPageText(const std::string& text) override { m_dialog.SetItemText(CPrintProgressDlg::kPageTextId, text); }
  void Show() override { m_dialog.Show(); }

 private:
  // Held by value although it has a Qt parent: this object must be destroyed before the parent,
  // which would otherwise delete a member.
  CPrintProgressDlg m_dialog;
};

}  // namespace

std::unique_ptr<CPrintProgress> CPrintVw::CreateProgressDialog(bool* cancel) {
  return std::make_unique<CProgressOfPage>(this, cancel);
}

// The leading "::" selects the free function; without it the member would call itself endlessly.
void CPrintVw::PumpPrintMessages() { ::PumpPrintMessages(); }

// The command-line road prints a document that was never opened under a name.
std::string CPrintVw::DocumentTitle() const { return std::string(print_strings::kUntitled); }

void CPrintVw::ShowMessage(const std::string& text) { ShowPrintMessage(text); }

void CPrintVw::SealMedia() {
  SealDataMedia(*this, platform::CFileCalls::System(), {m_strPresenterId, m_nRecordCount, m_nCurRecord});
}
