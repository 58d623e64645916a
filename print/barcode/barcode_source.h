#pragma once
// The barcode source file "F_PDF.Txt": a copy of the data file, line for
// line with CR LF, in which each declarant record carries a fresh
// declaration id and the one-letter code fields of the presenter and
// declarant records say "P".
#include <string>
#include <string_view>

#include "platform/held_file.h"
#include "print/barcode/declaration_id.h"

namespace barcode_source {

inline constexpr std::string_view kFileName = "F_PDF.Txt";

// The line for one data record, without its line end: a declarant record
// gets `id` in columns 108-120, "P" in column 58 and blanks in columns
// 238-250; a presenter record "P" in column 124 and blanks in columns
// 238-250; any other record stays as it is.
std::string SourceLine(std::string_view record, std::string_view id);

// The barcode source file that this process made last, held open until the
// exit deletes it (only while its name still names it) or the next source
// takes its place. Its path, device and inode tell a clean-up which file is
// this run's own.
platform::CHeldFile& MadeSourceFile();

}  // namespace barcode_source

// Writes the barcode source of `dataFile` into `sourceFile`, making the id
// of every declarant record with `series` (a second one with the alternative
// offset when the first equals the record's previous-declaration id);
// `lastId` keeps the last one made. The source file is created anew (never
// written through a link standing at its name) and `made` holds it from
// then on, in place of the source it held before, which is deleted first
// while its name still names it; `written` receives the bytes written, the very bytes the barcodes
// encode, so that the file is never read back by its name, where another run
// may have put its own. Answers nullptr when the whole file was written, else
// the error key, with `written` empty: "90006" when the data file cannot be
// opened (the source file then stays empty), "DAT001" when a read of it
// fails, "ERRFPDF" when the source file cannot be created or written
// completely (whatever was written of it is removed again).
const char* WriteBarcodeSource(const std::string& dataFile, const std::string& sourceFile, std::string_view series,
                               declaration_id::IdBuffer& lastId, std::string& written, platform::CHeldFile& made);
