#pragma once
// What the barcode steps of the print job keep between them: the barcode
// source file and the payload that the symbols of each copy encode.
#include <cstdint>
#include <string>
#include <vector>

struct CBarcodeData {
  std::string m_strPdfFile;             // the barcode source file
  std::string m_source;                 // the bytes written into it, which the payload compresses
  std::vector<std::uint8_t> m_payload;  // header and compressed blocks of the source
};
