// The dialogs on the kinds of scanner that the scenarios do not meet.
#include "base/Strings.h"
#include "dialogs/device/DlgAutoPowerSetting.h"
#include "dialogs/device/DlgOpenSideSetting.h"
#include "dialogs/device/DlgSilentSetting.h"
#include "ids/Controls.h"
#include "support/library/AppTest.h"

namespace
{
class DeviceDialogs : public AppTest
{
protected:
    // Runs the steps against the dialog while its modal loop is active and returns DoModal's
    // result. The script finds the window by its Cancel button, so Dialog must have one.
    template <class Dialog>
    static int Run(const std::function<void(CWindow)>& steps)
    {
        const test::Script user([&] { steps(test::WaitForWindowWith(IDCANCEL)); });
        return Dialog(nullptr).DoModal();
    }
};

// Windows also calls a control invisible while its parent is hidden, so this is meaningful only
// once the dialog is up.
bool Shows(CWindow dialog, int id)
{
    return dialog.GetDlgItem(id).IsWindowVisible();
}
} // namespace

TEST_F(DeviceDialogs, ASilentSwitchIsKeptWithTheSettings)
{
    m_device.m_caps.silent = SilentSupport::Switch;
    m_device.m_modelName = L"Pelorine 100";
    // Starts with a favorite selected, because storing a changed setting has to drop that
    // selection.
    m_stat.m_selectedFavoriteId = kFirstFavoriteId;

    EXPECT_EQ(IDOK, Run<CDlgSilentSetting>([](CWindow dialog) {
                  EXPECT_FALSE(Shows(dialog, IDC_SILENT_SCHEDULED) || Shows(dialog, IDC_SILENT_START));
                  EXPECT_EQ(dialog.GetDlgItem(IDCANCEL).GetWindowRect().left,
                            dialog.GetDlgItem(IDC_SILENT_DEFAULTS).GetWindowRect().left);
                  test::Click(dialog, IDC_SILENT_ON);
                  test::Screenshot(dialog, "silent-switch");
                  test::Click(dialog, IDOK);
              }));
    EXPECT_EQ(m_stat.m_silentOn, 1);
    // The plain switch lives in m_silentOn; the mode of the scheduled kind must stay untouched.
    EXPECT_EQ(m_config.m_silentMode, 0);
    EXPECT_EQ(m_stat.m_selectedFavoriteId, IDS_FAVORITE_NONE);
}

TEST_F(DeviceDialogs, TheSilentDefaultsAreStoredOnlyOnceConfirmed)
{
    m_device.m_caps.silent = SilentSupport::ScheduledWithNote;
    // Mode and minute differ from the defaults, so a reset cannot go unnoticed.
    m_config.m_silentMode = 2;
    m_config.m_silentStartMinute = 30;

    EXPECT_EQ(IDOK, Run<CDlgSilentSetting>([&](CWindow dialog) {
                  EXPECT_EQ(ShownText(dialog, IDC_SILENT_NOTE), LoadResString(IDS_SILENT_NOTE));
                  test::Click(dialog, IDC_SILENT_DEFAULTS);
                  // The start time being disabled shows that the defaults have reached the
                  // controls; without the wait, OK could come too early.
                  EXPECT_TRUE(test::Eventually(
                      [&] { return !dialog.GetDlgItem(IDC_SILENT_START).IsWindowEnabled(); }));
                  test::Screenshot(dialog, "silent-note");
                  test::Click(dialog, IDOK);
                  // Cancelling the question returns to the dialog with nothing stored. The second
                  // OK asks again, and only that answer writes the defaults.
                  test::AnswerBox(IDCANCEL);
                  test::Settle(dialog);
                  EXPECT_EQ(m_config.m_silentMode, 2);
                  test::Click(dialog, IDOK);
                  test::AnswerBox(IDOK);
              }));
    EXPECT_EQ(m_config.m_silentMode, 0);
    // In minutes, so that a left-over 30 in the start time would show: 21:00 is 1260.
    EXPECT_EQ(m_config.m_silentStartHour * 60 + m_config.m_silentStartMinute, 21 * 60);
    EXPECT_EQ(m_config.m_silentEndHour * 60 + m_config.m_silentEndMinute, 7 * 60);
}

TEST_F(DeviceDialogs, TheSilentDefaultsAreNotStoredWhenTheQuestionCannotBeShown)
{
    m_device.m_caps.silent = SilentSupport::ScheduledWithNote;
    m_config.m_silentMode = 2;

    EXPECT_EQ(IDCANCEL, Run<CDlgSilentSetting>([&](CWindow dialog) {
                  test::Click(dialog, IDC_SILENT_DEFAULTS);
                  {
                      // Refuses new windows on the dialog's thread for the length of this block,
                      // so the question cannot open. That has to count as a refusal: the dialog
                      // stays and the settings keep mode 2.
                      const test::WindowsRefused refused(GetWindowThreadProcessId(dialog, nullptr));
                      test::Click(dialog, IDOK);
                      test::Settle(dialog);
                  }
                  EXPECT_TRUE(dialog.IsWindowVisible());
                  test::Click(dialog, IDCANCEL);
              }));
    EXPECT_EQ(m_config.m_silentMode, 2);
}

TEST_F(DeviceDialogs, AutoPowerOffersAndAsksWhatSuitsTheScanner)
{
    const struct
    {
        const wchar_t* model;
        std::uint8_t interfaces;
        AutoPowerOff kind;
        // The stored value when the dialog opens. Nothing is selected before OK, so a change in
        // the result comes from the dialog itself.
        std::uint8_t before;
        std::size_t items;
        // The question depends on more than the model: the Office with a network and intervals
        // asks differently for 6 than for 1.
        int question;
        // A value that is not offered falls back to 0: 200, and also 1 among the intervals,
        // although the same 1 is valid for the switch.
        std::uint8_t after;
    } cases[] = {
        {L"Office", CONNECTION_NETWORK, AutoPowerOff::Intervals, 6, 6, IDS_ASK_STORE_AUTO_POWER_OFF, 6},
        {L"Office", CONNECTION_NETWORK, AutoPowerOff::Intervals, 1, 6, IDS_ASK_STORE_DEVICE_SETTING, 0},
        {L"Office", 0, AutoPowerOff::Intervals, 2, 6, IDS_ASK_STORE_DEVICE_SETTING, 2},
        {L"Office", CONNECTION_NETWORK, AutoPowerOff::Switch, 1, 2, IDS_ASK_STORE_DEVICE_SETTING, 1},
        {L"Pelorine", CONNECTION_NETWORK, AutoPowerOff::Intervals, 200, 6, IDS_ASK_STORE_SCANNER_SETTING, 0},
    };
    m_device.m_caps.autoPowerOn = 0;
    for (const auto& c : cases)
    {
        m_device.m_modelName = c.model;
        m_device.m_caps.interfaces = c.interfaces;
        m_device.m_caps.autoPowerOff = c.kind;
        m_config.m_autoPowerOff = c.before;
        Run<CDlgAutoPowerSetting>([&](CWindow dialog) {
            EXPECT_FALSE(Shows(dialog, IDC_POWER_ON));
            EXPECT_EQ(test::ItemsOf(dialog.GetDlgItem(IDC_POWER_OFF)).size(), c.items);
            test::Click(dialog, IDOK);
            // AnswerBox returns the text of the box it closes, which tells the questions apart.
            EXPECT_EQ(test::AnswerBox(IDOK), LoadResString(c.question));
        });
        EXPECT_EQ(m_config.m_autoPowerOff, c.after);
    }
}

TEST_F(DeviceDialogs, OneSidedSheetsHaveNoBackToTurn)
{
    m_stat.m_sourceFlags = kSourceFeederOneSided;
    m_stat.m_areaCount = 3;
    // The sheets are one-sided in both rounds. A feeder that could do two sides shows the binding
    // choice disabled; one that cannot hides it.
    for (const bool twoSidedFeeder : {true, false})
    {
        m_device.m_caps.sources = twoSidedFeeder ? kSourceFeeder : kSourceFeederOneSided;
        // Both values have to be normalised by OK: 5 shows as landscape and is stored as a quarter
        // turn, and the turned back side becomes upright.
        m_config.GetArea().m_orientation = 5;
        m_config.GetArea().m_backSideTurn = kBackSideTurned;
        Run<CDlgOpenSideSetting>([&](CWindow dialog) {
            EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_SHEET_LANDSCAPE));
            EXPECT_EQ(Shows(dialog, IDC_BINDING_SHORT_EDGE), twoSidedFeeder);
            EXPECT_FALSE(dialog.GetDlgItem(IDC_BINDING_SHORT_EDGE).IsWindowEnabled());
            test::Focus(dialog.GetDlgItem(IDCANCEL));
            // Tab passes over hidden and disabled controls, so the binding choice cannot catch the
            // focus in either round.
            test::Press(VK_TAB);
            EXPECT_EQ(::GetDlgCtrlID(test::FocusedWindow()), IDC_SHEET_LANDSCAPE) << "the checked one";
            test::Screenshot(dialog, twoSidedFeeder ? "open-side-disabled" : "open-side-short");
            test::Click(dialog, IDOK);
        });
        // Just the current area was prepared above, but OK writes the result to all of them.
        for (const CAreaSetting& area : m_config.Areas())
        {
            EXPECT_EQ(area.m_orientation, kOrientationQuarterTurn);
            EXPECT_EQ(area.m_backSideTurn, kBackSideUpright);
        }
    }
}
