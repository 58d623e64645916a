#include "print/job/metafile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/regular_file.h"

namespace {

// Far beyond any form background; a larger file is not read into memory.
constexpr std::int64_t kMaxMetafileBytes = 64 << 20;

bool ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::int64_t length = 0;
  const int fd = platform::OpenRegularFile(path, O_RDONLY | O_NOFOLLOW, 0, &length);
  if (fd < 0) return false;
  bool ok = length >= 0 && length <= kMaxMetafileBytes;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(length));
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) ok = false;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    // A file that shrank while it was read is taken as it now stands.
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(done), bytes.end());
  }
  ::close(fd);
  return ok;
}

// Centres a span of `size` on [lo, hi].
void Centre(int& lo, int& hi, int size) {
  lo = (lo + hi - size) / 2;
  hi = lo + size;
}

// Puts a span of `size` at the start (0), the middle (1) or the end (2) of
// [lo, hi], cut to it.
void PlaceSpan(int& lo, int& hi, int size, int where) {
  const int first = lo;
  const int last = hi;
  if (where == 0)
    hi = lo + size;
  else if (where == 1)
    Centre(lo, hi, size);
  else
    lo = hi - size;
  lo = std::max(lo, first);
  hi = std::min(hi, last);
}

}  // namespace

bool CMetaFile::Read(std::span<const std::uint8_t> file) {
  platform::gdi::MetafileHeader header;
  if (!platform::gdi::ReadMetafileHeader(file, &header)) return false;
  m_header = header.placeableHeader;
  const std::size_t end = header.offset + std::size_t{header.sizeWords} * 2;
  m_bytes.assign(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(end));
  return !m_bytes.empty();
}

CMetaFile::LoadResult CMetaFile::Load(const std::string& path) {
  std::vector<std::uint8_t> file;
  if (!ReadRegularFile(path, file)) return LoadResult::kCannotOpen;
  return Read(file) ? LoadResult::kLoaded : LoadResult::kMalformed;
}

bool CMetaFile::Play(platform::gdi::DeviceContext& dc, const platform::gdi::Rect& rect, int alignment) const {
  if (IsEmpty()) return false;
  platform::gdi::Rect target = rect;
  if (const int u = m_header.unitsPerInch; u != 0) {
    // The picture's physical size in tenths of a millimetre.
    const platform::gdi::Size size{(m_header.right - m_header.left) * 254 / u,
                                   (m_header.bottom - m_header.top) * 254 / u};
    FitRect(target, size, alignment);
  }
  return dc.PlayMetafileInRect(m_bytes, target);
}

void CMetaFile::FitRect(platform::gdi::Rect& rect, platform::gdi::Size size, int alignment) {
  const int cx = size.cx;
  const int cy = size.cy;
  if (alignment >= 1 && alignment <= 9) {
    PlaceSpan(rect.top, rect.bottom, cy, (alignment - 1) / 3);  // top, middle, bottom
    PlaceSpan(rect.left, rect.right, cx, (alignment - 1) % 3);  // left, centre, right
  } else if (alignment == 11) {
    const long long width = rect.right - rect.left;
    const long long height = rect.bottom - rect.top;
    const bool fitHeight = width * cy > height * cx;
    if ((fitHeight ? cy : cx) == 0) return;  // a picture without an aspect to keep
    if (fitHeight)
      Centre(rect.left, rect.right, static_cast<int>(height * cx / cy));
    else
      Centre(rect.top, rect.bottom, static_cast<int>(width * cy / cx));
  }
}

void CMetaFile::Clear() {
  m_header = {};
  m_bytes.clear();
}
