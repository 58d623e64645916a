#include "engine/model/field_tables.h"

namespace {
constexpr const char* kBlanks64 = "                                                                ";
constexpr const char* kBlanks62 = "                                                              ";
}  // namespace

// clang-format off
const std::array<FieldRow, 21> kPresenterFields = {{
    {  1,   1,  1, 'C', true , "0", "", 0, "", "", "", ' ', ' '},  // 1: record type
    {  2,   4,  3, 'C', true , "847", "", 0, "", "", "", ' ', ' '},  // 2: form number
    {  5,   8,  4, 'C', true , "2005", "", 0, "", "", "", ' ', ' '},  // 3: year
    {  9,  17,  9, 'X', true , "", "", 0, "254", "", "", ' ', ' '},  // 4: presenter's tax id
    { 18,  57, 40, 'X', true , "", "", 0, "", "", "", ' ', ' '},  // 5: presenter's name (name check by the class of field 4)
    { 58,  59,  2, 'X', false, "", "SIGLAS", 2, "", "", "", ' ', ' '},  // 6: street-type code
    { 60,  79, 20, 'A', true , "", "", 0, "", "", "", ' ', ' '},  // 7: street name (must not begin with a blank)
    { 80,  84,  5, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 8: house number
    { 85,  86,  2, 'X', false, "", "", 0, "", "", "", ' ', ' '},  // 9: two alphanumeric characters
    { 87,  88,  2, 'X', false, "", "", 0, "", "", "", ' ', ' '},  // 10: two alphanumeric characters
    { 89,  90,  2, 'X', false, "", "", 0, "", "", "", ' ', ' '},  // 11: two alphanumeric characters
    { 91,  95,  5, 'D', false, "", "", 0, "", "01000", "52999", ' ', ' '},  // 12: postal code
    { 96, 107, 12, 'A', true , "", "", 0, "", "", "", ' ', ' '},  // 13: municipality (must not begin with a blank)
    {108, 109,  2, 'D', true , "", "PROVIN", 2, "", "", "", ' ', ' '},  // 14: province code
    {110, 114,  5, '9', true , "", "", 0, "", "", "", ' ', ' '},  // 15: number of declarant records in the file
    {115, 123,  9, '9', true , "", "", 0, "", "", "", ' ', ' '},  // 16: number of recipient records in the file
    {124, 124,  1, 'C', true , "", "", 0, "", "", "", ' ', ' '},  // 17: one-letter code "D", "T", "C" or "P"
    {125, 133,  9, 'D', true , "", "", 0, "", "", "", ' ', ' '},  // 18: nine digits
    {134, 173, 40, 'A', true , "", "", 0, "", "", "", ' ', ' '},  // 19: a name (name check under class 0)
    {174, 237, 64, 'C', false, kBlanks64, "", 0, "", "", "", ' ', ' '},  // 20: all blank
    {238, 250, 13, 'X', false, "", "", 0, "", "", "", ' ', ' '},  // 21: thirteen alphanumeric characters
}};

const std::array<FieldRow, 17> kDeclarantFields = {{
    {  1,   1,  1, 'C', true , "1", "", 0, "", "", "", ' ', ' '},  // 1: record type
    {  2,   4,  3, 'C', true , "847", "", 0, "", "", "", ' ', ' '},  // 2: form number
    {  5,   8,  4, 'C', true , "2005", "", 0, "", "", "", ' ', ' '},  // 3: year
    {  9,  17,  9, 'X', true , "", "", 0, "554", "", "", ' ', ' '},  // 4: declarant's tax id
    { 18,  57, 40, 'X', true , "", "", 0, "", "", "", ' ', ' '},  // 5: declarant's name (name check by the class of field 4)
    { 58,  58,  1, 'C', true , "", "", 0, "", "", "", ' ', ' '},  // 6: one-letter code "D", "T", "C" or "P"
    { 59,  67,  9, 'D', true , "", "", 0, "", "", "", ' ', ' '},  // 7: nine digits
    { 68, 107, 40, 'A', true , "", "", 0, "", "", "", ' ', ' '},  // 8: a name (name check under class 0)
    {108, 120, 13, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 9: declaration id: the record-order check requires its first three characters to be the series "735" (key "10901C"); the media seal writes it
    {121, 121,  1, 'B', false, "", "", 0, "", "", "", 'C', ' '},  // 10: allowed "C" or blank
    {122, 122,  1, 'B', false, "", "", 0, "", "", "", 'S', ' '},  // 11: allowed "S" or blank
    {123, 135, 13, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 12: id of a previous declaration, or thirteen zeros
    {136, 144,  9, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 13: number of the declarant's recipient records
    {145, 160, 16, 'N', false, "", "", 0, "", "", "", ' ', ' '},  // 14: sign and fifteen digits: total of the recipients' signed amounts in fields 11 and 13
    {161, 175, 15, '9', false, "", "", 0, "", "", "", ' ', ' '},  // 15: total of the recipients' amounts in fields 12 and 14
    {176, 237, 62, 'C', false, kBlanks62, "", 0, "", "", "", ' ', ' '},  // 16: all blank
    {238, 250, 13, 'X', false, "", "", 0, "", "", "", ' ', ' '},  // 17: thirteen alphanumeric characters
}};

const std::array<FieldRow, 48> kRecipientFields = {{
    {  1,   1,  1, 'C', true , "2", "", 0, "", "", "", ' ', ' '},  // 1: record type
    {  2,   4,  3, 'C', true , "847", "", 0, "", "", "", ' ', ' '},  // 2: form number
    {  5,   8,  4, 'C', true , "2005", "", 0, "", "", "", ' ', ' '},  // 3: year
    {  9,  17,  9, 'X', true , "", "", 0, "254", "", "", ' ', ' '},  // 4: declarant's tax id (equal to its declarant record's field 4)
    { 18,  26,  9, 'X', false, "", "", 0, "554", "", "", ' ', ' '},  // 5: recipient's tax id
    { 27,  35,  9, 'X', false, "", "", 0, "554", "", "", ' ', ' '},  // 6: a second tax id
    { 36,  75, 40, 'X', true , "", "", 0, "", "", "", ' ', ' '},  // 7: recipient's name
    { 76,  77,  2, 'D', true , "", "PROVINNO", 2, "", "", "", ' ', ' '},  // 8: province code
    { 78,  78,  1, 'A', true , "", "CCLAVE", 1, "", "", "", ' ', ' '},  // 9: key letter
    { 79,  80,  2, 'D', false, "", "CSUBCLAV", 3, "", "", "", ' ', ' '},  // 10: subkey; looked up together with the key letter in front (three characters)
    { 81,  94, 14, 'N', false, "", "", 0, "", "", "", ' ', ' '},  // 11: signed amount: sign and thirteen digits
    { 95, 107, 13, '9', false, "", "", 0, "", "", "", ' ', ' '},  // 12: amount
    {108, 121, 14, 'N', false, "", "", 0, "", "", "", ' ', ' '},  // 13: signed amount: sign and thirteen digits
    {122, 134, 13, '9', false, "", "", 0, "", "", "", ' ', ' '},  // 14: amount
    {135, 147, 13, '9', false, "", "", 0, "", "", "", ' ', ' '},  // 15: amount
    {148, 151,  4, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 16: a year
    {152, 152,  1, 'B', false, "", "", 0, "", "", "", '1', '0'},  // 17: allowed "1" or "0"
    {153, 156,  4, 'D', false, "", "", 0, "", "1882", "2005", ' ', ' '},  // 18: a year
    {157, 157,  1, 'D', false, "", "CSITFAM", 1, "", "", "", ' ', ' '},  // 19: code
    {158, 166,  9, 'X', false, "", "", 0, "315", "", "", ' ', ' '},  // 20: a third tax id
    {167, 167,  1, 'D', false, "", "CDISCAP", 1, "", "", "", ' ', ' '},  // 21: code
    {168, 168,  1, 'D', false, "", "CTIPOREL", 1, "", "", "", ' ', ' '},  // 22: code
    {169, 169,  1, 'B', false, "", "", 0, "", "", "", '1', '0'},  // 23: allowed "1" or "0"
    {170, 170,  1, 'B', false, "", "", 0, "", "", "", '1', '0'},  // 24: allowed "1" or "0"
    {171, 183, 13, '9', false, "", "", 0, "", "", "", ' ', ' '},  // 25: amount
    {184, 196, 13, '9', false, "", "", 0, "", "", "", ' ', ' '},  // 26: amount
    {197, 209, 13, '9', false, "", "", 0, "", "", "", ' ', ' '},  // 27: amount
    {210, 222, 13, '9', false, "", "", 0, "", "", "", ' ', ' '},  // 28: amount
    {223, 223,  1, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 29: one digit
    {224, 224,  1, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 30: one digit
    {225, 226,  2, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 31: two digits
    {227, 228,  2, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 32: two digits
    {229, 230,  2, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 33: two digits
    {231, 232,  2, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 34: two digits
    {233, 234,  2, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 35: two digits
    {235, 236,  2, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 36: two digits
    {237, 238,  2, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 37: two digits
    {239, 240,  2, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 38: two digits
    {241, 241,  1, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 39: one digit
    {242, 242,  1, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 40: one digit
    {243, 243,  1, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 41: one digit
    {244, 244,  1, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 42: one digit
    {245, 245,  1, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 43: one digit
    {246, 246,  1, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 44: one digit
    {247, 247,  1, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 45: one digit
    {248, 248,  1, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 46: one digit
    {249, 249,  1, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 47: one digit
    {250, 250,  1, 'D', false, "", "", 0, "", "", "", ' ', ' '},  // 48: one digit
}};
// clang-format on
