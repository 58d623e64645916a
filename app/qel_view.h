#pragma once
// The form view that fills the main frame.
#include <QWidget>

class CDoc;

class CQelView : public QWidget {
 public:
  explicit CQelView(CDoc* doc, QWidget* parent = nullptr);

  CDoc* GetDocument() const { return m_pDocument; }

 private:
  CDoc* m_pDocument;
};
