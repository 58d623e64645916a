#pragma once
// Whether printmod has a screen to show its windows on.

// A display server is named in the environment (DISPLAY or WAYLAND_DISPLAY).
bool EnvironmentHasDisplay();

// The running Qt platform shows nothing ("offscreen" or "minimal"): message
// boxes are written to standard error and the interactive shell stays shut.
// Call only while the QApplication exists.
bool PlatformHasNoDisplay();
