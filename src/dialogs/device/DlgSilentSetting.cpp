#include "dialogs/device/DlgSilentSetting.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "ui/DlgLayout.h"
#include "ui/MessageBox.h"
#include "ui/RadioGroup.h"

#include <algorithm>

namespace
{
// The modes as the device numbers them.
constexpr int kSilentOff = 0;
constexpr int kSilentOn = 1;
constexpr int kSilentScheduled = 2;

constexpr RadioGroup<int, 3> kModes{{
    {IDC_SILENT_OFF, kSilentOff},
    {IDC_SILENT_ON, kSilentOn},
    {IDC_SILENT_SCHEDULED, kSilentScheduled},
}};

void ShowTime(const CDateTimeCtrl& picker, int hour, int minute)
{
    SYSTEMTIME time{};
    ::GetLocalTime(&time);
    // The picker would refuse a time that does not exist, and show the present one.
    time.wHour = static_cast<WORD>(std::min(hour, 23));
    time.wMinute = static_cast<WORD>(std::min(minute, 59));
    picker.SetTime(time);
}

void ReadTime(const CDateTimeCtrl& picker, std::uint8_t& hour, std::uint8_t& minute)
{
    if (const std::optional<SYSTEMTIME> time = picker.GetTime())
    {
        hour = static_cast<std::uint8_t>(time->wHour);
        minute = static_cast<std::uint8_t>(time->wMinute);
    }
}
} // namespace

CDlgSilentSetting::CDlgSilentSetting(CWindow owner) : CAppDialog(IDD_SILENT_SETTING, owner)
{
    for (const auto& mode : kModes)
        BindCommand(mode.controlId, &CDlgSilentSetting::OnClickMode);
    BindCommand(IDC_SILENT_DEFAULTS, &CDlgSilentSetting::SetDefaults);
}

void CDlgSilentSetting::DoDataExchange()
{
    BindControl(IDC_SILENT_START, m_startPicker);
    BindControl(IDC_SILENT_END, m_endPicker);
}

bool CDlgSilentSetting::OnInitDialog()
{
    SetTexts(IDS_SILENT_TITLE, {{IDC_SILENT_OFF, IDS_SILENT_OFF},
                                {IDC_SILENT_ON, IDS_SILENT_ON},
                                {IDC_SILENT_SCHEDULED, IDS_SILENT_SCHEDULED},
                                {IDC_SILENT_START_LABEL, IDS_SILENT_START},
                                {IDC_SILENT_END_LABEL, IDS_SILENT_END},
                                {IDOK, IDS_OK},
                                {IDCANCEL, IDS_CANCEL},
                                {IDC_SILENT_DEFAULTS, IDS_SILENT_DEFAULTS}});
    if (Config().m_deviceInfo.GetSilentSupport() == SilentSupport::ScheduledWithNote)
        SetControlTextById(IDC_SILENT_NOTE, IDS_SILENT_NOTE);

    // A mirrored picker may show 22:00 as 00:22.
    for (const int id : {IDC_SILENT_START, IDC_SILENT_END})
        GetDlgItem(id).ModifyStyleEx(WS_EX_LAYOUTRTL, 0);

    LoadSettings();
    AddToolTips({IDC_SILENT_OFF, IDC_SILENT_ON, IDC_SILENT_SCHEDULED, IDC_SILENT_START, IDC_SILENT_END});
    UpdateLayout();
    GotoDlgCtrl(GetDlgItem(kModes.at(GetChoice(this, kModes)).controlId));
    return false;
}

void CDlgSilentSetting::LoadSettings()
{
    const CConfiguration& config = Config();
    if (config.m_deviceInfo.HasSilentSwitch())
    {
        SelectMode(config.m_stat.m_silentOn == TRUE ? kSilentOn : kSilentOff);
        return;
    }
    SelectMode(config.m_silentMode);
    m_startPicker.SetFormat(L"HH:mm");
    m_endPicker.SetFormat(L"HH:mm");
    ShowTime(m_startPicker, config.m_silentStartHour, config.m_silentStartMinute);
    ShowTime(m_endPicker, config.m_silentEndHour, config.m_silentEndMinute);
}

void CDlgSilentSetting::StoreSettings() const
{
    CConfiguration& config = Config();
    const auto mode = static_cast<std::uint8_t>(GetChoice(this, kModes));
    if (!config.m_deviceInfo.HasSilentSwitch())
    {
        config.m_silentMode = mode;
        ReadTime(m_startPicker, config.m_silentStartHour, config.m_silentStartMinute);
        ReadTime(m_endPicker, config.m_silentEndHour, config.m_silentEndMinute);
    }
    else if (config.m_stat.m_silentOn != mode)
    {
        config.m_stat.m_silentOn = mode;
        config.ForgetFavorites();
    }
}

void CDlgSilentSetting::SetDefaults()
{
    constexpr int kEvening = 21;
    constexpr int kMorning = 7;
    SelectMode(kSilentOff);
    ShowTime(m_startPicker, kEvening, 0);
    ShowTime(m_endPicker, kMorning, 0);
}

void CDlgSilentSetting::UpdateLayout() const
{
    CDlgLayout layout;
    layout.Init(true, this);

    const SilentSupport support = Config().m_deviceInfo.GetSilentSupport();
    if (support != SilentSupport::Switch && support != SilentSupport::Scheduled)
        return;
    const bool scheduled = support == SilentSupport::Scheduled;
    layout.CollapseHidden(HiddenIds({{{IDC_SILENT_NOTE}, false},
                                     {{IDC_SILENT_SCHEDULED, IDC_SILENT_START_LABEL, IDC_SILENT_START,
                                       IDC_SILENT_END_LABEL, IDC_SILENT_END, IDC_SILENT_DEFAULTS},
                                      scheduled}}),
                          false);

    const CRect cancel = GetDlgItem(IDCANCEL).GetRectInParent();
    if (!scheduled)
    {
        const int distance = GetDlgItem(IDC_SILENT_DEFAULTS).GetRectInParent().left - cancel.left;
        layout.OffsetHorizontally(IDOK, distance);
        layout.OffsetHorizontally(IDCANCEL, distance);
    }
    constexpr int kBelowButtons = 14;
    const int bottom = GetDlgItem(IDCANCEL).GetWindowRect().bottom + kBelowButtons;
    layout.OffsetVertically(CDlgLayout::kDialog, bottom - GetWindowRect().bottom);
}

void CDlgSilentSetting::SelectMode(int mode)
{
    ShowChoice(this, kModes, mode);
    OnClickMode();
}

void CDlgSilentSetting::OnClickMode()
{
    EnableControls({IDC_SILENT_START_LABEL, IDC_SILENT_START, IDC_SILENT_END_LABEL, IDC_SILENT_END},
                   GetChoice(this, kModes) == kSilentScheduled);
}

void CDlgSilentSetting::OnOK()
{
    const bool confirmed = Config().m_deviceInfo.IsScannerLineModel() ||
                           ShowMessageByNumber(MessageNumber::AskStoreDeviceSetting, this) == IDOK;
    // The host may have ended the session while the question was up.
    if (!confirmed || !IsWindow())
        return;
    StoreSettings();
    CAppDialog::OnOK();
}
