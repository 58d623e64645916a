#pragma once
// printmod's main window: menu, toolbar, status bar and the form view; the
// commands that move through the records of a sealed filing and print its
// cover sheets, each enabled by the state of the document and the print view.
#include <QMainWindow>
#include <map>
#include <memory>

class CDoc;
class CQelView;
class QAction;
class QLabel;
class QPrinter;
class QTimer;

class CMainFrame : public QMainWindow {
 public:
  explicit CMainFrame(CDoc* doc);
  ~CMainFrame() override;

  CQelView* GetActiveView() const { return m_pView; }
  CDoc* GetActiveDocument() const { return m_pDocument; }
  // The action of a command (ShellCommand); null for one the frame lacks.
  QAction* Command(int id) const;
  // The application's one printer: printer set-up chooses it, the form and
  // the listing print on it.
  QPrinter& Printer();

  // Enables every command by its rule.
  void UpdateCommandUI();
  // Whether the command's rule allows it now.
  bool IsCommandEnabled(int id) const;

  void OnFileOpen();
  void OnSupport();
  void OnRecordNext();
  void OnRecordPrev();
  void OnRecordFirst();
  void OnRecordLast();
  void OnFilePrintSetup();
  void OnHelpTopics();
  void OnAppAbout();

 protected:
  // The right button opens no menu over the bars either.
  QMenu* createPopupMenu() override { return nullptr; }
  void showEvent(QShowEvent* event) override;

 private:
  QAction* AddCommand(int id, std::string_view text, std::string_view prompt = {});
  void CreateMenus();
  void CreateToolBar();
  void CreateStatusBar();
  void ShowLockKeys();
  // The record move past the guard: the record left is written back, the
  // new one read.
  void MoveToRecord(int record);

  CDoc* m_pDocument;
  CQelView* m_pView;  // owned by the window
  std::map<int, QAction*> m_commands;
  QLabel* m_paneCaps = nullptr;
  QLabel* m_paneNum = nullptr;
  QLabel* m_paneScroll = nullptr;
  QLabel* m_wndStatusIcon = nullptr;
  QTimer* m_lockKeyTimer = nullptr;
  bool m_bShown = false;
};
