#pragma once
// Lays findings out into the error listing as they come: the record header
// once per record, then the entry with the text the message file gives its
// key, wrapped at the host's width.
#include <memory>
#include <string>

#include "engine/engine_host.h"
#include "engine/report/error_listing.h"
#include "engine/report/finding_sink.h"
#include "engine/report/message_file.h"

class CListingWriter final : public CFindingSink {
 public:
  // Findings go to the listing that `path` names at the time; the message
  // file is the one in the host's directory. `lastErrRecord` is the number
  // of the record whose finding was last written, which the writer keeps.
  CListingWriter(const CEngineHost& host, const std::string& path, int& lastErrRecord)
      : m_host(host), m_path(path), m_lastErrRecord(lastErrRecord), m_listing(host.Files()) {}

  void Take(const Finding& finding) override;
  // Writes out and closes the listing; false when it did not take every
  // finding.
  bool Close() { return m_listing.Close(); }
  // The next finding reads the message file afresh.
  void ForgetMessages() {
    m_pMessages.reset();
    m_entries.Clear();
  }

 private:
  void LayOut(std::string& out, const Finding& finding);

  const CEngineHost& m_host;
  const std::string& m_path;
  int& m_lastErrRecord;
  CErrorListing m_listing;
  std::unique_ptr<CMessageFile> m_pMessages;  // read on first use
  CListingEntryMemo m_entries;                // the entries of its texts
  std::string m_dropped;                      // the bytes of findings the listing does not take
};
