/*
 * Combines orientation codes by table lookup and maps sizes and pixels from the stored image to
 * the shown one. The tables and the cases of OrientPixel describe the same eight placements and
 * must agree.
 */
#include "base/Orientation.h"

#include <array>

Orientation TransformOrientation(int orientation, OrientationStep step)
{
    using Permutation = std::array<uint8_t, kOrientationCount>;
    // Each table is indexed by the present code and holds the next one. kLeft and kRight undo each
    // other: 0 goes to 4 and 4 back to 0.
    constexpr Permutation kMirror{1, 0, 3, 2, 5, 4, 7, 6};
    constexpr Permutation kLeft{4, 7, 5, 6, 3, 1, 0, 2};
    constexpr Permutation kRight{6, 5, 7, 4, 0, 2, 3, 1};

    if (orientation < 0 || orientation >= kOrientationCount)
        return ORIENTATION_UPRIGHT;
    switch (step)
    {
    case OrientationStep::Mirror:
        return Orientation{kMirror[orientation]};
    case OrientationStep::Flip:
        // A flip is a left turn, a mirroring and a right turn: 0 becomes 4, then 5, then 2.
        return Orientation{kRight[kMirror[kLeft[orientation]]]};
    case OrientationStep::RotateLeft:
        return Orientation{kLeft[orientation]};
    case OrientationStep::RotateRight:
        return Orientation{kRight[orientation]};
    }
    return static_cast<Orientation>(orientation);
}

SIZE OrientSize(int orientation, SIZE size)
{
    return IsQuarterTurned(orientation) ? SIZE{size.cy, size.cx} : size;
}

POINT OrientPixel(int orientation, POINT pixel, SIZE size)
{
    const LONG fromRight = size.cx - 1 - pixel.x;
    const LONG fromBottom = size.cy - 1 - pixel.y;
    switch (orientation)
    {
    case ORIENTATION_MIRRORED:
        return {fromRight, pixel.y};
    case ORIENTATION_FLIPPED:
        return {pixel.x, fromBottom};
    case ORIENTATION_HALF_TURN:
        return {fromRight, fromBottom};
    // In an image 3 wide and 2 high, the pixel (0, 0) goes to (0, 2), the bottom left of the
    // turned image.
    case ORIENTATION_LEFT:
        return {pixel.y, fromRight};
    case ORIENTATION_LEFT_MIRRORED:
        return {fromBottom, fromRight};
    case ORIENTATION_RIGHT:
        return {fromBottom, pixel.x};
    case ORIENTATION_RIGHT_MIRRORED:
        return {pixel.y, pixel.x};
    default:
        return pixel;
    }
}
