#include "app/qt_text.h"

#include "platform/cp1252.h"

QString QtText(std::string_view cp1252) {
  QString text;
  text.reserve(static_cast<qsizetype>(cp1252.size()));
  for (char c : cp1252) text.append(QChar(platform::Cp1252ToUnicode(static_cast<unsigned char>(c))));
  return text;
}
