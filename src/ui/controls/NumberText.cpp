#include "ui/controls/NumberText.h"

#include <algorithm>
#include <climits>
#include <clocale>
#include <cwchar>

namespace
{
// The run-time library writes and reads this sign in every locale.
constexpr wchar_t kMinus = L'-';

wchar_t DecimalSeparator()
{
    return static_cast<wchar_t>(std::btowc(static_cast<unsigned char>(*std::localeconv()->decimal_point)));
}

bool ReadsWhole(const std::wstring& text)
{
    wchar_t* rest = nullptr;
    static_cast<void>(std::wcstod(text.c_str(), &rest));
    return *rest == L'\0';
}

/// Counts the separator too.
size_t LengthAfterInteger(const std::wstring& text)
{
    // Stepping over the sign by hand keeps it out of the count in "-.25", which starts with no integer.
    wchar_t* rest = nullptr;
    static_cast<void>(std::wcstol(text.c_str() + (text.starts_with(kMinus) ? 1 : 0), &rest, 10));
    return std::wcslen(rest);
}
} // namespace

bool IsNumberText(const std::wstring& text, NumberSyntax syntax)
{
    const bool negative = text.starts_with(kMinus);
    if ((negative && !syntax.sign) || text.find(kMinus, 1) != std::wstring::npos)
        return false;
    if (std::ranges::count(text, DecimalSeparator()) > (syntax.decimals ? 1 : 0))
        return false;
    if (!negative && !ReadsWhole(text))
        return false;
    return syntax.maxDecimals <= 0 || LengthAfterInteger(text) <= static_cast<size_t>(syntax.maxDecimals) + 1;
}

std::optional<int> ReadInteger(const std::wstring& text)
{
    const double value = std::wcstod(text.c_str(), nullptr);
    if (value >= INT_MIN && value <= INT_MAX)
        return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
    return std::nullopt;
}
