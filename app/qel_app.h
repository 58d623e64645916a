#pragma once
// printmod's application object: it owns the Qt application, the document
// and the two frames, runs the start-up and the batch road, and is the host
// of the validation engine that the print view carries.
#include <QApplication>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/quiet_start.h"
#include "app/user_separators.h"
#include "driver/kept_files.h"
#include "driver/run_command_line.h"
#include "driver/run_sequence.h"
#include "engine/engine_host.h"
#include "platform/signal_cleanup.h"

class CChildFrameImp;
class CDoc;
class CMainFrame;
class CPrintVw;

class CQelApp : public CEngineHost, public CRunCommandLine {
 public:
  // The switches, in the order of m_nOptionPos.
  enum Option { kData, kListing, kPrinter, kCopy, kFlag, kMode, kCover, kOptionCount };

  // `args` are the program's arguments (argv without the program path).
  // Reads the user's separators before Qt sets up its locale, then starts Qt,
  // on the "offscreen" platform when there is no display.
  explicit CQelApp(std::vector<std::string> args);
  ~CQelApp() override;
  CQelApp(const CQelApp&) = delete;
  CQelApp& operator=(const CQelApp&) = delete;

  // The whole process: the start-up, the shell's event loop when the start-up
  // left the main window open, the exit handler. The exit code.
  int Run();

  // The start-up; true only when the batch road ran to its end, or the
  // interactive shell is open.
  bool InitInstance();
  // The exit handler; the exit code.
  int ExitInstance();

  void ReadCommandLine() { CRunCommandLine::ReadCommandLine(m_args); }
  // The separators read at start; a separator the locale could not give is
  // reported ("WIN184", "WIN183") and the default "." or "," used.
  char GetThousandsSeparator();
  char GetDecimalSeparator();

  // CEngineHost
  bool IsBatch() const override { return m_bBatch; }
  bool IsLenient() const override { return m_bLenient; }
  std::string GetModuleDir() const override { return m_strProgramDir; }
  std::string_view Series() const override;
  std::string_view FilingYear() const override;

  CPrintVw* m_pPrintView = nullptr;
  bool m_bBatch = false;
  bool m_bLenient = false;

 private:
  bool OpenDocument(const std::optional<std::string>& path);
  void CreatePrintFrame();
  bool CreateDefaultListing();
  bool RunBatchRoad();
  // The batch road's steps, in its order.
  struct BatchRun;
  bool ReadBatchOptions(BatchRun& road);
  bool ChooseBatchListing(const BatchRun& road);
  bool SettleBatchStatusFile(BatchRun& road);
  void CheckBatchNameClashes(BatchRun& road);
  void PrintCleanFiling();
  // Closes the main window; false.
  bool StopBatchRoad();
  void HideApplication();
  // Closes the main window; the document and both frames with their views go
  // with it.
  void CloseMainWindow();

  std::vector<std::string> m_args;
  CQuietStart m_quietStart;  // before Qt starts, gone after it
  UserSeparators m_userSeparators;
  std::unique_ptr<QApplication> m_pQtApp;  // declared first: outlives every widget
  std::unique_ptr<CDoc> m_pDocument;
  std::unique_ptr<CMainFrame> m_pMainWnd;
  std::unique_ptr<CChildFrameImp> m_pPrintFrame;
  bool m_bShellOpen = false;
  // The data and cover files and the files beside the program, from the
  // moment the command line is read.
  std::unique_ptr<CKeptFiles> m_pKeptFiles;
  // The steps of the batch road that checkmod shares; they work on the print
  // view's engine and go with it.
  std::unique_ptr<CRunSequence> m_pRun;
  // The barcode source, for the signal handler, until the exit deletes it.
  platform::CCleanupEntry m_barcodeSourceCleanup;
};
