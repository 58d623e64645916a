#pragma once
// A file this process made and still holds open, known by its device and
// inode. While it is held its inode cannot go to another file, so a name
// that shows the same device and inode is this very file: the process
// deletes the name only then, never a file that another process has since
// made under the same name.
#include <sys/types.h>

#include <string>

namespace platform {

class CHeldFile {
 public:
  CHeldFile() = default;
  ~CHeldFile();  // lets the file go; the name stays
  CHeldFile(const CHeldFile&) = delete;
  CHeldFile& operator=(const CHeldFile&) = delete;

  // Holds the file that `fd` has open, just made at `path` (kept as a full
  // path, so that a later change of directory does not matter); a file held
  // before is let go. False, holding nothing, when the descriptor cannot be
  // duplicated or looked at.
  bool Hold(const std::string& path, int fd);
  // Lets the file go without deleting it.
  void Release();

  bool IsHeld() const { return m_fd >= 0; }
  // The full path, the device and the inode of the file held.
  const std::string& Path() const { return m_path; }
  dev_t Device() const { return m_device; }
  ino_t Inode() const { return m_inode; }

  // True when the held file's name still names it.
  bool IsStillAtItsName() const;
  // Deletes the name when it still names the held file, then lets it go.
  void DeleteIfStillOurs();

 private:
  int m_fd = -1;
  std::string m_path;
  dev_t m_device = 0;
  ino_t m_inode = 0;
};

}  // namespace platform
