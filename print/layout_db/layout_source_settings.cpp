#include "print/layout_db/layout_source_settings.h"

CLayoutSourceSettings& LayoutSourceSettings() {
  static CLayoutSourceSettings settings;
  return settings;
}
