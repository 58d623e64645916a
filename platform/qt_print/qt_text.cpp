#include "platform/qt_print/qt_text.h"

#include "platform/cp1252.h"

namespace qt_print {

QString FromCp1252(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) out.append(QChar(platform::Cp1252ToUnicode(static_cast<unsigned char>(c))));
  return out;
}

}  // namespace qt_print
