/*
 * Checks the calculations on frames: measuring, inflating, resizing a side, swapping the aspect
 * and mapping a rectangle into a frame. The expected corners are exact numbers, and the tilted
 * frame is built on a 3-4-5 triangle so that its edges have whole lengths. The functions depend on
 * a base resolution that is global to the geometry module, so the fixture sets it before each
 * test.
 */
#include "model/Geometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
QUAD Box(LONG left, LONG top, LONG right, LONG bottom)
{
    return QuadFromRect({left, top, right, bottom});
}

/// 25600 by 12800, turned by the angle of a 3-4-5 triangle.
constexpr QUAD kTilted{{10240, 2560}, {30720, 17920}, {23040, 28160}, {2560, 12800}};

class Geometry : public testing::Test
{
protected:
    // Also undoes the base resolution of 0 that one of the tests leaves behind.
    Geometry() { SetGeometryBaseResolution(75); }
};

TEST_F(Geometry, ATiltedFrameIsMeasuredAlongItsEdges)
{
    // The top edge spans 20480 by 15360, which is 25600 long. With false the upright bounds are
    // measured: 30720 - 2560 = 28160.
    EXPECT_EQ(QuadSizeAtOrigin(kTilted, true), Box(0, 0, 25600, 12800));
    EXPECT_EQ(QuadSizeAtOrigin(kTilted, false), Box(0, 0, 28160, 25600));
    // The point lies outside the tilted frame but within its bounds. The right edge at 30720 no
    // longer belongs to them.
    EXPECT_TRUE(QuadBoundsContainPoint({2560, 2560}, kTilted));
    EXPECT_FALSE(QuadBoundsContainPoint({30720, 5000}, kTilted));
    EXPECT_EQ(PointLineDistance(kTilted.m_topLeft, kTilted.m_bottomLeft, kTilted.m_topRight), 25600);
    // The sign tells the side of the line, so exchanging the two points that define it flips the
    // result.
    EXPECT_EQ(PointLineDistance(kTilted.m_bottomLeft, kTilted.m_topLeft, kTilted.m_topRight), -25600);
}

TEST_F(Geometry, MarginsSnapDownwards)
{
    const auto inflated = [](int steps, bool coarse) {
        QUAD quad = Box(0, 0, 19200, 9600);
        InflateQuad(quad, steps, coarse);
        return quad;
    };
    // Edges snap to a multiple of 64, or 256 when coarse, which is one pixel at 75 dpi. Snapping
    // goes to the smaller coordinate even below zero, so the left edge moves by 512 but the right
    // by 448.
    EXPECT_EQ(inflated(1, false), Box(-512, -256, 19648, 9792));
    EXPECT_EQ(inflated(1, true), Box(-512, -256, 19456, 9728));
    EXPECT_EQ(inflated(-1, false), Box(448, 192, 18688, 9344));
}

TEST_F(Geometry, ASideMovesWithinBoundsAndAboveTheMinimum)
{
    // The opposite edge stays: 9000 wide from the right edge at 9000 just reaches 0, and 9001
    // would cross it. 3072 is the shortest side allowed. The extreme integers would overflow if
    // added to an edge before being checked.
    const std::tuple<QuadSide, int, std::optional<QUAD>> cases[] = {
        {QuadSide::Left, 9000, Box(0, 4000, 9000, 9000)},        {QuadSide::Left, 9001, {}},
        {QuadSide::Right, 3072, Box(4000, 4000, 7072, 9000)},    {QuadSide::Right, 3071, {}},
        {QuadSide::Top, 4000, Box(4000, 5000, 9000, 9000)},      {QuadSide::Top, INT_MIN, {}},
        {QuadSide::Bottom, 16000, Box(4000, 4000, 9000, 20000)}, {QuadSide::Bottom, INT_MAX, {}}};
    for (const auto& [side, length, expected] : cases)
    {
        QUAD quad = Box(4000, 4000, 9000, 9000);
        const bool fits = ResizeQuadSide(length, Box(0, 0, 20000, 20000), quad, side);
        EXPECT_EQ(fits ? std::optional(quad) : std::nullopt, expected) << length;
    }
}

TEST_F(Geometry, SwappingShrinksToFitThenPushesBackThenRefuses)
{
    // 16000 by 8000 swapped is too tall for 10000, so it shrinks to 5000 by 10000. The third would
    // end at 24000 and moves up by 4000. The last would shrink to 1250 by 5000 and is refused.
    const std::tuple<QUAD, QUAD, std::optional<QUAD>> cases[] = {
        {Box(0, 0, 8000, 4000), Box(0, 0, 20000, 20000), Box(0, 0, 4000, 8000)},
        {Box(0, 0, 16000, 8000), Box(0, 0, 20000, 10000), Box(0, 0, 5000, 10000)},
        {Box(0, 16000, 8000, 20000), Box(0, 0, 20000, 20000), Box(0, 12000, 4000, 20000)},
        {Box(0, 0, 16000, 4000), Box(0, 0, 20000, 5000), {}}};
    for (const auto& [quad, frame, expected] : cases)
    {
        QUAD swapped = quad;
        EXPECT_EQ(SwapQuadAspect(swapped, frame), expected.has_value());
        EXPECT_EQ(CanSwapQuadAspect(quad, frame), expected.has_value());
        // A refused swap has to leave the frame as it was.
        EXPECT_EQ(swapped, expected.value_or(quad));
    }
}

TEST_F(Geometry, ARectangleIsMappedIntoItsFrame)
{
    // Coordinates are followed along the tilted edges: the corner 6400, 2560 lands at 10240 + 0.8
    // * 6400 - 0.6 * 2560 = 13824 across and 2560 + 0.6 * 6400 + 0.8 * 2560 = 8448 down.
    EXPECT_EQ(MapRectIntoQuad(Box(6400, 2560, 19200, 8960), kTilted, true),
              (QUAD{{13824, 8448}, {24064, 16128}, {20224, 21248}, {9984, 13568}}));
    // 6400 + 100 = 6500 is snapped down to 6464, and 11400 to 11392.
    EXPECT_EQ(MapRectIntoQuad(Box(100, 100, 5000, 5000), Box(6400, 6400, 20000, 20000), false),
              Box(6464, 6464, 11392, 11392));
    // A side that would be too short stays as long as the frame's.
    EXPECT_EQ(MapRectIntoQuad(Box(0, 0, 3000, 6400), Box(0, 0, 12800, 12800), false), Box(0, 0, 12800, 6400));
    // Against the edge of the glass, the far corner is straightened.
    EXPECT_EQ(
        MapRectIntoQuad(Box(0, 0, 12800, 12800), {{0, 0}, {12800, 0}, {14000, 15000}, {0, 12800}}, true),
        Box(0, 0, 12800, 12800));
}

TEST_F(Geometry, WhatHasNoExtentIsRefused)
{
    QUAD line = Box(0, 0, 8000, 0);
    QUAD quad = Box(0, 0, 8000, 4000);
    EXPECT_FALSE(CanSwapQuadAspect(line, quad));
    EXPECT_FALSE(SwapQuadAspect(line, quad));
    EXPECT_FALSE(SwapQuadAspect(quad, QUAD{}));
    EXPECT_TRUE(MapRectIntoQuad(quad, Box(640, 640, 640, 9000), false).IsZero());
    // The two points coincide and define no line, so the distance is 0.
    EXPECT_EQ(PointLineDistance({5, 5}, {5, 5}, {9, 1}), 0);
    // Last, since this setting would spoil the other checks: the frame does have an extent, and
    // only the base resolution makes its size zero.
    SetGeometryBaseResolution(0);
    EXPECT_TRUE(QuadSizeAtOrigin(quad, true).IsZero());
}
} // namespace
