/*
 * Finds neighbours by adding tints, not by position: a PatternStep is itself an entry number, and
 * its tint is added to the current one and looked up in the table.
 */
#include "dialogs/ColorPatterns.h"

#include <jxvui/Settings.h>

#include <algorithm>
#include <array>

namespace
{
// clang-format off
constexpr std::array<ColorPattern, kColorPatternCount> kPatterns{{
    {-10, 20, -10}, {-15, 15, 0}, {-20, 10, 10},
    {0, 15, -15},   {-5, 10, -5}, {-10, 5, 5},   {-15, 0, 15},
    {10, 10, -20},  {5, 5, -10},  {0, 0, 0},     {-5, -5, 10}, {-10, -10, 20},
    {15, 0, -15},   {10, -5, -5}, {5, -10, 5},   {0, -15, 15},
    {20, -10, -10}, {15, -15, 0}, {10, -20, 10},
}};
// clang-format on
} // namespace

ColorPattern GetColorPattern(int entry)
{
    return kPatterns[entry >= 0 && entry < kColorPatternCount ? entry : kNeutralColorPattern];
}

std::optional<int> FindNeighbour(int entry, PatternStep step)
{
    const ColorPattern from = GetColorPattern(entry);
    const ColorPattern by = GetColorPattern(static_cast<int>(step));
    // Entry 4 plus Green gives {-10, 20, -10}, which is entry 0; from there Green gives {-15, 30,
    // -15}, which no entry has.
    const auto found = std::ranges::find(
        kPatterns, ColorPattern{from.red + by.red, from.green + by.green, from.blue + by.blue});
    if (found == kPatterns.end())
        return std::nullopt;
    return static_cast<int>(found - kPatterns.begin());
}
