#pragma once
// The wait cursor over a long step of the shell (validation and seal, the
// layout of the listing preview, a print job): on from the guard's
// construction until its destruction, whatever way the step ends. Guards
// nest; the outermost one brings the screen up to date first, so that a
// dialog just accepted is gone before the work begins. A window that opens
// modally meanwhile (a message box, a print dialog) waits for the user under
// the ordinary pointer.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
};
