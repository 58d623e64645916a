/*
 * Turns a queue's PPD text and IPP attributes into a device mode. DeviceModeOfQueue looks up
 * paper, resolution and duplex in the PPD through PpdDefault and turns to the IPP attribute where
 * the PPD gives no usable line; orientation comes from IPP alone. The helpers are pure functions
 * of their arguments, so calls share no state.
 */
#include "platform/qt_print/queue_defaults.h"

#include <algorithm>
#include <charconv>

#include "platform/ascii.h"

namespace platform::qt_print {

namespace {

constexpr std::int16_t kOwnPaperSize = 256;
constexpr int kIppPortrait = 3;

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// PPD size names ("A4", "A4.Fullbleed") and PWG media names
// ("iso_a4_210x297mm").
std::int16_t PaperNamed(std::string_view name) {
  // Case and all from the first dot on are dropped. PPD names must then match whole, PWG names
  // only by prefix, so "na_letter_8.5x11in", cut to "NA_LETTER_8", is still Letter.
  const std::string upper = platform::AsciiUpper(std::string(name.substr(0, name.find('.'))));
  struct Named {
    std::string_view ppd, pwg;
    std::int16_t paper;
  };
  // clang-format off
  static constexpr Named kPapers[] = {
      {"A4", "ISO_A4_", gdi::DMPAPER_A4},          {"LETTER", "NA_LETTER_", gdi::DMPAPER_LETTER},
      {"LEGAL", "NA_LEGAL_", gdi::DMPAPER_LEGAL},  {"A3", "ISO_A3_", gdi::DMPAPER_A3},
      {"A5", "ISO_A5_", gdi::DMPAPER_A5},
  };
  // clang-format on
  for (const Named& p : kPapers)
    if (upper == p.ppd || std::string_view(upper).starts_with(p.pwg)) return p.paper;
  return kOwnPaperSize;
}

// "300dpi" or "300x600dpi": the second (y) value; 0 when unreadable.
int PpdResolution(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x != std::string_view::npos) text.remove_prefix(x + 1);
  int dpi = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), dpi);
  // The number must be followed by exactly "dpi": "300x600dpi" gives 600, while "600" or "600 dpi"
  // gives 0.
  return error == std::errc() && std::string_view(end, text.data() + text.size() - end) == "dpi" ? dpi : 0;
}

std::int16_t DuplexOfPpd(std::string_view value) {
  if (value == "DuplexNoTumble") return gdi::DMDUPLEX_VERTICAL;
  if (value == "DuplexTumble") return gdi::DMDUPLEX_HORIZONTAL;
  return gdi::DMDUPLEX_SIMPLEX;
}

std::int16_t DuplexOfSides(std::string_view sides) {
  if (sides == "two-sided-long-edge") return gdi::DMDUPLEX_VERTICAL;
  if (sides == "two-sided-short-edge") return gdi::DMDUPLEX_HORIZONTAL;
  return gdi::DMDUPLEX_SIMPLEX;
}

}  // namespace

std::string PpdDefault(std::string_view ppd, std::string_view option) {
  // The colon belongs to the key, so an option whose name merely begins the same does not match.
  const std::string key = "*Default" + std::string(option) + ":";
  for (std::size_t at = 0; at < ppd.size();) {
    std::size_t end = ppd.find('\n', at);
    if (end == std::string_view::npos) end = ppd.size();
    const std::string_view line = ppd.substr(at, end - at);
    // The first matching line decides, even when its value is empty.
    if (line.starts_with(key)) return std::string(Trim(line.substr(key.size())));
    at = end + 1;
  }
  return {};
}

gdi::DeviceMode DeviceModeOfQueue(const QueueDefaults& d) {
  gdi::DeviceMode m;
  const std::string pageSize = PpdDefault(d.ppd, "PageSize");
  // A PPD size that PaperNamed does not know gives 256; the media attribute is not consulted then.
  if (!pageSize.empty())
    m.paperSize = PaperNamed(pageSize);
  else if (!d.media.empty())
    m.paperSize = PaperNamed(d.media);
  else
    m.paperSize = gdi::DMPAPER_A4;

  const int ppdDpi = PpdResolution(PpdDefault(d.ppd, "Resolution"));
  const int dpi = ppdDpi > 0 ? ppdDpi : d.resolution;
  if (dpi > 0) {
    // The fields hold 16 bits: 40000 would be stored as 32767.
    m.printQuality = m.yResolution = static_cast<std::int16_t>(std::clamp(dpi, 1, 32767));
  } else {
    m.printQuality = gdi::DMRES_HIGH;
    m.yResolution = 0;
  }

  m.orientation =
      d.orientation == 0 || d.orientation == kIppPortrait ? gdi::DMORIENT_PORTRAIT : gdi::DMORIENT_LANDSCAPE;
  const std::string duplex = PpdDefault(d.ppd, "Duplex");
  // Any other PPD value means simplex, without a look at the sides attribute.
  m.duplex = !duplex.empty() ? DuplexOfPpd(duplex) : DuplexOfSides(d.sides);
  return m;
}

}  // namespace platform::qt_print
