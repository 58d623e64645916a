#include "print/cover_fields.h"

// The cover-line values arrive with the cover check; until then every cover
// field prints as it does when no cover line is at hand.
bool FillCoverField(int id, const CPrintState& /*state*/, const std::string& /*cover*/, std::string& value) {
  switch (id) {
    case 101: case 102: case 103: case 105: case 106: case 110:
    case 111: case 112: case 134: case 135: case 301:
      value = "  ";
      return true;
    case 131:
      value = "00000000";
      return true;
    default:
      return false;
  }
}
