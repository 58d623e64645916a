#pragma once
// A temporary work file whose name nobody can guess or take first: made by
// mkstemp (mode 0600) in the directory $TMPDIR names, else $TMP, else /tmp,
// and removed again when the object goes, whatever happened in between, also
// when a signal ends the run.
#include <string>
#include <string_view>

#include "platform/signal_cleanup.h"

namespace platform {

class CTempFile {
 public:
  CTempFile() = default;
  ~CTempFile();
  CTempFile(const CTempFile&) = delete;
  CTempFile& operator=(const CTempFile&) = delete;

  // Creates a new file whose name begins with the prefix; false when none
  // could be made.
  bool Create(std::string_view prefix);
  // The open file's descriptor; -1 before Create and after Close.
  int Descriptor() const { return m_fd; }
  const std::string& Path() const { return m_path; }
  // Reads the whole file through the open descriptor.
  bool ReadAll(std::string& bytes) const;
  // Closes the descriptor; false when the close reports a failure (or the
  // file was not open).
  bool Close();

 private:
  int m_fd = -1;
  std::string m_path;
  CCleanupEntry m_cleanup;  // the name, for the signal handler
};

// The directory temporary files go to.
std::string TempDirectory();
// Sets TMPDIR to that directory, so that the libraries of the process (Qt,
// libcups), which read TMPDIR alone, follow the same rule.
void ExportTempDirectory();

}  // namespace platform
