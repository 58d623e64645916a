#pragma once
// The value of each printed field: the record's characters, replaced or
// completed by field id from the cover line, the code tables and the state
// of the print job.
#include <string>

#include "print/job/print_field.h"
#include "print/job/print_state.h"

// Which values a page's fields take, by the job's road and page.
enum class PageRoad {
  kBatchSummary,        // command-line road, page 1: the declarant's summary sheet
  kInteriorSheet,       // command-line road, later pages: recipients
  kInteractiveSummary,  // interactive road, page 1
  kPresenterPage,       // a filing with a presenter record, page 1
  kPresenterDeclarant,  // a filing with a presenter record, the declarant pages
  kUnchanged,           // interactive road, later pages: the record's characters stay
};

PageRoad PageRoadOf(const CPrintState& state);

// Sets the field's value from the record text R and the cover text V, which
// the caller has already put the field's record characters into.
void FillFieldValue(CPrintField& field, const CPrintState& state, const std::string& cover, const std::string& record);
