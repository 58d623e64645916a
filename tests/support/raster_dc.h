#pragma once
// A device context that paints filled areas into a grey-level image of an
// A4 page, for reading printed barcodes back without a printer. Text and
// lines are not painted.
#include <cstdint>
#include <vector>

#include "platform/gdi/device_context.h"

class RasterDC : public platform::gdi::DeviceContext {
 public:
  // A4 at `dpi`, the whole sheet printable.
  explicit RasterDC(int dpi);

  int GetDeviceCaps(int index) const override;
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // One byte a pixel, 0 black to 255 white, row after row.
  const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }

 protected:
  void PaintFill(const platform::gdi::Rect& rect, platform::gdi::ColorRef color) override;

 private:
  int m_dpi;
  int m_width;
  int m_height;
  std::vector<std::uint8_t> m_pixels;
};
