#pragma once
// printmod's main window, holding the form view.
#include <QMainWindow>

class CDoc;
class CQelView;

class CMainFrame : public QMainWindow {
 public:
  explicit CMainFrame(CDoc* doc);

  CQelView* GetActiveView() const { return m_pView; }

 private:
  CQelView* m_pView;  // owned by the window
};
