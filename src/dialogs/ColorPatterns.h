// The 19 tints of the colour-pattern chooser. They lie on a hexagon round the neutral one, and are numbered
// column by column, from the top left.
#pragma once

#include <optional>

/// Offsets of the colour balance. They add up to 0, so a tint leaves the brightness alone.
struct ColorPattern
{
    int red;
    int green;
    int blue;

    bool operator==(const ColorPattern&) const = default;
};

/// The six neighbours of the neutral entry. Each is also the step towards its corner of the hexagon.
enum class PatternStep
{
    Green = 4,
    Cyan = 5,
    Yellow = 8,
    Blue = 10,
    Red = 13,
    Magenta = 14,
};

/// Neutral for an entry that does not exist.
ColorPattern GetColorPattern(int entry);

/// Nothing where the step leaves the hexagon.
std::optional<int> FindNeighbour(int entry, PatternStep step);
