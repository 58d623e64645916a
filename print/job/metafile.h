#pragma once
// A Windows metafile read from a file (placeable or plain) and played into a
// rectangle of a device context, optionally fitted into it by an alignment
// code.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/metafile_format.h"

class CMetaFile {
 public:
  enum class LoadResult {
    kLoaded,
    kCannotOpen,  // missing, no regular file, a symlink, or a read failed
    kMalformed,   // shorter than its headers announce, or no metafile type
  };

  // Reads a metafile from the bytes of a file: its placeable header when the
  // file begins with its key, then the standard header and the number of
  // words that header gives (bytes beyond them are ignored). Any previous
  // picture must have been cleared. True when a picture was made.
  bool Read(std::span<const std::uint8_t> file);
  // Reads the regular file at `path` (never through a symlink) and then Read.
  LoadResult Load(const std::string& path);

  // Plays the picture into the rectangle (logical units), fitted by the
  // alignment code when the picture has a physical size. False when there is
  // no picture or the playback failed.
  bool Play(platform::gdi::DeviceContext& dc, const platform::gdi::Rect& rect, int alignment) const;

  // Places a picture of `size` into the rectangle by the alignment code:
  // 1-9 at its own size in a three-by-three grid, clipped to the rectangle;
  // 11 the largest centred rectangle of the picture's aspect; any other code
  // leaves the rectangle as it is.
  static void FitRect(platform::gdi::Rect& rect, platform::gdi::Size size, int alignment);

  void Clear();
  bool IsEmpty() const { return m_bytes.empty(); }
  const platform::gdi::PlaceableHeader& Header() const { return m_header; }

 private:
  platform::gdi::PlaceableHeader m_header;  // all zero when the file had none
  std::vector<std::uint8_t> m_bytes;        // the metafile from its first byte, headers included
};
