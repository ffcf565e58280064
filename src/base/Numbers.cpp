/*
 * Parses, truncates and scales numbers, turning a NaN or a zero denominator into 0.
 */
#include "base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

double ParseNumber(std::wstring_view text)
{
    const double value = std::wcstod(std::wstring(text).c_str(), nullptr);
    return std::isnan(value) ? 0 : value;
}

int TruncateToInt(double value)
{
    // The clamp must precede the cast, which is undefined for a double outside int's range.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, -kHugeNumber, kHugeNumber));
}

int Rescale(int64_t value, int numerator, int denominator)
{
    if (denominator == 0)
        return 0;
    return static_cast<int>(std::clamp<int64_t>(value * numerator / denominator, -kHugeNumber, kHugeNumber));
}
