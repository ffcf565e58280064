// What the mouse does to crop frames: the tool in force, the part of a frame that is hit, and dragging.
#pragma once

#include "mainwnd/preview/PictureMapping.h"

#include <jxvui/Settings.h>

#include <cstdint>
#include <optional>
#include <span>

enum class PictureTool
{
    Crop = 0,
    Hand = 1,
    Zoom = 2,
    Arrow = 3,     ///< No action.
    Outside = 100, ///< The cursor is not in the client area.
};

PictureTool ChooseTool(const STAT_BLOCK& stat);

/// A part of a frame: one bit for the place across it and one for the place down it. The sides are those of
/// the document, however the picture is turned.
using HitZone = std::uint8_t;
constexpr HitZone kZoneNone = 0;
constexpr HitZone kZoneLeft = 0x01;
constexpr HitZone kZoneCentre = 0x02;
constexpr HitZone kZoneRight = 0x04;
constexpr HitZone kZoneTop = 0x10;
constexpr HitZone kZoneMiddle = 0x20;
constexpr HitZone kZoneBottom = 0x40;
constexpr HitZone kZoneInside = kZoneCentre | kZoneMiddle;

struct ShownFrame
{
    int area;
    int serial; ///< 0 is on top.
    CRect rect; ///< In the document.
};

struct FrameHit
{
    int area;
    HitZone zone;
};

/// The topmost frame with an edge at the client point or, failing that, the topmost one around it.
std::optional<FrameHit> HitTestFrames(std::span<const ShownFrame> frames, const PictureMapping& mapping,
                                      CPoint point);

/// One of the system's IDC_ cursors.
const wchar_t* CursorOfZone(HitZone zone, int orientation);

/// The corner by which a new frame is drawn out: the lower right one on the screen.
HitZone NewFrameZone(int orientation);

/// A frame on its way. All in the document's units.
struct FrameDrag
{
    CRect rect;
    HitZone zone = kZoneNone;
    CPoint anchor; ///< Where the frame is held.
};

/// False when there is no room to drag in, or the shape to keep has no extent.
bool CanDragFrame(const CRect& bounds, std::optional<CSize> shape);

/// The drag after the mouse has come to `to`. A frame that is dragged through itself turns over.
FrameDrag DragFrameTo(FrameDrag drag, CPoint to, const CRect& bounds, std::optional<CSize> shape);

/// The frame after an arrow key, which points the way on the screen. Any other key leaves it.
CRect NudgeFrame(const CRect& rect, unsigned key, int orientation, const CRect& bounds);
