// Writes the form backgrounds of form 847 into a directory:
//   make_form_backgrounds <directory>
// QF84701.WMF is the summary sheet, QF84702.WMF the interior sheet.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "print/layout/form_background_files.h"
#include "tools/form_drawing.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  if (!dir.empty() && dir.back() != '/') dir += '/';
  const struct {
    const char* sheet;
    std::vector<std::uint8_t> bytes;
  } files[] = {{"01", DrawSummarySheet()}, {"02", DrawInteriorSheet()}};
  for (const auto& f : files) {
    const std::string path = FormBackgroundFile(dir, "847", f.sheet);
    const std::string_view bytes(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
    if (!platform::WriteWholeFile(path, bytes)) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
      return 1;
    }
  }
  return 0;
}
