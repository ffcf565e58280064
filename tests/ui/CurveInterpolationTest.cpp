#include "ui/controls/CurveInterpolation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using Points = std::vector<ControlPoint>;

CurveTable TableOf(int (*output)(int))
{
    CurveTable table{};
    for (int input = 0; input < kCurveLevels; ++input)
        table[input] = static_cast<std::uint8_t>(output(input));
    return table;
}
} // namespace

TEST(CurveInterpolation, FewPointsGiveLinesThatAreFlatOutsideTheirEnds)
{
    const struct
    {
        const char* name;
        Points points;
        int (*output)(int);
    } cases[] = {
        {"identity", {{0, 0}, {255, 255}}, [](int input) { return input; }},
        {"inverted", {{0, 255}, {255, 0}}, [](int input) { return 255 - input; }},
        {"unsorted inner ends", {{192, 192}, {64, 64}}, [](int input) { return std::clamp(input, 64, 192); }},
        {"one point", {{100, 50}}, [](int) { return 50; }},
        {"no points", {}, [](int input) { return input; }},
        {"the same x twice", {{100, 50}, {100, 200}}, [](int) { return 50; }},
        {"a negative y", {{0, 0}, {90, -256}, {255, 255}}, [](int input) { return input; }},
    };
    for (const auto& [name, points, output] : cases)
        EXPECT_EQ(BuildCurveTable(points), TableOf(output)) << name;
}

TEST(CurveInterpolation, SplineIsTheNaturalCubic)
{
    // Expected values from a general solver of the spline's equations.
    const CurveTable table = BuildCurveTable(Points{{0, 0}, {30, 103}, {100, 195}, {180, 150}, {255, 255}});
    const ControlPoint expected[] = {{0, 0},     {15, 54},   {30, 103},  {65, 176}, {100, 195},
                                     {140, 169}, {180, 150}, {220, 190}, {255, 255}};
    for (const auto [input, output] : expected)
        EXPECT_EQ(table[input], output) << input;
}

TEST(CurveInterpolation, OvershootIsClampedAtBothEnds)
{
    const CurveTable table = BuildCurveTable(Points{{0, 0}, {100, 5}, {150, 250}, {255, 255}});
    EXPECT_EQ(table[50], 0);
    EXPECT_EQ(table[200], 255);
}

TEST(CurveInterpolation, TheEarlierOfTwoSplinePointsWithOneXCounts)
{
    EXPECT_EQ(BuildCurveTable(Points{{128, 200}, {0, 0}, {128, 10}, {255, 255}}),
              BuildCurveTable(Points{{0, 0}, {128, 200}, {255, 255}}));
}
