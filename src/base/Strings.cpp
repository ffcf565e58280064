/*
 * Fetches texts from a module's string table and builds the display forms of numbers and setting
 * values from them. LoadResString passes the language library of the application state to
 * LoadModuleString, and the formatters combine its words with numbers. GetSettingTextId stops at
 * the id and leaves the loading to its caller.
 */
#include "base/Strings.h"

#include "base/AppState.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "ids/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>

std::wstring LoadResString(int id)
{
    return LoadModuleString(App().m_hLangDll, id);
}

std::wstring LoadModuleString(HMODULE module, int id)
{
    // With a null module the system would look in the host's program.
    if (!module || id < 0 || id > 0xFFFF)
        return {};
    const wchar_t* text = nullptr;
    // A buffer size of 0 makes LoadStringW store a pointer to the resource itself, which is not
    // terminated, so the returned length must bound the copy.
    const int length = ::LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, length) : std::wstring();
}

std::wstring FormatPercent(int percent)
{
    return Format(LoadResString(IDS_PERCENT_FORMAT), percent);
}

std::wstring FormatRatioAsPercent(double ratio)
{
    // 0.9994 becomes 99.94, then "99.9", then 99.
    return FormatPercent(TruncateToInt(ParseNumber(Format(L"%.1f", ratio * 100))));
}

std::wstring FormatByteSize(double bytes)
{
    constexpr double kKilobyte = 1024;
    constexpr double kMegabyte = 1024 * kKilobyte;
    constexpr double kGigabyte = 1024 * kMegabyte;
    const auto text = [](double value, int unitId) {
        return Format(L"%.2f ", value) + LoadResString(unitId);
    };

    // 5 bytes would print as 0.00 and are raised to 0.01.
    if (bytes < kKilobyte)
        return text(std::max(bytes / kKilobyte, 0.01), IDS_KILOBYTES);
    // Rounding down keeps 1048575 bytes at 1023.99 instead of 1024.00 kilobytes.
    if (bytes < kMegabyte)
        return text(std::floor(bytes / kKilobyte * 100) / 100, IDS_KILOBYTES);
    if (bytes < kGigabyte)
        return text(std::floor(bytes / kMegabyte * 100) / 100, IDS_MEGABYTES);
    // Rounded up like the size that is checked against the limit, so that a refused size looks too large.
    return text(std::ceil(bytes / kGigabyte * 100) / 100, IDS_GIGABYTES);
}

int GetSettingTextId(uint8_t value, SettingText kind)
{
    constexpr std::array kLevels{IDS_LEVEL_NONE, IDS_LEVEL_LOW, IDS_LEVEL_MEDIUM, IDS_LEVEL_HIGH};
    constexpr std::array kCategories{IDS_VALUE_OFF,         IDS_CATEGORY_AUTO,     IDS_CATEGORY_PHOTO,
                                     IDS_CATEGORY_MAGAZINE, IDS_CATEGORY_DOCUMENT, IDS_CATEGORY_NEWSPAPER};

    // Tested before the automatic value, so 255 shows as off here.
    if (kind == SettingText::InvertedSwitch)
        return value == 0 ? IDS_VALUE_ON : IDS_VALUE_OFF;
    if (value == kSettingAutomatic)
        return IDS_VALUE_AUTOMATIC;
    if (kind == SettingText::Level)
        return value < kLevels.size() ? kLevels[value] : IDS_VALUE_OFF;
    if (kind == SettingText::Category)
        return value < kCategories.size() ? kCategories[value] : IDS_VALUE_OFF;
    return value == 1 ? IDS_VALUE_ON : IDS_VALUE_OFF;
}
