#pragma once
// The findings of the record pass held back while the passes before it are
// not yet known to pass: for each record with findings its number and the
// texts of its listing header, and the mode and key of each finding, in the
// order they were found. They are laid out as listing entries only when they
// are passed on at last, so that a held finding takes a few bytes and the
// record need not be read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/report/finding_sink.h"

class CHeldFindings final : public CFindingSink {
 public:
  // The longest key or header text that can be held.
  static constexpr std::size_t kLongest = 255;

  // What a report about a record carries besides its key: the texts of the
  // header that its first report writes.
  struct Header {
    std::string_view nif, name, declarantNif;
  };

  // Holds the finding; one that cannot be held makes Lost true.
  void Take(const Finding& f) override {
    if (!Hold(f.record, f.mode, f.key, {f.nif, f.name, f.declarantNif})) m_bLost = true;
  }
  // True when a finding could not be held since the last Clear.
  bool Lost() const { return m_bLost; }

  void Clear();
  // Holds a finding of the record, with the header texts of its first
  // finding; false, holding nothing, when a text is longer than kLongest or
  // the mode is not a report mode.
  bool Hold(int record, int mode, std::string_view key, const Header& header);
  // Bytes held.
  std::size_t Size() const { return m_records.size() * sizeof(Record) + m_bytes.size(); }
  bool Empty() const { return m_records.empty(); }

  // Passes every finding held on to `sink`, in order.
  void PassOn(CFindingSink& sink) const {
    ForEach([&sink](int record, const Header& header, int mode, std::string_view key) {
      sink.Take({record, mode, key, header.nif, header.name, header.declarantNif});
    });
  }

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
    const std::string_view text = std::string_view(m_bytes).substr(at + 1, length);
    at += 1 + length;
    return text;
  }
  // Puts the text as it is held at `to`; answers the end.
  static char* PutText(char* to, std::string_view text);
  void Reserve();
  static constexpr std::size_t kRecordsReserved = 1 << 6;
  static constexpr std::size_t kBytesReserved = 1 << 12;

  std::vector<Record> m_records;
  // For each record: the header's tax id, the count of the name's trailing
  // blanks, the name without them and the declarant's tax id; then for each
  // finding its mode and its key.
  std::string m_bytes;
  bool m_bLost = false;
};
