/*
 * Turns what the sensor sees of a bed into packed image lines. The constructor works out where the
 * image's pixels lie on the bed, surveys the image coarsely and derives the correction curves from
 * that. Afterwards Read fills the one line buffer with corrected colours, Adjust applies the tone
 * curves to it in place, and Count and Pack use whatever it holds at that moment. Colours are one
 * number with red in the highest of three bytes and blue in the lowest.
 */
#include "source/Pipeline.h"

#include <jxvui/SettingValues.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace sim
{
namespace
{

constexpr int Channel(Color color, int channel)
{
    return static_cast<int>(color >> (8 * (kBlueChannel - channel)) & 0xFF);
}

template <typename Function>
Color EachChannel(Function level)
{
    // The clamp lets callers overshoot: saturating and sharpening both produce levels below 0 or
    // above 255.
    const auto byte = [&](int channel) {
        return static_cast<Color>(std::clamp<int>(level(channel), 0, 255));
    };
    return byte(kRedChannel) << 16 | byte(kGreenChannel) << 8 | byte(kBlueChannel);
}

// The corners of the frame that become the image's top-left, top-right and bottom-left ones.
std::array<POINT, 3> OrientedCorners(const DEVICE_FRAME& frame, int orientation)
{
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = frame;
    // In the last four entries a row of the image runs along a side of the frame instead of its
    // top or bottom, which is why the constructor swaps width and height for a quarter turn.
    const std::array<std::array<POINT, 3>, 8> corners{{
        {topLeft, topRight, bottomLeft},
        {topRight, topLeft, bottomRight},
        {bottomLeft, bottomRight, topLeft},
        {bottomRight, bottomLeft, topRight},
        {topRight, bottomRight, topLeft},
        {bottomRight, topRight, bottomLeft},
        {bottomLeft, topLeft, bottomRight},
        {topLeft, bottomLeft, topRight},
    }};
    return corners[orientation % corners.size()];
}

// The level that so many thousandths of the pixels do not exceed.
int Percentile(const std::array<std::uint32_t, 256>& counts, std::uint32_t thousandths)
{
    // The survey's 2304 samples give 6 for 3 thousandths, so the result is the level of the
    // seventh darkest sample. The product has to fit into 32 bits, which limits the counts to
    // about 4 million pixels.
    const std::uint32_t wanted = std::accumulate(counts.begin(), counts.end(), 0U) * thousandths / 1000;
    int level = 0;
    for (std::uint32_t sum = counts[0]; sum <= wanted && level < 255;)
    {
        sum += counts[++level];
    }
    return level;
}

Curve AutomaticTone(const IMAGE_OPTIONS& options, const std::array<std::uint32_t, 256>& counts)
{
    const DocumentCategory category = options.m_documentCategory;
    const EnhanceMode enhance = options.m_modeE;
    const int darkest = Percentile(counts, 3);
    const int lightest = Percentile(counts, 997);
    // Document enhancement is tested first and so overrides the category.
    if (enhance == EnhanceMode::Document)
    {
        return StretchCurve(50, std::max(180, lightest - 20), 1.3);
    }
    // Relies on the order of the enumeration: Magazine and everything after it is treated as
    // print.
    if (category >= DocumentCategory::Magazine)
    {
        // The limits keep an image without real black or white from being stretched too far: with
        // 40 as darkest and 180 as lightest level the range is 24 to 200, or 24 to 186 with
        // m_switchB.
        return StretchCurve(std::min(darkest, 24),
                            std::max(200, lightest) - (options.m_switchB != 0 ? 14 : 0));
    }
    if (category != DocumentCategory::None || enhance != EnhanceMode::Off)
    {
        return StretchCurve(std::min(darkest, 16), std::max(232, lightest));
    }
    return StraightCurve();
}

} // namespace

IMAGE_PARAM Uncorrected(const IMAGE_PARAM& param)
{
    IMAGE_PARAM plain = param;
    plain.m_orientation = kOrientationUpright;
    // Members not named here fall back to their defaults. The media type stays because the film on
    // the bed is laid out by it. The percentage must be given, as 0 would be clamped to 50 instead
    // of meaning no change.
    plain.m_options = {.m_mediaType = param.m_options.m_mediaType, .m_percent = 100, .m_threshold = 128};
    plain.m_tone = NeutralTone();
    return plain;
}

int LoadFactor(const IMAGE_OPTIONS& options)
{
    // Dust removal adds half the time of a plain image and m_switchA a whole one; both together
    // give 10240, which is 2.5 times as long.
    return 4096 + (DustLevel(options) != CorrectionLevel::None ? 2048 : 0) +
           (options.m_switchA != 0 ? 4096 : 0);
}

Pipeline::Pipeline(const Bed& bed, const DEVICE_FRAME& frame, SIZE size, int resolution,
                   const IMAGE_PARAM& param)
    : m_format{size.cx, size.cy, param.m_channels, param.m_bitsPerChannel, resolution},
      m_sensor(bed, BoundsOf(frame), resolution, param.m_options), m_tone(ToneCurves(param.m_tone)),
      m_threshold(param.m_options.m_threshold)
{
    // The size was given before turning, so it is swapped before the steps below are divided by
    // it.
    if ((param.m_orientation & kOrientationQuarterTurn) != 0)
    {
        std::swap(m_format.width, m_format.height);
    }
    const auto [corner, right, below] = OrientedCorners(frame, param.m_orientation);
    // An empty image would otherwise divide by zero.
    const double width = std::max(1, m_format.width);
    const double height = std::max(1, m_format.height);
    m_corner = {static_cast<double>(corner.x), static_cast<double>(corner.y)};
    // Steps have both coordinates, so a tilted frame is sampled along its own edges. A level one
    // 19200 units wide and 300 pixels across gives a step of 64.
    m_across = {(right.x - corner.x) / width, (right.y - corner.y) / width};
    m_down = {(below.x - corner.x) / height, (below.y - corner.y) / height};

    // Needs the corner and steps set above, and leaves m_line at the survey's length, so the line
    // gets its real size only afterwards.
    ChooseCorrections(param.m_options);
    m_line.resize(m_format.width);
    m_packed.resize(m_format.LineBytes());
}

// A coarse look at the whole image, the same at every resolution.
Histogram Pipeline::Survey()
{
    constexpr int kSamples = 48;
    const double across = 1.0 * m_format.width / kSamples;
    const Point step{m_across.x * across, m_across.y * across};
    Histogram histogram{};
    m_line.resize(kSamples);
    for (int sample = 0; sample < kSamples; ++sample)
    {
        const double down = (sample + 0.5) * m_format.height / kSamples;
        // Samples are taken at the middle of their cells: in an image 480 lines high, the first
        // row is read at 5 and the last at 475.
        m_sensor.Read({m_corner.x + m_down.x * down + step.x / 2, m_corner.y + m_down.y * down + step.y / 2},
                      step, m_line);
        Count(histogram);
    }
    return histogram;
}

void Pipeline::ChooseCorrections(const IMAGE_OPTIONS& options)
{
    const Histogram survey = Survey();
    // 200 percent puts the white point at 127, 50 percent at 510, beyond any level.
    const Curve exposure = StretchCurve(0, 255 * 100 / std::clamp<int>(options.m_percent, 50, 200));
    const Curve shadows = StretchCurve(0, 255, 1 / (1 + 0.2 * static_cast<int>(options.m_levelD)));
    const Curve common = Chain(Chain(AutomaticTone(options, survey[kMasterChannel]), exposure), shadows);
    for (int channel = kRedChannel; channel <= kBlueChannel; ++channel)
    {
        // Each dye fades at its own pace, so each channel is given its own range back.
        const int share = std::min(static_cast<int>(options.m_levelA), 3);
        // Share 0 leaves the channel's range alone. With share 2, a dark end of 40 gives a black
        // point of 20, and a light end of 199 a white point of 227. Neither end moves by more than
        // 64 * 3 / 4 = 48.
        const int black = std::min(64, Percentile(survey[channel], 3)) * share / 4;
        const int white = 255 - std::min(64, 255 - Percentile(survey[channel], 997)) * share / 4;
        m_corrections[channel] = Chain(StretchCurve(black, white), common);
    }
    m_saturation = static_cast<int>(options.m_levelA) * 2;
    // At -5 the filter weighs a pixel 6/16 and each neighbour 5/16, nearly an even average; going
    // lower would favour the neighbours over the pixel itself.
    m_sharpness =
        std::max(-5, options.m_switchC * 3 - options.m_switchD * 5 - static_cast<int>(options.m_levelC) * 2);
}

void Pipeline::Read(int line)
{
    // Half a line down, and below half a pixel across, to hit the pixel's centre.
    const double down = line + 0.5;
    m_sensor.Read(
        {m_corner.x + m_down.x * down + m_across.x / 2, m_corner.y + m_down.y * down + m_across.y / 2},
        m_across, m_line);
    Apply(m_corrections);
    if (m_saturation != 0)
    {
        Saturate();
    }
    if (m_sharpness != 0)
    {
        Filter();
    }
    if (m_format.channels == 1)
    {
        // The luminance is copied to all three bytes, 0x80 becoming 0x808080. Adjust and Pack rely
        // on this when they look at just one of them.
        std::ranges::transform(m_line, m_line.begin(),
                               [](Color color) { return Luminance(color) * 0x010101U; });
    }
}

void Pipeline::Apply(const std::array<Curve, TONE_PARAM::kChannels>& curves)
{
    for (Color& color : m_line)
    {
        color = EachChannel([&](int channel) { return curves[channel][Channel(color, channel)]; });
    }
}

void Pipeline::Saturate()
{
    for (Color& color : m_line)
    {
        const int grey = Luminance(color);
        // Pushes each channel away from the pixel's grey: with m_saturation 4, a level of 200 over
        // a grey of 100 becomes 225. Grey pixels stay as they are.
        color = EachChannel(
            [&](int channel) { return grey + (Channel(color, channel) - grey) * (16 + m_saturation) / 16; });
    }
}

// Along the line only, which is effect enough and needs no other line.
void Pipeline::Filter()
{
    Color left = m_line.empty() ? 0 : m_line.front();
    // The last pixel has no right neighbour and is left unfiltered. Writing the bound as x + 1
    // also keeps an empty line out of the loop, where size() - 1 would wrap around.
    for (std::size_t x = 0; x + 1 < m_line.size(); ++x)
    {
        const Color middle = m_line[x];
        const Color right = m_line[x + 1];
        if (middle != left || middle != right)
        {
            // With m_sharpness 4, the middle of 100, 120, 100 rises to 130; with -5 it drops to
            // 108.
            m_line[x] = EachChannel([&](int channel) {
                const int level = Channel(middle, channel);
                return level +
                       (2 * level - Channel(left, channel) - Channel(right, channel)) * m_sharpness / 16;
            });
        }
        // Keeps the unfiltered colour, since m_line[x] may just have been overwritten.
        left = middle;
    }
}

void Pipeline::Adjust()
{
    if (m_format.channels == 3)
    {
        Apply(m_tone);
        return;
    }
    for (Color& color : m_line)
    {
        // Grey uses the master curve alone; the curves of the single colours have no effect on it.
        color = m_tone[kMasterChannel][color & 0xFF] * 0x010101U;
    }
}

// Adds to what the histogram already holds, so the caller clears it before the first line.
void Pipeline::Count(Histogram& histogram) const
{
    for (const Color color : m_line)
    {
        ++histogram[kMasterChannel][Luminance(color)];
        for (int channel = kRedChannel; channel <= kBlueChannel; ++channel)
        {
            ++histogram[channel][Channel(color, channel)];
        }
    }
}

// The result points into m_packed and holds only until the next call.
std::span<const std::uint8_t> Pipeline::Pack()
{
    if (m_format.bitsPerChannel == 1)
    {
        // The bits below are only ever set, so those of the previous line have to go first.
        std::ranges::fill(m_packed, 0);
        for (std::size_t x = 0; x < m_line.size(); ++x)
        {
            // A level equal to the threshold is white. Pixel 10 goes to bit 0x20 of byte 1.
            m_packed[x / 8] |= Channel(m_line[x], kBlueChannel) >= m_threshold ? 0x80 >> x % 8 : 0;
        }
        return m_packed;
    }
    // A level twice over is the same share of 16 bits.
    const bool deep = m_format.bitsPerChannel == 16;
    const int channels = m_format.channels;
    std::uint8_t* next = m_packed.data();
    for (const Color color : m_line)
    {
        for (int channel = kRedChannel; channel <= channels; ++channel)
        {
            const auto level = static_cast<std::uint8_t>(Channel(color, channel));
            *next++ = level;
            if (deep)
            {
                *next++ = level;
            }
        }
    }
    return m_packed;
}

} // namespace sim
