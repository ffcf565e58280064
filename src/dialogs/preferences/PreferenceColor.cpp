/*
 * Edits how colours are matched, where the mode decides which part of the page can be used: the
 * profile lists or the monitor gamma. OnModeClick enables the controls, fills or empties the lists
 * and picks the gamma to show; InitControls calls it too, to set up the first state. The lists
 * hold indices into m_profiles, so they must be filled again or emptied when that is loaded anew.
 * m_gamma is the last valid gamma, while the edit may show another text during typing or under
 * profile matching. Save writes the mode and just the settings that go with it.
 */
#include "dialogs/preferences/PreferenceColor.h"

#include "dialogs/preferences/PreferenceRules.h"
#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "ui/MessageBox.h"
#include "ui/RadioGroup.h"

#include <algorithm>
#include <span>
#include <utility>

namespace
{
constexpr int kGammaCharacters = 5;
constexpr int kGammaDecimals = 2;

constexpr RadioGroup<ColorMatchMode, 3> kModes{{
    {IDC_MATCH_RECOMMENDED, ColorMatchMode::Recommended},
    {IDC_MATCH_PROFILES, ColorMatchMode::Profiles},
    {IDC_MATCH_NONE, ColorMatchMode::None},
}};

constexpr ControlText kTexts[] = {
    {IDC_MATCH_RECOMMENDED, IDS_PREF_MATCH_RECOMMENDED},
    {IDC_MATCH_PROFILES, IDS_PREF_MATCH_PROFILES},
    {IDC_MATCH_NONE, IDS_PREF_MATCH_NONE},
    {IDC_INPUT_PROFILE_LABEL, IDS_INPUT_PROFILE},
    {IDC_OUTPUT_PROFILE_LABEL, IDS_OUTPUT_PROFILE},
    {IDC_PREVIEW_FOR_MONITOR, IDS_PREVIEW_FOR_MONITOR},
    {IDC_DEFAULT_PROFILES, IDS_DEFAULT_PROFILES},
    {IDC_MONITOR_GAMMA_LABEL, IDS_MONITOR_GAMMA},
    {IDC_DEFAULT_GAMMA, IDS_DEFAULT_GAMMA},
};

using Profiles = std::span<const COLOR_PROFILE_INFO>;

/// Page by page, only paper is matched.
ProfileKind InputKind()
{
    return Config().m_stat.IsCompactMode() ? ProfileKind::Reflective : ProfileKind::Input;
}

void FillList(CCustomComboBox& list, Profiles profiles)
{
    list.ClearItems();
    int index = 0;
    // The index travels with the item as its data, so SelectProfile and StoreProfile can go from
    // item to profile without comparing descriptions.
    for (const COLOR_PROFILE_INFO& profile : profiles)
        list.AddItem(profile.GetDescription(), index++);
    list.CommitItems(true);
}

/// The first profile stands in for one that is not installed.
void SelectProfile(CCustomComboBox& list, Profiles profiles, const std::wstring& path)
{
    const auto found = std::ranges::find(profiles, path, &COLOR_PROFILE_INFO::m_fileName);
    list.SelectByData(found != profiles.end() ? static_cast<int>(found - profiles.begin()) : 0);
}

void StoreProfile(const CCustomComboBox& list, Profiles profiles, ProfileKind kind)
{
    const int index = list.GetSelectedData();
    // Also covers the OnModeClick made by InitControls, which can come before any profiles are
    // loaded: the span is empty then and no index passes, so the configured path stays. cmp_less
    // compares the signed index with the unsigned size without converting either.
    if (index >= 0 && std::cmp_less(index, profiles.size()))
        Config().SetProfilePath(profiles[index].m_fileName, kind);
}
} // namespace

CPreferenceColor::CPreferenceColor() : CPreferencePage(IDD_PREFERENCE_COLOR, IDS_PREFERENCES_COLOR)
{
    for (const auto& mode : kModes)
        BindCommand(mode.controlId, &CPreferenceColor::OnModeClick);
    BindCommand(IDC_DEFAULT_PROFILES, &CPreferenceColor::OnDefaultProfiles);
    BindCommand(IDC_DEFAULT_GAMMA, [this] { SetGamma(kDefaultGamma); });
    BindCommand(IDC_MONITOR_GAMMA, EN_KILLFOCUS, &CPreferenceColor::OnGammaKillFocus);
    BindNotify<NMUPDOWN>(IDC_MONITOR_GAMMA_SPIN, UDN_DELTAPOS, &CPreferenceColor::OnGammaSpin);
}

void CPreferenceColor::DoDataExchange()
{
    BindControl(IDC_INPUT_PROFILE, m_inputProfile);
    BindControl(IDC_OUTPUT_PROFILE, m_outputProfile);
    BindControl(IDC_MONITOR_GAMMA, m_gammaEdit);
    BindControl(IDC_MONITOR_GAMMA_SPIN, m_gammaSpin);
}

void CPreferenceColor::InitControls()
{
    SetTexts(kNoTitle, kTexts);
    m_gammaEdit.LimitText(kGammaCharacters);
    m_gammaEdit.SetInputMode(EDIT_MODE_DECIMAL, kGammaDecimals);
    m_gammaSpin.SetRange(0, kMaxGamma);

    const CConfiguration& config = Config();
    CheckDlgButton(IDC_PREVIEW_FOR_MONITOR, config.m_stat.m_colorOption != 0);
    ShowChoice(this, kModes, config.GetEffectiveColorMatchMode());
    SetGamma(config.m_stat.m_monitorGamma);
    // Reads the chosen radio button and m_gamma, so ShowChoice and SetGamma have to come first.
    OnModeClick();

    AddToolTips({IDC_MATCH_RECOMMENDED, IDC_MATCH_PROFILES, IDC_MATCH_NONE, IDC_INPUT_PROFILE,
                 IDC_OUTPUT_PROFILE, IDC_PREVIEW_FOR_MONITOR, IDC_DEFAULT_PROFILES, IDC_MONITOR_GAMMA,
                 IDC_MONITOR_GAMMA_SPIN, IDC_DEFAULT_GAMMA});
}

void CPreferenceColor::OnModeClick()
{
    const ColorMatchMode mode = GetChoice(this, kModes);
    EnableControls(mode);
    if (mode == ColorMatchMode::Profiles)
    {
        ListProfiles();
    }
    else
    {
        // First, while the lists still are indices into the profiles that they were made from.
        StoreProfiles();
        // Both lists are emptied before LoadProfiles may replace m_profiles below, so that no item
        // is left with an index into the old profiles.
        FillList(m_inputProfile, {});
        FillList(m_outputProfile, {});
        // Without a configured input profile, the profiles are enumerated just to let
        // FindDefaultProfiles search them; the lists stay empty.
        if (mode == ColorMatchMode::None && *Config().GetProfilePath(ProfileKind::Input) == L'\0')
            LoadProfiles();
    }
    // Under profile matching the edit shows the default gamma, but m_gamma keeps the user's value,
    // which reappears on the way back to another mode.
    m_gammaEdit.SetText(FormatGamma(mode == ColorMatchMode::Profiles ? kDefaultGamma : m_gamma));

    const bool recommended = mode == ColorMatchMode::Recommended;
    // The exchange gives the previous state while it records the new one. The flag starts as
    // false, so opening the page in any mode brings no notice; going from Recommended to None
    // does, and from None to Profiles does not.
    if (std::exchange(m_modeZeroSeen, recommended) && !recommended)
        ShowMessageById(IDS_COLOR_MATCHING_LIMITS_TONE, this, MB_ICONINFORMATION);
}

void CPreferenceColor::EnableControls(ColorMatchMode mode) const
{
    const CConfiguration& config = Config();
    // A finished and zoomed preview of film locks all the controls handled here, the mode buttons
    // included.
    const bool locked = config.m_stat.IsFilm() && config.m_stat.m_previewDone && config.m_stat.m_zoomed;
    for (const auto& [controlId, offered] : kModes)
        EnableControl(controlId, !locked && config.GetEffectiveColorMatchMode(offered) == offered);

    const bool profiles = mode == ColorMatchMode::Profiles;
    // The qualification is needed because this class's own EnableControls hides the inherited one
    // of the same name.
    CAppDialog::EnableControls({IDC_INPUT_PROFILE_LABEL, IDC_INPUT_PROFILE, IDC_OUTPUT_PROFILE_LABEL,
                                IDC_OUTPUT_PROFILE, IDC_PREVIEW_FOR_MONITOR, IDC_DEFAULT_PROFILES},
                               profiles && !locked);
    CAppDialog::EnableControls(
        {IDC_MONITOR_GAMMA_LABEL, IDC_MONITOR_GAMMA, IDC_MONITOR_GAMMA_SPIN, IDC_DEFAULT_GAMMA},
        !profiles && !locked);
}

void CPreferenceColor::LoadProfiles()
{
    m_profiles = EnumColorProfiles();
    Config().FindDefaultProfiles(m_profiles.scanners);
}

void CPreferenceColor::ListProfiles()
{
    const CWaitCursor wait;
    LoadProfiles();
    FillList(m_inputProfile, m_profiles.scanners);
    FillList(m_outputProfile, m_profiles.others);
    // Selects by item data, so the lists have to be filled by now.
    SelectProfiles(false);
}

void CPreferenceColor::SelectProfiles(bool deviceDefaults)
{
    const CConfiguration& config = Config();
    SelectProfile(m_inputProfile, m_profiles.scanners, config.GetProfilePath(InputKind(), deviceDefaults));
    SelectProfile(m_outputProfile, m_profiles.others,
                  config.GetProfilePath(ProfileKind::Output, deviceDefaults));
}

// Puts the selected paths into the configuration, where SelectProfiles(false) finds them again
// when the user returns to profile matching.
void CPreferenceColor::StoreProfiles() const
{
    StoreProfile(m_inputProfile, m_profiles.scanners, InputKind());
    StoreProfile(m_outputProfile, m_profiles.others, ProfileKind::Output);
}

void CPreferenceColor::OnDefaultProfiles()
{
    // Changes the selection alone; the paths are stored when the mode is left or the page is
    // saved.
    SelectProfiles(true);
    CheckDlgButton(IDC_PREVIEW_FOR_MONITOR, true);
}

// Keeps the stored value, the spin position and the text in step, so a new gamma should come in
// through here.
void CPreferenceColor::SetGamma(int gamma)
{
    m_gamma = gamma;
    m_gammaSpin.SetPos(gamma);
    m_gammaEdit.SetText(FormatGamma(gamma));
}

void CPreferenceColor::TakeGamma(std::optional<int> gamma)
{
    // Without a new value the last valid gamma is put back before the refusal is posted, so the
    // bad text does not stay in the edit.
    SetGamma(gamma.value_or(m_gamma));
    if (!gamma)
        PostInvalidEntry(&m_gammaEdit);
}

void CPreferenceColor::OnGammaKillFocus()
{
    if (m_gammaEdit.IsWindow())
        TakeGamma(ParseGamma(m_gammaEdit.GetWindowText()));
}

bool CPreferenceColor::OnGammaSpin(const NMUPDOWN& step)
{
    // Steps from the text in the edit and not from m_gamma, so that digits typed but not yet taken
    // over count.
    TakeGamma(StepGamma(m_gammaEdit.GetWindowText(), step.iDelta));
    return true; // The position is set already.
}

void CPreferenceColor::Save()
{
    CConfiguration& config = Config();
    const ColorMatchMode mode = GetChoice(this, kModes);
    config.SetColorMatchMode(mode);
    if (mode == ColorMatchMode::Profiles)
    {
        StoreProfiles();
        config.m_stat.m_colorOption = IsDlgButtonChecked(IDC_PREVIEW_FOR_MONITOR);
    }
    else
    {
        // The dialog moves the focus to its OK button before it saves, so OnGammaKillFocus has
        // already taken a gamma that was being typed.
        config.SetMonitorGamma(m_gamma);
    }
}
