#pragma once
// The subkey of a recipient is looked up in its code table together with the
// key letter in front of it, and that table is read only for some letters.
#include <cstddef>
#include <string_view>

#include "engine/text/byte_set.h"

inline constexpr std::string_view kSubkeyTable = "CSUBCLAV";
// Column (1-based) of the recipient's key letter.
inline constexpr std::size_t kKeyLetterColumn = 78;
// Key letters whose subkeys the table lists; every other key letter takes
// only the subkey "00".
inline constexpr lexical::ByteSet kKeyLettersWithSubkeys{"BFGHIL"};
inline constexpr std::string_view kNoSubkey = "00";
