#include "source/Bed.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>
#include <numbers>

namespace sim
{
namespace
{

// Like a real original, a picture has only so much detail; beyond it a scan just gets larger.
constexpr int kFinestPicture = 2480;
constexpr std::int64_t kCachedPixels = 12'000'000;

std::shared_ptr<const Canvas> Picture(const Layer& layer, int width)
{
    struct Entry
    {
        decltype(Layer::draw) draw;
        int number;
        std::shared_ptr<const Canvas> canvas;
    };
    static std::mutex mutex;
    static std::deque<Entry> cache;

    const std::scoped_lock lock(mutex);
    std::int64_t pixels = 0;
    for (const Entry& entry : cache)
    {
        if (entry.draw == layer.draw && entry.number == layer.number && entry.canvas->Width() == width)
        {
            return entry.canvas;
        }
        pixels += std::int64_t{entry.canvas->Width()} * entry.canvas->Height();
    }
    for (; pixels > kCachedPixels; cache.pop_front())
    {
        pixels -= std::int64_t{cache.front().canvas->Width()} * cache.front().canvas->Height();
    }
    cache.push_back({layer.draw, layer.number, std::make_shared<Canvas>(layer.draw(layer.number, width))});
    return cache.back().canvas;
}

int Opacity(const Layer& layer, const IMAGE_OPTIONS& corrections)
{
    int level = 0;
    if (layer.blemish == Layer::Blemish::Dust)
    {
        level = static_cast<int>(DustLevel(corrections));
    }
    else if (layer.blemish == Layer::Blemish::GutterShadow)
    {
        level = static_cast<int>(corrections.m_gutterShadowLevel);
    }
    return level >= static_cast<int>(CorrectionLevel::High) ? 0 : layer.opacity / (1 + level * level);
}

// A coordinate of a layer along a line of pixels.
struct Run
{
    double start;
    double step;

    // Narrows the pixels [first, end) to those at which it is within `reach` of 0.
    void Clip(double reach, double& first, double& end) const
    {
        if (std::abs(step) < 1e-9)
        {
            end = std::abs(start) > reach ? first : end;
            return;
        }
        const double one = (-reach - start) / step;
        const double other = (reach - start) / step;
        first = std::max(first, std::ceil(std::min(one, other)));
        end = std::min(end, std::floor(std::max(one, other)) + 1);
    }
};

int Fixed(double value)
{
    return static_cast<int>(std::lround(value * 65536));
}

// x and y count from the picture's corner, in 1/65536 texel.
Color Interpolate(const Canvas& picture, int x, int y)
{
    x = std::clamp(x - 32768, 0, ((picture.Width() - 1) << 16) - 1);
    y = std::clamp(y - 32768, 0, ((picture.Height() - 1) << 16) - 1);
    const Color* upper = picture.Row(y >> 16) + (x >> 16);
    const Color* lower = upper + picture.Width();
    const int across = x >> 8 & 0xFF;
    return Mix(Mix(upper[0], upper[1], across), Mix(lower[0], lower[1], across), y >> 8 & 0xFF);
}

Color AsFilm(const Layer& layer, Color color)
{
    if (layer.monochrome)
    {
        color = Luminance(color) * 0x010101U;
    }
    return layer.negative ? Mix(color ^ 0xFFFFFF, layer.monochrome ? 0x808080 : 0xB85410, 110) : color;
}

} // namespace

CorrectionLevel DustLevel(const IMAGE_OPTIONS& options)
{
    return std::max({options.m_levelBSensor, options.m_levelBFilm, options.m_levelBReflective});
}

Sensor::Sensor(const Bed& bed, const RECT& area, int resolution, const IMAGE_OPTIONS& corrections)
    : m_background(bed.background)
{
    for (const Layer& layer : bed.layers)
    {
        const Placement& place = layer.place;
        const double angle = place.degrees * std::numbers::pi / 180;
        Source source{
            layer, BoundsOf(place.Corners()), nullptr, {std::cos(angle), std::sin(angle)}, 1.0 / 256};
        source.layer.opacity = Opacity(layer, corrections);
        RECT seen;
        if (source.layer.opacity == 0 || !IntersectRect(&seen, &source.bounds, &area))
        {
            continue;
        }
        if (layer.draw != nullptr)
        {
            const double wanted = place.width * resolution / kUnitsPerInch;
            source.picture = Picture(layer, static_cast<int>(std::clamp<double>(wanted, 48, kFinestPicture)));
            source.scale =
                std::min(source.picture->Width() / place.width, source.picture->Height() / place.height);
        }
        m_sources.push_back(std::move(source));
    }
}

void Sensor::Read(Point start, Point step, std::span<Color> line) const
{
    std::ranges::fill(line, m_background);
    const auto length = static_cast<double>(line.size());
    const auto margin = static_cast<LONG>(std::abs(step.x) + std::abs(step.y)) + 1;
    const auto [left, right] = std::minmax({std::lround(start.x), std::lround(start.x + step.x * length)});
    const auto [top, bottom] = std::minmax({std::lround(start.y), std::lround(start.y + step.y * length)});
    for (const Source& source : m_sources)
    {
        const RECT& bounds = source.bounds;
        if (right + margin >= bounds.left && left - margin <= bounds.right && bottom + margin >= bounds.top &&
            top - margin <= bounds.bottom)
        {
            Overlay(source, start, step, line);
        }
    }
}

void Sensor::Overlay(const Source& source, Point start, Point step, std::span<Color> line)
{
    // From here on lengths are in texels, from the layer's centre and along its sides.
    const Layer& layer = source.layer;
    const Point axis{source.axis.x * source.scale, source.axis.y * source.scale};
    const Point from{start.x - layer.place.centre.x, start.y - layer.place.centre.y};
    const Run across{from.x * axis.x + from.y * axis.y, step.x * axis.x + step.y * axis.y};
    const Run down{from.y * axis.x - from.x * axis.y, step.y * axis.x - step.x * axis.y};

    // An edge fades out over one pixel.
    const double pixel = std::hypot(across.step, down.step);
    const double reachX = (layer.place.width * source.scale + pixel) / 2;
    const double reachY = (layer.place.height * source.scale + pixel) / 2;
    double first = 0;
    auto end = static_cast<double>(line.size());
    across.Clip(reachX, first, end);
    down.Clip(reachY, first, end);
    if (first >= end)
    {
        return;
    }

    // Sixteen more bits keep the steps true over the longest line.
    std::int64_t x = std::llround((across.start + across.step * first) * 0x1p32);
    std::int64_t y = std::llround((down.start + down.step * first) * 0x1p32);
    const std::int64_t stepX = std::llround(across.step * 0x1p32);
    const std::int64_t stepY = std::llround(down.step * 0x1p32);
    const int edgeX = Fixed(reachX);
    const int edgeY = Fixed(reachY);
    const int fade = std::max(1, Fixed(pixel));
    const Canvas* picture = source.picture.get();
    for (Color& target : line.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first)))
    {
        const auto u = static_cast<int>(x >> 16);
        const auto v = static_cast<int>(y >> 16);
        const int inside = std::max(0, std::min(edgeX - std::abs(u), edgeY - std::abs(v)));
        const auto opacity = inside >= fade ? layer.opacity : std::int64_t{layer.opacity} * inside / fade;
        const Color color = picture == nullptr
                                ? layer.color
                                : AsFilm(layer, Interpolate(*picture, u + (picture->Width() << 15),
                                                            v + (picture->Height() << 15)));
        target = Mix(target, color, static_cast<std::uint32_t>(opacity));
        x += stepX;
        y += stepY;
    }
}

} // namespace sim
