#include "app/doc.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/commands.h"
#include "app/dlg_abrir.h"
#include "app/message_box.h"
#include "app/qel_view.h"
#include "app/wait_cursor.h"
#include "driver/run_files.h"
#include "engine/passes/work_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "print/print_view.h"
#include "resources/printmod_strings.h"
#include "resources/shell_strings.h"

namespace {

// The files the shell writes and deletes under fixed names in the start
// directory; none of them may be opened as the data file.
constexpr std::array<std::string_view, 4> kOwnWorkFiles = {kDefaultListingName, kWorkFileName, CPrintVw::kCloneFile,
                                                           CPrintVw::kBarcodeSourceFile};

}  // namespace

bool CDoc::OnOpenDocument(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  return platform::CanOpenForReading(path);
}

void CDoc::OnFileOpen() {
  CPrintVw& view = *m_pPrintView;
  const std::string path = ChooseDataFile();
  if (path.empty()) return;
  // The listing, the work files and the barcode source are written over by
  // what follows: such a file is refused before anything is touched.
  if (IsOwnWorkFile(path)) {
    ShowMessageBox(MessageWithName(shell_strings::kOwnWorkFile, path));
    return;
  }
  m_strFilePath = path;
  view.m_strDataFile = path;
  view.m_strErrorFile = std::string(kDefaultListingName);
  view.m_nLastErrRecord = 0;
  view.m_bOpenedFromGui = true;
  // A cover file left by a record move or the cover sheets belongs to the
  // file before; this one is validated without it.
  view.m_strCoverFile.clear();
  LoadAndCheck();
}

std::string CDoc::ChooseDataFile() {
  // The dialog is gone when this ends, before the file is validated.
  CDlgAbrir dialog(m_pPrintView, m_pFormView ? m_pFormView->window() : nullptr);
  const bool chosen = m_runOpenDialog ? m_runOpenDialog(dialog) : dialog.exec() == QDialog::Accepted;
  return chosen ? dialog.ChosenPath() : std::string();
}

bool CDoc::IsOwnWorkFile(const std::string& path) const {
  for (std::string_view name : kOwnWorkFiles)
    if (platform::IsSameFile(path, m_strStartDir + std::string(name))) return true;
  return false;
}

void CDoc::ResetErrorListing() {
  CPrintVw& view = *m_pPrintView;
  view.CloseListing();
  if (!platform::CreateEmptyFile(view.m_strErrorFile)) ShowMessageBox(printmod_strings::kCannotOpenListing);
}

void CDoc::LoadAndCheck() {
  CPrintVw& view = *m_pPrintView;
  // The relative names of the listing and the work files resolve in the
  // start directory; the file dialog may have moved elsewhere.
  // When the directory is gone the names resolve where the program stands.
  if (!m_strStartDir.empty() && chdir(m_strStartDir.c_str()) != 0) {
  }
  view.m_bErrors = false;
  ResetErrorListing();

  CWaitCursor wait;
  bool preCheckFailed = false;
  if (!view.CheckDataFile(view.m_strDataFile)) {
    preCheckFailed = true;
    view.m_bErrors = true;
  }
  if (!view.m_bErrors) view.ValidateFile();
  if (!view.m_bErrors) {
    view.SealMedia();
    if (!view.m_bErrors) {
      UpdateAllViews(HINT_FILE_LOADED);
      ReadCurrentRecord();
      UpdateAllViews(HINT_SHOW_RECORD);
    } else {
      // The seal may have changed the data file: its findings are shown.
      UpdateAllViews(HINT_FILE_ERRORS);
      PreviewErrors();
    }
  } else {
    UpdateAllViews(HINT_FILE_ERRORS);
    if (!preCheckFailed) PreviewErrors();
  }
  view.CloseListing();
}

void CDoc::UpdateAllViews(int hint) {
  if (m_pFormView) m_pFormView->OnUpdate(hint);
  if (m_pPrintView) m_pPrintView->update();
}

void CDoc::WriteBackRecord() {
  CPrintVw& view = *m_pPrintView;
  const std::string tail = m_strCurRecord.size() > kAuxEditableFirst - 1
                               ? m_strCurRecord.substr(kAuxEditableFirst - 1, kAuxEditableLength)
                               : std::string();
  view.WriteAuxRecord(view.m_nCurRecord, tail);
}

void CDoc::ReadCurrentRecord() {
  CPrintVw& view = *m_pPrintView;
  if (!view.ReadAuxRecord(view.m_nCurRecord, m_strCurRecord)) m_strCurRecord.clear();
}

void CDoc::PreviewErrors() {
  m_pPrintView->CloseListing();
  if (m_pFormView) m_pFormView->PreviewErrorList();
}
