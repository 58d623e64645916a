#pragma once
// The document shared by the form view and the hidden print view: the data
// file chosen in the open dialog and the current record of the navigation.
// Its commands open, validate and seal a data file and move through the
// records of the work file that the seal wrote.
#include <functional>
#include <string>

class CDlgAbrir;
class CPrintVw;
class CQelView;

class CDoc {
 public:
  // The framework's open of a document named on the command line: the file
  // must open for reading; nothing of it is read into the document.
  bool OnOpenDocument(const std::string& path);

  // The open command: the dialog, then the validation and the seal.
  void OnFileOpen();
  // Validates the print view's data file and, when it is clean, seals it.
  void LoadAndCheck();
  // Tells both views (the hint is one of UpdateHint).
  void UpdateAllViews(int hint);

  // Writes columns 18-171 of the current record back into its line of the
  // work file; a record nobody edited leaves the file as it is.
  void WriteBackRecord();
  // Reads the print view's current record from the work file; a failed read
  // leaves the record empty.
  void ReadCurrentRecord();
  // Creates or empties the error listing; a failure is shown and the command
  // goes on.
  void ResetErrorListing();
  // The preview of the error listing, when the form view is there.
  void PreviewErrors();
  // The open dialog's choice; empty when it was cancelled.
  std::string ChooseDataFile();
  // True when `path` is one of the shell's own work files in the start
  // directory.
  bool IsOwnWorkFile(const std::string& path) const;

  CQelView* m_pFormView = nullptr;
  CPrintVw* m_pPrintView = nullptr;
  // The directory that was current at start; the shell's relative file names
  // resolve there.
  std::string m_strStartDir;
  // Runs the open dialog modally; true when a file was chosen. Tests put
  // their choice in its place.
  std::function<bool(CDlgAbrir&)> m_runOpenDialog;

  std::string m_strFilePath;   // data file chosen in the open dialog
  std::string m_strCurRecord;  // current navigation record, a line of the work file
};
