/*
 * Binds the plug-in's one export at run time and forwards calls to it. Load comes before Compress;
 * Release may be called at any time, even twice.
 */
#include "print/compression_library.h"

#include <dlfcn.h>

#include "platform/paths.h"

CCompressionLibrary::CCompressionLibrary(std::string programDir) : m_programDir(std::move(programDir)) {}

CCompressionLibrary::~CCompressionLibrary() { Release(); }

bool CCompressionLibrary::Load() {
  Release();
  const auto path = platform::FullPath(m_programDir + std::string(kFileName));
  if (!path) return false;
  // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a Compress call.
  m_handle = ::dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (m_handle == nullptr) return false;
  m_compress = reinterpret_cast<CompressFunction>(::dlsym(m_handle, kExportName));
  if (m_compress == nullptr) {
    Release();
    return false;
  }
  return true;
}

int CCompressionLibrary::Compress(const char* tag, const char* input, char* output) {
  // Without a loaded export the answer is -1, which AppendBlock counts as a failed try.
  return m_compress ? m_compress(tag, input, output, 0, 0, 0) : -1;
}

void CCompressionLibrary::Release() {
  m_compress = nullptr;
  if (m_handle != nullptr) ::dlclose(m_handle);
  m_handle = nullptr;
}
