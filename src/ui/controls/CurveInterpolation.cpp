#include "ui/controls/CurveInterpolation.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{
// Curves are worked out on the 16-bit scale, on which level 255 is 65535.
constexpr int kSampleScale = 257;
constexpr double kMaxSample = 65535;

struct Knot
{
    double x;
    double y;
};

using Knots = std::vector<Knot>;
using Values = std::vector<double>;

/// The points that count, on the 16-bit scale, in strictly increasing x.
Knots SortCurvePoints(std::span<const ControlPoint> points)
{
    Knots knots;
    for (const ControlPoint& point : points)
    {
        const Knot knot{double{kSampleScale} * point.x, double{kSampleScale} * point.y};
        const auto place = std::ranges::lower_bound(knots, knot.x, {}, &Knot::x);
        if (point.y >= 0 && (place == knots.end() || place->x != knot.x))
            knots.insert(place, knot);
    }
    return knots;
}

/// Samples valueAt between the end knots, at the 256 inputs that the table keeps.
template <class Function>
CurveTable Tabulate(const Knots& knots, const Function& valueAt)
{
    CurveTable table{};
    for (int level = 0; level < kCurveLevels; ++level)
    {
        const double input = level * kSampleScale;
        const double value = input < knots.front().x   ? knots.front().y
                             : input >= knots.back().x ? knots.back().y
                                                       : valueAt(input);
        table[level] = static_cast<std::uint8_t>(static_cast<int>(std::clamp(value, 0.0, kMaxSample)) >> 8);
    }
    return table;
}

Values ComputeDividedDifferences(const Knots& knots)
{
    Values differences(knots.size());
    std::ranges::transform(knots, differences.begin(), &Knot::y);
    for (size_t order = 1; order < knots.size(); ++order)
    {
        for (size_t i = knots.size() - 1; i >= order; --i)
            differences[i] = (differences[i] - differences[i - 1]) / (knots[i].x - knots[i - order].x);
    }
    return differences;
}

CurveTable InterpolateNewton(const Knots& knots)
{
    const Values differences = ComputeDividedDifferences(knots);
    return Tabulate(knots, [&](double input) {
        double value = 0;
        for (size_t i = knots.size(); i-- > 0;)
            value = value * (input - knots[i].x) + differences[i];
        return value;
    });
}

double Width(const Knots& knots, size_t interval)
{
    return knots[interval + 1].x - knots[interval].x;
}

double Slope(const Knots& knots, size_t interval)
{
    return (knots[interval + 1].y - knots[interval].y) / Width(knots, interval);
}

/// One sixth of the second derivative at each knot; 0 at both ends.
Values ComputeSplineSecondDerivatives(const Knots& knots)
{
    const size_t last = knots.size() - 1;
    Values diagonal(knots.size());
    Values bends(knots.size());
    for (size_t i = 1; i < last; ++i)
    {
        const double before = Width(knots, i - 1);
        const double factor = i > 1 ? before / diagonal[i - 1] : 0;
        diagonal[i] = 2 * (before + Width(knots, i)) - factor * before;
        bends[i] = Slope(knots, i) - Slope(knots, i - 1) - factor * bends[i - 1];
    }
    for (size_t i = last - 1; i > 0; --i)
        bends[i] = (bends[i] - Width(knots, i) * bends[i + 1]) / diagonal[i];
    return bends;
}

double EvaluateSpline(const Knots& knots, const Values& bends, double input)
{
    const auto end = std::ranges::lower_bound(knots.begin() + 1, knots.end(), input, {}, &Knot::x);
    const auto i = static_cast<size_t>(end - knots.begin() - 1);
    const double width = Width(knots, i);
    const double linear = Slope(knots, i) - (2 * bends[i] + bends[i + 1]) * width;
    const double cubic = (bends[i + 1] - bends[i]) / width;
    const double offset = input - knots[i].x;
    return knots[i].y + offset * (linear + offset * (3 * bends[i] + offset * cubic));
}

CurveTable InterpolateSpline(const Knots& knots)
{
    const Values bends = ComputeSplineSecondDerivatives(knots);
    return Tabulate(knots, [&](double input) { return EvaluateSpline(knots, bends, input); });
}

CurveTable InterpolateCurve(const Knots& knots)
{
    return knots.size() <= 2 ? InterpolateNewton(knots) : InterpolateSpline(knots);
}
} // namespace

CurveTable BuildCurveTable(std::span<const ControlPoint> points)
{
    const Knots knots = SortCurvePoints(points);
    if (!knots.empty())
        return InterpolateCurve(knots);

    CurveTable identity{};
    std::iota(identity.begin(), identity.end(), std::uint8_t{0});
    return identity;
}
