/*
 * Builds the Bed of a simulated scan: the layers to draw, and the frames that outline the
 * originals among them. LayOutPlaten, LayOutFilm and LayOutSheet each start from a plain
 * background and append layers from the bottom up, so shadows and mounts must be added before what
 * lies on them. Sizes written as numbers are in millimetres and are scaled by kMm, while
 * rectangles taken from the model are in device units already.
 */
#include "source/Bed.h"

#include "source/drawing/Drawings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sim
{
namespace
{

constexpr double kMm = kUnitsPerInch / 25.4;
constexpr Color kLid = 0xF2F3F4;
constexpr Color kHolder = 0x1C1C20;

Placement InMillimetres(double centreX, double centreY, double width, double height, double degrees = 0)
{
    return {{centreX * kMm, centreY * kMm}, width * kMm, height * kMm, degrees};
}

// Adds the margin at each edge and keeps centre and angle: 0.7 makes 135 x 90 mm into 136.4 x
// 91.4. A negative margin shrinks.
Placement Grown(Placement place, double millimetres)
{
    place.width += 2 * millimetres * kMm;
    place.height += 2 * millimetres * kMm;
    return place;
}

void AddDust(Bed& bed, const Placement& place, double size, int seed)
{
    Random random(seed);
    for (int speck = 0; speck < 4; ++speck)
    {
        // Offsets of up to 0.4 of the size keep the centre of a speck out of the outer tenth at
        // each side. They ignore the rotation of the place.
        const Point at{place.centre.x + random.Between(-0.4, 0.4) * place.width,
                       place.centre.y + random.Between(-0.4, 0.4) * place.height};
        bed.layers.push_back({.place = {at, size * random.Between(1, 4), size, random.Between(0, 180)},
                              .color = 0xF4F0E8,
                              .opacity = 170,
                              .blemish = Layer::Blemish::Dust});
    }
}

// Paper has a thickness, and so a shadow.
void AddPaper(Bed& bed, const Layer& paper)
{
    // The wider shadow goes first and the narrower on top of it, so the shade is deeper close to
    // the paper and fainter further out.
    for (const double reach : {0.7, 0.3})
    {
        Placement shadow = Grown(paper.place, reach);
        shadow.centre.y += 0.3 * kMm;
        bed.layers.push_back({.place = shadow, .opacity = 28});
    }
    bed.layers.push_back(paper);
}

void AddPhoto(Bed& bed, const Placement& place, int number, bool faded = false)
{
    AddPaper(bed, {.place = place, .draw = faded ? DrawFadedPhotograph : DrawPhotograph, .number = number});
    AddDust(bed, place, 0.16 * kMm, number);
    // The frame lies 0.7 mm inside each edge of the print, so a photo of 135 x 90 mm is framed as
    // 133.6 x 88.6.
    bed.frames.push_back(Grown(place, -0.7).Corners());
}

void AddBook(Bed& bed)
{
    // It lies with its spine across the platen.
    AddPaper(bed, {.place = InMillimetres(104, 72, 136, 192, 90), .draw = DrawTextPage, .number = 1});
    // Turned by 90 degrees, a page extends 136 mm down the platen. The centres at 72 and 208 make
    // the two meet at 140, the spine: 72 + 68 = 208 - 68.
    AddPaper(bed, {.place = InMillimetres(104, 208, 136, 192, 90), .draw = DrawTextPage, .number = 2});
    // The bands are all centred on the spine and grow from 0.64 mm to 43.84 mm in height. All 16
    // overlap at the middle, so the shadow is deepest there and fades to both sides.
    for (int band = 1; band <= 16; ++band)
    {
        bed.layers.push_back({.place = InMillimetres(104, 140, 192, band * band * 0.14 + band * 0.5),
                              .opacity = 14,
                              .blemish = Layer::Blemish::GutterShadow});
    }
    // Both pages count as one original, 2 * 136 = 272 mm long.
    bed.frames.push_back(InMillimetres(104, 140, 192, 272).Corners());
}

void AddChart(Bed& bed, SIZE platen)
{
    // A patch reaches from its own corner to the far corner of the platen, and later patches cover
    // what is not its own. Rounding in the divisions thus leaves no gaps, but the order matters.
    for (int patch = 0; patch < 16; ++patch)
    {
        const int column = patch % 4;
        const int row = patch / 4;
        // COLORREF has red in its lowest byte, and the layer needs red and blue exchanged:
        // RGB(200, 40, 40) is 0x2828C8 and becomes 0xC82828.
        const COLORREF color = ChartColor(column, row);
        bed.layers.push_back(
            {.place = PlacementOf({platen.cx * column / 4, platen.cy * row / 4, platen.cx, platen.cy}),
             .color = static_cast<Color>(RGB(GetBValue(color), GetGValue(color), GetRValue(color)))});
    }
    bed.frames.push_back(FrameOf({0, 0, platen.cx, platen.cy}));
}

// The film or the mount around a frame.
void AddSurround(Bed& bed, const Placement& frame, int holder, Color base)
{
    if (holder == kSlideHolder)
    {
        bed.layers.push_back({.place = {frame.centre, 50 * kMm, 50 * kMm}, .color = 0x34343A});
        bed.layers.push_back({.place = Grown(frame, 0.8), .color = 0x08080A});
        return;
    }
    Placement film = Grown(frame, 1.1);
    // Strip film is 4.4 mm wider on either side, to make room for the holes.
    film.width += holder == kStripHolder ? 8.8 * kMm : 0;
    bed.layers.push_back({.place = film, .color = base});
    for (int hole = 0; holder == kStripHolder && hole < 16; ++hole)
    {
        // Even holes go left and odd ones right, in 8 rows centred on the frame. Hole 5 is in row
        // 2, on the right, (2 - 3.5) * 4.75 = -7.125 mm from the centre.
        const int row = hole / 2;
        const Point at{frame.centre.x + (hole % 2 == 0 ? -14.2 : 14.2) * kMm,
                       frame.centre.y + (row - 3.5) * 4.75 * kMm};
        bed.layers.push_back({.place = {at, 2.6 * kMm, 1.9 * kMm}, .color = 0xD8D8DC});
    }
}

DetectedFilm FilmFor(MediaType type)
{
    switch (type)
    {
    case MediaType::ColorPositive:
        return DetectedFilm::ColorPositive;
    case MediaType::MonoNegative:
        return DetectedFilm::MonoNegative;
    case MediaType::MonoPositive:
        return DetectedFilm::MonoPositive;
    // AutoFilm ends up here too, so film of no stated kind is a colour negative.
    default:
        return DetectedFilm::ColorNegative;
    }
}

bool IsNegative(DetectedFilm film)
{
    return film == DetectedFilm::ColorNegative || film == DetectedFilm::MonoNegative;
}

} // namespace

COLORREF ChartColor(int column, int row)
{
    static constexpr std::array<std::array<COLORREF, 4>, 4> kPatches{{
        {RGB(0, 0, 0), RGB(85, 85, 85), RGB(170, 170, 170), RGB(255, 255, 255)},
        {RGB(200, 40, 40), RGB(40, 160, 60), RGB(40, 70, 200), RGB(240, 220, 40)},
        {RGB(40, 190, 210), RGB(200, 50, 180), RGB(240, 140, 30), RGB(110, 60, 150)},
        {RGB(220, 170, 140), RGB(110, 150, 200), RGB(90, 120, 60), RGB(120, 80, 50)},
    }};
    // The row is the outer index. A row or column outside 0 to 3 throws std::out_of_range.
    return kPatches.at(row).at(column);
}

// Gives top left, top right, bottom left and bottom right as they were before the rotation. With y
// pointing down, positive angles turn clockwise: at 90 degrees the first corner ends up at the top
// right.
DEVICE_FRAME Placement::Corners() const
{
    const double cosine = std::cos(degrees * std::numbers::pi / 180);
    const double sine = std::sin(degrees * std::numbers::pi / 180);
    const auto corner = [&](double across, double down) {
        return POINT{std::lround(centre.x + across * width * cosine - down * height * sine),
                     std::lround(centre.y + across * width * sine + down * height * cosine)};
    };
    return {corner(-0.5, -0.5), corner(0.5, -0.5), corner(-0.5, 0.5), corner(0.5, 0.5)};
}

Placement PlacementOf(const RECT& rect)
{
    return {{(rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0},
            static_cast<double>(rect.right - rect.left),
            static_cast<double>(rect.bottom - rect.top)};
}

DEVICE_FRAME FrameOf(const RECT& rect)
{
    return {
        {rect.left, rect.top}, {rect.right, rect.top}, {rect.left, rect.bottom}, {rect.right, rect.bottom}};
}

RECT BoundsOf(const DEVICE_FRAME& frame)
{
    const auto& [a, b, c, d] = frame;
    return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
            std::max({a.y, b.y, c.y, d.y})};
}

Bed LayOutPlaten(const DeviceModel& model, OnPlaten originals)
{
    Bed bed{.background = kLid};
    switch (originals)
    {
    case OnPlaten::Photos:
        AddPhoto(bed, InMillimetres(88, 58, 135, 90, -2.5), 0);
        AddPhoto(bed, InMillimetres(132, 156, 127, 85, 3), 1);
        AddPhoto(bed, InMillimetres(82, 247, 114, 76, -1.5), 2, true);
        break;
    case OnPlaten::OnePhoto:
        AddPhoto(bed, InMillimetres(100, 80, 152, 102, 2), 3);
        break;
    case OnPlaten::Page:
        AddPaper(bed, {.place = InMillimetres(105, 148.5, 210, 297), .draw = DrawTextPage, .number = 1});
        // AddPaper adds the sheet after its shadows, so the last layer is the page itself.
        bed.frames.push_back(bed.layers.back().place.Corners());
        break;
    case OnPlaten::Book:
        AddBook(bed);
        break;
    case OnPlaten::Chart:
        AddChart(bed, model.platen);
        break;
    case OnPlaten::Nothing:
        break;
    }
    // For the platen the kind is the number of originals: 3 for Photos, 1 for a Book, 0 for
    // Nothing.
    bed.detectedKind = static_cast<std::uint16_t>(bed.frames.size());
    return bed;
}

Bed LayOutFilm(const DeviceModel& model, const Originals& originals, MediaType scannedAs)
{
    // Without an explicit film, the holder contains what the scan expects. Without an explicit
    // holder, negatives come in strips and positives in slide mounts.
    const DetectedFilm film = originals.film.value_or(FilmFor(scannedAs));
    const int holder = originals.holder.value_or(IsNegative(film) ? kStripHolder : kSlideHolder);
    // Only a mismatch between negative and positive inverts, not one between colour and
    // monochrome. AutoFilm has to be excluded, because FilmFor takes it for a negative and
    // positives would be inverted.
    const bool inverted =
        scannedAs != MediaType::AutoFilm && IsNegative(film) != IsNegative(FilmFor(scannedAs));

    // Film and holder are packed into one number, which works only while their values share no
    // bits.
    Bed bed{.background = kHolder,
            .detectedKind = static_cast<std::uint16_t>(static_cast<int>(film) | holder)};
    for (const RECT& window : model.holders.at(holder))
    {
        const int number = static_cast<int>(bed.frames.size());
        // The frames so far also number the next one. Loading ends at filmFrames or at the last
        // window of the holder, whichever comes first.
        if (number == originals.filmFrames)
        {
            break;
        }
        const Placement frame = PlacementOf(window);
        AddSurround(bed, frame, holder, inverted ? 0xE89858 : 0x060608);
        // The top of each picture is at the right of the holder.
        bed.layers.push_back(
            {.place = Grown({frame.centre, frame.height, frame.width, 90}, 0.3),
             .draw = DrawPhotograph,
             .number = number + holder * 3,
             .monochrome = film == DetectedFilm::MonoNegative || film == DetectedFilm::MonoPositive,
             .negative = inverted});
        AddDust(bed, frame, 0.05 * kMm, number);
        bed.frames.push_back(FrameOf(window));
    }
    return bed;
}

Bed LayOutSheet(const DeviceModel& model, int pageNumber, bool upsideDown)
{
    // The feeder width is converted to millimetres, as InMillimetres scales it back. A centre at
    // 148.5, half of 297, puts the top edge at 0.
    const Placement sheet = InMillimetres(model.feeder.cx / kMm / 2, 148.5, 210, 297);
    Bed bed{.background = kLid, .frames = {sheet.Corners()}};
    bed.layers.push_back({.place = sheet, .draw = DrawTextPage, .number = pageNumber});
    // Turned only after the frame was taken, so the corners keep their order and only the drawing
    // is upside down.
    bed.layers.back().place.degrees = upsideDown ? 180 : 0;
    return bed;
}

} // namespace sim
