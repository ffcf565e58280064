/*
 * Picks kPixelSizeDpi or the area's own resolution and hands it to the base length conversions; a
 * pixel size needs no area lookup.
 */
#include "model/AreaLength.h"

#include "model/Configuration.h"

namespace
{
int DpiOf(int area, bool pixelSize)
{
    return pixelSize ? kPixelSizeDpi : Config().GetArea(area).m_resolution;
}
} // namespace

std::wstring FormatLength(int unit, bool pixelSize, int area, double length)
{
    return FormatLength(unit, DpiOf(area, pixelSize), length);
}

int LengthToPixels(int area, bool pixelSize, double length)
{
    return LengthToPixels(DpiOf(area, pixelSize), length);
}
