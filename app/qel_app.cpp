#include "app/qel_app.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>

#include "app/child_frame_imp.h"
#include "app/display.h"
#include "app/doc.h"
#include "app/main_frame.h"
#include "app/message_box.h"
#include "app/qel_view.h"
#include "app/qt_spanish.h"
#include "engine/text/check_util.h"
#include "engine/text/format_thousands.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/qt_print/qt_text.h"
#include "platform/signal_cleanup.h"
#include "print/barcode/barcode_source.h"
#include "print/barcode/compression_library.h"
#include "print/job/print_message_box.h"
#include "print/layout/form_background_files.h"
#include "print/print_view.h"
#include "resources/printmod_strings.h"

namespace {

// Qt gets the program name alone: the arguments are printmod's, and none of
// them may be taken for one of Qt's own options.
int g_qtArgc = 1;
char g_qtProgramName[] = "printmod";
char* g_qtArgv[] = {g_qtProgramName, nullptr};

// The framework's reading of the arguments: the first word that begins with
// neither "/" nor "-" names a document to open.
std::optional<std::string> DocumentToOpen(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (!arg.empty() && arg.front() != '/' && arg.front() != '-') return arg;
  return std::nullopt;
}

// Qt's own messages. While printmod works hidden, standard error holds only
// the lines of its message boxes, which callers read: Qt's warnings are
// dropped. The interactive shell lets them through. A fatal one means that
// the framework could not start: it is written and the process ends with -1.
bool g_bShowQtMessages = false;

void HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg && !g_bShowQtMessages) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  if (type != QtFatalMsg) return;
  platform::RemoveRegisteredFiles();  // the private runtime folder, a flag file
  std::_Exit(-1);
}

// The command-line road: some argument is a switch.
bool HasSwitch(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (!arg.empty() && arg.front() == '/') return true;
  return false;
}

}  // namespace

CQelApp::CQelApp(std::vector<std::string> args)
    : CRunCommandLine("printmod", "ERICFMA", 0), m_args(std::move(args)), m_quietStart(HasSwitch(m_args)) {
  m_userSeparators = ReadUserSeparators();
  // A framework that cannot start (no platform, no display connection) ends
  // the process with -1 instead of aborting it.
  qInstallMessageHandler(HandleQtMessage);
  m_pQtApp = std::make_unique<QApplication>(g_qtArgc, g_qtArgv);
  // Qt has taken the user's locale for every category; numbers stay in C
  // until the separators have been checked.
  std::setlocale(LC_NUMERIC, "C");
  // The print job and the page layouts' database and cache routes show their
  // messages here.
  PrintMessageBoxHook() = [](std::string_view text, bool stop) { ShowMessageBox(text, stop); };
}

CQelApp::~CQelApp() = default;

std::string_view CQelApp::Series() const { return printmod_strings::kSeries; }
std::string_view CQelApp::FilingYear() const { return printmod_strings::kFilingYear; }

int CQelApp::Run() {
  // No exception leaves the program: a run that fails on one ends as a
  // failed run, through the same end as every other.
  bool failed = false, outOfMemory = false;
  try {
    if (InitInstance() && m_bShellOpen) m_pQtApp->exec();
  } catch (const std::bad_alloc&) {
    failed = outOfMemory = true;
  } catch (...) {
    failed = true;
  }
  if (failed && m_pRun) m_pRun->Abandon(outOfMemory);
  try {
    CloseMainWindow();
    return ExitInstance();
  } catch (...) {
    return 0;
  }
}

bool CQelApp::InitInstance() {
  if (std::time(nullptr) < 0) {
    ShowMessageBox(printmod_strings::kBadSystemDate);
    return false;
  }
  // Profile settings (QSettings) live under the key "ZORV" and the title.
  QCoreApplication::setOrganizationName(QStringLiteral("ZORV"));
  QCoreApplication::setApplicationName(platform::qt_print::FromCp1252(printmod_strings::kAppTitle));

  const std::optional<std::string> document = DocumentToOpen(m_args);
  ReadCommandLine();
  m_pKeptFiles = std::make_unique<CKeptFiles>(*this, std::initializer_list<int>{kData, kCover});
  for (std::string_view background : kFormBackgroundFiles)
    m_pKeptFiles->Protect(m_strProgramDir + std::string(background));
  m_pKeptFiles->Protect(m_strProgramDir + std::string(CCompressionLibrary::kFileName));
  if (!OpenDocument(document)) return false;
  CreatePrintFrame();
  m_pRun = std::make_unique<CRunSequence>(*m_pPrintView, *this, *m_pKeptFiles, WriteMessageLine);

  CPrintVw& view = *m_pPrintView;
  view.m_bOpenedFromGui = false;
  m_bBatch = false;
  m_bLenient = false;
  view.m_bErrors = false;

  if (!CreateDefaultListing()) return false;

  g_chThousandsSep = GetThousandsSeparator();
  g_chDecimalSep = GetDecimalSeparator();
  if (g_chThousandsSep == g_chDecimalSep) {
    view.ReportError("WIN180");
    return false;
  }
  if (!IsDecimalSeparator(g_chThousandsSep) || !IsDecimalSeparator(g_chDecimalSep)) {
    view.ReportError("WIN181");
    return false;
  }
  SetNumericLocale(g_chDecimalSep);

  if (m_nOptionPos[kData] >= 0) return RunBatchRoad();

  bool otherSwitch = false;
  for (int option = kListing; option < kOptionCount; ++option)
    if (m_nOptionPos[option] > 0) otherSwitch = true;
  if (otherSwitch || PlatformHasNoDisplay()) {
    // Without "/E:" there is nothing to validate; a command line without any
    // switch opens the shell, but only where it can be seen.
    HideApplication();
    view.ReportError("90018");
    CloseMainWindow();
    return false;
  }
  g_bShowQtMessages = true;
  InstallSpanishQtTexts();
  m_pMainWnd->GetActiveView()->OnInitialUpdate();
  m_pMainWnd->show();
  m_bShellOpen = true;
  return true;
}

bool CQelApp::OpenDocument(const std::optional<std::string>& path) {
  m_pDocument = std::make_unique<CDoc>();
  if (path && !m_pDocument->OnOpenDocument(*path)) {
    ShowMessageBox(MessageWithName(printmod_strings::kCannotOpenDocument, *path));
    m_pDocument.reset();
    return false;
  }
  m_pDocument->m_strStartDir = m_strStartDir;
  m_pMainWnd = std::make_unique<CMainFrame>(m_pDocument.get());
  return true;
}

void CQelApp::CreatePrintFrame() {
  auto* view = new CPrintVw(*this, m_pDocument.get());
  m_pPrintFrame = std::make_unique<CChildFrameImp>(view);
  m_pPrintView = view;
  m_pDocument->m_pPrintView = view;
}

bool CQelApp::CreateDefaultListing() {
  if (!m_pRun->CreateDefaultListing()) {
    HideApplication();
    ShowMessageBox(printmod_strings::kCannotOpenListing);
    CloseMainWindow();
    return false;
  }
  return true;
}

char CQelApp::GetThousandsSeparator() {
  if (m_userSeparators.thousands) return *m_userSeparators.thousands;
  m_pPrintView->ReportError("WIN184");
  return '.';
}

char CQelApp::GetDecimalSeparator() {
  if (m_userSeparators.decimal) return *m_userSeparators.decimal;
  m_pPrintView->ReportError("WIN183");
  return ',';
}

void CQelApp::HideApplication() {
  if (m_pMainWnd) m_pMainWnd->hide();
}

void CQelApp::CloseMainWindow() {
  if (m_pMainWnd) m_pMainWnd->close();
  if (m_pRun) m_pRun->CloseListing();  // a listing cut short is told at every end
  m_pRun.reset();
  m_pPrintView = nullptr;
  m_pPrintFrame.reset();
  m_pMainWnd.reset();
  m_pDocument.reset();
}

int CQelApp::ExitInstance() {
  // Only the barcode source this run made goes, and only while its name still
  // names it: another run in the same directory may have made its own there
  // since, and a data or cover file of that name is never one this run made.
  barcode_source::MadeSourceFile().DeleteIfStillOurs();
  m_barcodeSourceCleanup.Release();
  return 0;
}
