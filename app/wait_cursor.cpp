#include "app/wait_cursor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <set>

namespace {

// Watches every window shown while the wait cursor is on: a modal one gets
// the ordinary pointer over the wait cursor until it is hidden again.
class ModalWindowPointer : public QObject {
 public:
  ModalWindowPointer() { QCoreApplication::instance()->installEventFilter(this); }

  // The pointers of modal windows still open go with the wait cursor.
  ~ModalWindowPointer() override {
    for (std::size_t n = m_windows.size(); n > 0; --n) QGuiApplication::restoreOverrideCursor();
  }

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow()) return false;
    if (event->type() == QEvent::Show) {
      if (widget->isModal() && m_windows.insert(widget).second) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    } else if (m_windows.erase(widget) > 0) {
      QGuiApplication::restoreOverrideCursor();
    }
    return false;
  }

 private:
  std::set<const QObject*> m_windows;
};

int g_nGuards = 0;
ModalWindowPointer* g_pModalPointer = nullptr;

bool HasGuiApplication() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

CWaitCursor::CWaitCursor() {
  if (g_nGuards++ > 0 || !HasGuiApplication()) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  g_pModalPointer = new ModalWindowPointer;
  // Paints what waits to be painted (the window under a dialog just closed)
  // and shows the new cursor; no input is taken meanwhile.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

CWaitCursor::~CWaitCursor() {
  if (--g_nGuards > 0 || !g_pModalPointer) return;
  delete g_pModalPointer;
  g_pModalPointer = nullptr;
  QGuiApplication::restoreOverrideCursor();
}
