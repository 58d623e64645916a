#pragma once
// The findings of the record pass held back while the passes before it are
// not yet known to pass: for each record with findings its number and the
// texts of its listing header, and the mode and key of each finding, in the
// order they were found. They are laid out as listing entries only when they
// are reported at last, so that a held finding takes a few bytes and the
// record need not be read again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CHeldFindings {
 public:
  // The longest key or header text that can be held.
  static constexpr std::size_t kLongest = 255;

  // What a report about a record carries besides its key: the texts of the
  // header that its first report writes.
  struct Header {
    std::string_view nif, name, declarantNif;
  };

  CHeldFindings() = default;
  CHeldFindings(CHeldFindings&& other) noexcept { Swap(other); }
  CHeldFindings& operator=(CHeldFindings&& other) noexcept {
    Swap(other);
    return *this;
  }

  void Clear();
  // Forgets every finding, keeping the room they took.
  void Forget() {
    m_records.clear();
    m_size = 0;
  }
  // Holds a finding of the record, with the header texts of its first
  // finding; false, holding nothing, when a text is longer than kLongest or
  // the mode is not a report mode.
  bool Hold(int record, int mode, std::string_view key, const Header& header) {
    if (key.size() > kLongest || mode < 0 || mode > 0xFF) return false;
    // Room for the most a finding takes, with its record's header.
    if (!Room(4 * (kLongest + 1) + 2)) return false;
    if ((m_records.empty() || m_records.back().number != record) && !HoldHeader(record, header)) return false;
    char* to = m_bytes.get() + m_size;
    *to++ = static_cast<char>(mode);
    to = PutText(to, key);
    m_size = static_cast<std::size_t>(to - m_bytes.get());
    m_records.back().end = static_cast<std::uint32_t>(m_size);
    return true;
  }
  // Bytes held.
  std::size_t Size() const { return m_records.size() * sizeof(Record) + m_size; }
  bool Empty() const { return m_records.empty(); }

  // Calls `report(record, header, mode, key)` for every finding, in order.
  template <class Report>
  void ForEach(Report report) const {
    std::size_t at = 0;
    std::string name;
    for (const Record& r : m_records) {
      Header header;
      header.nif = Text(at);
      // The name's trailing blanks are held as their count.
      const std::size_t blanks = static_cast<unsigned char>(m_bytes[at++]);
      name.assign(Text(at));
      name.append(blanks, ' ');
      header.name = name;
      header.declarantNif = Text(at);
      while (at < r.end) {
        const int mode = static_cast<unsigned char>(m_bytes[at++]);
        report(r.number, header, mode, Text(at));
      }
    }
  }

 private:
  struct Record {
    int number;
    std::uint32_t end;  // the end of its bytes in m_bytes
  };
  // A text held as its length and its bytes; `at` moves past it.
  std::string_view Text(std::size_t& at) const {
    const std::size_t length = static_cast<unsigned char>(m_bytes[at]);
    const std::string_view text(m_bytes.get() + at + 1, length);
    at += 1 + length;
    return text;
  }
  // Puts the text as it is held at `to`; answers the end.
  static char* PutText(char* to, std::string_view text) {
    *to++ = static_cast<char>(text.size());
    // The short texts held (keys, tax ids) in two overlapping moves, which
    // read and write nothing outside them.
    const char* from = text.data();
    const std::size_t n = text.size();
    if (n >= 8 && n <= 16) {
      Move<8>(to, from, n);
    } else if (n >= 4 && n < 8) {
      Move<4>(to, from, n);
    } else if (n != 0) {
      std::memcpy(to, from, n);  // an empty text may have no bytes at all
    }
    return to + n;
  }
  // Moves n bytes, Part <= n <= 2 * Part, as a first and a last part.
  template <std::size_t Part>
  static void Move(char* to, const char* from, std::size_t n) {
    char first[Part], last[Part];
    std::memcpy(first, from, Part);
    std::memcpy(last, from + n - Part, Part);
    std::memcpy(to, first, Part);
    std::memcpy(to + n - Part, last, Part);
  }
  // Room for `more` bytes after the held ones; false when there is none.
  bool Room(std::size_t more) { return m_capacity - m_size >= more || Grow(more); }
  bool Grow(std::size_t more);
  // Starts the record's findings with its number and header texts, in the
  // room made; false, holding nothing, when a text is too long.
  [[gnu::noinline]] bool HoldHeader(int record, const Header& header);
  void Swap(CHeldFindings& other) noexcept {
    m_records.swap(other.m_records);
    m_bytes.swap(other.m_bytes);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
  }
  static constexpr std::size_t kRecordsReserved = 1 << 14;
  static constexpr std::size_t kBytesReserved = 1 << 20;

  std::vector<Record> m_records;
  // For each record: the header's tax id, the count of the name's trailing
  // blanks, the name without them and the declarant's tax id; then for each
  // finding its mode and its key. The first m_size of m_capacity bytes.
  std::unique_ptr<char[]> m_bytes;
  std::size_t m_size = 0;
  std::size_t m_capacity = 0;
};
