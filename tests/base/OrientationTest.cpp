/*
 * Checks that applying a step to an orientation code moves the displayed pixel as the same step
 * would on screen, for every code.
 */
#include "base/Orientation.h"

#include <gtest/gtest.h>

namespace
{
TEST(Orientation, EachStepMovesTheShownPixelsAsItsNameSays)
{
    // Where a code shows the pixel at (2, 1) in 7 by 4, mirroring must give (4, 1) and a left turn
    // (1, 4).
    constexpr SIZE kSize{7, 4};
    constexpr POINT kPixel{2, 1};
    for (int code = 0; code < kOrientationCount; ++code)
    {
        const auto [x, y] = OrientPixel(code, kPixel, kSize);
        const auto [width, height] = OrientSize(code, kSize);
        const auto after = [&](OrientationStep step) {
            const POINT shown = OrientPixel(TransformOrientation(code, step), kPixel, kSize);
            return std::pair(shown.x, shown.y);
        };
        EXPECT_EQ(after(OrientationStep::Mirror), std::pair(width - 1 - x, y)) << code;
        EXPECT_EQ(after(OrientationStep::Flip), std::pair(x, height - 1 - y)) << code;
        EXPECT_EQ(after(OrientationStep::RotateLeft), std::pair(y, width - 1 - x)) << code;
        EXPECT_EQ(after(OrientationStep::RotateRight), std::pair(height - 1 - y, x)) << code;
    }
    EXPECT_EQ(TransformOrientation(8, OrientationStep::Mirror), ORIENTATION_UPRIGHT);
}
} // namespace
