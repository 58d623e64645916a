/*
 * Asks the X server, over the display Qt already holds, for the keyboard's named indicators.
 * Without a Qt application or an X11 display all three states stay unknown.
 */
#include "app/lock_keys.h"

#include <QGuiApplication>
#include <X11/XKBlib.h>

namespace {

std::optional<bool> NamedIndicator(Display* display, const char* name) {
  // With True no atom is created: a name the server lacks gives None, reported as unknown, not as
  // off.
  const Atom atom = XInternAtom(display, name, True);
  if (atom == None) return std::nullopt;
  Bool on = False;
  if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return std::nullopt;
  return on == True;
}

}  // namespace

LockKeyStates ReadLockKeys() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return {};
  return {NamedIndicator(display, "Caps Lock"), NamedIndicator(display, "Num Lock"),
          NamedIndicator(display, "Scroll Lock")};
}
