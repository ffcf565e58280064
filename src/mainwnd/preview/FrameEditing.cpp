/*
 * Finds what part of a frame the pointer is on and works out the frame's new rectangle as it is
 * dragged or nudged. HitTestFrames yields a zone, which CursorOfZone turns into a cursor and
 * DragFrameTo uses to decide which edges move. Zones and rectangles are in image directions, while
 * pointer and arrow keys work in screen directions, so the orientation is applied between them.
 * Nothing is stored here: the caller keeps the FrameDrag and passes it in again.
 */
#include "mainwnd/preview/FrameEditing.h"

#include "base/Numbers.h"
#include "base/Orientation.h"
#include "model/Geometry.h"

#include <tuple>

namespace
{
/// The bits of one direction.
struct ZoneBits
{
    HitZone first;
    HitZone between;
    HitZone last;
};

constexpr ZoneBits kAcross{kZoneLeft, kZoneCentre, kZoneRight};
constexpr ZoneBits kDown{kZoneTop, kZoneMiddle, kZoneBottom};

/// The distances are in pixels, and positive inside the frame.
HitZone HitOneWay(int fromFirst, int toLast, ZoneBits bits)
{
    // An edge can be hit from two pixels on either side. Across a frame 100 pixels wide, -2 to 2
    // hits the first edge, 3 to 97 lies between, and 98 to 102 hits the last. In a very narrow
    // frame the first edge wins.
    constexpr int kReach = 2;
    if (fromFirst < -kReach)
        return kZoneNone;
    if (fromFirst <= kReach)
        return bits.first;
    if (toLast > kReach)
        return bits.between;
    return toLast >= -kReach ? bits.last : kZoneNone;
}

HitZone HitFrame(const CRect& frame, const PictureMapping& mapping, CPoint point)
{
    // Distances are measured on the screen and then turned, so that left and top mean the image's
    // own sides even when it is shown rotated.
    const CSize from = ToImageDirection(mapping.orientation, point - mapping.ToClient(frame.TopLeft()));
    const CSize to = ToImageDirection(mapping.orientation, mapping.ToClient(frame.BottomRight()) - point);
    const HitZone across = HitOneWay(from.cx, to.cx, kAcross);
    const HitZone down = HitOneWay(from.cy, to.cy, kDown);
    return across && down ? across | down : kZoneNone;
}

/// Brings the dragged one of two opposite edges to `to`; the other stays, but may change its name.
void DragEdge(LONG& first, LONG& last, HitZone& zone, ZoneBits bits, LONG to)
{
    // Crossing the opposite edge turns the frame over. With edges 100 and 200, dragging the left
    // one to 250 leaves 200 as the new left edge, and the zone becomes right, with 250 as its
    // position.
    if (((zone & bits.first) && to > last) || ((zone & bits.last) && to < first))
    {
        std::swap(first, last);
        zone ^= bits.first | bits.last;
    }
    if (zone & bits.first)
        first = std::min(to, last - kMinFrameSide);
    else if (zone & bits.last)
        last = std::max(to, first + kMinFrameSide);
}

CRect KeepShape(const CRect& rect, HitZone zone, const CRect& bounds, CSize shape)
{
    const auto ofWidth = [=](int width) { return CSize(width, Rescale(width, shape.cy, shape.cx)); };
    const auto ofHeight = [=](int height) { return CSize(Rescale(height, shape.cx, shape.cy), height); };

    // A corner drag follows the side that makes the larger frame. For a 3:2 shape, 300 x 100 is
    // wide and becomes 300 x 200, while 150 x 200 follows its height and also becomes 300 x 200.
    // When a single edge is dragged, that edge's direction decides. The products are 64 bits wide
    // so that they cannot overflow.
    const bool wide = int64_t{shape.cx} * rect.Height() <= int64_t{shape.cy} * rect.Width();
    const bool widthDecides = (zone & kZoneMiddle) || (wide && !(zone & kZoneCentre));
    CSize size = widthDecides ? ofWidth(rect.Width()) : ofHeight(rect.Height());

    const bool leftMoves = zone & kZoneLeft;
    const bool topMoves = zone & kZoneTop;
    const int roomAcross = leftMoves ? rect.right - bounds.left : bounds.right - rect.left;
    const int roomDown = topMoves ? rect.bottom - bounds.top : bounds.bottom - rect.top;
    // Each limit recomputes both sides to keep the shape: with room for only 150 down, 300 x 200
    // becomes 225 x 150. The minimum is applied last and so outweighs the room; DragFrameTo then
    // brings the result inside the bounds.
    if (const int most = std::max(roomAcross, kMinFrameSide); size.cx > most)
        size = ofWidth(most);
    if (const int most = std::max(roomDown, kMinFrameSide); size.cy > most)
        size = ofHeight(most);
    if (size.cx < kMinFrameSide)
        size = ofWidth(kMinFrameSide);
    if (size.cy < kMinFrameSide)
        size = ofHeight(kMinFrameSide);

    return {CPoint(leftMoves ? rect.right - size.cx : rect.left, topMoves ? rect.bottom - size.cy : rect.top),
            size};
}

/// Shifted into the bounds and, when it is larger than they are, cut.
CRect KeepInside(const CRect& rect, const CRect& bounds)
{
    const CRect moved = rect.MovedInto(bounds);
    return {moved.left, moved.top, std::min(moved.right, bounds.right),
            std::min(moved.bottom, bounds.bottom)};
}
} // namespace

PictureTool ChooseTool(const STAT_BLOCK& stat)
{
    switch (stat.m_toolMode)
    {
    case ToolMode::Crop:
        return stat.m_previewDone || stat.IsPlaten() ? PictureTool::Crop : PictureTool::Arrow;
    case ToolMode::Hand:
        return stat.m_zoomLevel > 0 ? PictureTool::Hand : PictureTool::Arrow;
    case ToolMode::Zoom:
        return PictureTool::Zoom;
    }
    return PictureTool::Arrow;
}

std::optional<FrameHit> HitTestFrames(std::span<const ShownFrame> frames, const PictureMapping& mapping,
                                      CPoint point)
{
    if (mapping.IsEmpty())
        return std::nullopt;

    std::optional<FrameHit> best;
    std::tuple<bool, int> bestRank;
    for (const ShownFrame& frame : frames)
    {
        const HitZone zone = HitFrame(frame.rect, mapping, point);
        // The lowest rank wins. False sorts before true, so an edge beats an interior whatever the
        // serials: the edge of frame 5 is chosen over the inside of frame 1. Among equals the
        // lower serial wins.
        const std::tuple rank(zone == kZoneInside, frame.serial);
        if (zone != kZoneNone && (!best || rank < bestRank))
        {
            best = FrameHit{frame.area, zone};
            bestRank = rank;
        }
    }
    return best;
}

const wchar_t* CursorOfZone(HitZone zone, int orientation)
{
    if (zone == kZoneNone)
        return IDC_CROSS;
    if (zone == kZoneInside)
        return IDC_SIZEALL;
    // A left or right edge is dragged sideways, unless a quarter turn makes it lie horizontally on
    // the screen.
    if (zone & (kZoneCentre | kZoneMiddle))
        return ((zone & kZoneMiddle) != 0) != IsQuarterTurned(orientation) ? IDC_SIZEWE : IDC_SIZENS;

    const auto onMainDiagonal = [](HitZone corner) { return !(corner & kZoneLeft) == !(corner & kZoneTop); };
    // NewFrameZone gives the corner at the bottom right of the screen, so corners on its diagonal
    // get the matching cursor, even in a mirrored image.
    return onMainDiagonal(zone) == onMainDiagonal(NewFrameZone(orientation)) ? IDC_SIZENWSE : IDC_SIZENESW;
}

HitZone NewFrameZone(int orientation)
{
    const CSize outwards = ToImageDirection(orientation, {1, 1});
    return (outwards.cx > 0 ? kZoneRight : kZoneLeft) | (outwards.cy > 0 ? kZoneBottom : kZoneTop);
}

bool CanDragFrame(const CRect& bounds, std::optional<CSize> shape)
{
    // The sides of the shape must be positive because KeepShape uses them as divisors.
    return !bounds.IsEmpty() && (!shape || (shape->cx > 0 && shape->cy > 0));
}

FrameDrag DragFrameTo(FrameDrag drag, CPoint to, const CRect& bounds, std::optional<CSize> shape)
{
    // The caller must carry on with the returned drag, since its zone may have flipped and its
    // anchor may have moved.
    if (drag.zone == kZoneNone || !CanDragFrame(bounds, shape))
        return drag;

    to = {std::clamp(to.x, bounds.left, bounds.right), std::clamp(to.y, bounds.top, bounds.bottom)};
    if (drag.zone == kZoneInside)
    {
        drag.rect = drag.rect.Offset(to.x - drag.anchor.x, to.y - drag.anchor.y);
        // Moving the anchor along makes the next call add only the distance travelled since this
        // one.
        drag.anchor = to;
    }
    else
    {
        DragEdge(drag.rect.left, drag.rect.right, drag.zone, kAcross, to.x);
        DragEdge(drag.rect.top, drag.rect.bottom, drag.zone, kDown, to.y);
        if (shape)
            drag.rect = KeepShape(drag.rect, drag.zone, bounds, *shape);
    }
    drag.rect = KeepInside(drag.rect, bounds);
    return drag;
}

CRect NudgeFrame(const CRect& rect, unsigned key, int orientation, const CRect& bounds)
{
    constexpr int kStep = kUnitsPerInch / 75;
    // Opposite keys give opposite signs, and a key that is no arrow gives zero, which leaves the
    // frame as it is.
    const CSize onScreen((key == VK_RIGHT) - (key == VK_LEFT), (key == VK_DOWN) - (key == VK_UP));
    if (onScreen == CSize() || bounds.IsEmpty())
        return rect;
    const CSize way = ToImageDirection(orientation, onScreen);
    return rect.Offset(way.cx * kStep, way.cy * kStep).MovedInto(bounds);
}
