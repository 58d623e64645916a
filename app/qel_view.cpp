#include "app/qel_view.h"

CQelView::CQelView(CDoc* doc, QWidget* parent) : QWidget(parent), m_pDocument(doc) {}
