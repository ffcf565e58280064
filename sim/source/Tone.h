// The tone adjustments, as tables from input level to output level.
#pragma once

#include <jxvui/HostCallback.h>

#include <array>
#include <cstdint>

namespace sim
{

using Curve = std::array<std::uint8_t, 256>;

Curve StraightCurve();
// Spreads `black` to `white` over all levels, then raises them to a power.
Curve StretchCurve(int black, int white, double exponent = 1);
// `first`, then `second`.
Curve Chain(const Curve& first, const Curve& second);

Curve BrightnessCurve(const BC_CURVE_REQUEST& request);
Curve LevelsCurve(const LEVELS_CURVE_REQUEST& request);

// Every adjustment together. The master's curve is for grey images, and is part of the other three.
std::array<Curve, TONE_PARAM::kChannels> ToneCurves(const TONE_PARAM& tone);

TONE_PARAM NeutralTone();

} // namespace sim
