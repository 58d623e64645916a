#pragma once
// What one print or preview of the error listing runs with: the page range
// of the print dialog and the page being drawn.
struct CPrintInfo {
  bool m_bPreview = false;
  bool m_bContinuePrinting = true;
  int m_nMinPage = 1;   // lowest page
  int m_nMaxPage = 0;   // highest page
  int m_nFromPage = 1;  // the range the dialog gave
  int m_nToPage = 0;
  int m_nCurPage = 1;
};
