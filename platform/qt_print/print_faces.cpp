/*
 * Maps Windows face names to installed ones and tells whether the main faces are really there, so
 * that a caller can refuse a document before painting.
 */
#include "platform/qt_print/print_faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace platform::qt_print {

namespace {

constexpr const char* kRequiredFaces[] = {"Liberation Sans", "Liberation Mono"};

}  // namespace

QString PrintFaceFor(const QString& name) {
  if (name.compare("Arial", Qt::CaseInsensitive) == 0) return "Liberation Sans";
  if (name.compare("Courier New", Qt::CaseInsensitive) == 0) return "Liberation Mono";
  if (name.compare("Times New Roman", Qt::CaseInsensitive) == 0) return "Liberation Serif";
  return name;
}

bool PrintFacesAvailable() {
  for (const char* face : kRequiredFaces) {
    if (!QFontDatabase::hasFamily(face)) return false;
    QFont font(face);
    // Without merging, Qt does not fill in glyphs from other families; QFontInfo then reports the
    // family really chosen, which must equal the one asked for.
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family() != face) return false;
  }
  return true;
}

}  // namespace platform::qt_print
