// Colour profiles and matching, the save folder and the sounds.
#include "model/Configuration.h"

#include "base/ColorProfiles.h"
#include "base/Paths.h"
#include "model/SetterWalk.h"

#include <utility>

namespace
{
/// A device's own profiles are described by its model name and one of these.
constexpr std::pair<ProfileSlot, std::wstring_view> kProfileSuffixes[] = {
    {ProfileSlot::Reflective, L" Reflective"},
    {ProfileSlot::NegativeFilm, L" Negative"},
    {ProfileSlot::PositiveFilm, L" Positive"},
};

ProfileSlot SlotOf(const CConfiguration& config, ProfileKind kind)
{
    if (kind == ProfileKind::Output)
        return ProfileSlot::Output;
    if (kind != ProfileKind::Input || config.m_stat.IsPlaten() || config.m_stat.IsFeeder())
        return ProfileSlot::Reflective;
    return config.IsNegativeFilm() ? ProfileSlot::NegativeFilm : ProfileSlot::PositiveFilm;
}
} // namespace

void CConfiguration::FindDefaultProfiles(std::span<const COLOR_PROFILE_INFO> profiles)
{
    ProfilePaths& defaults = m_deviceInfo.m_defaultProfiles;
    if (!TextIn(defaults[ProfileSlot::Reflective]).empty())
        return;

    for (const auto& [slot, suffix] : kProfileSuffixes)
    {
        const std::wstring description = std::wstring(m_deviceInfo.m_modelName.View()).append(suffix);
        for (const COLOR_PROFILE_INFO& profile : profiles)
            if (profile.GetDescription() == description)
                CopyText(defaults[slot], profile.m_fileName);
        if (TextIn(m_stat.m_profilePaths[slot]).empty())
            CopyText(m_stat.m_profilePaths[slot], TextIn(defaults[slot]));
    }
}

const wchar_t* CConfiguration::GetProfilePath(ProfileKind kind, bool deviceDefault) const
{
    const ProfilePaths& paths = deviceDefault ? m_deviceInfo.m_defaultProfiles : m_stat.m_profilePaths;
    return paths[SlotOf(*this, kind)];
}

void CConfiguration::SetProfilePath(std::wstring_view path, ProfileKind kind)
{
    CopyText(m_stat.m_profilePaths[SlotOf(*this, kind)], path);
    MarkAllAreasChanged();
    ForgetFavorites();
}

ColorMatchMode CConfiguration::GetEffectiveColorMatchMode(ColorMatchMode mode) const
{
    const CAreaSetting& area = GetArea();
    const bool suitsImage = (mode == ColorMatchMode::Profiles && area.IsColor()) ||
                            (mode == ColorMatchMode::None && (m_stat.IsFilm() || !area.IsBlackAndWhite()));
    return suitsImage && m_deviceInfo.MatchesColor(m_stat) ? mode : ColorMatchMode::Recommended;
}

ColorMatchMode CConfiguration::GetEffectiveColorMatchMode() const
{
    return GetEffectiveColorMatchMode(m_stat.m_colorMatchMode[GetArea().GetImageKind()]);
}

void CConfiguration::SetSaveFolder(std::wstring_view folder)
{
    if (folder == TextIn(m_stat.m_saveFolder))
        return;
    CopyText(m_stat.m_saveFolder, folder);
    ForgetFavorites();
}

void CConfiguration::SetScanSound(bool on, std::wstring_view path)
{
    if (Store(m_stat.m_scanSoundOn, on))
        ForgetFavorites();
    CopyText(m_stat.m_scanSoundPath, path);
}

void CConfiguration::SetEndSound(bool on, std::wstring_view path)
{
    if (Store(m_stat.m_endSoundOn, on))
        ForgetFavorites();
    CopyText(m_stat.m_endSoundPath, path);
}
