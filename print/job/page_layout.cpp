/*
 * Builds the field lists that CPrintPage draws for one kind of sheet. The built-in route copies
 * the layout rows into the page list, then adds the footer and the banner field. Drawing finds a
 * record's fields by their index, so the order of adding must not change.
 */
#include "print/job/page_layout.h"

#include "print/layout/layout_table.h"

namespace {

void Add(CPrintFieldList& list, const LayoutRow& row, const FormBox& box) {
  list.AddField(box.x1, box.y1, box.x2, box.y2, row.length, 0, row.type, false, row.recordPos, row.id);
}

void Add(CPrintFieldList& list, const LayoutRow& row) { Add(list, row, row.box); }

}  // namespace

CPageLayout::CPageLayout(int sheet, int source, const std::string& /*model*/) {
  // Every layout of a run is built in; the other two sources are the
  // layout database and its cache file.
  if (source == kBuiltInLayout)
    LoadBuiltInLayout(sheet);
  else if (source == kLayoutDatabase)
    LoadLayoutFromDatabase(sheet);
  else if (source == kLayoutCache)
    LoadLayoutViaCache(sheet);
}

void CPageLayout::LoadBuiltInLayout(int sheet) {
  if (sheet == 1) {
    for (const LayoutRow& row : form847::kSummarySheet) Add(m_arrPageFields, row);
  } else if (sheet == 2) {
    for (const LayoutRow& row : form847::kInteriorFixed) Add(m_arrPageFields, row);
    // The blocks follow the fixed fields, one whole block per record; the rows repeat and just the
    // box differs.
    for (int block = 0; block < form847::kRecordsPerSheet; ++block)
      for (const BlockRow& row : form847::kRecipientBlock)
        Add(m_arrPageFields, LayoutRow{row.id, row.recordPos, row.length, row.type, {}}, row.boxes[block]);
  } else {
    // An unknown sheet gets no footer or banner either.
    return;
  }
  Add(m_arrFooter, form847::kFooter);
  const LayoutRow& banner = form847::kBanner;
  m_pBannerField =
      std::make_unique<CPrintField>(banner.box.x1, banner.box.y1, banner.box.x2, banner.box.y2, banner.length, 0,
                                    banner.type, false, banner.recordPos, std::string(banner.id));
}
