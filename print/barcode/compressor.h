#pragma once
// What the barcode payload needs of the compression plug-in: loading it,
// one call of its "Comprimir" export, and releasing it again.
class CCompressor {
 public:
  virtual ~CCompressor() = default;
  // Loads the plug-in and finds its export; false when either is missing.
  virtual bool Load() = 0;
  // "Comprimir" on a tag, a NUL-terminated input block and an output buffer
  // of blanks up to a NUL; answers the export's result as it returned it.
  virtual int Compress(const char* tag, const char* input, char* output) = 0;
  virtual void Release() = 0;
};
