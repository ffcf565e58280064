// The ICC profiles that are installed in the system's colour directory.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class ProfileClass
{
    Scanner,
    Monitor,
    Printer
};

struct COLOR_PROFILE_INFO
{
    ProfileClass m_deviceClass = ProfileClass::Scanner;
    std::wstring m_fileName;
    std::string m_description; ///< As the profile stores it.

    /// The description as a text to show or to compare with one.
    std::wstring GetDescription() const;
};

struct ColorProfiles
{
    std::vector<COLOR_PROFILE_INFO> scanners;
    std::vector<COLOR_PROFILE_INFO> others; ///< Monitors, then printers.
    std::wstring folder;                    ///< Empty when the system has no colour directory.
};

/// Each list in the order of CompareColorProfiles. Profiles that cannot be read are left out.
ColorProfiles EnumColorProfiles();

/// Nothing unless the file is a valid scanner, monitor or printer profile with a description. A bare file
/// name is looked up in the colour directory.
std::optional<COLOR_PROFILE_INFO> ReadColorProfileInfo(const std::wstring& fileName);

/// Whether the first comes before the second: by class, then by description.
bool CompareColorProfiles(const COLOR_PROFILE_INFO& first, const COLOR_PROFILE_INFO& second);
