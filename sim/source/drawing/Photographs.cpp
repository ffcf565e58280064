// The photographs are 150 units wide and 100 high.
#include "source/drawing/Drawings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sim
{
namespace
{

constexpr double kWidth = 150;
constexpr double kHeight = 100;

// A skyline through the given heights, evenly spread, with finer and finer crags between them.
std::vector<Point> Skyline(Random& random, const std::vector<double>& heights, double crags)
{
    std::vector<Point> line;
    for (const double height : heights)
    {
        line.push_back(
            {kWidth * static_cast<double>(line.size()) / static_cast<double>(heights.size() - 1), height});
    }
    for (int round = 0; round < 5; ++round, crags *= 0.55)
    {
        std::vector<Point> finer{line.front()};
        for (std::size_t next = 1; next < line.size(); ++next)
        {
            const Point from = line[next - 1];
            const Point to = line[next];
            finer.push_back({(from.x + to.x) / 2, (from.y + to.y) / 2 + random.Between(-crags, crags)});
            finer.push_back(to);
        }
        line = std::move(finer);
    }
    return line;
}

std::vector<Point> Swell(Random& random, double level, double rise)
{
    const double phase = random.Between(0, 6);
    const double pace = random.Between(0.03, 0.05);
    std::vector<Point> line;
    for (int x = 0; x <= kWidth; x += 3)
    {
        line.push_back(
            {1.0 * x, level + rise * (std::sin(x * pace + phase) + 0.3 * std::sin(x * 0.09 + 2 * phase))});
    }
    return line;
}

void Land(Canvas& canvas, std::vector<Point> skyline, double bottom, const Paint& paint)
{
    skyline.push_back({skyline.back().x, bottom});
    skyline.push_back({skyline.front().x, bottom});
    canvas.Fill(skyline, paint);
}

void Sky(Canvas& canvas, double horizon, Color zenith, Color middle, Color low)
{
    canvas.Box({0, 0}, {kWidth, horizon * 0.6}, {zenith, middle});
    canvas.Box({0, horizon * 0.55}, {kWidth, horizon + 1}, {Mix(zenith, middle, 235), low});
}

void Fir(Canvas& canvas, Point foot, double height, Color color)
{
    std::vector<Point> outline{{foot.x, foot.y - height}};
    constexpr int kTiers = 6;
    for (int step = 1 - 2 * kTiers; step < 2 * kTiers; ++step)
    {
        const int down = 2 * kTiers - std::abs(step) + 1;
        const int tier = down / 2;
        const double reach = height * 0.2 * tier / kTiers * (down % 2 == 0 ? 1 : 0.5);
        outline.push_back({foot.x + (step < 0 ? reach : -reach), foot.y - height + height * tier / kTiers});
    }
    canvas.Fill(outline, {Mix(color, 0x6C8C48, 60), color});
}

void Tree(Canvas& canvas, Random& random, Point foot, double size)
{
    canvas.Oval({foot.x + size * 0.3, foot.y}, size * 0.6, size * 0.07, {0x14280C, 0x14280C, 0, 110});
    canvas.Line(foot, {foot.x, foot.y - size * 0.6}, size * 0.08, {0x3A2C1C});
    for (int clump = 0; clump < 36; ++clump)
    {
        const double angle = random.Between(0, 6.28);
        const double reach = size * random.Between(0.05, 0.4);
        const Point at{foot.x + reach * std::cos(angle),
                       foot.y - size * 0.68 + reach * std::sin(angle) * 0.75};
        const Color leaves = Mix(0x16381A, 0x5C8C30, clump * 5 + random.Below(60));
        canvas.Oval(at, size * 0.12, size * 0.1, {leaves, Mix(leaves, 0, 70)});
    }
}

void Birds(Canvas& canvas, Random& random, Point flock, Color color)
{
    for (int bird = 0; bird < 5; ++bird)
    {
        const Point at{flock.x + random.Between(-12, 12), flock.y + random.Between(-6, 6)};
        const double span = random.Between(1, 1.9);
        canvas.Fill({{at.x - span, at.y - span * 0.4},
                     {at.x - span * 0.4, at.y - span * 0.45},
                     {at.x, at.y - 0.15},
                     {at.x + span * 0.4, at.y - span * 0.5},
                     {at.x + span, at.y - span * 0.5},
                     {at.x, at.y + 0.25}},
                    {color});
    }
}

// The side of each summit that faces away from the sun.
void ShadeSummits(Canvas& canvas, Random& random, const std::vector<Point>& skyline, double foot)
{
    constexpr std::size_t kSlope = 32;
    for (std::size_t summit = kSlope; summit + kSlope < skyline.size(); summit += 2 * kSlope)
    {
        std::vector<Point> face(&skyline[summit], &skyline[summit + kSlope] + 1);
        const Point top = skyline[summit];
        face.push_back({face.back().x + 8, foot});
        for (int step = 12; step > 0; --step)
        {
            face.push_back(
                {top.x + step * 0.5 + random.Between(-1.8, 1.8), top.y + (foot - top.y) * step / 12});
        }
        canvas.Fill(face, {0x2C4470, 0x2C4460, 90, 125});
    }
}

void MountainLake(Canvas& canvas, Random& random)
{
    Sky(canvas, 62, 0x1C5CB4, 0x68A8E0, 0xD8ECF4);
    canvas.Clouds(44, 0xFFFFFF, 56);
    const std::vector<Point> range = Skyline(random, {44, 27, 39, 13, 35, 23, 42}, 3);
    Land(canvas, range, 63, {0xB0B4C4, 0x50687C, 120});
    std::vector<Point> snow = range;
    const std::vector<Point> snowline = Skyline(random, {33, 36, 32, 35, 31, 35, 33}, 9);
    for (std::size_t at = range.size(); at-- > 0;)
    {
        snow.push_back({range[at].x, std::max(range[at].y, snowline[at].y)});
    }
    canvas.Fill(snow, {0xFFFFFF, 0xE8F0FC, 30});
    ShadeSummits(canvas, random, range, 63);
    Land(canvas, Skyline(random, {44, 53, 58, 55, 46}, 1.5), 63, {0x3C7048, 0x1C4430, 110});
    for (int tree = 0; tree < 130; ++tree)
    {
        const double x = random.Between(0, kWidth);
        Fir(canvas, {x, 63}, random.Between(2, 5) + std::abs(x - 78) * 0.09,
            Mix(0x0C281C, 0x285030, random.Below(256)));
    }
    canvas.Water(62.5, 0x08485C, 1.6);
    canvas.Fill({{92, 83}, {116, 82}, {112, 85.6}, {96, 86}}, {0xE04428, 0x801810});
    canvas.Oval({104, 86.8}, 9, 1, {0x501818, 0x501818, 0, 110});
    canvas.Oval({103, 80.5}, 1.4, 2.3, {0xF8C830, 0xC08818});
    canvas.Oval({103, 77.4}, 0.9, 1, {0x583820, 0xD8A078});
    canvas.Line({101, 79}, {108, 87.5}, 0.35, {0xE8D0A0});
}

void SunsetSail(Canvas& canvas, Random& random)
{
    const Point sun{random.Between(88, 108), 54};
    Sky(canvas, 64, 0x2C2C70, 0xD0587C, 0xFFB448);
    canvas.Clouds(52, 0xFF9C70, 66);
    canvas.Glow(sun, 60, 0xFFC860, 190);
    canvas.Glow(sun, 18, 0xFFF4C0, 240);
    canvas.Oval(sun, 4.6, 4.5, {0xFFFFF0, 0xFFF0B0});
    Land(canvas, Skyline(random, {49, 55, 63, 66, 66, 63, 58}, 1.6), 64.5, {0x50285C, 0x783860});
    canvas.Water(64, 0x181C50, 7);
    for (int glint = 0; glint < 110; ++glint)
    {
        const double depth = random.Between(0.5, 34);
        const double spread = random.Between(-1, 1) * random.Between(2, 5 + depth * 0.4);
        canvas.Oval({sun.x + spread, 64 + depth}, 1 + depth * 0.1, 0.14 + depth * 0.006,
                    {0xFFE8A0, 0xFFC060, 0, 220 - static_cast<int>(depth * 4)});
    }
    canvas.Fill({{33, 79}, {58, 79}, {47, 96}}, {0x180C28, 0x281C48, 0, 90});
    canvas.Fill({{46, 38}, {46, 73}, {31, 73}, {37, 55}}, {0xFFD8B8, 0xB86878});
    canvas.Fill({{47.2, 42}, {55, 58}, {60, 74}, {47.2, 73}}, {0xFFF0D0, 0xF09870});
    canvas.Line({46.5, 36}, {46.5, 76}, 0.55, {0x201028});
    canvas.Fill({{29, 75.4}, {62, 74.6}, {57, 79.4}, {32, 79.4}}, {0x381830, 0x140C20});
    Birds(canvas, random, {118, 26}, 0x301C40);
}

void Balloon(Canvas& canvas, Point centre, double radius, Color first, Color second)
{
    // A gore lies between two meridians, each given by its share of the envelope's half width.
    const auto gore = [&](double left, double right) {
        constexpr int kSteps = 20;
        std::vector<Point> outline;
        for (int step = -kSteps; step <= kSteps; ++step)
        {
            const double angle = 2.3 * std::min(std::abs(step), kSteps - 1) / (kSteps - 1);
            const bool mouth = std::abs(step) == kSteps;
            const double half = radius * (mouth ? 0.17 : std::sin(angle));
            outline.push_back({centre.x + half * (step < 0 ? left : right),
                               centre.y + radius * (mouth ? 1.3 : -std::cos(angle))});
        }
        return outline;
    };
    constexpr int kGores = 9;
    for (int index = 0; index < kGores; ++index)
    {
        const Color cloth = Mix(index % 2 == 0 ? first : second, 0x201030, index * index * 3 / 2);
        canvas.Fill(gore(-std::cos(3.1416 * index / kGores), 1),
                    {Mix(cloth, 0xFFFFFF, 50), Mix(cloth, 0, 60)});
    }
    const double basket = centre.y + radius * 1.5;
    for (const double side : {-1.0, 1.0})
    {
        canvas.Line({centre.x + side * radius * 0.16, centre.y + radius * 1.3},
                    {centre.x + side * radius * 0.08, basket}, radius * 0.018, {0x403020});
    }
    canvas.Box({centre.x - radius * 0.1, basket}, {centre.x + radius * 0.1, basket + radius * 0.16},
               {0x986030, 0x543418});
}

void Balloons(Canvas& canvas, Random& random)
{
    Sky(canvas, 76, 0x3478C8, 0x9CC8E8, 0xFFE8C0);
    canvas.Clouds(64, 0xFFF8F0, 52);
    canvas.Glow({14, 62}, 56, 0xFFF0C0, 200);
    Land(canvas, Skyline(random, {66, 60, 68, 62, 57, 65}, 2), kHeight, {0x98A8C4, 0xE0DCCC});
    Land(canvas, Swell(random, 74, 3), kHeight, {0x709488, 0xC0CCA0, 40});
    Land(canvas, Swell(random, 82, 3.5), kHeight, {0x588844, 0xA0B450, 70});
    Land(canvas, Swell(random, 91, 3), kHeight, {0x407028, 0x284C18, 110});
    for (const double x : {16.0, 27.0, 122.0, 136.0})
    {
        Tree(canvas, random, {x, random.Between(94, 98)}, random.Between(8, 13));
    }
    Balloon(canvas, {132, 50}, 4, 0x8848B8, 0xF8F0F8);
    Balloon(canvas, {22, 24}, 5.5, 0x20A060, 0xF8E860);
    Balloon(canvas, {105, 27}, 10, 0x1868C8, 0xF8F8F8);
    Balloon(canvas, {60, 32}, 20, 0xE82820, 0xFFC820);
}

void PoppyField(Canvas& canvas, Random& random)
{
    Sky(canvas, 52, 0x2468C4, 0x74B0E8, 0xE0F0F8);
    canvas.Clouds(48, 0xFFFFFF, 68);
    Land(canvas, Swell(random, 46, 2.5), 60, {0x6890A4, 0x90B0A0, 30});
    Land(canvas, Swell(random, 51, 1.5), 62, {0xD8C858, 0xB0B040, 50});
    Land(canvas, Swell(random, 56, 0.8), kHeight, {0x88A838, 0x244C14, 130});
    canvas.Box({32, 48}, {45, 54.5}, {0xFFF4E0, 0xD8C8A8});
    canvas.Fill({{30.5, 48.4}, {34, 44}, {43, 44}, {46.5, 48.4}}, {0xC85830, 0x883018});
    for (const double x : {34.0, 37.8, 41.6})
    {
        canvas.Box({x, 50}, {x + 1.4, 52.4}, {0x385068});
    }
    Tree(canvas, random, {25, 55}, 11);
    Tree(canvas, random, {112, 59}, 32);
    constexpr int kPoppies = 620;
    for (int poppy = 0; poppy < kPoppies; ++poppy)
    {
        const double depth = std::pow(1.0 * poppy / kPoppies, 2.4);
        const Point at{random.Between(0, kWidth), 59 + depth * 40};
        const double size = (0.35 + depth * 2.4) * random.Between(0.7, 1.2);
        const Color petal = poppy % 9 == 0 ? 0xFFFCF0 : Mix(0xD81410, 0xFF5020, random.Below(256));
        if (size > 0.9)
        {
            canvas.Line(at, {at.x + random.Between(-1, 1), at.y + size * 5}, size * 0.12,
                        {0x88B048, 0x305818});
        }
        canvas.Oval(at, size, size * 0.75, {petal, Mix(petal, 0x400000, 90)});
        if (size > 0.9)
        {
            canvas.Oval(at, size * 0.24, size * 0.2, {poppy % 9 == 0 ? 0xF0B818U : 0x200C10U});
        }
    }
}

void Lighthouse(Canvas& canvas, Random& random)
{
    Sky(canvas, 66, 0x2C6CB8, 0x80B8E4, 0xF0F0E8);
    canvas.Clouds(60, 0xFFFFFF, 62);
    canvas.Water(66, 0x04608C, 6);
    canvas.Box({0, 66}, {kWidth, kHeight}, {0x145088, 0x10A0A8, 90, 170});
    for (int crest = 0; crest < 90; ++crest)
    {
        const double depth = random.Between(2, 34);
        canvas.Oval({random.Between(0, 110), 66 + depth}, depth * 0.16, depth * 0.012,
                    {0xFFFFFF, 0xD0F0F8, 0, 150});
    }
    const std::vector<Point> cliff = Skyline(random, {130, 116, 102, 72, 66, 65, 68}, 2);
    Land(canvas, cliff, 131, {0xA08868, 0x181410, 190});
    canvas.Fill({{80, 71}, {92, 65.5}, {108, 63}, {130, 63}, {150, 65}, {150, 74}, {124, 71}, {100, 73}},
                {0x88B040, 0x487024, 110});

    const auto half = [](double y) { return 3.4 + (y - 26) * 0.065; };
    for (int band = 0; band < 5; ++band)
    {
        const double top = 26 + band * 8;
        canvas.Fill(
            {{108 - half(top), top}, {108 + half(top), top}, {108 + half(66), 66}, {108 - half(66), 66}},
            {band % 2 == 0 ? 0xFCF8F0U : 0xD82820U});
    }
    for (const double from : {0.1, 0.4, 0.7})
    {
        canvas.Fill({{108 + half(26) * from, 26},
                     {108 + half(26), 26},
                     {108 + half(66), 66},
                     {108 + half(66) * from, 66}},
                    {0x182848, 0x182848, 0, 36});
    }
    canvas.Box({105.4, 19}, {110.6, 25}, {0xFFF4B0, 0xE8B848});
    canvas.Box({103, 24.8}, {113, 26.2}, {0x283038});
    canvas.Fill({{104, 19.2}, {108, 14.5}, {112, 19.2}}, {0xD82820, 0x881410});
    canvas.Box({118, 59}, {134, 66.5}, {0xFCF8F0, 0xC8C4C0});
    canvas.Fill({{116.5, 59.4}, {120, 54.5}, {132, 54.5}, {135.5, 59.4}}, {0x485868, 0x303844});
    for (const Point window : {Point{106.6, 44}, {106.6, 61.5}, {121, 61}, {129, 61}})
    {
        canvas.Box(window, {window.x + 1.8, window.y + 3}, {0x283C54});
    }
    Birds(canvas, random, {52, 34}, 0x405060);
}

void HarbourAtNight(Canvas& canvas, Random& random)
{
    Sky(canvas, 68, 0x081038, 0x28407C, 0xF09860);
    for (int star = 0; star < 60; ++star)
    {
        canvas.Oval({random.Between(0, kWidth), random.Between(0, 30)}, 0.18, 0.18,
                    {0xFFFFFF, 0xFFFFFF, 0, 170});
    }
    canvas.Glow({26, 17}, 18, 0xB8C8F8, 110);
    canvas.Oval({26, 17}, 4, 4, {0xFFFCE8, 0xE0E0D8, 40});
    for (const Color wall : {0x443C68U, 0x141830U})
    {
        for (double left = -2; left < kWidth;)
        {
            const double right = left + random.Between(6, 11);
            const double top = 62 - random.Between(2, 40) * std::max(0.25, 1 - std::abs(left - 88) / 80);
            canvas.Box({left, top}, {right, 68}, {wall, Mix(wall, 0x583830, 90)});
            for (int window = 0; window < (68 - top) * 1.1; ++window)
            {
                const Point at{left + 0.9 + 1.5 * random.Below(static_cast<int>((right - left - 1) / 1.5)),
                               top + 1.2 + 2 * random.Below(static_cast<int>((67 - top) / 2))};
                canvas.Box(at, {at.x + 0.8, at.y + 1}, {Mix(0xFFC050, 0xFFF8D8, random.Below(256))});
            }
            left = right + random.Between(0, 1.5);
        }
    }
    for (int lamp = 3; lamp < kWidth; lamp += 8)
    {
        canvas.Glow({1.0 * lamp, 66.5}, 3, 0xFFD890, 256);
    }
    canvas.Water(68, 0x060C28, 4);
}

} // namespace

Canvas DrawPhotograph(int number, int width)
{
    static constexpr std::array kMotifs{MountainLake, Balloons,   PoppyField,
                                        SunsetSail,   Lighthouse, HarbourAtNight};
    Canvas canvas(width, std::max(2, width * 2 / 3), kWidth, 0);
    Random random(number + 1);
    kMotifs[number % kMotifs.size()](canvas, random);
    return canvas;
}

Canvas DrawFadedPhotograph(int number, int width)
{
    Canvas canvas = DrawPhotograph(number, width);
    canvas.Wash(0xE0B890, 56);
    return canvas;
}

} // namespace sim
