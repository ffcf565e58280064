/*
 * Reads and writes text values with the plain registry calls and turns a failed call into an empty
 * text or false. A device's driver key is found in two steps: its own key under the machine's root
 * gives a product name, which is appended to one of two parent paths. WriteDriverRegistryString
 * uses that path under the user's root, so the name comes from one root and the value goes to the
 * other.
 */
#include "base/Registry.h"

#include "base/Paths.h"
#include "platform/Handles.h"

#include <vector>

std::wstring ReadRegistryString(HKEY root, const std::wstring& path, const wchar_t* valueName)
{
    CRegKey key;
    DWORD bytes = 0;
    if (::RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, key.Put()) != ERROR_SUCCESS ||
        ::RegQueryValueExW(key, valueName, nullptr, nullptr, nullptr, &bytes) != ERROR_SUCCESS)
        return {};

    // One zeroed element more than the stored bytes fill, because registry text need not be
    // terminated.
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1);
    if (::RegQueryValueExW(key, valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &bytes) !=
        ERROR_SUCCESS)
        return {};
    return std::wstring(TextIn(text));
}

std::wstring GetDriverRegistryKey(std::wstring_view deviceName, DriverKey key)
{
    const std::wstring deviceKey = std::wstring(L"SOFTWARE\\Vexel\\Lumidrop\\Devices\\").append(deviceName);
    const wchar_t* parent = key == DriverKey::Driver ? L"SOFTWARE\\Vexel\\qrtvx\\ScannerDriver\\"
                                                     : L"SOFTWARE\\Vexel\\qrtvx\\ScannerDriverInstaller\\";
    return parent + ReadRegistryString(HKEY_LOCAL_MACHINE, deviceKey, L"ProductName");
}

bool WriteDriverRegistryString(std::wstring_view deviceName, std::wstring_view text, const wchar_t* valueName)
{
    constexpr size_t kMaxLength = 16;
    const std::wstring value(text.substr(0, kMaxLength));
    // REG_SZ data counts its terminator, so 16 characters take 34 bytes.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    CRegKey key;
    return ::RegCreateKeyExW(HKEY_CURRENT_USER, GetDriverRegistryKey(deviceName, DriverKey::Driver).c_str(),
                             0, nullptr, 0, KEY_WRITE, nullptr, key.Put(), nullptr) == ERROR_SUCCESS &&
           ::RegSetValueExW(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes) ==
               ERROR_SUCCESS;
}

std::wstring GetNetworkToolPath()
{
    return ReadRegistryString(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Vexel\\Wendlepick\\", L"AppPath");
}
