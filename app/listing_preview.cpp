/*
 * Shows pages in Qt's preview widget and leaves drawing and printing to the two callbacks given at
 * construction. Open() has the widget ask for its pages, which calls the draw callback with the
 * preview's printer. The widget keeps a pointer to that printer, so the printer must outlive the
 * window.
 */
#include "app/listing_preview.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/qt_print/qt_text.h"
#include "resources/shell_strings.h"

// The Qt::Window flag gives a top-level window although it has a parent, and the parent still
// deletes it.
CListingPreview::CListingPreview(QWidget* owner, QPrinter& printer, std::function<void(QPrinter&)> draw,
                                 std::function<void()> print)
    : QWidget(owner, Qt::Window), m_draw(std::move(draw)), m_print(std::move(print)) {
  namespace text = shell_strings;
  setWindowTitle(qt_print::FromCp1252(text::kPreviewCaption));
  setContextMenuPolicy(Qt::PreventContextMenu);
  m_pPages = new QPrintPreviewWidget(&printer, this);
  connect(m_pPages, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) { m_draw(*target); });

  auto* bar = new QToolBar(this);
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  bar->addAction(qt_print::FromCp1252(text::kPreviewPrint), this, [this] { m_print(); });
  bar->addSeparator();
  // Qt ignores a page number out of range, so neither paging button tests for the first or last
  // page.
  bar->addAction(qt_print::FromCp1252(text::kPreviewPrev), this,
                 [this] { m_pPages->setCurrentPage(m_pPages->currentPage() - 1); });
  bar->addAction(qt_print::FromCp1252(text::kPreviewNext), this,
                 [this] { m_pPages->setCurrentPage(m_pPages->currentPage() + 1); });
  bar->addSeparator();
  bar->addAction(qt_print::FromCp1252(text::kPreviewZoomIn), this, [this] { m_pPages->zoomIn(); });
  bar->addAction(qt_print::FromCp1252(text::kPreviewZoomOut), this, [this] { m_pPages->zoomOut(); });
  bar->addSeparator();
  bar->addAction(qt_print::FromCp1252(text::kPreviewClose), this, &QWidget::close);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(bar);
  column->addWidget(m_pPages, 1);
  resize(640, 800);
}

void CListingPreview::Open() {
  // Without this a window opened again would still show the pages of the earlier listing.
  m_pPages->updatePreview();
  show();
  raise();
  activateWindow();
}
