/*
 * Converts lengths to and from the text and pixels that the user sees, and reads the locale to
 * choose a unit and a paper. Floor on the way out and ceil on the way in belong together: at 350
 * dpi one pixel is 54.86 units and is stored as 55, which reads back as 1 pixel, where 54 would
 * read back as 0.
 */
#include "base/Length.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "ids/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>

// The order of the operations in this file decides how lengths round; do not simplify the formulas.

namespace
{
constexpr double kMillimetresPerInch = 25.4;

int ReadLocaleNumber(LCTYPE type)
{
    // Starts zeroed, so that a locale call that writes nothing is read as 0.
    std::array<wchar_t, 16> text{};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text.data(), static_cast<int>(text.size()));
    return TruncateToInt(ParseNumber(text.data()));
}

double PixelsToLength(double pixels, int dpi, double step)
{
    // From a step of 0.25 up, this leaves the pixels as they are. A finer step widens them, but by
    // one pixel at most: at 0.125, 1 becomes 2, while 2 would become 4 and so stays 2.
    const double widened = pixels / step * std::max(step, 0.25);
    const double taken = widened - pixels > 1 ? pixels : widened;
    return std::ceil(taken * kUnitsPerInch / (dpi == 0 ? kPixelSizeDpi : static_cast<unsigned>(dpi)));
}
} // namespace

std::wstring FormatLength(int unit, int dpi, double length)
{
    switch (unit)
    {
    case UNIT_INCH:
        // The floor comes before the formatting, which would round to nearest: 19199 units show as
        // 0.99, not 1.00.
        return Format(L"%.2f", std::floor(length * 100 / kUnitsPerInch) / 100);
    case UNIT_MM:
        return Format(L"%.1f", std::floor(length * kMillimetresPerInch / kUnitsPerInch * 10) / 10);
    case UNIT_PIXEL:
        return Format(L"%d", LengthToPixels(dpi, length));
    default:
        return {};
    }
}

int ParseLength(int dpi, int unit, std::wstring_view text, double step)
{
    const double value = ParseNumber(text);
    switch (unit)
    {
    case UNIT_INCH:
        // With a step of 64, 0.001 inch is 19.2 units and becomes 64. The step is a divisor, so it
        // must not be 0.
        return TruncateToInt(std::ceil(value * kUnitsPerInch / step) * step);
    case UNIT_MM:
        return TruncateToInt(std::ceil(value * kUnitsPerInch / kMillimetresPerInch / step) * step);
    case UNIT_PIXEL:
        return TruncateToInt(PixelsToLength(value, dpi, step));
    default:
        return 0;
    }
}

int LengthToPixels(int dpi, double length)
{
    return TruncateToInt(std::floor(static_cast<unsigned>(dpi) * length / kUnitsPerInch));
}

int MillimetresToLength(double millimetres)
{
    return TruncateToInt(std::ceil(millimetres * kUnitsPerInch / kMillimetresPerInch));
}

int GetSegmentLength(POINT from, POINT to, int workingDpi, int outputDpi)
{
    const auto toPixels = [=](int coordinate) -> double {
        // Cuts to whole working pixels first: 300 units at 75 dpi are 1 pixel, which is 4 at 300
        // dpi, or 256 units in the end.
        return Rescale(Rescale(coordinate, workingDpi, kUnitsPerInch), outputDpi, workingDpi);
    };
    const double across = toPixels(from.x) - toPixels(to.x);
    const double down = toPixels(from.y) - toPixels(to.y);
    return Rescale(TruncateToInt(std::sqrt(across * across + down * down) + 0.5), kUnitsPerInch, outputDpi);
}

std::wstring LoadUnitName(int unit)
{
    constexpr std::array kNames{IDS_UNIT_INCH, IDS_UNIT_MM, IDS_UNIT_PIXEL};
    // The unit is the index, so the names must keep the order of the unit values.
    return unit >= UNIT_INCH && unit <= UNIT_PIXEL ? LoadResString(kNames[unit]) : std::wstring();
}

LengthUnit GetDefaultUnit()
{
    constexpr int kUnitedStatesSystem = 1;
    return ReadLocaleNumber(LOCALE_IMEASURE) == kUnitedStatesSystem ? UNIT_INCH : UNIT_MM;
}

bool IsLetterPaperLocale()
{
    return IsLetterPaperCountry(ReadLocaleNumber(LOCALE_ICOUNTRY));
}

bool IsLetterPaperCountry(int diallingCode)
{
    // These are the CTRY_ codes, in which Canada is 2. The first range also takes in 0, which an
    // unreadable locale gives.
    const auto within = [=](int first, int last) { return diallingCode >= first && diallingCode <= last; };
    // The Americas, except Brazil.
    return within(0, 2) || (within(50, 59) && diallingCode != CTRY_BRAZIL) || within(500, 599);
}
