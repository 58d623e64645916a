#pragma once
// The field tables of the three record types, as plain data: one row per
// field in field order, each giving its columns, type letter, mandatory flag,
// fixed value, code table with key width, special-check code, range and, for
// type "B", the two characters the field may hold. Empty texts mean none.
#include <array>
#include <span>

struct FieldRow {
  int first;  // first column, counted from 1
  int last;   // last column
  int length;
  char type;  // type letter
  bool mandatory;
  const char* fixed;    // exact value the field must hold
  const char* table;    // code table name, without ".TAB"
  int keyWidth;         // leading columns of a table line compared
  const char* special;  // special-check code
  const char* min;      // range bounds, compared as text
  const char* max;
  char value1;  // the two characters a type "B" field may hold
  char value2;
};

extern const std::array<FieldRow, 21> kPresenterFields;
extern const std::array<FieldRow, 17> kDeclarantFields;
extern const std::array<FieldRow, 48> kRecipientFields;
