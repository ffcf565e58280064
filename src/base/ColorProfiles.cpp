#include "base/ColorProfiles.h"

#include "base/Paths.h"
#include "platform/Handles.h"

#include <icm.h>
#include <shlwapi.h>

#include <algorithm>
#include <array>
#include <tuple>

#undef EnumColorProfiles // The system has an unrelated function of this name.

namespace
{
using CColorProfile = CUniqueHandle<HPROFILE, ::CloseColorProfile>;

constexpr DWORD Signature(std::string_view letters)
{
    DWORD signature = 0;
    for (const char letter : letters)
        signature = signature << 8 | static_cast<BYTE>(letter);
    return signature;
}

std::optional<ProfileClass> ReadClass(HPROFILE profile)
{
    PROFILEHEADER header{};
    if (!::GetColorProfileHeader(profile, &header))
        return std::nullopt;
    switch (header.phClass)
    {
    case Signature("scnr"):
        return ProfileClass::Scanner;
    case Signature("mntr"):
        return ProfileClass::Monitor;
    case Signature("prtr"):
        return ProfileClass::Printer;
    default:
        return std::nullopt;
    }
}

std::string ReadDescription(HPROFILE profile)
{
    constexpr TAGTYPE kTag = Signature("desc");
    constexpr DWORD kTextOffset = 12; // After the tag's type, a reserved word and the text's length.

    BOOL present = FALSE;
    if (!::IsColorProfileTagPresent(profile, kTag, &present) || !present)
        return {};
    DWORD size = 0;
    BOOL shared = FALSE;
    ::GetColorProfileElement(profile, kTag, kTextOffset, &size, nullptr, &shared);
    std::string text(size, '\0');
    if (size == 0 || !::GetColorProfileElement(profile, kTag, kTextOffset, &size, text.data(), &shared))
        return {};
    return text.substr(0, text.find('\0'));
}

bool HasProfileExtension(const std::wstring& fileName)
{
    const wchar_t* extension = ::PathFindExtensionW(fileName.c_str());
    return _wcsicmp(extension, L".icc") == 0 || _wcsicmp(extension, L".icm") == 0;
}
} // namespace

std::wstring COLOR_PROFILE_INFO::GetDescription() const
{
    const int length = static_cast<int>(m_description.size());
    std::wstring text(length, L'\0');
    text.resize(::MultiByteToWideChar(CP_ACP, 0, m_description.data(), length, text.data(), length));
    return text;
}

ColorProfiles EnumColorProfiles()
{
    std::array<wchar_t, MAX_PATH> folder{};
    DWORD size = sizeof(folder);
    if (!::GetColorDirectoryW(nullptr, folder.data(), &size))
        return {};

    ColorProfiles profiles{.folder = std::wstring(TextIn(folder))};
    for (const std::wstring& fileName : ListFiles(profiles.folder, L"*.*"))
    {
        if (!HasProfileExtension(fileName))
            continue;
        if (const std::optional<COLOR_PROFILE_INFO> info = ReadColorProfileInfo(fileName))
            (info->m_deviceClass == ProfileClass::Scanner ? profiles.scanners : profiles.others)
                .push_back(*info);
    }
    std::ranges::sort(profiles.scanners, CompareColorProfiles);
    std::ranges::sort(profiles.others, CompareColorProfiles);
    return profiles;
}

std::optional<COLOR_PROFILE_INFO> ReadColorProfileInfo(const std::wstring& fileName)
{
    std::wstring name = fileName;
    PROFILE source{PROFILE_FILENAME, name.data(), static_cast<DWORD>((name.size() + 1) * sizeof(wchar_t))};
    const CColorProfile profile(::OpenColorProfileW(&source, PROFILE_READ, FILE_SHARE_READ, OPEN_EXISTING));
    BOOL valid = FALSE;
    if (!profile || !::IsColorProfileValid(profile, &valid) || !valid)
        return std::nullopt;

    const std::optional<ProfileClass> deviceClass = ReadClass(profile);
    const std::string description = ReadDescription(profile);
    if (!deviceClass || description.empty())
        return std::nullopt;
    return COLOR_PROFILE_INFO{*deviceClass, fileName, description};
}

bool CompareColorProfiles(const COLOR_PROFILE_INFO& first, const COLOR_PROFILE_INFO& second)
{
    return std::tie(first.m_deviceClass, first.m_description) <
           std::tie(second.m_deviceClass, second.m_description);
}
