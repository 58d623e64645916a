#include "print/layout_db/layout_source_settings.h"

#include <cstdio>

void CLayoutSourceSettings::ShowMessage(std::string_view text, bool stop) {
  if (m_showMessage) {
    m_showMessage(text, stop);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

CLayoutSourceSettings& LayoutSourceSettings() {
  static CLayoutSourceSettings settings;
  return settings;
}
