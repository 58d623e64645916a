/*
 * Tells from the environment, or from the running Qt platform's name, whether windows can be seen.
 */
#include "app/display.h"

#include <QGuiApplication>
#include <cstdlib>

namespace {
bool IsSet(const char* name) {
  // A variable that is set but empty counts as unset.
  const char* value = std::getenv(name);
  return value && *value;
}
}  // namespace

bool EnvironmentHasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

bool PlatformHasNoDisplay() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}
