/*
 * Edits the two power settings of the configuration through two lists whose items carry string ids
 * as their data. Opening fills the lists, selects the present values and folds away what the
 * device lacks; confirming asks a question first and writes the choices back only if that is
 * accepted. The position in kPowerOffTexts is the device's number, so the table translates in both
 * directions.
 */
#include "dialogs/device/DlgAutoPowerSetting.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "ui/DlgLayout.h"
#include "ui/MessageBox.h"

#include <algorithm>
#include <iterator>

namespace
{
/// By the device's number for each choice.
constexpr int kPowerOffTexts[] = {
    IDS_POWER_NEVER,        IDS_POWER_AUTOMATIC,     IDS_POWER_AFTER_15_MINUTES, IDS_POWER_AFTER_30_MINUTES,
    IDS_POWER_AFTER_1_HOUR, IDS_POWER_AFTER_2_HOURS, IDS_POWER_AFTER_4_HOURS};
constexpr int kNever = 0;
// Entries from here on are timed; the two before it are "never" and "automatic".
constexpr int kFirstInterval = 2;

MessageNumber ChooseQuestion(const DEVICE_INFO& device, int powerOff)
{
    // This comes first, so for these models neither the network nor the chosen time matters.
    // Otherwise a networked device set to 3, after 30 minutes, gets the question about automatic
    // power-off, and the same device set to 1 gets the general one.
    if (device.IsScannerLineModel())
        return MessageNumber::AskStoreScannerSetting;
    return device.HasNetworkInterface() && powerOff >= kFirstInterval ? MessageNumber::AskStoreAutoPowerOff
                                                                      : MessageNumber::AskStoreDeviceSetting;
}
} // namespace

CDlgAutoPowerSetting::CDlgAutoPowerSetting(CWindow owner) : CAppDialog(IDD_AUTO_POWER_SETTING, owner) {}

void CDlgAutoPowerSetting::DoDataExchange()
{
    BindControl(IDC_POWER_ON, m_powerOn);
    BindControl(IDC_POWER_OFF, m_powerOff);
}

bool CDlgAutoPowerSetting::OnInitDialog()
{
    SetTexts(IDS_POWER_TITLE, {{IDC_POWER_ON_LABEL, IDS_POWER_ON_LABEL},
                               {IDC_POWER_OFF_LABEL, IDS_POWER_OFF_LABEL},
                               {IDOK, IDS_OK},
                               {IDCANCEL, IDS_CANCEL}});
    // The items have to be there before the selections below can find them.
    FillLists();

    const CConfiguration& config = Config();
    // A stored number of 7 or more lies beyond the table and is displayed as "never".
    const bool known = config.m_autoPowerOff < std::size(kPowerOffTexts);
    m_powerOn.SelectByData(config.m_autoPowerOn != 0 ? IDS_POWER_AUTOMATIC : IDS_POWER_NEVER);
    m_powerOff.SelectByData(kPowerOffTexts[known ? config.m_autoPowerOff : kNever]);

    const DEVICE_INFO& device = config.m_deviceInfo;
    CDlgLayout layout;
    layout.Init(true, this);
    // Each label is tied to its list, so both go together when the device lacks the function.
    layout.CollapseHidden(HiddenIds({{{IDC_POWER_ON_LABEL, IDC_POWER_ON}, device.HasAutoPowerOn()},
                                     {{IDC_POWER_OFF_LABEL, IDC_POWER_OFF}, device.HasAutoPowerOff()}}),
                          true);
    return true;
}

void CDlgAutoPowerSetting::FillLists()
{
    m_powerOn.SetItemsById({IDS_POWER_NEVER, IDS_POWER_AUTOMATIC});

    const AutoPowerOff kind = Config().m_deviceInfo.GetAutoPowerOff();
    m_powerOff.ClearItems();
    m_powerOff.AddItemById(IDS_POWER_NEVER);
    // A device of neither kind is left with "never" as the sole choice.
    if (kind == AutoPowerOff::Switch)
        m_powerOff.AddItemById(IDS_POWER_AUTOMATIC);
    if (kind == AutoPowerOff::Intervals)
    {
        for (const int stringId : std::span(kPowerOffTexts).subspan(kFirstInterval))
            m_powerOff.AddItemById(stringId);
    }
    m_powerOff.CommitItems();
}

int CDlgAutoPowerSetting::GetPowerOffChoice() const
{
    // The position found is the device's number: IDS_POWER_AFTER_1_HOUR is at index 4, so 4 is
    // returned. List positions would not do, since the list leaves out entries that the device
    // does not offer.
    const auto* const found = std::ranges::find(kPowerOffTexts, m_powerOff.GetSelectedData());
    return found != std::end(kPowerOffTexts) ? static_cast<int>(found - kPowerOffTexts) : kNever;
}

void CDlgAutoPowerSetting::StoreChoice() const
{
    Config().m_autoPowerOn = m_powerOn.GetSelectedData() == IDS_POWER_AUTOMATIC;
    Config().m_autoPowerOff = static_cast<std::uint8_t>(GetPowerOffChoice());
}

void CDlgAutoPowerSetting::OnOK()
{
    // The question depends on the choice in the list, as the configuration still holds the old
    // value. Any answer but OK leaves the dialog open and the configuration unchanged.
    const int answer = ShowMessageByNumber(ChooseQuestion(Config().m_deviceInfo, GetPowerOffChoice()), this);
    // The host may have ended the session while the question was up.
    if (answer != IDOK || !IsWindow())
        return;
    // The lists have to be read before the base class closes the dialog.
    StoreChoice();
    CAppDialog::OnOK();
}
