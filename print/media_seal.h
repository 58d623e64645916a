#pragma once
// The seal of a clean filing on the interactive road: a fresh declaration id
// in columns 108-120 of every declarant record of the data file, the work
// files "CLONICO.TMP" (a copy of the presenter and declarant records) and
// "FICAUX.TMP" (their work-file lines) in the current directory, and the
// marker "U" at byte 237 of the data file and of the copy.
#include <string>
#include <string_view>

class CFilingEngine;
namespace platform {
class CFileCalls;
}

inline constexpr std::string_view kCloneFileName = "CLONICO.TMP";

// What the seal sets for the record navigation of the shell and the print job.
struct SealedRecords {
  std::string& presenterId;  // the presenter's id; unchanged when the first record is no presenter record
  int& recordCount;          // presenter and declarant records, that is navigation records
  int& curRecord;            // 1 once such a record has been copied
};

// Seals the engine's m_strDataFile, which the validation has found clean, and
// sets its m_strModel. Every failure is reported through the engine with its
// key, so that the listing tells what happened to the data file:
//   "90029"  the data file is one of the work files: nothing is written
//   "90024"  the data file cannot be opened for writing: nothing is written
//   "90024", "90025", "90026"  writing an id failed (access denied, disk full,
//            any other cause): the ids before it are written, no work file is
//   "DAT001" a read of the data file failed
//   "90006"  the data file cannot be opened again after the ids are written
//   "90016", "90008"  "CLONICO.TMP" or "FICAUX.TMP" cannot be created or
//            written: the seal stops there, without the markers
//   "90024", "90025", "90026"  writing the data file's marker failed: the seal
//            goes on
// The data file changes only in columns 108-120 of its declarant records and
// at byte 237.
void SealDataMedia(CFilingEngine& engine, platform::CFileCalls& calls, const SealedRecords& out);
