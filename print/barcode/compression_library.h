#pragma once
// The compression plug-in "libkompra.so" in the program directory, loaded
// with dlopen from its absolute path (never through the library search path),
// so that only the plug-in shipped beside printmod is ever run. Only a
// regular file is loaded: a link, FIFO, device or directory in its place is
// a plug-in that cannot be loaded.
#include <string>
#include <string_view>

#include "print/barcode/compressor.h"

class CCompressionLibrary : public CCompressor {
 public:
  static constexpr std::string_view kFileName = "libkompra.so";
  static constexpr const char* kExportName = "Comprimir";

  // `programDir` with a trailing "/"; empty stands for the current directory,
  // as it does for the support files.
  explicit CCompressionLibrary(std::string programDir);
  ~CCompressionLibrary() override;
  CCompressionLibrary(const CCompressionLibrary&) = delete;
  CCompressionLibrary& operator=(const CCompressionLibrary&) = delete;

  bool Load() override;
  int Compress(const char* tag, const char* input, char* output) override;
  void Release() override;

 private:
  using CompressFunction = int (*)(const char*, const char*, char*, int, int, int);

  std::string m_programDir;
  void* m_handle = nullptr;
  CompressFunction m_compress = nullptr;
};
