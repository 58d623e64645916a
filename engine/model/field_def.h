#pragma once
// Field descriptors: what one field of a record type must hold, and the list
// of them that makes up the field table of a record type.
#include <cstddef>
#include <vector>

// One field of a record type. The texts are not copied: they point into the
// static field tables, which outlive every descriptor; an empty text means
// none. A checker fills the list of its record type once, on its first
// record, and keeps it for every later one.
class CFieldDef {
 public:
  CFieldDef(int start, int length, char type, const char* min, const char* max, const char* table, int keyWidth,
            const char* special, const char* fixed, bool mandatory, char value1, char value2)
      : m_nStart(start),
        m_nLength(length),
        m_chType(type),
        m_chValue1(value1),
        m_chValue2(value2),
        m_bMandatory(mandatory),
        m_nKeyWidth(keyWidth),
        m_strMin(min),
        m_strMax(max),
        m_strTable(table),
        m_strSpecial(special),
        m_strFixed(fixed) {}

  int m_nStart;          // first column, counted from 0
  int m_nLength;         // length in characters
  char m_chType;         // type letter
  char m_chValue1;       // the two characters a type "B" field may hold;
  char m_chValue2;       //   blanks for other fields
  bool m_bMandatory;     // must not be empty for its type
  int m_nKeyWidth;       // leading columns of a table line compared
  const char* m_strMin;  // range bounds, compared as text
  const char* m_strMax;
  const char* m_strTable;    // code table name, without ".TAB"
  const char* m_strSpecial;  // special-check code
  const char* m_strFixed;    // exact value; takes the place of the type check
};

// The field table of one record type: element i describes field i + 1.
class CFieldDefList {
 public:
  // Makes a descriptor of the arguments (in the descriptor's constructor
  // order) and appends it.
  void AddFieldDef(int start, int length, char type, const char* min, const char* max, const char* table, int keyWidth,
                   const char* special, const char* fixed, bool mandatory, char value1, char value2) {
    m_defs.emplace_back(start, length, type, min, max, table, keyWidth, special, fixed, mandatory, value1, value2);
    m_columns.push_back({start, length});
  }

  void RemoveAll() {
    m_defs.clear();
    m_columns.clear();
  }
  void Reserve(std::size_t count) {
    m_defs.reserve(count);
    m_columns.reserve(count);
  }

  std::size_t GetSize() const { return m_defs.size(); }
  const CFieldDef& operator[](std::size_t i) const { return m_defs[i]; }

  // The first column (from 0) and the length of each descriptor, side by
  // side: what the rules read of a field for every record.
  struct Columns {
    int start, length;
  };
  const std::vector<Columns>& ColumnsOfFields() const { return m_columns; }

 private:
  std::vector<CFieldDef> m_defs;
  std::vector<Columns> m_columns;
};
