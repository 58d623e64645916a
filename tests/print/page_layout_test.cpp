// The page layouts built from the built-in table.
#include <gtest/gtest.h>

#include "print/job/page_layout.h"

namespace {

TEST(PageLayout, FieldsOfEachSheetAndSource) {
  const struct {
    int sheet, source;
    std::size_t fields, footer;
    bool banner;
  } cases[] = {
      {1, kBuiltInLayout, 36, 1, true},
      {2, kBuiltInLayout, 181, 1, true},
      {3, kBuiltInLayout, 0, 0, false},
      {1, 5, 0, 0, false},
  };
  for (const auto& c : cases) {
    CPageLayout layout(c.sheet, c.source, "847");
    EXPECT_EQ(layout.m_arrPageFields.size(), c.fields) << c.sheet << "/" << c.source;
    EXPECT_EQ(layout.m_arrFooter.size(), c.footer) << c.sheet << "/" << c.source;
    EXPECT_EQ(layout.m_pBannerField != nullptr, c.banner) << c.sheet << "/" << c.source;
  }
}

TEST(PageLayout, InteriorBlocksFollowTheFixedFields) {
  CPageLayout layout(2, kBuiltInLayout, "847");
  // Field 48 of block 3 is the 137th field of the sheet.
  const CPrintField& f = layout.m_arrPageFields[136];
  EXPECT_EQ(f.m_strId, "48");
  EXPECT_EQ((std::array<short, 4>{f.m_nX1, f.m_nY1, f.m_nX2, f.m_nY2}), (std::array<short, 4>{956, 1346, 983, 1375}));
  EXPECT_EQ(f.m_nRecordPos, 249);
  EXPECT_EQ(f.m_nLength, 1);
  // Each block begins with the recipient's tax id, 44 fields after the last.
  for (std::size_t block = 0; block < 4; ++block) EXPECT_EQ(layout.m_arrPageFields[5 + 44 * block].m_strId, "5");
  const CPrintField& footer = layout.m_arrFooter[0];
  EXPECT_EQ(footer.m_strId, "301");
  EXPECT_EQ(footer.m_nRecordPos, 131);
  EXPECT_EQ(layout.m_pBannerField->m_strId, "EJEMPLAR");
  EXPECT_EQ(layout.m_pBannerField->m_nX2, 1200);
}

}  // namespace
