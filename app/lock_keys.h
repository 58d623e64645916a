#pragma once
// The state of the caps, num and scroll lock keys, where the window system
// tells it (X11); nullopt for a key whose state is unknown.
#include <optional>

struct LockKeyStates {
  std::optional<bool> caps;
  std::optional<bool> num;
  std::optional<bool> scroll;
};

LockKeyStates ReadLockKeys();
