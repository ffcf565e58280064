// Which typed texts count as numbers, under the process locale.
#pragma once

#include <optional>
#include <string>

struct NumberSyntax
{
    bool sign = false;
    bool decimals = false;
    int maxDecimals = -1; ///< Anything below 1 sets no limit.
};

/// Whether the text is a number of that form, or the start of one: an empty text and a lone minus sign pass.
bool IsNumberText(const std::wstring& text, NumberSyntax syntax);

/// The integer with which the text starts (0 if none); nothing when the text as a whole stands for a value
/// that no int holds, as "inf", "nan" and "1e99" do.
std::optional<int> ReadInteger(const std::wstring& text);
