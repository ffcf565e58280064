// Turns the control points of a tone curve into the table of its 256 outputs.
#pragma once

#include <array>
#include <cstdint>
#include <span>

/// A control point: an input level and the output it gives, both from 0 to 255.
struct ControlPoint
{
    int x = 0;
    int y = 0;

    bool operator==(const ControlPoint&) const = default;
};

constexpr int kCurveLevels = 256;

/// Entry i is the output for input i.
using CurveTable = std::array<std::uint8_t, kCurveLevels>;

/// A constant through one point, a line through two, a natural cubic spline through more; flat outside the
/// end points. The points may come in any order. Of points with the same x the earliest counts, one with a
/// negative y does not count, and none at all give the identity.
CurveTable BuildCurveTable(std::span<const ControlPoint> points);
