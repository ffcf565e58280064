// An area's crop frame: setting it, resizing it and fitting it to an output size.
#include "model/Configuration.h"

#include "base/Host.h"
#include "base/Length.h"
#include "base/Numbers.h"
#include "model/Geometry.h"
#include "platform/Rect.h"

#include <algorithm>
#include <utility>

namespace
{
/// How far around a frame its content's edges are looked for, 8 mm, and the least it is drawn in, 0.5 mm.
constexpr int kEdgeSearchMargin = 6048;
// Both lengths count 756 units to the millimetre: 8 * 756 = 6048 and 0.5 * 756 = 378.
constexpr int kEdgeInset = 378;

CSize Turned(CSize size)
{
    return {size.cy, size.cx};
}

// Both comparisons are strict, so a square never differs from anything and is never turned.
bool DifferInOrientation(CSize a, CSize b)
{
    return (a.cx > a.cy && b.cx < b.cy) || (a.cx < a.cy && b.cx > b.cy);
}

/// The largest rectangle of a shape inside the room, unless that makes a side too short.
CSize LargestInside(CSize room, CSize shape)
{
    const auto byWidth = [&](int width) { return CSize(width, Rescale(width, shape.cy, shape.cx)); };
    const auto byHeight = [&](int height) { return CSize(Rescale(height, shape.cx, shape.cy), height); };
    // Comparing cross products avoids a division, and 64 bits keep them from overflowing. A room
    // of 3000 x 4000 and a shape of 2 x 1 give 3000 < 8000, so the width is the tighter side and
    // the result is 3000 x 1500. If the other side falls below kMinFrameSide, it is raised to that
    // and the first side grows with it, possibly beyond the room.
    if (std::int64_t{room.cx} * shape.cy < std::int64_t{room.cy} * shape.cx)
        return byWidth(room.cx).cy < kMinFrameSide ? byHeight(kMinFrameSide) : byWidth(room.cx);
    return byHeight(room.cy).cx < kMinFrameSide ? byWidth(kMinFrameSide) : byHeight(room.cy);
}

/// The sides that move when a frame is resized, so that the top-left corner stays as the user sees it.
std::pair<QuadSide, QuadSide> MovingSides(int orientation)
{
    // The first side of each pair follows the width and the second the height, both in the
    // unturned frame. A mirrored frame, for example, shows its right edge on the left; that edge
    // must stay put, so the left side moves.
    switch (orientation)
    {
    case ORIENTATION_MIRRORED:
    case ORIENTATION_LEFT:
        return {QuadSide::Left, QuadSide::Bottom};
    case ORIENTATION_FLIPPED:
    case ORIENTATION_RIGHT:
        return {QuadSide::Right, QuadSide::Top};
    case ORIENTATION_HALF_TURN:
    case ORIENTATION_LEFT_MIRRORED:
        return {QuadSide::Left, QuadSide::Top};
    default:
        return {QuadSide::Right, QuadSide::Bottom};
    }
}

// Only the width, top and bottom of the frame survive, as its horizontal position is replaced. In
// a feeder 6000 wide, an upright frame 4000 wide runs from 1000 to 5000 wherever it was placed.
QUAD CentredInFeeder(const QUAD& quad, int feederWidth)
{
    const LONG left = (feederWidth - QuadWidth(quad)) / 2;
    const LONG right = left + Rescale(std::int64_t{quad.m_bottomRight.x} - quad.m_topLeft.x, 1, 1);
    return QuadFromRect({left, quad.m_topLeft.y, right, quad.m_bottomRight.y});
}

CRect FindContent(const CRect& frame, const CRect& document)
{
    const CRect grown = frame.Inflated(kEdgeSearchMargin, kEdgeSearchMargin);
    // The search area is cut to the document, so a frame near the edge is searched with a smaller
    // margin there.
    const CRect search(std::max(grown.left, document.left), std::max(grown.top, document.top),
                       std::min(grown.right, document.right), std::min(grown.bottom, document.bottom));
    // The search works in coordinates that start at the document's corner, which is why its offset
    // is taken off here and added to the result below.
    const DEVICE_FRAME asked =
        host::ToDeviceFrame(QuadFromRect(search.Offset(-document.left, -document.top)));
    // Without a result an empty frame stands in. Its right edge then comes out no further right
    // than its left, so the content is too narrow and FitAreaToContent removes the area.
    const DEVICE_FRAME found = host::SearchEdges(asked).value_or(DEVICE_FRAME{});

    // The content can never reach closer to the old frame than the inset, so fitting shrinks the
    // frame on all sides even if the search finds edges outside it.
    const CRect most = frame.Inflated(-kEdgeInset, -kEdgeInset);
    return {std::max(most.left, document.left + found.m_topLeft.x),
            std::max(most.top, document.top + found.m_topLeft.y),
            std::min(most.right, document.left + found.m_topRight.x),
            std::min(most.bottom, document.top + found.m_bottomLeft.y)};
}

int MarginSteps(FrameMargin margin)
{
    if (margin == FrameMargin::Enlarge)
        return 1;
    return margin == FrameMargin::Shrink ? -1 : 0;
}
} // namespace

// The common way to give an area a new frame: it marks the area as changed, brings the output size
// up to date and drops the selected favourites. It does not touch m_hasFrame, which callers set
// when the frame is to count as drawn.
void CConfiguration::SetAreaQuad(QUAD quad, int n)
{
    CAreaSetting& area = GetArea(n);
    area.m_changed = TRUE;
    area.m_quad =
        m_stat.IsFeeder() ? CentredInFeeder(quad, CRect(GetSizeRect(IDS_SIZE_FEEDER_AREA)).Width()) : quad;
    area.UpdateOutputSize();
    ForgetFavorites();
}

bool CConfiguration::SetAreaInputSize(bool heightEdited, int width, int height)
{
    CAreaSetting& area = GetArea();
    // Width and height arrive as the user sees them, while the frame is stored unturned. On a
    // quarter-turned area the two change places, and so does the record of which one was edited.
    if (area.IsQuarterTurned())
    {
        std::swap(width, height);
        heightEdited = !heightEdited;
    }
    // With a locked aspect the edited side decides the other. For a 3 x 4 shape, an edited height
    // of 400 makes the width 300.
    if (area.m_keepAspect == TRUE && heightEdited)
        width = Rescale(height, area.m_sizeWidth, area.m_sizeHeight);
    else if (area.m_keepAspect == TRUE)
        height = Rescale(width, area.m_sizeHeight, area.m_sizeWidth);

    const QUAD bounds = GetAreaBounds();
    const auto [widthSide, heightSide] = MovingSides(area.m_orientation);
    QUAD quad = GetAreaQuad();
    // Both sides are resized in a local copy, so if either is refused the area keeps its old
    // frame.
    if (!ResizeQuadSide(width, bounds, quad, widthSide) || !ResizeQuadSide(height, bounds, quad, heightSide))
        return false;
    SetAreaQuad(quad);
    area.m_hasFrame = TRUE;
    return true;
}

bool CConfiguration::SetOutputLength(std::wstring_view text, bool vertical)
{
    const CAreaSetting& area = GetArea();
    if (area.m_resolution <= 0)
        return false;
    const double pixel = static_cast<double>(kUnitsPerInch) / area.m_resolution;
    const auto inWholePixels = [&](std::wstring_view length) {
        return ParseLength(area.m_resolution, area.m_unit, length, pixel);
    };

    // The frame counts as it is shown, so that typing its own length gives a scale of exactly 1.
    const QUAD quad = GetAreaQuad();
    // The vertical length is the frame's height, except on a quarter-turned area, where it is the
    // frame's width. The comparison covers all four cases.
    const int side = vertical != area.IsQuarterTurned() ? QuadHeight(quad) : QuadWidth(quad);
    const int frame = inWholePixels(FormatLength(area.m_unit, area.m_resolution, side));
    // The scale is the wanted length over the frame's, both in whole pixels: 500 over a frame of
    // 250 gives 2. A frame that rounds to nothing is refused before the division.
    return frame > 0 && SetScale(static_cast<double>(inWholePixels(text)) / frame);
}

// An id of zero or less keeps the current document size but still rebuilds the areas and resets
// scale and output size.
void CConfiguration::SetSizeSelection(int id)
{
    if (id > 0)
        m_stat.m_documentSizeId = id;
    if (m_stat.m_previewDone && m_stat.m_documentSizeId == IDS_HOLDER_DETECT)
        RebuildFilmAreas(/*useHolder=*/false);
    else if (m_stat.m_previewDone)
    {
        // The settings of the current area live on in the first one. They must be copied before
        // the count is cut and the first area is selected, because from then on GetArea means
        // another area.
        CAreaSetting& first = m_areas[0].CopySettingsFrom(GetArea());
        for (CAreaSetting& area : Areas())
            area.ReleaseImages();
        m_stat.m_areaCount = 1;
        SelectArea(0);
        SetAreaQuad(QuadFromRect(GetSizeRect(m_stat.m_documentSizeId)), 0);
        first.ClearChosenSize();
    }
    SetScale(1.0);
    SetOutputSize(IDS_SIZE_FREE);
    ForgetFavorites();
}

FrameMargin CConfiguration::GetFrameMargin() const
{
    return m_stat.*FrameMarginOfSource();
}

// Returning a pointer to the member, not its value, lets reading, setting and applying a favourite
// share one rule for which of the two margins belongs to the source.
FrameMargin STAT_BLOCK::*CConfiguration::FrameMarginOfSource() const
{
    const bool reflective = m_stat.IsPlaten() || m_stat.IsFeeder();
    return reflective ? &STAT_BLOCK::m_frameMarginPlaten : &STAT_BLOCK::m_frameMarginOther;
}

// Tells whether the margin changed. Outside the thumbnail modes no frame depends on it, as
// GetDetectedQuad adds it only there, so storing the value is enough.
bool CConfiguration::SetFrameMargin(FrameMargin margin)
{
    if (std::exchange(m_stat.*FrameMarginOfSource(), margin) == margin)
        return false;
    ForgetFavorites();
    if (!m_stat.HasThumbnails())
        return true;

    m_stat.m_singleThumbnail = FALSE;
    for (int n = 0; n < AreaCount(); ++n)
    {
        // Each frame starts again from its detected document with the new margin, so changes made
        // to it by hand are lost.
        SetAreaQuad(GetDetectedQuad(n), n);
        if (m_areas[n].IsFreeSize())
            FitAreaToFreeSize(n);
        else
            FitAreaToOutputSize(n);
    }
    if (m_stat.m_percentGlobal == TRUE)
        ResetPercent();
    m_stat.m_refreshThumbImages = TRUE;
    return true;
}

void CConfiguration::FitAreaToFreeSize(int n)
{
    CAreaSetting& area = GetArea(n);
    area.ClearChosenSize();
    area.m_outputWidth = QuadWidth(area.m_quad);
    area.m_outputHeight = QuadHeight(area.m_quad);
    ForgetFavorites();
    if (!m_stat.m_thumbnailView)
        return;

    // In the thumbnail view a free area covers its whole thumbnail again. If nothing gives it
    // bounds, the chosen document size is used.
    area.m_hasFrame = FALSE;
    const QUAD bounds = GetAreaBounds(n);
    SetAreaQuad(bounds.IsZero() ? QuadFromRect(GetSizeRect(m_stat.m_documentSizeId)) : bounds, n);
}

bool CConfiguration::FitAreaToOutputSize(int n)
{
    const CSize size = CRect(GetSizeRect(GetArea(n).m_outputSizeId)).Size();
    // The listed sizes are unturned, so the shape is turned along when the default orientation is
    // a quarter turn.
    return FitAreaToShape(n, IsQuarterTurned(GetDefaultOrientation()) ? Turned(size) : size);
}

/// Gives an area the largest frame of a shape, turned if need be, and locks its aspect.
bool CConfiguration::FitAreaToShape(int n, SIZE shape)
{
    CAreaSetting& area = GetArea(n);
    const CRect document = GetSizeRect(kPaperSize);
    // A frame that is already drawn limits the new one in the full preview, while a thumbnail
    // always offers all of its bounds.
    const QUAD quad = !m_stat.m_thumbnailView && area.m_hasFrame ? area.m_quad : GetAreaBounds(n);
    if (quad.IsZero())
        return false;

    CRect room = QuadBoundingRect(quad);
    // With no preview of the thumbnails, or no frame in the full view, the room is the shape
    // itself, cut to the document and placed at the origin. A small format thus gets its own size
    // and is not blown up to fill the document.
    if (m_stat.m_thumbnailView ? !m_stat.m_previewDone : !area.m_hasFrame)
        room = {0, 0, std::min<LONG>(shape.cx, document.Width()),
                std::min<LONG>(shape.cy, document.Height())};
    if (room.IsEmpty() || shape.cx <= 0 || shape.cy <= 0)
        return false;
    // The shape follows the room's orientation. In a room of 2000 x 3000, a shape of 6 x 4 becomes
    // 4 x 6 and fills the room exactly.
    if (DifferInOrientation(room.Size(), shape))
        shape = Turned(shape);

    const CSize size = LargestInside(room.Size(), shape);
    // The minimum side can make the frame larger than its room, so it is moved left or up until it
    // ends within the document. If it is larger than the document too, a coordinate goes negative
    // and the call fails below.
    const CPoint pulledBack(std::min(room.left, document.right - size.cx),
                            std::min(room.top, document.bottom - size.cy));
    const CRect frame = m_stat.HasThumbnails() ? room.Centered(size) : CRect(pulledBack, size);
    if (frame.left < 0 || frame.top < 0)
        return false;

    // Nothing in the area has been written up to this point, so a failed fit leaves it as it was.
    // The locked shape is stored as turned above, not as it was passed in.
    area.m_keepAspect = TRUE;
    area.m_sizeWidth = shape.cx;
    area.m_sizeHeight = shape.cy;
    SetAreaQuad(QuadFromRect(frame), n);
    area.m_hasFrame = TRUE;
    return true;
}

void CConfiguration::FitAreaToContent()
{
    // An area without a frame first gets the detected one. Only a further call tightens the frame
    // around its content.
    if (!GetArea().m_hasFrame)
    {
        SetAreaQuad(m_detectedQuad);
        GetArea().m_hasFrame = TRUE;
        return;
    }

    const CRect content = FindContent(QuadBoundingRect(GetAreaQuad()), GetSizeRect(kPaperSize));
    if (content.Width() >= kMinFrameSide && content.Height() >= kMinFrameSide)
        SetAreaQuad(QuadFromRect(content));
    else
    {
        DeleteArea(kCurrentArea);
        // If the last area was the one removed, its index no longer exists, so the selection moves
        // to the new last one.
        SelectArea(std::min(AreaCount() - 1, m_stat.m_currentArea));
    }

    // Unlocking and locking again makes a locked aspect take the new frame's shape.
    ToggleKeepAspect();
    ToggleKeepAspect();
    if (!GetArea().IsFreeSize())
        SetOutputSize(kOwnSize);
}

bool CConfiguration::CanSwapAspect() const
{
    return !GetArea().IsFreeSize() && CanSwapQuadAspect(GetAreaQuad(), GetAreaBounds());
}

void CConfiguration::SwapAspect()
{
    for (int n = 0; n < AreaCount(); ++n)
    {
        CAreaSetting& area = m_areas[n];
        // SwapQuadAspect changes the frame when it succeeds, so it must stay the last test,
        // reached only for selected areas of a fixed size. An area it refuses is passed over and
        // the others are still swapped.
        if (!area.m_selected || area.IsFreeSize() || !SwapQuadAspect(area.m_quad, GetAreaBounds(n)))
            continue;
        std::swap(area.m_sizeWidth, area.m_sizeHeight);
        // The frame was changed in place and not through SetAreaQuad, so that method's follow-up
        // steps are repeated here and after the loop.
        area.UpdateOutputSize();
        area.m_changed = TRUE;
    }
    ForgetFavorites();
}

QUAD CConfiguration::GetDetectedQuad(int n) const
{
    const std::size_t index = n < 0 ? ResolveArea(n) : n;
    QUAD quad{};
    if (m_stat.IsPlaten())
    {
        // A platen thumbnail has its own entry in the list. When only one document is detected, or
        // the list is too short, the single detected frame serves instead, and if that is zero
        // too, the whole document does.
        if (m_stat.m_thumbnailView)
            quad = DetectsOneDocument() || index >= m_detectedQuads.size() ? m_detectedQuad
                                                                           : m_detectedQuads[index];
        if (quad.IsZero())
            quad = GetDocumentQuad();
    }
    else if (m_stat.IsFilm() && index < m_detectedFilmQuads.size())
        quad = m_detectedFilmQuads[index];

    // The margin belongs to the detected frame and not to the area, so bounds and fitted frames
    // built on this result already include it.
    if (m_stat.HasThumbnails() && !m_stat.IsCompactMode())
    {
        const FrameMargin margin = m_stat.IsPlaten() ? m_stat.m_frameMarginPlaten : m_stat.m_frameMarginOther;
        InflateQuad(quad, MarginSteps(margin), /*coarse=*/m_stat.IsPlaten());
    }
    return quad;
}

QUAD CConfiguration::GetAreaBounds(int n) const
{
    // Each thumbnail is a picture of its own with coordinates starting at its corner, so only the
    // size of the detected frame counts there. In the full preview, areas share the document's
    // coordinates.
    return m_stat.m_thumbnailView ? QuadSizeAtOrigin(GetDetectedQuad(n), m_stat.IsPlaten())
                                  : GetDocumentQuad();
}
