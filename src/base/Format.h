// The one text formatter. Patterns come from the language libraries and use printf placeholders, so they
// cannot be checked by the compiler; here every argument carries its type instead.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// A whole number, a real or a wide text. A text is not copied.
struct FormatArgument
{
    template <class Whole>
    requires std::integral<Whole> || std::is_enum_v<Whole>
    explicit FormatArgument(Whole number) : m_value(static_cast<int64_t>(number)) {}
    explicit FormatArgument(double number) : m_value(number) {}
    explicit FormatArgument(std::wstring_view text) : m_value(text) {}
    explicit FormatArgument(const wchar_t* text) : m_value(std::wstring_view(text ? text : L"")) {}

    std::variant<int64_t, double, std::wstring_view> m_value;
};

std::wstring FormatArguments(std::wstring_view pattern, std::span<const FormatArgument> arguments);

/// Fills in %s (a wide text), %d, %i, %u, %x, %X, %f and %%, with printf's flags, width and precision. Reals
/// follow the process locale. An argument of another kind than its placeholder is shown as what it is; a
/// placeholder without an argument gives nothing; an unknown one stays as it stands.
template <class... Arguments>
std::wstring Format(std::wstring_view pattern, const Arguments&... arguments)
{
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatArguments(pattern, list);
}
