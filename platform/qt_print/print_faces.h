#pragma once
// The faces the printed pages are drawn with (Liberation Sans for "Arial",
// Liberation Mono for "Courier New"): without them every text would print
// as black bars, so a print job checks them before its first page.
#include <QString>

namespace platform::qt_print {

// The face a Windows face name is drawn with; other names are kept.
QString PrintFaceFor(const QString& windowsFace);

// True when every print face resolves to a font of its own on this machine,
// not to a substitute.
bool PrintFacesAvailable();

}  // namespace platform::qt_print
