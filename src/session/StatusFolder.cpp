#include "session/StatusFolder.h"

#include "base/Paths.h"
#include "platform/Windows.h"

#include <shlobj.h>

#include <algorithm>
#include <array>

namespace
{
constexpr std::wstring_view kVendorFolder = L"Vexel";

/// Leaves room for a separator, a file name of eight and three characters, and the terminator.
constexpr size_t kLongestFolder = MAX_PATH - 14;

/// Such a name means the device in every folder, with any extension.
bool NamesSystemDevice(std::wstring_view name)
{
    std::wstring stem(name.substr(0, name.find(L'.')));
    ::CharUpperBuffW(stem.data(), static_cast<DWORD>(stem.size()));
    if (stem.size() == 4 && stem.back() >= L'1' && stem.back() <= L'9')
        return stem.starts_with(L"COM") || stem.starts_with(L"LPT");
    return stem == L"CON" || stem == L"PRN" || stem == L"AUX" || stem == L"NUL";
}

std::wstring GetApplicationDataFolder()
{
    std::array<wchar_t, MAX_PATH> path{};
    const HRESULT result = ::SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr,
                                              SHGFP_TYPE_CURRENT, path.data());
    return SUCCEEDED(result) ? path.data() : L"";
}
} // namespace

std::wstring MakeFolderName(std::wstring_view name)
{
    constexpr std::wstring_view kForbidden = LR"(\/:*?"<>|)";
    std::wstring folder(name);
    std::ranges::replace_if(
        folder, [&](wchar_t c) { return c < L' ' || kForbidden.find(c) != std::wstring_view::npos; }, L'_');

    // The system drops dots and blanks from the end of a name, and ".." would be the parent.
    for (auto last = folder.rbegin(); last != folder.rend() && (*last == L'.' || *last == L' '); ++last)
        *last = L'_';
    return NamesSystemDevice(folder) ? L'_' + folder : folder;
}

std::optional<std::wstring> CreateStatusFolder(std::wstring_view deviceName)
{
    for (const std::wstring& root : {GetApplicationDataFolder(), GetTemporaryFolder()})
    {
        const std::wstring folder = JoinPath(JoinPath(root, kVendorFolder), MakeFolderName(deviceName));
        if (root.empty() || folder.size() > kLongestFolder)
            continue;
        // Without the folder the settings are not kept, which is no reason to refuse a scan.
        ::SHCreateDirectory(nullptr, folder.c_str());
        return folder;
    }
    return std::nullopt;
}
