// Lengths are integers in 1/19200 inch. Here they become what the user reads and types: a shown length
// rounds down and a typed one up. "model/AreaLength.h" has the forms that take an area's resolution.
#pragma once

#include "platform/Windows.h"

#include <jxvui/SettingValues.h>

#include <string>
#include <string_view>

/// The resolution at which pixel output sizes are defined.
constexpr int kPixelSizeDpi = 300;

/// The number alone; empty for an unknown unit. Only pixels depend on the resolution.
std::wstring FormatLength(int unit, int dpi, double length);

/// Rounds up to a multiple of the step; a dpi of 0 means kPixelSizeDpi. 0 for an unknown unit or a text that
/// is no number, and at most kHugeNumber.
int ParseLength(int dpi, int unit, std::wstring_view text, double step = 1.0);

/// Whole pixels, rounded down.
int LengthToPixels(int dpi, double length);

int MillimetresToLength(double millimetres);

/// The distance of two points once they are cut to pixels at one resolution and rescaled to another.
int GetSegmentLength(POINT from, POINT to, int workingDpi, int outputDpi);

std::wstring LoadUnitName(int unit);

/// Inches or millimetres, by the user's locale.
LengthUnit GetDefaultUnit();

/// Whether the user's country prefers letter paper to A4.
bool IsLetterPaperLocale();
bool IsLetterPaperCountry(int diallingCode);
