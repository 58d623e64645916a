#include "app/main_frame.h"

#include "app/qel_view.h"

CMainFrame::CMainFrame(CDoc* doc) : m_pView(new CQelView(doc)) { setCentralWidget(m_pView); }
