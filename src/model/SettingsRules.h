// The values that are possible, for what several records of the settings files have in common.
#pragma once

#include "base/Numbers.h"
#include "model/DatStream.h"

#include <jxvui/Settings.h>

#include <algorithm>

/// Some 20 metres either way: beyond any original, and safe to add and subtract.
inline constexpr Within<LONG> kCoordinateRule{-(1 << 24), 1 << 24};
inline constexpr Within kLengthRule{0, kHugeNumber};
inline constexpr Within kUnitRule{UNIT_INCH, UNIT_PIXEL};
inline constexpr Within kGammaRule{100, 10000};
inline constexpr Within kPercentRule{kMinPercent, kMaxPercent};

inline bool IsRectWithin(const RECT& rect, Within<LONG> rule)
{
    return rule(rect.left) && rule(rect.top) && rule(rect.right) && rule(rect.bottom);
}

inline bool IsPossibleQuad(const QUAD& quad)
{
    return std::ranges::all_of(
        std::array{quad.m_topLeft, quad.m_topRight, quad.m_bottomRight, quad.m_bottomLeft},
        [](POINT corner) { return kCoordinateRule(corner.x) && kCoordinateRule(corner.y); });
}

/// An area that was never set up has an all-zero tone block. That is possible, and is read as a neutral one.
bool IsPossibleTone(const TONE_SETTING& tone);
void NeutraliseUnsetTone(TONE_SETTING& tone);

/// Zeroes the padding between two neighbouring members, to keep whatever lay in memory out of the files.
/// GCC 12's own builtin for this clears parts of the members of our large records too.
template <class Before, class After>
void ClearBetween(Before& before, After& after)
{
    auto* const start = reinterpret_cast<std::byte*>(&before + 1);
    std::fill(start, reinterpret_cast<std::byte*>(&after), std::byte{});
}

void ClearPadding(TONE_SETTING& tone);
