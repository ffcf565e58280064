// Crop frames. They are quadrilaterals, because a frame detected on a tilted document has four free corners.
// All lengths are in 1/19200 inch.
#pragma once

#include "platform/Windows.h"

#include <jxvui/Settings.h>

/// The shortest side of a frame, 0.16 inch.
constexpr int kMinFrameSide = 3072;

/// The resolution in whose whole pixels edges are measured.
void SetGeometryBaseResolution(int dpi);

QUAD QuadFromRect(const RECT& rect);
RECT QuadBoundingRect(const QUAD& quad);
bool QuadBoundsContainPoint(POINT point, const QUAD& quad);

/// The extents of the bounding rectangle.
int QuadWidth(const QUAD& quad);
int QuadHeight(const QUAD& quad);

/// The quad's size at the origin: the lengths of its top and left edges when measured, else its extents.
RECT QuadSizeRect(const QUAD& quad, bool measured);
QUAD QuadSizeAtOrigin(const QUAD& quad, bool measured);

/// Moves each corner outwards by steps of 2.5 % of its diagonal, inwards for negative steps, then snaps it to
/// 1/75 inch (coarse) or 1/300 inch.
void InflateQuad(QUAD& quad, int steps, bool coarse);

enum class QuadSide
{
    Left = 1,
    Right,
    Top,
    Bottom
};

/// Puts one side at the length from the opposite one. False when the quad, which is changed all the same,
/// then leaves the bounds or is too small.
bool ResizeQuadSide(int length, const QUAD& bounds, QUAD& quad, QuadSide side);

/// Whether the quad's aspect, turned by a quarter, fits the frame without a side that is too short.
bool CanSwapQuadAspect(const QUAD& quad, const QUAD& frame);

/// Exchanges the quad's width and height inside the frame. False when refused; the quad is then unchanged.
bool SwapQuadAspect(QUAD& quad, const QUAD& frame);

/// Where a rectangle that is given relative to a detected, perhaps tilted frame lies on the document.
/// All zero for a frame of no extent.
[[nodiscard]] QUAD MapRectIntoQuad(const QUAD& local, QUAD frame, bool platen);

/// The signed distance of the point from the line through a and b; 0 when they coincide.
double PointLineDistance(POINT a, POINT b, POINT point);
