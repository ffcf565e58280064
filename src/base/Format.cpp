#include "base/Format.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <optional>

namespace
{
// Keeps a damaged pattern from asking for a huge text.
constexpr int kMaxField = 255;

struct Placeholder
{
    std::wstring_view flags;
    int width = 0;
    int precision = -1;
    wchar_t conversion = 0;
};

std::wstring_view TakeRun(std::wstring_view& text, std::wstring_view characters)
{
    const std::wstring_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

int TakeNumber(std::wstring_view& text)
{
    int number = 0;
    for (const wchar_t digit : TakeRun(text, L"0123456789"))
        number = std::min(number * 10 + (digit - L'0'), kMaxField);
    return number;
}

/// Takes what follows a percent sign off the pattern, unless that is no placeholder.
std::optional<Placeholder> TakePlaceholder(std::wstring_view& pattern)
{
    std::wstring_view rest = pattern;
    Placeholder placeholder;
    placeholder.flags = TakeRun(rest, L"-+0#");
    placeholder.width = TakeNumber(rest);
    if (!TakeRun(rest, L".").empty())
        placeholder.precision = TakeNumber(rest);
    TakeRun(rest, L"hlw");
    if (rest.empty() || std::wstring_view(L"sdiuxXf").find(rest.front()) == std::wstring_view::npos)
        return std::nullopt;
    placeholder.conversion = rest.front();
    pattern = rest.substr(1);
    return placeholder;
}

template <class Number>
std::wstring Print(const Placeholder& placeholder, const std::wstring& conversion, Number number)
{
    const std::wstring pattern = L"%" + std::wstring(placeholder.flags) + L"*.*" + conversion;
    std::array<wchar_t, 640> text{}; // The largest double has 309 digits before its decimals.
    std::swprintf(text.data(), text.size(), pattern.c_str(), placeholder.width, placeholder.precision,
                  number);
    return text.data();
}

std::wstring Render(const Placeholder& placeholder, double number)
{
    return Print(placeholder, placeholder.conversion == L'f' ? L"f" : L"g", number);
}

std::wstring Render(const Placeholder& placeholder, int64_t number)
{
    switch (placeholder.conversion)
    {
    case L'f':
        return Render(placeholder, static_cast<double>(number));
    case L'u':
    case L'x':
    case L'X':
        // As with printf, a negative int shows its 32 bits.
        return Print(placeholder, std::wstring(L"ll") + placeholder.conversion,
                     number < 0 ? static_cast<uint32_t>(number) : static_cast<uint64_t>(number));
    default:
        return Print(placeholder, L"lld", number);
    }
}

std::wstring Render(const Placeholder& placeholder, std::wstring_view text)
{
    if (placeholder.conversion == L's' && placeholder.precision >= 0)
        text = text.substr(0, placeholder.precision);
    const std::wstring padding(std::max<size_t>(placeholder.width, text.size()) - text.size(), L' ');
    const bool leftAligned = placeholder.flags.find(L'-') != std::wstring_view::npos;
    return leftAligned ? std::wstring(text) + padding : padding + std::wstring(text);
}
} // namespace

std::wstring FormatArguments(std::wstring_view pattern, std::span<const FormatArgument> arguments)
{
    std::wstring text;
    for (size_t percent = pattern.find(L'%'); percent != pattern.npos; percent = pattern.find(L'%'))
    {
        text += pattern.substr(0, percent);
        pattern.remove_prefix(percent + 1);
        const std::optional<Placeholder> placeholder = TakePlaceholder(pattern);
        if (!placeholder)
        {
            text += L'%';
            pattern.remove_prefix(pattern.starts_with(L'%') ? 1 : 0);
        }
        else if (!arguments.empty())
        {
            text += std::visit([&](auto value) { return Render(*placeholder, value); },
                               arguments.front().m_value);
            arguments = arguments.subspan(1);
        }
    }
    return text.append(pattern);
}
