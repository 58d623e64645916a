#pragma once
// The system's simple beep, with which the edit fields refuse a key.
#include <functional>

void Beep();

// Takes every beep in place of the sound (tests count them); an empty hook
// restores the sound.
void SetBeepHook(std::function<void()> hook);
