// The registry values of the driver and its tools. What is missing reads as an empty text.
#pragma once

#include "platform/Windows.h"

#include <string>
#include <string_view>

/// A text value of the key at the path, without its terminator.
std::wstring ReadRegistryString(HKEY root, const std::wstring& path, const wchar_t* valueName);

enum class DriverKey
{
    Installer,
    Driver
};

/// The path of a key of the device's product, below the machine's or the user's root.
std::wstring GetDriverRegistryKey(std::wstring_view deviceName, DriverKey key);

/// Stores up to 16 characters in the user's copy of the driver key. False when that failed.
bool WriteDriverRegistryString(std::wstring_view deviceName, std::wstring_view text,
                               const wchar_t* valueName);

/// The program in which the user chooses among the scanners on the network.
constexpr std::wstring_view kNetworkToolName = L"Wendlepick";
std::wstring GetNetworkToolPath();
