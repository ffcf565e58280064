// The length conversions of "base/Length.h" at the resolution of an area (-1: the current one), or at
// kPixelSizeDpi when the length is one of a pixel output size.
#pragma once

#include "base/Length.h"

#include <string>

std::wstring FormatLength(int unit, bool pixelSize, int area, double length);
int LengthToPixels(int area, bool pixelSize, double length);
