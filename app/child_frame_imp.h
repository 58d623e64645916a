#pragma once
// The frame of the print view. It is never shown: the print view lives in it
// only to carry the engine state and the print job.
#include <QMainWindow>

class CPrintVw;

class CChildFrameImp : public QMainWindow {
 public:
  // Takes ownership of the view.
  explicit CChildFrameImp(CPrintVw* view);

  CPrintVw* GetActiveView() const { return m_pView; }

 private:
  CPrintVw* m_pView;
};
