/*
 * Sends a beep to the hook kept in one function-local static, or to Qt when that is empty.
 */
#include "app/beep.h"

#include <QApplication>

namespace {
std::function<void()>& Hook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void SetBeepHook(std::function<void()> hook) { Hook() = std::move(hook); }

void Beep() {
  if (Hook())
    Hook()();
  else
    QApplication::beep();
}
