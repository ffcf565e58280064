// Arithmetic that stays defined whatever the user typed, the device reported or a file held.
#pragma once

#include <cstdint>
#include <string_view>

/// Results are held within this, far beyond every limit of the product, yet small enough to add two of them.
constexpr int kHugeNumber = (1 << 30) - 1;

/// The number at the start of the text, with the process locale's decimal separator; 0 when there is none.
double ParseNumber(std::wstring_view text);

/// Towards zero, within plus and minus kHugeNumber; 0 for a NaN.
int TruncateToInt(double value);

/// value x numerator / denominator in 64 bits, towards zero, within plus and minus kHugeNumber; 0 when the
/// denominator is.
int Rescale(int64_t value, int numerator, int denominator);
