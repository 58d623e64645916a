/*
 * Makes the view the central widget, so Qt deletes it with the frame.
 */
#include "app/child_frame_imp.h"

#include "print/print_view.h"

CChildFrameImp::CChildFrameImp(CPrintVw* view) : m_pView(view) { setCentralWidget(m_pView); }
