/*
 * Trims, compares, looks up and proposes names, keeping no state between calls. Equality comes in
 * two kinds: FindName compares character by character, whereas IsSameName drops the direction
 * marks first. ProposeName looks for a free number, which NumberOf reads out of each name.
 */
#include "dialogs/lists/NamedList.h"

#include "base/Format.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace
{
constexpr std::wstring_view kBlanks = L" \u3000";
// The marks and embeddings that steer the direction of a text, and draw nothing.
constexpr std::wstring_view kDirectionMarks =
    L"\u200E\u200F\u061C\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069";

std::wstring WithoutDirectionMarks(std::wstring_view text)
{
    std::wstring shown;
    std::ranges::copy_if(text, std::back_inserter(shown),
                         [](wchar_t c) { return kDirectionMarks.find(c) == std::wstring_view::npos; });
    return shown;
}

/// The number that a name takes up: the one after the base and a separator, or 1 when there is none.
std::optional<long> NumberOf(std::wstring_view name, std::wstring_view base)
{
    // For the base "Size", the names "Size" and "Size-x" count as 1 and "Size-4" as 4. "Size-4 b"
    // has a blank in its tail and "Size--4" a negative number, so neither takes up a number.
    if (!name.starts_with(base))
        return std::nullopt;
    // When the name equals the base, base.size() + 1 lies beyond its end, where substr would
    // throw; the minimum leaves an empty tail.
    const std::wstring tail(name.substr(std::min(base.size() + 1, name.size())));
    const long number = std::wcstol(tail.c_str(), nullptr, 10);
    if (number < 0 || tail.find_first_of(kBlanks) != std::wstring::npos)
        return std::nullopt;
    return std::max(number, 1L);
}
} // namespace

std::wstring TrimName(std::wstring_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::wstring_view::npos)
        return {};
    return std::wstring(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

bool IsSameName(std::wstring_view typed, std::wstring_view text)
{
    return WithoutDirectionMarks(typed) == WithoutDirectionMarks(text);
}

std::wstring ProposeName(std::wstring_view base, std::span<const std::wstring> names)
{
    long number = 1;
    const auto takesNumber = [&](const std::wstring& name) { return NumberOf(name, base) == number; };
    // With "Size" and "Size-3" present, 1 is taken and 2 is free, which gives "Size-2". A name
    // takes up one number at most, so the loop ends.
    while (std::ranges::any_of(names, takesNumber))
        ++number;
    return number == 1 ? std::wstring(base) : Format(L"%s-%d", base, number);
}

std::optional<int> FindName(std::span<const std::wstring> names, std::wstring_view name)
{
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        return std::nullopt;
    return static_cast<int>(found - names.begin());
}
