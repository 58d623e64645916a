// The form backgrounds the build draws: valid metafiles in form units whose
// boxes are the layout table's boxes, with the barcode areas left white.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/gdi/recording_dc.h"
#include "print/layout/layout_table.h"
#include "tools/form_drawing.h"

namespace {

using platform::gdi::CallKind;

// A device of one pixel per form unit.
platform::gdi::DeviceCaps FormDevice() {
  platform::gdi::DeviceCaps caps;
  caps.horzRes = form847::kFormWidth;
  caps.vertRes = form847::kFormHeight;
  caps.logPixelsX = caps.logPixelsY = 120;
  return caps;
}

// Plays the background over the whole device.
std::unique_ptr<platform::gdi::RecordingDC> Played(const std::vector<std::uint8_t>& background) {
  auto dc = std::make_unique<platform::gdi::RecordingDC>(FormDevice());
  EXPECT_TRUE(dc->PlayMetafileInRect(background, {0, 0, form847::kFormWidth, form847::kFormHeight}));
  return dc;
}

bool Overlaps(const platform::gdi::Rect& a, const FormBox& b) {
  return a.left < b.x2 && b.x1 < a.right && a.top < b.y2 && b.y1 < a.bottom;
}

// A box is drawn at the field's place: the innermost white box around the
// field's centre lies within a few units of the field's box (boxes are drawn
// to hold the printed text, which starts a little below the field's top).
bool HasBox(const platform::gdi::RecordingDC& dc, const FormBox& box) {
  constexpr int kNear = 8;
  const int x = (box.x1 + box.x2) / 2, y = (box.y1 + box.y2) / 2;
  const platform::gdi::Rect* innermost = nullptr;
  for (const platform::gdi::RecordedCall* c : dc.CallsOf(CallKind::Rectangle, 0, true)) {
    const platform::gdi::Rect& r = c->deviceRect;
    if (c->brush.style == platform::gdi::BS_NULL || r.left > x || r.right <= x || r.top > y || r.bottom <= y) continue;
    if (!innermost || r.Width() * r.Height() < innermost->Width() * innermost->Height()) innermost = &r;
  }
  return innermost && std::abs(innermost->left - box.x1) <= kNear && std::abs(innermost->right - box.x2) <= kNear &&
         std::abs(innermost->top - box.y1) <= kNear && std::abs(innermost->bottom - box.y2) <= kNear;
}

TEST(FormBackgrounds, SummarySheetLeavesTheBarcodeAreasWhite) {
  const auto dc = Played(DrawSummarySheet());
  for (const platform::gdi::RecordedCall& c : dc->Calls()) {
    platform::gdi::Rect drawn;
    if (c.kind == CallKind::Rectangle || c.kind == CallKind::PatBlt) {
      drawn = c.deviceRect;
      // A frame around a whole section may pass round an area, never through it.
      if (c.brush.style == platform::gdi::BS_NULL) continue;
    } else if (c.kind == CallKind::TextLine) {
      const int em = std::abs(c.deviceFont.heightPx);
      drawn = {c.devicePoint.x, c.devicePoint.y - em, c.devicePoint.x + int(c.text.size()) * em / 2,
               c.devicePoint.y + em / 4};
    } else {
      continue;
    }
    for (const FormBox& area : kBarcodeAreas) EXPECT_FALSE(Overlaps(drawn, area)) << c.text;
  }
}

TEST(FormBackgrounds, EveryFieldHasItsBox) {
  const auto summary = Played(DrawSummarySheet());
  for (const LayoutRow& row : form847::kSummarySheet) EXPECT_TRUE(HasBox(*summary, row.box)) << row.id;
  EXPECT_TRUE(HasBox(*summary, form847::kFooter.box));

  const auto interior = Played(DrawInteriorSheet());
  for (const LayoutRow& row : form847::kInteriorFixed) EXPECT_TRUE(HasBox(*interior, row.box)) << row.id;
  for (const BlockRow& row : form847::kRecipientBlock)
    for (const FormBox& box : row.boxes) EXPECT_TRUE(HasBox(*interior, box)) << row.id;
  EXPECT_TRUE(HasBox(*interior, form847::kTotalPerceptions.box));
  EXPECT_TRUE(HasBox(*interior, form847::kTotalWithholdings.box));
}

}  // namespace
