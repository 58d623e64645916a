#pragma once
// Reading the barcode of printed pages back: a filing whose payload is as
// large as a real one's, the barcode source it must carry, the symbols on a
// page of a PDF, and the check of a payload against its source.
#include <string>
#include <vector>

#include "tests/support/barcode_reader.h"

// A clean filing whose recipient names repeat nothing (two words of capitals
// each), so that its compressed source is as large as a real filing's.
std::vector<std::string> VariedFiling(int recipients);

// The barcode source that the data records and the declaration id make: each
// declarant record with the id in columns 108-120, "P" in column 58 and
// blanks in columns 238-250; every line with CR LF.
std::string ExpectedBarcodeSource(std::vector<std::string> records, const std::string& id);

// The PDF417 symbols on one page of a PDF, rendered at 400 dpi (a module of
// a symbol is more than two and a half pixels wide there); `workDir` (with a
// trailing "/") takes the rendered image.
std::vector<ReadSymbol> SymbolsOnPdfPage(const std::string& pdf, int page, const std::string& workDir);

// What is wrong with a payload read back from a page for the source of a
// filing of the declarant B12345674: its header (prefix with the currency
// letter, total length, tax id, block count) and its blocks, which must
// inflate to the source. Empty when nothing is.
std::string PayloadMismatch(const std::string& payload, const std::string& source);

// What is wrong with the barcodes of a PDF of whole copies of `pagesPerCopy`
// pages each: page 1 of every copy must carry the one payload of the source,
// in one symbol or a whole structured-append sequence, and no other page a
// symbol. Empty when nothing is.
std::string CopiesMismatch(const std::string& pdf, int pages, int pagesPerCopy, const std::string& source,
                           const std::string& workDir);
