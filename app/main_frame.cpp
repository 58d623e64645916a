/*
 * Joins the shell's menus, toolbar, keys and status bar to the document and the print view. Each
 * command is one QAction kept by its number, so its menu item, button and shortcut share one
 * enabled state. The handlers pass their work to the document or the print view, and the enabled
 * states are then derived afresh from what those two hold. The menus are built with the frame, the
 * bars at its first show.
 */
#include "app/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <optional>

#include "app/about_dlg.h"
#include "app/commands.h"
#include "app/doc.h"
#include "app/lock_keys.h"
#include "app/message_box.h"
#include "app/qel_view.h"
#include "app/wait_cursor.h"
#include "engine/passes/work_file.h"
#include "platform/files.h"
#include "platform/qt_print/print_dialogs.h"
#include "platform/qt_print/qt_printer_source.h"
#include "platform/qt_print/qt_text.h"
#include "print/print_view.h"
#include "resources/printmod_strings.h"
#include "resources/shell_strings.h"

namespace {

namespace text = shell_strings;

// A lock pane shows its name while the key is on, nothing otherwise.
void ShowLockState(QLabel* pane, std::string_view name, const std::optional<bool>& on) {
  // An unknown state counts as off and leaves the pane empty.
  pane->setText(on.value_or(false) ? platform::qt_print::FromCp1252(name) : QString());
}

QLabel* AddLockPane(QStatusBar* bar) {
  auto* pane = new QLabel(bar);
  pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pane->setAlignment(Qt::AlignCenter);
  // Permanent widgets stand at the right end, where the commands' passing prompts do not cover
  // them.
  bar->addPermanentWidget(pane);
  return pane;
}

// A pane is as wide as its text.
void FitPane(QLabel* pane, std::string_view text) {
  // The width is fixed beforehand because the pane is empty while its key is off. A text 30 pixels
  // wide in a frame of 1 gives 30 + 2 + 4 = 36.
  pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(platform::qt_print::FromCp1252(text)) +
                        2 * pane->frameWidth() + 4);
}

}  // namespace

CMainFrame::CMainFrame(CDoc* doc) : m_pDocument(doc), m_pView(new CQelView(doc)) {
  // The frame takes ownership of the view here, so the destructor has nothing to delete.
  setCentralWidget(m_pView);
  setContextMenuPolicy(Qt::PreventContextMenu);
  CreateMenus();
  UpdateCommandUI();
}

CMainFrame::~CMainFrame() = default;

// A prompt holds two texts, split at its first line break: "Opens a file\nOpen" gives the status
// tip "Opens a file" and the tool tip "Open". Without a break the whole prompt is the status tip;
// an empty prompt sets neither.
QAction* CMainFrame::AddCommand(int id, std::string_view label, std::string_view prompt) {
  auto* action = new QAction(platform::qt_print::FromCp1252(label), this);
  action->setData(id);
  if (!prompt.empty()) {
    const std::size_t split = prompt.find('\n');
    action->setStatusTip(platform::qt_print::FromCp1252(prompt.substr(0, split)));
    if (split != std::string_view::npos) action->setToolTip(platform::qt_print::FromCp1252(prompt.substr(split + 1)));
  }
  // The numbers must be unique: a second action under the same number would take the first one's
  // place in the map, and the first would no longer be enabled or disabled.
  m_commands[id] = action;
  return action;
}

// Gives null for a number not yet added. The menu and toolbar code uses the result unchecked, so
// AddCommand must have run for every number named there.
QAction* CMainFrame::Command(int id) const {
  auto it = m_commands.find(id);
  return it == m_commands.end() ? nullptr : it->second;
}

namespace {

// The commands that run a handler of the frame, with their prompts and
// toolbar images.
struct CommandRow {
  int id;
  std::string_view text;
  std::string_view prompt;
  std::optional<QStyle::StandardPixmap> icon;
  void (CMainFrame::*handler)();
};

// A new row gets its action and handler by itself, but it is seen only once CreateMenus or
// CreateToolBar places it, and it stays enabled unless IsCommandEnabled has a case for it.
const CommandRow kCommandRows[] = {
    {kCmdFileOpen, text::kMenuOpen, text::kPromptOpen, QStyle::SP_DialogOpenButton, &CMainFrame::OnFileOpen},
    {kCmdRecordNext, text::kMenuNext, text::kPromptNext, QStyle::SP_MediaSeekForward, &CMainFrame::OnRecordNext},
    {kCmdRecordPrev, text::kMenuPrev, text::kPromptPrev, QStyle::SP_MediaSeekBackward, &CMainFrame::OnRecordPrev},
    {kCmdRecordFirst, text::kMenuFirst, text::kPromptFirst, QStyle::SP_MediaSkipBackward, &CMainFrame::OnRecordFirst},
    {kCmdRecordLast, text::kMenuLast, text::kPromptLast, QStyle::SP_MediaSkipForward, &CMainFrame::OnRecordLast},
    {kCmdPrintSetup, text::kMenuPrintSetup, {}, std::nullopt, &CMainFrame::OnFilePrintSetup},
    {kCmdSupport, text::kMenuSupport, text::kPromptSupport, QStyle::SP_DriveFDIcon, &CMainFrame::OnSupport},
    {kCmdHelpTopics, text::kMenuHelpTopics, text::kPromptHelp, QStyle::SP_TitleBarContextHelpButton,
     &CMainFrame::OnHelpTopics},
    {kCmdAppAbout, text::kMenuAbout, {}, std::nullopt, &CMainFrame::OnAppAbout},
};

}  // namespace

void CMainFrame::CreateMenus() {
  for (const CommandRow& row : kCommandRows) {
    QAction* action = AddCommand(row.id, row.text, row.prompt);
    if (row.icon) action->setIcon(style()->standardIcon(*row.icon));
    connect(action, &QAction::triggered, this, [this, handler = row.handler] {
      (this->*handler)();
      // What the command reported is in the listing file when it ends.
      if (m_pDocument && m_pDocument->m_pPrintView) m_pDocument->m_pPrintView->CloseListing();
      // The handler may have changed the file, the current record or the error flag, on which the
      // enabled states rest.
      UpdateCommandUI();
    });
  }
  // The item says Ctrl+A; the key is Ctrl+O.
  Command(kCmdFileOpen)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  QAction* quit = AddCommand(kCmdAppExit, text::kMenuExit);
  connect(quit, &QAction::triggered, this, &QWidget::close);

  QAction* toolBar = AddCommand(kCmdViewToolBar, text::kMenuToolBar);
  toolBar->setCheckable(true);
  toolBar->setChecked(true);
  QAction* statusBarItem = AddCommand(kCmdViewStatusBar, text::kMenuStatusBar);
  statusBarItem->setCheckable(true);
  statusBarItem->setChecked(true);
  connect(statusBarItem, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });

  // Ctrl+P prints the error listing; no menu item carries it.
  QAction* print = AddCommand(kCmdFilePrint, {});
  print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(print, &QAction::triggered, this, [this] { m_pView->OnFilePrint(); });
  // A shortcut works only when its action belongs to a widget; with no menu to carry this one, the
  // frame itself does.
  addAction(print);

  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(platform::qt_print::FromCp1252(text::kMenuFile));
  file->addAction(Command(kCmdFileOpen));
  QMenu* records = file->addMenu(platform::qt_print::FromCp1252(text::kMenuRecord));
  records->addActions(
      {Command(kCmdRecordNext), Command(kCmdRecordPrev), Command(kCmdRecordFirst), Command(kCmdRecordLast)});
  file->addSeparator();
  file->addAction(Command(kCmdPrintSetup));
  file->addSeparator();
  file->addAction(quit);
  QMenu* view = bar->addMenu(platform::qt_print::FromCp1252(text::kMenuView));
  view->addActions({toolBar, statusBarItem});
  QMenu* utilities = bar->addMenu(platform::qt_print::FromCp1252(text::kMenuUtilities));
  utilities->addAction(Command(kCmdSupport));
  QMenu* helpMenu = bar->addMenu(platform::qt_print::FromCp1252(text::kMenuHelp));
  helpMenu->addActions({Command(kCmdHelpTopics), Command(kCmdAppAbout)});
  // Computing the states as a menu opens also catches changes made outside the handlers above.
  for (QMenu* menu : {file, records, view, utilities, helpMenu})
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
}

void CMainFrame::CreateToolBar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName(QString::number(kCmdViewToolBar));
  bar->setMovable(true);
  bar->setIconSize(QSize(16, 16));
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  bar->addAction(Command(kCmdFileOpen));
  bar->addSeparator();
  bar->addActions(
      {Command(kCmdRecordPrev), Command(kCmdRecordFirst), Command(kCmdRecordLast), Command(kCmdRecordNext)});
  bar->addSeparator();
  bar->addAction(Command(kCmdSupport));
  bar->addSeparator();
  bar->addAction(Command(kCmdHelpTopics));
  addToolBar(Qt::TopToolBarArea, bar);
  QAction* toggle = Command(kCmdViewToolBar);
  // The item and the bar follow each other, so hiding the bar by other means also clears the check
  // mark. setChecked emits toggled only on a change, which keeps the pair from calling each other
  // without end.
  connect(toggle, &QAction::toggled, bar, &QWidget::setVisible);
  connect(bar, &QToolBar::visibilityChanged, toggle, &QAction::setChecked);
}

void CMainFrame::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QString::number(kCmdViewStatusBar));
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  // The idle prompt; the commands' prompts pass over it while the pointer
  // rests on them.
  bar->addWidget(new QLabel(platform::qt_print::FromCp1252(text::kReady), bar), 1);
  m_paneCaps = AddLockPane(bar);
  m_paneNum = AddLockPane(bar);
  m_paneScroll = AddLockPane(bar);
  // The icon pane: the program has no image for it, so it stays blank.
  m_wndStatusIcon = new QLabel(bar);
  bar->addPermanentWidget(m_wndStatusIcon);
  // Polling also notices a lock key pressed while another program has the keyboard. The first show
  // starts the timer, once the panes exist.
  m_lockKeyTimer = new QTimer(this);
  connect(m_lockKeyTimer, &QTimer::timeout, this, &CMainFrame::ShowLockKeys);
}

void CMainFrame::showEvent(QShowEvent* event) {
  // The bars, which need the fonts, wait for the first show: the hidden runs
  // of the command line never load them.
  if (!m_bShown) {
    // Showing the frame again after a hide must not build a second set of bars.
    m_bShown = true;
    CreateToolBar();
    CreateStatusBar();
    FitPane(m_paneCaps, text::kCapsLock);
    FitPane(m_paneNum, text::kNumLock);
    FitPane(m_paneScroll, text::kScrollLock);
    FitPane(m_wndStatusIcon, "WW");
    // The frame fits the form, but only by shrinking.
    const QSize fit = sizeHint().expandedTo(m_pView->sizeHint() + QSize(0, height() - m_pView->height()));
    // boundedTo takes the smaller value in each direction: with a fit of 700 by 480, a frame of
    // 900 by 600 shrinks to it, and one of 500 by 400 stays.
    resize(size().boundedTo(fit));
    ShowLockKeys();
    m_lockKeyTimer->start(250);
  }
  QMainWindow::showEvent(event);
}

// Needs the panes that CreateStatusBar makes, so it must not run before the first show.
void CMainFrame::ShowLockKeys() {
  const LockKeyStates keys = ReadLockKeys();
  ShowLockState(m_paneCaps, text::kCapsLock, keys.caps);
  ShowLockState(m_paneNum, text::kNumLock, keys.num);
  ShowLockState(m_paneScroll, text::kScrollLock, keys.scroll);
}

QPrinter& CMainFrame::Printer() { return platform::qt_print::ApplicationPrinter(); }

// The record moves and the support command need a file chosen in the open dialog and no errors.
// With record 1 of 3 current, next and last are enabled, previous and first are not; a file of one
// record disables all four.
bool CMainFrame::IsCommandEnabled(int id) const {
  const CPrintVw* view = m_pDocument ? m_pDocument->m_pPrintView : nullptr;
  const bool ready = view && !m_pDocument->m_strFilePath.empty() && !view->m_bErrors;
  switch (id) {
    case kCmdRecordNext:
    case kCmdRecordLast:
      return ready && view->m_nCurRecord < view->m_nRecordCount;
    case kCmdRecordPrev:
    case kCmdRecordFirst:
      return ready && view->m_nCurRecord > 1;
    case kCmdSupport:
      return ready;
    default:
      return true;
  }
}

void CMainFrame::UpdateCommandUI() {
  // Disabling an action also silences its shortcut and its toolbar button.
  for (auto& [id, action] : m_commands) action->setEnabled(IsCommandEnabled(id));
}

void CMainFrame::OnFileOpen() {
  if (m_pDocument) m_pDocument->OnFileOpen();
}

void CMainFrame::MoveToRecord(int record) {
  CDoc& doc = *m_pDocument;
  doc.UpdateAllViews(HINT_SAVE_RECORD);
  doc.WriteBackRecord();
  doc.m_pPrintView->m_nCurRecord = record;
  doc.ReadCurrentRecord();
  doc.UpdateAllViews(HINT_SHOW_RECORD);
}

void CMainFrame::OnRecordNext() {
  const CPrintVw& view = *m_pDocument->m_pPrintView;
  // The test repeats the one for the enabled state, so a call at the last record does nothing.
  if (view.m_nCurRecord < view.m_nRecordCount) MoveToRecord(view.m_nCurRecord + 1);
}

void CMainFrame::OnRecordPrev() {
  const CPrintVw& view = *m_pDocument->m_pPrintView;
  if (view.m_nCurRecord > 1) MoveToRecord(view.m_nCurRecord - 1);
}

// The first and last record are read again even when they are the current one.
void CMainFrame::OnRecordFirst() { MoveToRecord(1); }

void CMainFrame::OnRecordLast() { MoveToRecord(m_pDocument->m_pPrintView->m_nRecordCount); }

void CMainFrame::OnSupport() {
  CDoc& doc = *m_pDocument;
  CPrintVw& view = *doc.m_pPrintView;
  // A successful pass ends by deleting the listing and clearing this flag, so the next pass on the
  // same file has to create an empty listing first.
  if (!view.m_bOpenedFromGui) doc.ResetErrorListing();
  if (view.m_bErrors) return;
  view.m_strCloneFile = std::string(CPrintVw::kCloneFile);
  // The work file with the edited records serves as the cover file; opening another data file
  // clears this name again.
  view.m_strCoverFile = std::string(kWorkFileName);
  view.m_strDataFile = doc.m_strFilePath;
  // Edits still in the form must reach the work file before it is used as the cover file below.
  doc.UpdateAllViews(HINT_SAVE_RECORD);
  doc.WriteBackRecord();
  {
    // The block ends the wait cursor before the findings are previewed.
    CWaitCursor wait;
    view.WritePdfDataFile();
    view.PrintFiling();
  }
  if (view.m_bErrors) {
    doc.UpdateAllViews(HINT_FILE_ERRORS);
    doc.PreviewErrors();
    return;
  }
  view.m_bOpenedFromGui = false;
  view.CloseListing();
  // Only a pass without errors gets here; after errors the listing must stay, as the preview shows
  // it.
  platform::DeleteFileQuietly(view.m_strErrorFile);
}

void CMainFrame::OnFilePrintSetup() { platform::qt_print::MakePrinterSetupDialog(this)->exec(); }

void CMainFrame::OnHelpTopics() { ShowMessageBox(text::kNoHelp); }

void CMainFrame::OnAppAbout() {
  // exec returns only when the box is closed, so the box can live on the stack.
  CAboutDlg about(this);
  about.exec();
}
