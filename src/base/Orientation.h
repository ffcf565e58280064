// Orientation codes: the eight ways to turn and mirror an image, as an area's settings store them.
#pragma once

#include "platform/Windows.h"

#include <cstdint>

enum Orientation : uint8_t
{
    ORIENTATION_UPRIGHT = 0,
    ORIENTATION_MIRRORED = 1, ///< Left to right.
    ORIENTATION_FLIPPED = 2,  ///< Top to bottom.
    ORIENTATION_HALF_TURN = 3,
    ORIENTATION_LEFT = 4, ///< A quarter turn anticlockwise.
    ORIENTATION_LEFT_MIRRORED = 5,
    ORIENTATION_RIGHT = 6,
    ORIENTATION_RIGHT_MIRRORED = 7
};

constexpr int kOrientationCount = 8;

enum class OrientationStep : uint8_t
{
    Mirror = 1,
    Flip = 2,
    RotateLeft = 4,
    RotateRight = 6
};

/// Whether width and height change places.
constexpr bool IsQuarterTurned(int orientation)
{
    return (orientation & ORIENTATION_LEFT) != 0;
}

/// The orientation after one more step, applied to the image as it is shown. An unknown code gives upright.
Orientation TransformOrientation(int orientation, OrientationStep step);

/// The size in which an image is shown.
SIZE OrientSize(int orientation, SIZE size);

/// Where a pixel of an image of the given (unturned) size is shown; y counts downwards.
POINT OrientPixel(int orientation, POINT pixel, SIZE size);
