/*
 * Measures, moves and reshapes crop frames held as four corners. Resizing, swapping and mapping
 * work through Edges, whose references write straight into the quad, so a corner moved with one
 * edge is at once seen by the edge that shares it. Measured sizes also depend on the base
 * resolution, which is module state and has to be set before them.
 */
#include "model/Geometry.h"

#include "base/Length.h"
#include "base/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr double kMarginStep = 0.025;
constexpr double kNoLength = 1e-10;
constexpr LONG kCoarseGrid = kUnitsPerInch / 75;
constexpr LONG kFineGrid = kUnitsPerInch / 300;

int g_baseResolution = 0;

struct Vector
{
    double x;
    double y;
};

Vector Between(POINT from, POINT to)
{
    return {static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y};
}

POINT Moved(POINT point, Vector by)
{
    return {TruncateToInt(point.x + std::trunc(by.x)), TruncateToInt(point.y + std::trunc(by.y))};
}

std::array<POINT*, 4> Corners(QUAD& quad)
{
    return {&quad.m_topLeft, &quad.m_topRight, &quad.m_bottomRight, &quad.m_bottomLeft};
}

void Snap(QUAD& quad, bool coarse)
{
    // The mask works because both grids, 256 and 64 units, are powers of two. It rounds down, also
    // below zero: 1000 becomes 768 on the coarse grid and 960 on the fine one, and -1 becomes -256
    // or -64.
    const LONG mask = ~((coarse ? kCoarseGrid : kFineGrid) - 1);
    for (POINT* corner : Corners(quad))
        *corner = {corner->x & mask, corner->y & mask};
}

void StretchDiagonal(POINT& from, POINT& to, int steps)
{
    const Vector diagonal = Between(from, to);
    const Vector margin{steps * diagonal.x * kMarginStep, steps * diagonal.y * kMarginStep};
    from = Moved(from, {-margin.x, -margin.y});
    to = Moved(to, margin);
}

/// Two corners, each at the same end as its namesake of the opposite edge.
struct Edge
{
    POINT& first;
    POINT& second;
};

struct Edges
{
    explicit Edges(QUAD& quad)
        : left{quad.m_topLeft, quad.m_bottomLeft}, right{quad.m_topRight, quad.m_bottomRight},
          top{quad.m_topLeft, quad.m_topRight}, bottom{quad.m_bottomLeft, quad.m_bottomRight}
    {
    }

    Edge left;
    Edge right;
    Edge top;
    Edge bottom;
};

void SetMoved(Edge edge, Edge from, Vector by)
{
    edge.first = Moved(from.first, by);
    edge.second = Moved(from.second, by);
}

/// Places an edge at a length from the opposite one, along the direction. Where the room is too short, the
/// opposite edge gives way. False when the direction has no extent.
bool PlaceEdge(Edge edge, Edge opposite, double length, Vector direction, double room)
{
    const double extent = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (extent <= kNoLength)
        return false;
    const auto along = [&](double distance) -> Vector {
        return {direction.x * distance / extent, direction.y * distance / extent};
    };

    // A length below the minimum is not used: the edge goes a whole direction vector away, so a
    // length of 2000 with a direction of 9600 gives 9600.
    if (length < kMinFrameSide)
    {
        SetMoved(edge, opposite, direction);
        return true;
    }
    // The edge has to be placed before the opposite one gives way, because it is measured from
    // there. With a length of 10000 and a room of 8000, the edge lands at 8000 and the opposite
    // edge then moves back by 2000, which keeps the full length between them.
    SetMoved(edge, opposite, along(std::min(length, room)));
    if (room < length)
        SetMoved(opposite, opposite, along(room - length));
    return true;
}

int MeasureEdge(POINT from, POINT to)
{
    return GetSegmentLength(from, to, g_baseResolution, g_baseResolution);
}
} // namespace

void SetGeometryBaseResolution(int dpi)
{
    g_baseResolution = dpi;
}

QUAD QuadFromRect(const RECT& rect)
{
    return {
        {rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
}

RECT QuadBoundingRect(const QUAD& quad)
{
    const auto [left, right] =
        std::minmax({quad.m_topLeft.x, quad.m_topRight.x, quad.m_bottomRight.x, quad.m_bottomLeft.x});
    const auto [top, bottom] =
        std::minmax({quad.m_topLeft.y, quad.m_topRight.y, quad.m_bottomRight.y, quad.m_bottomLeft.y});
    return {left, top, right, bottom};
}

bool QuadBoundsContainPoint(POINT point, const QUAD& quad)
{
    const RECT bounds = QuadBoundingRect(quad);
    // PtInRect leaves out the right and bottom borders, and the bounds of a tilted quad also take
    // in points outside its sides.
    return ::PtInRect(&bounds, point) != FALSE;
}

int QuadWidth(const QUAD& quad)
{
    const RECT bounds = QuadBoundingRect(quad);
    return TruncateToInt(static_cast<double>(bounds.right) - bounds.left);
}

int QuadHeight(const QUAD& quad)
{
    const RECT bounds = QuadBoundingRect(quad);
    return TruncateToInt(static_cast<double>(bounds.bottom) - bounds.top);
}

RECT QuadSizeRect(const QUAD& quad, bool measured)
{
    if (!measured)
        return {0, 0, QuadWidth(quad), QuadHeight(quad)};
    return {0, 0, MeasureEdge(quad.m_topLeft, quad.m_topRight),
            MeasureEdge(quad.m_topLeft, quad.m_bottomLeft)};
}

QUAD QuadSizeAtOrigin(const QUAD& quad, bool measured)
{
    return QuadFromRect(QuadSizeRect(quad, measured));
}

void InflateQuad(QUAD& quad, int steps, bool coarse)
{
    StretchDiagonal(quad.m_topLeft, quad.m_bottomRight, steps);
    StretchDiagonal(quad.m_topRight, quad.m_bottomLeft, steps);
    Snap(quad, coarse);
}

bool ResizeQuadSide(int length, const QUAD& bounds, QUAD& quad, QuadSide side)
{
    // Each corner is set from its own counterpart along one axis, so the moved side takes on the
    // slant of the opposite one: with right corners at x 12000 and 12400, a left side at length
    // 5000 gets 7000 and 7400.
    const auto place = [](Edge edge, Edge opposite, LONG POINT::*axis, double distance) {
        edge.first.*axis = TruncateToInt(opposite.first.*axis + distance);
        edge.second.*axis = TruncateToInt(opposite.second.*axis + distance);
    };
    const Edges edges(quad);
    const double distance = length;
    switch (side)
    {
    case QuadSide::Left:
        place(edges.left, edges.right, &POINT::x, -distance);
        break;
    case QuadSide::Right:
        place(edges.right, edges.left, &POINT::x, distance);
        break;
    case QuadSide::Top:
        place(edges.top, edges.bottom, &POINT::y, -distance);
        break;
    case QuadSide::Bottom:
        place(edges.bottom, edges.top, &POINT::y, distance);
        break;
    }
    return quad.m_topLeft.x >= bounds.m_topLeft.x && quad.m_topLeft.y >= bounds.m_topLeft.y &&
           quad.m_bottomRight.x <= bounds.m_bottomRight.x && quad.m_bottomRight.y <= bounds.m_bottomRight.y &&
           Between(quad.m_topLeft, quad.m_topRight).x >= kMinFrameSide &&
           Between(quad.m_topLeft, quad.m_bottomLeft).y >= kMinFrameSide;
}

bool CanSwapQuadAspect(const QUAD& quad, const QUAD& frame)
{
    const double width = QuadWidth(quad);
    const double height = QuadHeight(quad);
    // The first product is the height of the turned quad when it fills the frame's width, the
    // second its width when it fills the frame's height. A quad of 19200 by 1200 in a frame of
    // 19200 by 19200 is refused, as the second is only 1200.
    return width > 0 && height > 0 && width * QuadWidth(frame) / height >= kMinFrameSide &&
           height * QuadHeight(frame) / width >= kMinFrameSide;
}

bool SwapQuadAspect(QUAD& quad, const QUAD& frame)
{
    double width = QuadHeight(quad);
    double height = QuadWidth(quad);
    if (width <= 0 || height <= 0)
        return false;

    const auto roomRightOf = [&](POINT point) {
        return PointLineDistance(frame.m_bottomRight, frame.m_topRight, point);
    };
    const auto roomBelow = [&](POINT point) {
        return PointLineDistance(frame.m_bottomLeft, frame.m_bottomRight, point);
    };
    // Both sides shrink in proportion, unless the other would come down to the minimum. Sides of
    // 12000 and 6000 with a room of 8000 become 8000 and 4000; with a room of 6000 they stay,
    // since 3000 is too short, and PlaceEdge pushes the opposite edge back instead.
    const auto shrinkToFit = [](double& side, double& otherSide, double room) {
        if (side > room && room * otherSide / side > kMinFrameSide)
        {
            otherSide = room * otherSide / side;
            side = room;
        }
    };
    shrinkToFit(width, height, roomRightOf(quad.m_topLeft));
    shrinkToFit(height, width, roomBelow(quad.m_topLeft));

    QUAD swapped = quad;
    const Edges edges(swapped);
    // An edge that gave way may have been pushed below zero; the copy is then dropped and the quad
    // stays as it was.
    const auto isNegative = [](const POINT* corner) { return corner->x < 0 || corner->y < 0; };
    if (!PlaceEdge(edges.right, edges.left, width, Between(frame.m_bottomLeft, frame.m_bottomRight),
                   roomRightOf(swapped.m_bottomLeft)) ||
        !PlaceEdge(edges.bottom, edges.top, height, Between(frame.m_topLeft, frame.m_bottomLeft),
                   roomBelow(swapped.m_topLeft)) ||
        std::ranges::any_of(Corners(swapped), isNegative))
        return false;
    quad = swapped;
    return true;
}

QUAD MapRectIntoQuad(const QUAD& local, QUAD frame, bool platen)
{
    const POINT& topLeft = frame.m_topLeft;
    const POINT& topRight = frame.m_topRight;
    const POINT& bottomRight = frame.m_bottomRight;
    const POINT& bottomLeft = frame.m_bottomLeft;

    // An original that lies against an edge of the glass is straight, whatever its far corner seemed to be.
    if (platen && ((topLeft.x == 0 && bottomLeft.x == 0) || (topLeft.y == 0 && topRight.y == 0)))
        frame.m_bottomRight = {topRight.x, bottomLeft.y};

    // These edges and the corner references above follow the frame as it changes, so the
    // placements must keep their order: left and top are cut by measuring from the far edges, then
    // right and bottom are set from the new left and top. In an upright frame of 19200 by 9600 at
    // the origin, a local rectangle from 3200, 3200 to 12800, 6400 puts the left and top at 3200,
    // the right at 12800 and the bottom at 6400.
    const Edges edges(frame);
    const Vector cut = Between({0, 0}, local.m_topLeft);
    const Vector size = Between(local.m_topLeft, local.m_bottomRight);
    const bool placed =
        PlaceEdge(edges.left, edges.right, QuadSizeRect(frame, platen).right - cut.x,
                  Between(topRight, topLeft), PointLineDistance(topLeft, bottomLeft, topRight)) &&
        PlaceEdge(edges.top, edges.bottom, QuadSizeRect(frame, platen).bottom - cut.y,
                  Between(bottomRight, topRight), PointLineDistance(topRight, topLeft, bottomRight)) &&
        PlaceEdge(edges.right, edges.left, size.x, Between(bottomLeft, bottomRight),
                  PointLineDistance(bottomRight, topRight, bottomLeft)) &&
        PlaceEdge(edges.bottom, edges.top, size.y, Between(topLeft, bottomLeft),
                  PointLineDistance(bottomLeft, bottomRight, topLeft));
    if (!placed)
        return {};
    Snap(frame, platen);
    return frame;
}

double PointLineDistance(POINT a, POINT b, POINT point)
{
    // The sign tells the side, which callers use as room: for a line running down from 0, 0 to 0,
    // 100 the point 30, 50 gives 30, and exchanging a and b gives -30.
    const Vector line = Between(a, b);
    const Vector offset = Between(b, point);
    const double extent = std::sqrt(line.x * line.x + line.y * line.y);
    return extent <= kNoLength ? 0 : (offset.x * line.y - offset.y * line.x) / extent;
}
