#pragma once
// The objects a page layout is made of: a placed field and the owning list
// of a page's fields.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CPrintField {
 public:
  CPrintField(short x1, short y1, short x2, short y2, short length, short decimals, char type, bool keepZero,
              short recordPos, std::string id);

  std::string m_strValue;            // the text to print, set while the page is filled
  short m_nX1, m_nY1, m_nX2, m_nY2;  // the box in form units
  short m_nLength;                   // characters taken from the record (0: the value comes from elsewhere)
  short m_nDecimals;                 // decimal digits within the length
  char m_chType;                     // type letter that chooses the format
  bool m_bKeepZero;                  // a zero amount is printed instead of blanked
  short m_nRecordPos;                // 0-based first column of the field in the record
  std::string m_strId;               // decimal digits, or "EJEMPLAR" for the banner field
};

// The fields of one list of a page, in layout order; the list owns them.
class CPrintFieldList {
 public:
  void AddField(short x1, short y1, short x2, short y2, short length, short decimals, char type, bool keepZero,
                short recordPos, std::string_view id);
  void AddFieldNumbered(short x1, short y1, short x2, short y2, short length, short decimals, char type, bool keepZero,
                        short recordPos, int id);

  std::size_t size() const { return m_fields.size(); }
  bool empty() const { return m_fields.empty(); }
  CPrintField& operator[](std::size_t i) { return *m_fields[i]; }
  const CPrintField& operator[](std::size_t i) const { return *m_fields[i]; }

 private:
  std::vector<std::unique_ptr<CPrintField>> m_fields;
};
