/*
 * Writes and reads one placed field as a line of fixed-width columns without separators. Both
 * functions rely on the same column positions, so a width changed in one must change in the other.
 */
#include "print/layout_db/layout_cache_line.h"

#include "engine/text/record_columns.h"

namespace {

// Appends the number zero-padded to `width`; false when it does not fit.
bool AppendPadded(std::string& out, std::int64_t value, std::size_t width) {
  if (value < 0) return false;
  std::string digits = std::to_string(value);
  // A number too wide for its column would shift every column after it, so the whole line is given
  // up instead.
  if (digits.size() > width) return false;
  out.append(width - digits.size(), '0');
  out += digits;
  return true;
}

short Column(std::string_view line, std::size_t from, std::size_t width) {
  // Four digits at most: every value fits a short.
  return static_cast<short>(FieldNumber(line.substr(from - 1, width)));
}

}  // namespace

std::optional<std::string> FormatLayoutCacheLine(const LayoutCacheValues& v) {
  std::string line;
  line.reserve(kLayoutCacheLineLength);
  bool fits = AppendPadded(line, v.sheet, 1) && AppendPadded(line, v.left, 4) && AppendPadded(line, v.top, 4) &&
              AppendPadded(line, v.right, 4) && AppendPadded(line, v.bottom, 4) && AppendPadded(line, v.length, 2) &&
              AppendPadded(line, v.decimals, 1);
  if (!fits) return std::nullopt;
  line += v.type;
  // The keep-zero column, which the parser reads back as false.
  line += '0';
  if (!AppendPadded(line, v.startColumn, 3) || !AppendPadded(line, v.control, 3)) return std::nullopt;
  return line;
}

std::optional<LayoutCacheField> ParseLayoutCacheLine(std::string_view line) {
  if (line.size() < kLayoutCacheLineLength) return std::nullopt;
  LayoutCacheField f;
  f.sheet = Column(line, 1, 1);
  f.left = Column(line, 2, 4);
  f.top = Column(line, 6, 4);
  f.right = Column(line, 10, 4);
  f.bottom = Column(line, 14, 4);
  f.length = Column(line, 18, 2);
  f.decimals = Column(line, 20, 1);
  // Index 20 is column 21, since Column counts from 1.
  f.type = line[20];
  f.keepZero = Column(line, 22, 1) != 0;
  f.startColumn = Column(line, 23, 3);
  // Leading zeros are padding: "007" becomes "7", and "000" leaves an empty id.
  std::string_view id = line.substr(25, 3);
  while (!id.empty() && id.front() == '0') id.remove_prefix(1);
  f.id = std::string(id);
  return f;
}
