/*
 * Keeps an A4 page as one grey byte per pixel, row y starting at y * width, and paints filled
 * rectangles into it.
 */
#include "tests/support/raster_dc.h"

#include <algorithm>
#include <cmath>

// At 400 dpi the page is 3307 by 4677 pixels (210 / 25.4 * 400 = 3307.09, rounded). The buffer
// size depends on both dimensions, so they are initialised first.
RasterDC::RasterDC(int dpi)
    : m_dpi(dpi),
      m_width(static_cast<int>(std::lround(210.0 / 25.4 * dpi))),
      m_height(static_cast<int>(std::lround(297.0 / 25.4 * dpi))),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, 255) {}

int RasterDC::GetDeviceCaps(int index) const {
  switch (index) {
    case platform::gdi::HORZRES:
    case platform::gdi::PHYSICALWIDTH:
      return m_width;
    case platform::gdi::VERTRES:
    case platform::gdi::PHYSICALHEIGHT:
      return m_height;
    case platform::gdi::LOGPIXELSX:
    case platform::gdi::LOGPIXELSY:
      return m_dpi;
    case platform::gdi::HORZSIZE:
      return 210;
    case platform::gdi::VERTSIZE:
      return 297;
    default:
      return 0;
  }
}

void RasterDC::PaintFill(const platform::gdi::Rect& rect, platform::gdi::ColorRef color) {
  // Plain mean of the three channels: pure red gives 255 / 3 = 85.
  const auto grey = static_cast<std::uint8_t>(
      (platform::gdi::RedOf(color) + platform::gdi::GreenOf(color) + platform::gdi::BlueOf(color)) / 3);
  // Clipping keeps writes inside the buffer. Right and bottom are exclusive: 10 to 12 covers
  // pixels 10 and 11.
  const int left = std::clamp(rect.left, 0, m_width), right = std::clamp(rect.right, 0, m_width);
  const int top = std::clamp(rect.top, 0, m_height), bottom = std::clamp(rect.bottom, 0, m_height);
  for (int y = top; y < bottom; ++y)
    std::fill(m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_width + left,
              m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_width + right, grey);
}
