/*
 * Tests blankness by type letter: '9' asks for a zero amount, 'A' for blanks.
 */
#include "engine/type_letters.h"

#include "engine/check_util.h"

bool IsBlankForType(std::string_view value, char type) {
  return type_letters::Of(type).zeroAmountIsBlank ? CCheckUtil::IsZeroAmount(value) : CCheckUtil::IsBlank(value);
}
