#pragma once
// The record-checker set: checks one record field by field and then by its
// cross-field rules, reporting each finding through the engine. A set lives
// for one record; only the checker of that record's type is filled.
#include <string_view>

#include "engine/record_check.h"

class CFilingEngine;

// What a report about one record carries besides its key.
struct RecordHeader {
  int mode;               // report mode of the record type
  std::string_view nif;   // the two texts of the listing's record header
  std::string_view name;
};

// Reports the cross-field keys of a record in list order, passing over keys
// of seven characters or more. True when at least one key was reported.
bool ReportCrossFieldKeys(CFilingEngine& engine, const KeyList& keys, const RecordHeader& header);

class CRecordCheckSet {
 public:
  explicit CRecordCheckSet(CFilingEngine& engine)
      : m_engine(engine), m_presenter(engine), m_declarant(engine), m_recipient(engine) {}

  // Checks every field of the record (250 characters without the line end),
  // then the cross-field rules of its type, reporting each finding at once.
  // True when nothing was reported; otherwise the engine's error flag is set.
  bool ValidateRecord(std::string_view record);

 private:
  CFilingEngine& m_engine;
  CPresenterCheck m_presenter;
  CDeclarantCheck m_declarant;
  CRecipientCheck m_recipient;
};
