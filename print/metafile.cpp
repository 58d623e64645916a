#include "print/metafile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/regular_file.h"

namespace {

// Far beyond any form background; a larger file is not read into memory.
constexpr std::int64_t kMaxMetafileBytes = 64 << 20;

bool ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::int64_t length = 0;
  const int fd = OpenRegularFile(path, O_RDONLY | O_NOFOLLOW, 0, &length);
  if (fd < 0) return false;
  bool ok = length <= kMaxMetafileBytes;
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
    bytes.resize(done);  // a file that shrank while it was read is taken as it now stands
  }
  ::close(fd);
  return ok;
}

}  // namespace

bool CMetaFile::Read(std::span<const std::uint8_t> file) {
  gdi::MetafileHeader header;
  if (!gdi::ReadMetafileHeader(file, &header)) return false;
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

bool CMetaFile::Play(gdi::DeviceContext& dc, const gdi::Rect& rect, int alignment) const {
  if (IsEmpty()) return false;
  gdi::Rect target = rect;
  if (const int u = m_header.unitsPerInch; u != 0) {
    // The picture's physical size in tenths of a millimetre.
    const gdi::Size size{(m_header.right - m_header.left) * 254 / u, (m_header.bottom - m_header.top) * 254 / u};
    FitRect(target, size, alignment);
  }
  return dc.PlayMetafileInRect(m_bytes, target);
}

void CMetaFile::FitRect(gdi::Rect& rect, gdi::Size size, int alignment) {
  const int cx = size.cx;
  const int cy = size.cy;
  if (alignment >= 1 && alignment <= 9) {
    const gdi::Rect old = rect;
    const int row = (alignment - 1) / 3;     // 0 top, 1 middle, 2 bottom
    const int column = (alignment - 1) % 3;  // 0 left, 1 centre, 2 right
    if (row == 0) {
      rect.bottom = rect.top + cy;
    } else if (row == 1) {
      rect.top = (rect.top + rect.bottom - cy) / 2;
      rect.bottom = rect.top + cy;
    } else {
      rect.top = rect.bottom - cy;
    }
    if (column == 0) {
      rect.right = rect.left + cx;
    } else if (column == 1) {
      rect.left = (rect.left + rect.right - cx) / 2;
      rect.right = rect.left + cx;
    } else {
      rect.left = rect.right - cx;
    }
    if (rect.left < old.left) rect.left = old.left;
    if (rect.right > old.right) rect.right = old.right;
    if (rect.top < old.top) rect.top = old.top;
    if (rect.bottom > old.bottom) rect.bottom = old.bottom;
  } else if (alignment == 11) {
    const long long width = rect.right - rect.left;
    const long long height = rect.bottom - rect.top;
    const bool fitHeight = width * cy > height * cx;
    if ((fitHeight ? cy : cx) == 0) return;  // a picture without an aspect to keep
    if (fitHeight) {
      const int w = static_cast<int>(height * cx / cy);
      rect.left = (rect.left + rect.right - w) / 2;
      rect.right = rect.left + w;
    } else {
      const int h = static_cast<int>(width * cy / cx);
      rect.top = (rect.top + rect.bottom - h) / 2;
      rect.bottom = rect.top + h;
    }
  }
}

void CMetaFile::Clear() {
  m_header = {};
  m_bytes.clear();
}
