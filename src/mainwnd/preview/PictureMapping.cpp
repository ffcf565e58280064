/*
 * Carries points between a picture's client area and the document, by way of zoomed image pixels
 * (the unit of the scroll states) and preview pixels at the given dpi. ToImage applies the scroll
 * position and then scales to the document, while ToClient passes through preview pixels and
 * stretches what VisiblePart reports over the client. Both stop early when IsEmpty holds, which
 * keeps their divisors from being zero. The scroll functions return a new position or state and
 * leave storing it to the caller.
 */
#include "mainwnd/preview/PictureMapping.h"

#include "base/Numbers.h"
#include "base/Orientation.h"

#include <jxvui/SettingValues.h>

#include <array>

namespace
{
/// How the document's axes lie on the screen.
struct Axes
{
    bool exchanged;
    bool xReversed;
    bool yReversed;
};

/// Read off the mapping that the picture is composed with, so that the two cannot disagree.
Axes AxesOf(int orientation)
{
    // Follows the document's first pixel through a 2 by 2 bitmap: a coordinate that comes out
    // nonzero shows a reversed screen axis. After a quarter turn the document's x lies along the
    // screen's y.
    const POINT origin = OrientPixel(orientation, {0, 0}, {2, 2});
    if (IsQuarterTurned(orientation))
        return {true, origin.y != 0, origin.x != 0};
    return {false, origin.x != 0, origin.y != 0};
}

int ToPixels(int64_t length, int dpi)
{
    return Rescale(length, dpi, kUnitsPerInch);
}

// With a range of 1000 over 300 pixels, pixel 100 starts at 334, which leads back to pixel 100;
// 333 would fall in pixel 99.
int PositionOfPixel(const ScrollState& state, int pixels, int pixel)
{
    // Rounded up, so that the way back, which rounds down, finds the same pixel.
    return pixels > 0 ? Rescale(int64_t{pixel} * state.range + pixels - 1, 1, pixels) : 0;
}
} // namespace

int Scroll(const ScrollState& state, unsigned request, const ScrollTargets& targets)
{
    switch (request)
    {
    case SB_LINEUP:
        return state.Clamp(targets.lineUp);
    case SB_LINEDOWN:
        return state.Clamp(targets.lineDown);
    case SB_PAGEUP:
        return state.Clamp(targets.pageUp);
    case SB_PAGEDOWN:
        return state.Clamp(targets.pageDown);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return state.Clamp(targets.thumb);
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return state.LastPosition();
    default:
        return state.position;
    }
}

bool PictureMapping::IsEmpty() const
{
    return CRect({}, client).IsEmpty() || VisiblePart(ShownPixels()).IsEmpty();
}

CSize PictureMapping::ShownPixels() const
{
    return OrientSize(orientation, {ToPixels(image.Width(), dpi), ToPixels(image.Height(), dpi)});
}

CRect PictureMapping::VisiblePart(CSize bitmap) const
{
    // Position 200 and page 400 of a range of 800 show 800 pixels from 400 on in a bitmap 1600
    // wide. LastPosition allows 401, which would reach pixel 1602, so the rectangle is moved back
    // inside.
    const auto& [h, v] = view;
    const CPoint at(Rescale(h.position, bitmap.cx, h.range), Rescale(v.position, bitmap.cy, v.range));
    const CSize size(Rescale(h.page, bitmap.cx, h.range), Rescale(v.page, bitmap.cy, v.range));
    return CRect(at, size).MovedInto(CRect({}, bitmap));
}

CPoint PictureMapping::ToImage(CPoint point) const
{
    if (IsEmpty())
        return {};
    // Takes the length as a parameter because either screen axis may run along the document's
    // width or its height.
    const auto across = [&](int length) {
        const ScrollState& h = view.horizontal;
        return Rescale(Rescale(point.x, h.page, client.cx) + h.position, length, h.range);
    };
    const auto down = [&](int length) {
        const ScrollState& v = view.vertical;
        return Rescale(Rescale(point.y, v.page, client.cy) + v.position, length, v.range);
    };
    const Axes axes = AxesOf(orientation);
    const int x = axes.exchanged ? down(image.Width()) : across(image.Width());
    const int y = axes.exchanged ? across(image.Height()) : down(image.Height());
    return {axes.xReversed ? image.right - x : image.left + x,
            axes.yReversed ? image.bottom - y : image.top + y};
}

CPoint PictureMapping::ToClient(CPoint point) const
{
    if (IsEmpty())
        return {};
    // The point lies between pixels, and there is one more such place than there are pixels.
    const CSize corners(ToPixels(image.Width(), dpi) + 1, ToPixels(image.Height(), dpi) + 1);
    const CPoint pixel(ToPixels(int64_t{point.x} - image.left, dpi),
                       ToPixels(int64_t{point.y} - image.top, dpi));
    const CPoint shown = OrientPixel(orientation, pixel, corners);
    const CRect visible = VisiblePart(ShownPixels());
    return {::MulDiv(shown.x - visible.left, client.cx, visible.Width()),
            ::MulDiv(shown.y - visible.top, client.cy, visible.Height())};
}

CRect PictureMapping::ToClient(const CRect& rect) const
{
    // Turning or mirroring can swap the corners, so they are sorted again.
    return RectBetween(ToClient(rect.TopLeft()), ToClient(rect.BottomRight()));
}

CSize ToImageDirection(int orientation, CSize step)
{
    const Axes axes = AxesOf(orientation);
    const CSize turned = OrientSize(orientation, step);
    return {axes.xReversed ? -turned.cx : turned.cx, axes.yReversed ? -turned.cy : turned.cy};
}

CRect RectBetween(CPoint a, CPoint b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

int SnapScrollPosition(const ScrollState& state, int pixels, int wanted)
{
    return state.Clamp(PositionOfPixel(state, pixels, Rescale(wanted, pixels, state.range)));
}

int ScrollPicture(const ScrollState& state, int pixels, unsigned request, int thumb)
{
    constexpr int kStepsPerPage = 20;
    // With a range of 300 over 1000 pixels, position 10 is pixel 33, and pixel 32 leads back to
    // position 10; without the minimum below, an arrow would stand still.
    const int pixel = Rescale(state.position, pixels, state.range);
    // Rounding must not swallow a step, whether a preview pixel is smaller than a position or larger.
    const int lineUp = std::min(PositionOfPixel(state, pixels, pixel - 1), state.position - 1);
    const int lineDown = std::max(PositionOfPixel(state, pixels, pixel + 1), state.position + 1);
    const auto snapped = [&](int wanted) { return SnapScrollPosition(state, pixels, wanted); };
    // A page request moves by a twentieth of the page, but at least by a line step: 15 / 20 is 0.
    return Scroll(state, request,
                  {.lineUp = lineUp,
                   .lineDown = lineDown,
                   .pageUp = std::min(lineUp, snapped(state.position - state.page / kStepsPerPage)),
                   .pageDown = std::max(lineDown, snapped(state.position + state.page / kStepsPerPage)),
                   .thumb = snapped(thumb)});
}

ScrollState ZoomScrollState(const ScrollState& old, int range, int page, int fixed)
{
    ScrollState state{range, page, 0};
    // Position 100 and fixed 400 of 1000 become 1000 - 400 = 600 in a range of 2000. An old range
    // of 0 leaves the position at 0.
    if (old.range > 0)
        state.position = state.Clamp(Rescale(range, fixed + old.position, old.range) - fixed);
    return state;
}

int ZoomPercent(int level)
{
    // Raising kMaxZoomLevel without adding entries here would leave zeros at the end.
    constexpr std::array<int, kMaxZoomLevel + 1> kPercent{100, 150, 200, 300, 400};
    return kPercent[std::clamp(level, 0, kMaxZoomLevel)];
}
