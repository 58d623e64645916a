#pragma once
// The fields of a sheet that show the cover line: the administration, the
// address, the date, the signer and the contact.
#include <string>

#include "print/job/print_state.h"

// True when field `id` shows the cover line on the summary sheets (and, for
// the footer 301, on every sheet); `value` is then set.
bool FillCoverField(int id, const CPrintState& state, const std::string& cover, std::string& value);
