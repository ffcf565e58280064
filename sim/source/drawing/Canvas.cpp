#include "source/drawing/Canvas.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <type_traits>

namespace sim
{
namespace
{

constexpr int kNoiseSize = 256;
using NoiseTile = std::array<std::array<std::uint8_t, kNoiseSize>, kNoiseSize>;

// Six octaves of smoothed random values, which repeat without a seam.
NoiseTile MakeNoise()
{
    std::array<std::array<int, 128>, 128> lattice{};
    Random random(7);
    for (auto& row : lattice)
    {
        std::ranges::generate(row, [&] { return random.Below(256) - 128; });
    }
    const auto octave = [&](int x, int y, int cell) {
        const auto ease = [cell](int at) {
            const int part = at % cell * 256 / cell;
            return part * part * (768 - 2 * part) >> 16;
        };
        const int cells = kNoiseSize / cell;
        const auto along = [&](int row) {
            const auto& values = lattice[row % cells];
            return values[x / cell] * (256 - ease(x)) + values[(x / cell + 1) % cells] * ease(x);
        };
        return (along(y / cell) * (256 - ease(y)) + along(y / cell + 1) * ease(y)) / 65536;
    };

    NoiseTile tile{};
    for (int y = 0; y < kNoiseSize; ++y)
    {
        for (int x = 0; x < kNoiseSize; ++x)
        {
            int sum = 0;
            for (int cell = 64, weight = 150; cell >= 2; cell /= 2, weight = weight * 3 / 5)
            {
                sum += octave(x, y, cell) * weight;
            }
            tile[y][x] = static_cast<std::uint8_t>(std::clamp(128 + sum / 256, 0, 255));
        }
    }
    return tile;
}

// How much of each pixel an outline covers, as differences along the rows of its bounding box.
class Coverage
{
public:
    Coverage(const std::vector<Point>& outline, const RECT& box)
        : m_box(box), m_stride(box.right - box.left + 2),
          m_steps(static_cast<std::size_t>(m_stride) * (box.bottom - box.top))
    {
        Point from = outline.back();
        for (const Point& to : outline)
        {
            if (from.y < to.y)
            {
                AddEdge(from, to, 1);
            }
            else if (from.y > to.y)
            {
                AddEdge(to, from, -1);
            }
            from = to;
        }
    }

    [[nodiscard]] const std::int16_t* Row(int y) const
    {
        return &m_steps[static_cast<std::size_t>(y - m_box.top) * m_stride];
    }

private:
    static constexpr int kSamples = 4; // rows of samples in a pixel
    static constexpr int kWeight = 256 / kSamples;

    void AddEdge(Point upper, Point lower, int sign)
    {
        const int first = std::max<int>(m_box.top * kSamples, std::lround(upper.y * kSamples));
        const int end = std::min<int>(m_box.bottom * kSamples, std::lround(lower.y * kSamples));
        const double slope = (lower.x - upper.x) / (lower.y - upper.y);
        const double start = upper.x + ((first + 0.5) / kSamples - upper.y) * slope - m_box.left;
        const std::int64_t step = std::llround(slope * 65536 / kSamples);
        std::int64_t x = std::llround(start * 65536);
        for (int sample = first; sample < end; ++sample, x += step)
        {
            const auto at = static_cast<int>(std::clamp<std::int64_t>(x, 0, (m_stride - 2) * 65536LL));
            const int beyond = (at & 0xFFFF) * kWeight >> 16;
            std::int16_t* cell = &m_steps[(sample / kSamples - m_box.top) * m_stride + (at >> 16)];
            cell[0] = static_cast<std::int16_t>(cell[0] + sign * (kWeight - beyond));
            cell[1] = static_cast<std::int16_t>(cell[1] + sign * beyond);
        }
    }

    RECT m_box;
    int m_stride;
    std::vector<std::int16_t> m_steps;
};

template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, BOOL(WINAPI*)(HGDIOBJ)>;

} // namespace

Canvas::Canvas(int width, int height, double unitsAcross, Color background)
    : m_width(width), m_height(height), m_scale(width / unitsAcross), m_noiseStep(kNoiseSize * 65536 / width),
      m_pixels(static_cast<std::size_t>(width) * height, background)
{
}

int Canvas::ToPixels(double units) const
{
    return static_cast<int>(std::lround(units * m_scale));
}

int Canvas::Noise(int x, int y) const
{
    static const NoiseTile tile = MakeNoise();
    // Squeezed from above, as clouds and ground look from a distance.
    const int u = x * m_noiseStep >> 8;
    const int v = y * m_noiseStep * 3 >> 8;
    const auto along = [u](const auto& row) {
        return row[(u >> 8) % kNoiseSize] * (256 - (u & 255)) + row[((u >> 8) + 1) % kNoiseSize] * (u & 255);
    };
    return (along(tile[(v >> 8) % kNoiseSize]) * (256 - (v & 255)) +
            along(tile[((v >> 8) + 1) % kNoiseSize]) * (v & 255)) >>
           16;
}

void Canvas::Fill(const std::vector<Point>& outline, const Paint& paint)
{
    std::vector<Point> scaled;
    RECT extent{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (const Point& point : outline)
    {
        const Point& at = scaled.emplace_back(Point{point.x * m_scale, point.y * m_scale});
        const auto x = static_cast<LONG>(std::floor(at.x));
        const auto y = static_cast<LONG>(std::floor(at.y));
        extent = {std::min(extent.left, x), std::min(extent.top, y), std::max(extent.right, x + 1),
                  std::max(extent.bottom, y + 1)};
    }
    const RECT whole{0, 0, m_width, m_height};
    RECT box;
    if (!IntersectRect(&box, &extent, &whole))
    {
        return;
    }

    const Coverage coverage(scaled, box);
    for (int y = box.top; y < box.bottom; ++y)
    {
        const Color plain =
            Mix(paint.top, paint.bottom, (y - extent.top) * 256 / (extent.bottom - extent.top));
        const Color dark = Mix(plain, 0, paint.roughness);
        const Color light = Mix(plain, 0xFFF8E0, paint.roughness / 3);
        const std::int16_t* steps = coverage.Row(y);
        Color* row = MutableRow(y);
        int covered = 0;
        for (int x = box.left; x < box.right; ++x)
        {
            covered += *steps++;
            if (covered != 0)
            {
                const Color color = paint.roughness == 0 ? plain : Mix(dark, light, Noise(x * 2, y * 2));
                row[x] = Mix(row[x], color, std::min(std::abs(covered), 256) * paint.opacity >> 8);
            }
        }
    }
}

void Canvas::Box(Point topLeft, Point bottomRight, const Paint& paint)
{
    Fill({topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}}, paint);
}

void Canvas::Oval(Point centre, double radiusX, double radiusY, const Paint& paint)
{
    const int corners = std::clamp(ToPixels(radiusX + radiusY), 6, 64);
    const double cosine = std::cos(2 * std::numbers::pi / corners);
    const double sine = std::sin(2 * std::numbers::pi / corners);
    std::vector<Point> outline;
    Point spoke{1, 0};
    for (int corner = 0; corner < corners; ++corner)
    {
        outline.push_back({centre.x + spoke.x * radiusX, centre.y + spoke.y * radiusY});
        spoke = {spoke.x * cosine - spoke.y * sine, spoke.x * sine + spoke.y * cosine};
    }
    Fill(outline, paint);
}

void Canvas::Line(Point from, Point to, double thickness, const Paint& paint)
{
    const double half = thickness / 2 / std::hypot(to.x - from.x, to.y - from.y);
    const double x = (to.y - from.y) * half;
    const double y = (from.x - to.x) * half;
    Fill({{from.x + x, from.y + y}, {to.x + x, to.y + y}, {to.x - x, to.y - y}, {from.x - x, from.y - y}},
         paint);
}

void Canvas::Glow(Point centre, double radius, Color color, int opacity)
{
    const int centreX = ToPixels(centre.x);
    const int centreY = ToPixels(centre.y);
    const int reach = std::max(1, ToPixels(radius));
    for (int y = std::max(0, centreY - reach); y < std::min(m_height, centreY + reach); ++y)
    {
        Color* row = MutableRow(y);
        const int down = (y - centreY) * 1024 / reach;
        for (int x = std::max(0, centreX - reach); x < std::min(m_width, centreX + reach); ++x)
        {
            const int across = (x - centreX) * 1024 / reach;
            const int nearness = std::max(0, 1024 - ((across * across + down * down) >> 10));
            const int squared = nearness * nearness >> 10;
            row[x] = Mix(row[x], color, (squared * squared >> 10) * opacity >> 10);
        }
    }
}

void Canvas::Clouds(double bottom, Color color, int amount)
{
    const int end = std::min(m_height, ToPixels(bottom));
    for (int y = 0; y < end; ++y)
    {
        Color* row = MutableRow(y);
        const int strength = std::min(230, (end - y) * 600 / end);
        for (int x = 0; x < m_width; ++x)
        {
            const int density = std::clamp((Noise(x, y) + amount - 192) * 4, 0, 256);
            row[x] = Mix(row[x], color, density * strength >> 8);
        }
    }
}

void Canvas::Water(double shore, Color deep, double ripple)
{
    const int first = std::max(1, ToPixels(shore));
    for (int y = first; y < m_height; ++y)
    {
        const int depth = (y - first) * 256 / (m_height - first);
        const int sway = ToPixels(ripple * (24 + depth));
        const Color* mirrored = Row(std::max(0, 2 * first - 1 - y));
        Color* row = MutableRow(y);
        for (int x = 0; x < m_width; ++x)
        {
            const int wave = Noise(x, y * 14) - 128;
            const Color reflected = mirrored[std::clamp(x + wave * sway / 16384, 0, m_width - 1)];
            row[x] = Mix(reflected, deep, std::clamp(64 + depth / 2 + wave / 3, 0, 256));
        }
    }
}

void Canvas::Wash(Color color, int opacity)
{
    for (Color& pixel : m_pixels)
    {
        pixel = Mix(pixel, color, opacity);
    }
}

void Canvas::Paste(const Canvas& picture, Point topLeft)
{
    const int left = ToPixels(topLeft.x);
    const int top = ToPixels(topLeft.y);
    for (int y = 0; y < std::min(picture.Height(), m_height - top); ++y)
    {
        std::copy_n(picture.Row(y), std::min(picture.Width(), m_width - left), MutableRow(top + y) + left);
    }
}

void Canvas::Text(std::wstring_view text, Point topLeft, const Font& font, Color color)
{
    // Small print is set larger and reduced, so that its lines are equally long at every resolution.
    const int factor = std::clamp(48 / std::max(1, ToPixels(font.height)), 1, 6);
    const int left = ToPixels(topLeft.x);
    const int top = ToPixels(topLeft.y);
    const int width = m_width - left;
    const int height = std::min(ToPixels(font.height * 1.25) + 1, m_height - top);

    BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width * factor, -height * factor, 1, 32}};
    void* bits = nullptr;
    const GdiObject<HBITMAP> bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0),
                                    DeleteObject);
    const GdiObject<HFONT> face(CreateFontW(-ToPixels(font.height * factor), 0, 0, 0, font.bold ? FW_BOLD : 0,
                                            0, 0, 0, ANSI_CHARSET, 0, 0, ANTIALIASED_QUALITY,
                                            font.serif ? FF_ROMAN : FF_SWISS,
                                            font.serif ? L"Times New Roman" : L"Arial"),
                                DeleteObject);
    const std::unique_ptr<HDC__, decltype(&DeleteDC)> dc(CreateCompatibleDC(nullptr), DeleteDC);
    if (!bitmap || !dc)
    {
        return;
    }
    SelectObject(dc.get(), bitmap.get());
    SelectObject(dc.get(), face.get());
    SetTextColor(dc.get(), RGB(255, 255, 255));
    SetBkMode(dc.get(), TRANSPARENT);
    SIZE extent{};
    GetTextExtentPoint32W(dc.get(), text.data(), static_cast<int>(text.size()), &extent);
    TextOutW(dc.get(), 0, 0, text.data(), static_cast<int>(text.size()));
    GdiFlush();

    std::vector<int> ink(static_cast<std::size_t>(std::min<int>(width, extent.cx / factor + 2)));
    const auto* mask = static_cast<const Color*>(bits);
    for (int y = 0; y < height; ++y)
    {
        std::ranges::fill(ink, 0);
        for (int line = 0; line < factor; ++line, mask += static_cast<std::ptrdiff_t>(width) * factor)
        {
            for (std::size_t x = 0; x < ink.size() * factor; ++x)
            {
                ink[x / factor] += static_cast<int>(mask[x] >> 8 & 0xFF);
            }
        }
        Color* row = MutableRow(top + y) + left;
        for (std::size_t x = 0; x < ink.size(); ++x)
        {
            row[x] = Mix(row[x], color, ink[x] * 256 / (255 * factor * factor));
        }
    }
}

} // namespace sim
