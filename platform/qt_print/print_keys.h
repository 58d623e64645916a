#pragma once
// The error keys of the print platform's own failures (support/ERROR847.TXT).
namespace platform::qt_print {

// The print faces do not resolve to fonts of their own.
inline constexpr const char* kNoPrintFacesKey = "IMPLETR";
// The PDF file of the job could not be written whole.
inline constexpr const char* kSpoolFileKey = "IMPTMP";
// CUPS did not accept the job whole.
inline constexpr const char* kJobRefusedKey = "IMPCOLA";

}  // namespace platform::qt_print
