#include "engine/report/error_listing.h"

#include "engine/text/decimal_text.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kRecordIndent = "        ";              // 8 blanks
constexpr std::string_view kRecordContinuation = "              ";  // 14 blanks
constexpr std::string_view kFileContinuation = "       ";           // 7 blanks

// Length of the next piece of `text` from `p`: up to the last blank within the
// next width + 1 characters, or a hard cut at `width` when that window holds
// no blank after its first character.
std::size_t NextPiece(std::string_view text, std::size_t p, std::size_t width) {
  std::size_t remaining = text.size() - p;
  if (remaining <= width) return remaining;
  std::string_view window = text.substr(p, width + 1);
  std::size_t blank = window.rfind(' ');
  if (blank == std::string_view::npos || blank == 0) return width;
  return blank;
}

}  // namespace

void AppendListingEntry(std::string& out, std::string_view key, std::string_view text, bool inRecord,
                        std::size_t width) {
  if (inRecord) out += kRecordIndent;
  out += key;
  out += ' ';
  std::string_view continuation = inRecord ? kRecordContinuation : kFileContinuation;
  if (width == 0) width = 1;
  std::size_t p = 0;
  bool first = true;
  do {
    std::size_t n = NextPiece(text, p, width);
    if (!first) out += continuation;
    out += text.substr(p, n);
    out += kLineEnd;
    p += n;
    first = false;
  } while (p < text.size());
}

void AppendRecordHeader(std::string& out, int record, std::string_view nif, std::string_view name,
                        const std::string_view* declarantNif) {
  // Put together first, for headers of the usual texts, and appended at once.
  const std::size_t declarant = declarantNif ? declarantNif->size() + 3 : 0;
  char line[160];
  if (kDecimalChars + nif.size() + name.size() + declarant + 4 > sizeof line) {
    AppendDecimal(out, record, 6);
    out += ' ';
    out += nif;
    out += ' ';
    out += name;
    if (declarantNif) {
      out += " (";
      out += *declarantNif;
      out += ')';
    }
    out += kLineEnd;
    return;
  }
  char* p = PutDecimal(line, record, 6);
  auto put = [&p](std::string_view piece) { p += piece.copy(p, piece.size()); };
  *p++ = ' ';
  put(nif);
  *p++ = ' ';
  put(name);
  if (declarantNif) {
    *p++ = ' ';
    *p++ = '(';
    put(*declarantNif);
    *p++ = ')';
  }
  put(kLineEnd);
  out.append(line, static_cast<std::size_t>(p - line));
}

const std::string& CListingEntryMemo::Keep(std::string_view key, std::string_view text, bool inRecord,
                                           std::size_t width) {
  // Laid out whole before the slot names it: memory running out on the way
  // leaves the slot as it was.
  std::string entry;
  AppendListingEntry(entry, key, text, inRecord, width);
  Slot& slot = m_slots[SlotOf(KeyBytes(key), Shape(key, inRecord, width))];
  slot.entry.swap(entry);
  slot.key = KeyBytes(key);
  slot.shape = Shape(key, inRecord, width);
  return slot.entry;
}

std::string* CErrorListing::PendingOpening(const std::string& path) {
  if (path != m_strPath) {
    Close();
    m_strPath = path;
    m_bLost = false;
  }
  // Never created here: the drivers create the listing before any report.
  if (!m_bLost && !m_file && !(m_file = m_files.OpenListing(path))) m_bLost = true;
  return m_bLost ? nullptr : &m_pending;
}

void CErrorListing::Flush() {
  if (!m_pending.empty() && !(m_file && m_file->Write(m_pending))) m_bLost = true;
  m_pending.clear();
}

bool CErrorListing::Close() {
  Flush();
  if (m_file && !m_file->Close()) m_bLost = true;
  m_file.reset();
  return !m_bLost;
}
