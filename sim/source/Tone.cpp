#include "source/Tone.h"

#include <jxvui/SettingValues.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace sim
{
namespace
{

constexpr int kNeutral = 128;
constexpr int kNeutralGamma = 2200;

template <typename Function>
Curve Tabulate(Function function)
{
    Curve curve;
    for (int level = 0; level < 256; ++level)
    {
        curve[level] = static_cast<std::uint8_t>(std::lround(std::clamp<double>(function(level), 0, 255)));
    }
    return curve;
}

// The power that takes one share of white to another.
double ExponentTaking(double from, double to)
{
    return std::log(std::clamp(to, 0.01, 0.99)) / std::log(std::clamp(from, 0.01, 0.99));
}

Curve BalanceCurve(int balance)
{
    const double shift = balance - kNeutral;
    return Tabulate([&](int level) { return level * (1 + shift / (shift > 0 ? 128 : 256)); });
}

// The natural cubic spline through the points, flat beyond them.
Curve SplineCurve(const TONE_PARAM::Point* points, int count)
{
    const auto ascending = [](const TONE_PARAM::Point& a, const TONE_PARAM::Point& b) { return a.x <= b.x; };
    if (count < 2 || !std::is_sorted(points, points + count, ascending))
    {
        return StraightCurve();
    }
    const auto gap = [&](int knot) { return static_cast<double>(points[knot + 1].x - points[knot].x); };
    const auto slope = [&](int knot) { return (points[knot + 1].y - points[knot].y) / gap(knot); };

    std::vector<double> bend(count);
    std::vector<double> carry(count);
    for (int knot = 1; knot < count - 1; ++knot)
    {
        const double pivot = 2 * (gap(knot - 1) + gap(knot)) - gap(knot - 1) * carry[knot - 1];
        carry[knot] = gap(knot) / pivot;
        bend[knot] = (6 * (slope(knot) - slope(knot - 1)) - gap(knot - 1) * bend[knot - 1]) / pivot;
    }
    for (int knot = count - 2; knot > 0; --knot)
    {
        bend[knot] -= carry[knot] * bend[knot + 1];
    }

    int knot = 0;
    return Tabulate([&](int level) {
        while (knot < count - 2 && level > points[knot + 1].x)
        {
            ++knot;
        }
        const double after = std::clamp((level - points[knot].x) / gap(knot), 0.0, 1.0);
        const double before = 1 - after;
        const double sag =
            before * (before * before - 1) * bend[knot] + after * (after * after - 1) * bend[knot + 1];
        return before * points[knot].y + after * points[knot + 1].y + sag * gap(knot) * gap(knot) / 6;
    });
}

Curve ChannelCurve(const TONE_PARAM& tone, int channel)
{
    LEVELS_CURVE_REQUEST levels{tone.m_shadow[channel],
                                tone.m_midtone[channel],
                                tone.m_highlight[channel],
                                {},
                                static_cast<std::uint16_t>(channel)};
    std::ranges::copy(tone.m_greyPoint, std::begin(levels.m_greyPoint));
    Curve curve =
        Chain(LevelsCurve(levels), BrightnessCurve({tone.m_brightness[channel], tone.m_contrast[channel]}));
    if (channel != kMasterChannel)
    {
        curve = Chain(curve, BalanceCurve(tone.m_colorBalance[channel]));
    }
    const int points = std::min<int>(tone.m_curvePointCount[channel], TONE_PARAM::kMaxCurvePoints);
    return Chain(curve, SplineCurve(tone.m_curvePoints[channel], points));
}

} // namespace

Curve StraightCurve()
{
    Curve curve;
    std::iota(curve.begin(), curve.end(), std::uint8_t{0});
    return curve;
}

Curve StretchCurve(int black, int white, double exponent)
{
    const double range = std::max(1, white - black);
    return Tabulate([&](int level) {
        const double share = std::clamp((level - black) / range, 0.0, 1.0);
        return 255 * (exponent == 1 ? share : std::pow(share, exponent));
    });
}

Curve Chain(const Curve& first, const Curve& second)
{
    Curve curve;
    std::ranges::transform(first, curve.begin(), [&](std::uint8_t level) { return second[level]; });
    return curve;
}

Curve BrightnessCurve(const BC_CURVE_REQUEST& request)
{
    const double gain = std::exp2((request.m_contrast - kNeutral) / 64.0);
    return Tabulate([&](int level) { return (level - kNeutral) * gain + request.m_brightness; });
}

Curve LevelsCurve(const LEVELS_CURVE_REQUEST& request)
{
    const double range = std::max(1, request.m_highlight - request.m_shadow);
    double exponent = ExponentTaking((request.m_midtone - request.m_shadow) / range, kNeutral / 255.0);
    if (request.m_channel != kMasterChannel && request.m_channel < kToneChannels)
    {
        const auto& grey = request.m_greyPoint;
        const double mean = (grey[kRedChannel] + grey[kGreenChannel] + grey[kBlueChannel]) / 3.0;
        exponent *= ExponentTaking(grey[request.m_channel] / 255.0, mean / 255);
    }
    return StretchCurve(request.m_shadow, request.m_highlight, exponent);
}

std::array<Curve, TONE_PARAM::kChannels> ToneCurves(const TONE_PARAM& tone)
{
    const Curve master = ChannelCurve(tone, kMasterChannel);
    std::array<Curve, TONE_PARAM::kChannels> curves;
    for (int channel = 0; channel < kToneChannels; ++channel)
    {
        const Curve gamma =
            StretchCurve(0, 255, kNeutralGamma / std::max<double>(100, tone.m_gamma[channel]));
        curves[channel] =
            Chain(channel == kMasterChannel ? master : Chain(ChannelCurve(tone, channel), master), gamma);
    }
    return curves;
}

TONE_PARAM NeutralTone()
{
    TONE_PARAM tone{};
    for (int channel = 0; channel < kToneChannels; ++channel)
    {
        tone.m_midtone[channel] = tone.m_greyPoint[channel] = kNeutral;
        tone.m_brightness[channel] = tone.m_contrast[channel] = tone.m_colorBalance[channel] = kNeutral;
        tone.m_highlight[channel] = 255;
        tone.m_midtoneRatio[channel] = 500;
        tone.m_gamma[channel] = kNeutralGamma;
        tone.m_curvePointCount[channel] = 2;
        tone.m_curvePoints[channel][1] = {255, 255};
    }
    return tone;
}

} // namespace sim
