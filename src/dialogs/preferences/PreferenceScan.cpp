/*
 * Shows the scanning preferences and stores them on Save. InitControls sets the texts, lets
 * ShowSettings check the buttons from the configuration, and then disables what the current state
 * does not leave to the user. Rows for abilities that the device lacks are named by GetHiddenIds.
 * Save reads the buttons back, with special care for two values that the buttons cannot show in
 * full: the action after a scan and the feeder options.
 */
#include "dialogs/preferences/PreferenceScan.h"

#include "dialogs/preferences/PreferenceRules.h"
#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "ui/MessageBox.h"
#include "ui/RadioGroup.h"

namespace
{
constexpr RadioGroup<AfterScanAction, 3> kAfterScan{{
    {IDC_AFTER_SCAN_CLOSE, AfterScanAction::Close},
    {IDC_AFTER_SCAN_STAY, AfterScanAction::Stay},
    {IDC_AFTER_SCAN_ASK, AfterScanAction::AskPreferClose},
}};

// An option that the device does not offer has neither button checked, and is sent as set.
constexpr RadioGroup<int, 2> kFeedSpeed{{{IDC_FEED_GENTLY, kFeederOptionA}, {IDC_FEED_NORMALLY, 0}}};
// The set flag and 0 are the two values of each feeder group, so the choices of both groups can be
// joined with a bitwise or in Save.
constexpr RadioGroup<int, 2> kFeedTiming{{{IDC_FEED_ONE_BY_ONE, kFeederOptionB}, {IDC_FEED_EARLY, 0}}};

constexpr ControlText kTexts[] = {
    {IDC_AFTER_SCAN_ASK, IDS_AFTER_SCAN_ASK},       {IDC_FEED_SPEED_LABEL, IDS_FEED_SPEED_LABEL},
    {IDC_FEED_NORMALLY, IDS_FEED_NORMALLY},         {IDC_FEED_GENTLY, IDS_FEED_GENTLY},
    {IDC_FEED_TIMING_LABEL, IDS_FEED_TIMING_LABEL}, {IDC_FEED_EARLY, IDS_FEED_EARLY},
    {IDC_FEED_ONE_BY_ONE, IDS_FEED_ONE_BY_ONE},     {IDC_NO_WINDOW_LABEL, IDS_NO_WINDOW_LABEL},
    {IDC_TRIM_FILM_FRAMES, IDS_TRIM_FILM_FRAMES},   {IDC_LARGE_SCANS_LABEL, IDS_LARGE_SCANS_LABEL},
    {IDC_ALLOW_SIXTEEN_BIT, IDS_ALLOW_SIXTEEN_BIT}, {IDC_ALLOW_LARGE_IMAGES, IDS_ALLOW_LARGE_IMAGES},
};

/// One button stands for both ways of asking, which differ only in the answer that was given last.
AfterScanAction AsShown(AfterScanAction action)
{
    return action == AfterScanAction::AskPreferStay ? AfterScanAction::AskPreferClose : action;
}
} // namespace

CPreferenceScan::CPreferenceScan() : CPreferencePage(IDD_PREFERENCE_SCAN, IDS_PREFERENCES_SCAN)
{
    BindCommand(IDC_ALLOW_LARGE_IMAGES, [this] { OnLargeImagesClick(); });
}

void CPreferenceScan::InitControls()
{
    SetTexts(kNoTitle, kTexts);
    SetTextWithTitle(IDC_AFTER_SCAN_LABEL, IDS_AFTER_SCAN_LABEL);
    SetTextWithTitle(IDC_AFTER_SCAN_CLOSE, IDS_AFTER_SCAN_CLOSE);
    SetTextWithTitle(IDC_AFTER_SCAN_STAY, IDS_AFTER_SCAN_STAY);
    ShowSettings();

    const STAT_BLOCK& stat = Config().m_stat;
    // What follows a scan can be chosen only outside a modal loop and while m_askTemplateAfterScan
    // is not 1. Disabling leaves the checks in place, so the page still shows the stored action.
    EnableControls({IDC_AFTER_SCAN_LABEL, IDC_AFTER_SCAN_CLOSE, IDC_AFTER_SCAN_STAY, IDC_AFTER_SCAN_ASK},
                   !stat.m_modalLoop && stat.m_askTemplateAfterScan != 1);
    EnableControl(IDC_ALLOW_SIXTEEN_BIT, !stat.m_zoomed);
    EnableControl(IDC_ALLOW_LARGE_IMAGES, stat.m_hostLargeImageLimits == HostLargeImages::UserChoice);

    AddToolTips({IDC_AFTER_SCAN_CLOSE, IDC_AFTER_SCAN_STAY, IDC_AFTER_SCAN_ASK, IDC_FEED_NORMALLY,
                 IDC_FEED_GENTLY, IDC_FEED_EARLY, IDC_FEED_ONE_BY_ONE, IDC_TRIM_FILM_FRAMES,
                 IDC_ALLOW_SIXTEEN_BIT, IDC_ALLOW_LARGE_IMAGES});
}

void CPreferenceScan::ShowSettings() const
{
    const STAT_BLOCK& stat = Config().m_stat;
    const std::uint32_t offered = Config().m_deviceInfo.m_feederFlags;
    ShowChoice(this, kAfterScan, AsShown(stat.m_afterScanAction));
    // The masked option is either the flag itself or 0, which are exactly the two values in the
    // group's table. Without the mask, the bit of the other option would match neither button.
    if (offered & kFeederOptionA)
        ShowChoice(this, kFeedSpeed, stat.m_feederOptions & kFeederOptionA);
    if (offered & kFeederOptionB)
        ShowChoice(this, kFeedTiming, stat.m_feederOptions & kFeederOptionB);
    CheckDlgButton(IDC_TRIM_FILM_FRAMES, stat.m_noUiShrinkFrames);
    CheckDlgButton(IDC_ALLOW_SIXTEEN_BIT, stat.m_scanPageCheck);
    CheckDlgButton(IDC_ALLOW_LARGE_IMAGES, stat.m_largeImageLimits);
}

std::vector<int> CPreferenceScan::GetHiddenIds() const
{
    return HiddenOnScanPage(Config().m_deviceInfo);
}

// The note appears only when the click leaves the box checked. ShowSettings checks the box without
// a click, so opening the page does not bring it up.
void CPreferenceScan::OnLargeImagesClick() const
{
    if (IsDlgButtonChecked(IDC_ALLOW_LARGE_IMAGES))
        ShowMessageById(IDS_LARGE_IMAGES_NOTE, this, MB_ICONINFORMATION);
}

void CPreferenceScan::Save()
{
    CConfiguration& config = Config();
    STAT_BLOCK& stat = config.m_stat;
    StorePreference(stat.m_noUiShrinkFrames, IsDlgButtonChecked(IDC_TRIM_FILM_FRAMES));
    StorePreference(stat.m_scanPageCheck, IsDlgButtonChecked(IDC_ALLOW_SIXTEEN_BIT));
    StorePreference(stat.m_largeImageLimits, IsDlgButtonChecked(IDC_ALLOW_LARGE_IMAGES));
    // Reads the value stored just above, so it must come after it. It applies at each save with
    // the box checked, not only when the box was changed.
    if (stat.m_largeImageLimits && stat.IsAdvancedMode())
        config.SetLevelD(CorrectionLevel::None, true);

    // Compared with the action as shown, not as stored. With AskPreferStay stored, the ask button
    // yields AskPreferClose; AsShown gives the same, so nothing is written and the last answer
    // survives. A plain comparison would overwrite it on each save.
    if (const AfterScanAction action = GetChoice(this, kAfterScan); action != AsShown(stat.m_afterScanAction))
        StorePreference(stat.m_afterScanAction, action);
    // Both options are written as one value. For a feeder that offers only option A, the timing
    // group has no button checked and option B goes in as set.
    if (stat.IsFeeder())
        StorePreference(stat.m_feederOptions, GetChoice(this, kFeedSpeed) | GetChoice(this, kFeedTiming));
}
