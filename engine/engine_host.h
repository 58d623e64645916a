#pragma once
// What the validation engine needs to know of the program that carries it.
// Each program implements this once; the engine never asks anything else of
// its host.
#include <string>
#include <string_view>

#include "engine/engine_files.h"

class CEngineHost {
 public:
  virtual ~CEngineHost() = default;

  // Command-line road of the print program: listing wrapped at 65 columns,
  // presenter records refused, at most 25 recipient records.
  virtual bool IsBatch() const = 0;
  // Recipient fields 33 to 37 may hold digits or blanks; no cover check.
  virtual bool IsLenient() const = 0;
  // Directory of the support files, with a trailing "/" (or empty: the
  // current directory).
  virtual std::string GetModuleDir() const = 0;
  // The series with which declaration ids begin, and the filing year, from the
  // program's own string table.
  virtual std::string_view Series() const = 0;
  virtual std::string_view FilingYear() const = 0;
  // The one-letter codes that the presenter record's field 17 may hold: "D",
  // "T", "C" and "P" in the print program; a program that accepts fewer
  // overrides this.
  virtual std::string_view PresenterMediaCodes() const { return "DTCP"; }
  // Where the data file, the support files and the listing are read and
  // written: the platform's files unless the host serves them otherwise.
  virtual const CEngineFiles& Files() const { return CEngineFiles::Platform(); }
};
