#pragma once
// Our player of Windows metafiles (placeable or standard header) onto a
// device context. It knows the records of drawing with pens, brushes and
// fonts: window and viewport origin and extent, map mode, save and
// restore, pen, brush and font creation, object selection and deletion,
// text and background colour, background mode, text alignment, TextOut,
// ExtTextOut, Rectangle, MoveTo/LineTo, Polyline, Polygon, PolyPolygon and
// PatBlt. Other records are skipped by their size (records that create
// objects it does not draw still take their place in the object table).
//
// Malformed input answers false: headers the format refuses, a record that
// runs past the metafile's size or whose parameters do not fit its size, a
// selection of an object that does not exist, a restore of a state the
// metafile did not save, a metafile without its end record. Playback stops
// at the first such record; what was drawn before it stays. The player
// never reads outside the bytes given.
#include <cstdint>
#include <span>

#include "platform/gdi/device_context.h"

namespace platform::gdi {

// Plays the records onto the device context as they stand: window and
// viewport records set the device context's own mapping. The device
// context's state is saved before and restored after.
bool PlayWindowsMetafile(DeviceContext& dc, std::span<const std::uint8_t> metafile);

// Plays the picture stretched into a rectangle of the device context
// (logical units). The picture's window starts as the placeable bounding
// box (or, without one, 0,0 to 5520,7200 until the metafile sets its
// window) and is mapped onto the rectangle; the metafile's window records
// change that window, its map-mode and viewport records are ignored.
// The device context's state is saved before and restored after.
bool PlayWindowsMetafileInRect(DeviceContext& dc, std::span<const std::uint8_t> metafile, const Rect& rect);

}  // namespace platform::gdi
