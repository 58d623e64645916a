#pragma once
// The work file "FICAUX.TMP" of printmod's interactive road: one line of 171
// characters and CR LF for every presenter and declarant record of the data
// file, in file order, so that line n begins at byte (n - 1) x 173. Columns
// 1-131 follow the cover line's layout (record type to signer's position);
// columns 132-171 hold the record's name. The media seal writes the file
// from AuxRecordOf; a failed read or rewrite of a line is reported as "90008"
// (mode 0) through the engine.
#include <cstdint>
#include <string>
#include <string_view>

class CFilingEngine;

inline constexpr std::string_view kWorkFileName = "FICAUX.TMP";
inline constexpr std::size_t kAuxRecordLength = 171;
inline constexpr std::size_t kAuxLineBytes = kAuxRecordLength + 2;  // with CR LF
// Columns 18-171 of a line: what a caller may rewrite.
inline constexpr std::size_t kAuxEditableFirst = 18;
inline constexpr std::size_t kAuxEditableLength = kAuxRecordLength - kAuxEditableFirst + 1;

// The work-file line (without line end) of a presenter ("0") or declarant
// record; columns a short record lacks read as blanks.
std::string AuxRecordOf(std::string_view record);

// Line n (from 1) of the work file at `path` into `line`, without its line
// end. False, with "90008" reported and `line` empty, when the file cannot be
// opened or read, n is below 1, or the line is not 171 characters and CR LF.
bool ReadAuxRecord(CFilingEngine& engine, const std::string& path, int n, std::string& line);

// Writes `text` byte for byte from column 18 of line n of the work file.
// False, with "90008" reported and the file unchanged, when the file cannot be
// opened, n is below 1, line n is missing or not 171 characters and CR LF, or
// the text is longer than the 154 columns 18-171; false with "90008" also when
// the write or the close fails.
bool WriteAuxRecord(CFilingEngine& engine, const std::string& path, int n, std::string_view text);
