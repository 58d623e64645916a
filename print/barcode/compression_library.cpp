#include "print/barcode/compression_library.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/paths.h"
#include "platform/regular_file.h"

CCompressionLibrary::CCompressionLibrary(std::string programDir) : m_programDir(std::move(programDir)) {}

CCompressionLibrary::~CCompressionLibrary() { Release(); }

bool CCompressionLibrary::Load() {
  Release();
  const auto path = platform::FullPath(m_programDir + std::string(kFileName));
  if (!path) return false;
  // Only a regular file is loaded, never through a link: dlopen would wait
  // for ever on a FIFO and act on a device. The very file that passed the
  // check is loaded, by its descriptor's name, so nothing can be put in its
  // place in between.
  const int fd = platform::OpenRegularFile(*path, O_RDONLY | O_NOFOLLOW);
  if (fd < 0) return false;
  m_handle = ::dlopen(("/proc/self/fd/" + std::to_string(fd)).c_str(), RTLD_NOW | RTLD_LOCAL);
  ::close(fd);
  if (m_handle == nullptr) return false;
  m_compress = reinterpret_cast<CompressFunction>(::dlsym(m_handle, kExportName));
  if (m_compress == nullptr) {
    Release();
    return false;
  }
  return true;
}

int CCompressionLibrary::Compress(const char* tag, const char* input, char* output) {
  return m_compress ? m_compress(tag, input, output, 0, 0, 0) : -1;
}

void CCompressionLibrary::Release() {
  m_compress = nullptr;
  if (m_handle != nullptr) ::dlclose(m_handle);
  m_handle = nullptr;
}
