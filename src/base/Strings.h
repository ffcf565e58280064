// Texts from the language library, and the numbers that are shown with a word of it.
#pragma once

#include "platform/Windows.h"

#include <cstdint>
#include <string>

/// The text in the display language; empty when the language library lacks it.
std::wstring LoadResString(int id);
/// The same from any module.
std::wstring LoadModuleString(HMODULE module, int id);

std::wstring FormatPercent(int percent);

/// Rounds to a tenth of a percent and then drops the tenth, so that 0.9996 still shows as 100.
std::wstring FormatRatioAsPercent(double ratio);

/// In kilobytes, megabytes or gigabytes, with two decimals and never as 0.00.
std::wstring FormatByteSize(double bytes);

enum class SettingText
{
    Switch,        ///< 1 is on.
    Level,         ///< None, low, medium, high.
    Category,      ///< A document category.
    InvertedSwitch ///< 0 is on.
};

/// Stands for the value of a setting that the driver decides by itself.
constexpr uint8_t kSettingAutomatic = 255;

/// The string id that names a setting's value in a row of information.
int GetSettingTextId(uint8_t value, SettingText kind);
