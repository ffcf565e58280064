// What the scanner's sensor sees: the originals, laid out on a source. Lengths are in 1/19200 inch.
#pragma once

#include "source/DeviceModel.h"
#include "source/Originals.h"
#include "source/drawing/Canvas.h"

#include <jxvui/ScanParam.h>

#include <memory>
#include <span>
#include <vector>

namespace sim
{

// A rectangle that may lie askew.
struct Placement
{
    Point centre;
    double width;
    double height;
    double degrees = 0; // clockwise

    [[nodiscard]] DEVICE_FRAME Corners() const;
};

Placement PlacementOf(const RECT& rect);
DEVICE_FRAME FrameOf(const RECT& rect);
RECT BoundsOf(const DEVICE_FRAME& frame);

// One flat thing on the bed: a picture, or else a colour.
struct Layer
{
    enum class Blemish : std::uint8_t
    {
        None,
        Dust,
        GutterShadow,
    };

    Placement place;
    Color color = 0;
    int opacity = 256;
    Blemish blemish = Blemish::None;
    Canvas (*draw)(int number, int width) = nullptr;
    int number = 0;
    bool monochrome = false;
    bool negative = false; // it shows inverted, under the film's orange mask
};

struct Bed
{
    Color background = 0;
    std::vector<Layer> layers;        // from the bottom up
    std::vector<DEVICE_FRAME> frames; // what the device detects
    std::uint16_t detectedKind = 0;   // its answer to HOST_GET_DETECT_COUNT
};

Bed LayOutPlaten(const DeviceModel& model, OnPlaten originals);
// Negatives come out as positives when `scannedAs` says that they are negatives.
Bed LayOutFilm(const DeviceModel& model, const Originals& originals, MediaType scannedAs);
Bed LayOutSheet(const DeviceModel& model, int pageNumber, bool upsideDown);

// Reads lines from a bed, at a resolution and with the blemishes that the corrections leave.
class Sensor
{
public:
    Sensor(const Bed& bed, const RECT& area, int resolution, const IMAGE_OPTIONS& corrections);

    // The first pixel's centre is at `start`, and each further one a `step` on.
    void Read(Point start, Point step, std::span<Color> line) const;

private:
    struct Source
    {
        Layer layer;
        RECT bounds;
        std::shared_ptr<const Canvas> picture;
        Point axis;   // of the layer's width
        double scale; // texels a length unit
    };

    static void Overlay(const Source& source, Point start, Point step, std::span<Color> line);

    Color m_background;
    std::vector<Source> m_sources;
};

constexpr int Luminance(Color color)
{
    return static_cast<int>((color >> 16 & 0xFF) * 77 + (color >> 8 & 0xFF) * 150 + (color & 0xFF) * 29) >> 8;
}

// Whichever of its three places it came in.
CorrectionLevel DustLevel(const IMAGE_OPTIONS& options);

} // namespace sim
