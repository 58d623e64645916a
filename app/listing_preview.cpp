#include "app/listing_preview.h"

#include <QAction>
#include <QGuiApplication>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/wait_cursor.h"
#include "platform/qt_print/qt_text.h"
#include "resources/shell_strings.h"

CListingPreview::CListingPreview(QWidget* owner, QPrinter& printer, std::function<void(QPrinter&)> draw,
                                 std::function<void()> print)
    : QWidget(owner, Qt::Window), m_draw(std::move(draw)), m_print(std::move(print)) {
  namespace text = shell_strings;
  setWindowTitle(platform::qt_print::FromCp1252(text::kPreviewCaption));
  setContextMenuPolicy(Qt::PreventContextMenu);
  m_pPages = new QPrintPreviewWidget(&printer, this);
  connect(m_pPages, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) {
    CWaitCursor wait;  // a long listing takes a while to lay out
    m_draw(*target);
  });

  auto* bar = new QToolBar(this);
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  bar->addAction(platform::qt_print::FromCp1252(text::kPreviewPrint), this, [this] { m_print(); });
  bar->addSeparator();
  bar->addAction(platform::qt_print::FromCp1252(text::kPreviewPrev), this,
                 [this] { m_pPages->setCurrentPage(m_pPages->currentPage() - 1); });
  bar->addAction(platform::qt_print::FromCp1252(text::kPreviewNext), this,
                 [this] { m_pPages->setCurrentPage(m_pPages->currentPage() + 1); });
  bar->addSeparator();
  bar->addAction(platform::qt_print::FromCp1252(text::kPreviewZoomIn), this, [this] { m_pPages->zoomIn(); });
  bar->addAction(platform::qt_print::FromCp1252(text::kPreviewZoomOut), this, [this] { m_pPages->zoomOut(); });
  bar->addSeparator();
  bar->addAction(platform::qt_print::FromCp1252(text::kPreviewClose), this, &QWidget::close);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(bar);
  column->addWidget(m_pPages, 1);
  // While it is open, the main window takes no command: what it shows and
  // prints is the listing of the file it was opened on.
  setWindowModality(Qt::ApplicationModal);
}

void CListingPreview::Open() {
  m_pPages->updatePreview();
  if (!isVisible()) PlaceOverOwner();
  show();
  raise();
  activateWindow();
}

void CListingPreview::PlaceOverOwner() {
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, kWidth, kHeight);
  // A page and its bars, as tall as the screen allows under its own frame.
  const QSize size(std::min(kWidth, room.width()), std::min(kHeight, room.height() * 9 / 10));
  resize(size);
  const QPoint centre = owner ? owner->frameGeometry().center() : room.center();
  QRect placed(centre - QPoint(size.width() / 2, size.height() / 2), size);
  // The whole window on the screen, as near the owner's centre as it fits.
  placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
  placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
  move(placed.topLeft());
}
