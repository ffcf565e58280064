#include "ui/controls/NumberText.h"

#include <algorithm>
#include <climits>
#include <clocale>
#include <cwchar>
#include <string_view>

namespace
{
// The run-time library writes and reads this sign in every locale.
constexpr wchar_t kMinus = L'-';

wchar_t DecimalSeparator()
{
    return static_cast<wchar_t>(std::btowc(static_cast<unsigned char>(*std::localeconv()->decimal_point)));
}

bool IsDigits(std::wstring_view text)
{
    return std::ranges::all_of(text, [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}
} // namespace

bool IsNumberText(const std::wstring& text, NumberSyntax syntax)
{
    std::wstring_view rest = text;
    if (rest.starts_with(kMinus))
    {
        if (!syntax.sign)
            return false;
        rest.remove_prefix(1);
    }
    // Blanks, a plus sign and an exponent would be read by the run-time library but cut off by others.
    const size_t separator = rest.find(DecimalSeparator());
    if (separator == std::wstring_view::npos)
        return IsDigits(rest);
    const std::wstring_view decimals = rest.substr(separator + 1);
    return syntax.decimals && IsDigits(rest.substr(0, separator)) && IsDigits(decimals) &&
           (syntax.maxDecimals <= 0 || decimals.size() <= static_cast<size_t>(syntax.maxDecimals));
}

std::optional<int> ReadInteger(const std::wstring& text)
{
    wchar_t* end = nullptr;
    const double value = std::wcstod(text.c_str(), &end);
    // An integer would stop short of an exponent or a hexadecimal number, and give another value.
    const std::wstring_view number(text.c_str(), end);
    if (number.find_first_of(L"eEpPxX") != std::wstring_view::npos || !(value >= INT_MIN && value <= INT_MAX))
        return std::nullopt;
    return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}
