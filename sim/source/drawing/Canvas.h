// A small painter for the originals. Drawings use units of their own, so they can be made at any size; the
// work per pixel is all in integers, which emulated processors do far faster than reals.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sim
{

using Color = std::uint32_t; // 0xRRGGBB

// `weight` is the share of `to`, from 0 to 256.
constexpr Color Mix(Color from, Color to, std::uint32_t weight)
{
    const std::uint32_t rest = 256 - weight;
    const Color redBlue = ((from & 0xFF00FF) * rest + (to & 0xFF00FF) * weight) >> 8;
    const Color green = ((from & 0xFF00) * rest + (to & 0xFF00) * weight) >> 8;
    return (redBlue & 0xFF00FF) | (green & 0xFF00);
}

struct Point
{
    double x;
    double y;
};

// The same numbers on every machine and in every run.
class Random
{
public:
    explicit Random(int seed) : m_state(static_cast<std::uint32_t>(seed) * 2654435761U + 12345U) {}

    int Below(int limit)
    {
        m_state = m_state * 1664525U + 1013904223U;
        return static_cast<int>((m_state >> 12) % static_cast<std::uint32_t>(limit));
    }

    double Between(double low, double high) { return low + (high - low) * Below(4096) / 4096; }

private:
    std::uint32_t m_state;
};

// A colour, or a gradient from the top of the shape to its bottom.
struct Paint
{
    Color top = 0;
    Color bottom = top;
    int roughness = 0; // how strongly it is mottled, up to 256
    int opacity = 256;
};

struct Font
{
    double height;
    bool serif = true;
    bool bold = false;
};

class Canvas
{
public:
    Canvas(int width, int height, double unitsAcross, Color background);

    [[nodiscard]] int Width() const { return m_width; }

    [[nodiscard]] int Height() const { return m_height; }

    [[nodiscard]] const Color* Row(int y) const { return &m_pixels[static_cast<std::size_t>(y) * m_width]; }

    [[nodiscard]] int ToPixels(double units) const;

    void Fill(const std::vector<Point>& outline, const Paint& paint);
    void Box(Point topLeft, Point bottomRight, const Paint& paint);
    void Oval(Point centre, double radiusX, double radiusY, const Paint& paint);
    void Line(Point from, Point to, double thickness, const Paint& paint);
    // Light that fades out towards the radius.
    void Glow(Point centre, double radius, Color color, int opacity);
    // From the top edge, thinning out towards `bottom`; `amount` runs from 0 to 128.
    void Clouds(double bottom, Color color, int amount);
    // Replaces what is below the shore with the rippled mirror image of what is above.
    void Water(double shore, Color deep, double ripple);
    // Blends every pixel towards the colour.
    void Wash(Color color, int opacity);
    void Paste(const Canvas& picture, Point topLeft);
    void Text(std::wstring_view text, Point topLeft, const Font& font, Color color);

private:
    Color* MutableRow(int y) { return &m_pixels[static_cast<std::size_t>(y) * m_width]; }

    // Cloudy noise from 0 to 255.
    [[nodiscard]] int Noise(int x, int y) const;

    int m_width;
    int m_height;
    double m_scale; // pixels a unit
    int m_noiseStep;
    std::vector<Color> m_pixels;
};

} // namespace sim
