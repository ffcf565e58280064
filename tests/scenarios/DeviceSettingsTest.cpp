// Silent mode and auto power, which the scanner keeps.
#include "scenarios/MainWindowScenario.h"

#include <commctrl.h>

namespace
{
class DeviceSettings : public MainWindowScenario
{
protected:
    DeviceSettings()
    {
        Connect(sim::Office());
        Device().SetSetting({.m_silentMode = 2,
                             .m_silentStartHour = 22,
                             .m_silentStartMinute = 30,
                             .m_silentEndHour = 6,
                             .m_silentEndMinute = 15,
                             .m_autoPowerOff = 3,
                             .m_autoPowerOn = 1});
    }

    /// A session in which the host asks for nothing but that dialog.
    void AskOnlyFor(DeviceSettingOnly setting, const std::function<void()>& steps)
    {
        ENABLE_PARAM param = sim::WindowRequest();
        param.m_deviceSettingOnly = setting;
        {
            const test::Script user(steps);
            EXPECT_TRUE(Source().Enable(true, param));
        }
        EXPECT_EQ(sim::DataSource::MainWindow(), nullptr);
        EXPECT_TRUE(Source().RunUntilClosed(test::kPatience));
        Source().Disable();
        ExpectHostLeftAlone();
    }

    void ExpectBothChanged()
    {
        const DEVICE_SETTING setting = Device().Setting();
        EXPECT_EQ(setting.m_silentMode, 1);
        EXPECT_EQ(setting.m_silentStartHour * 100 + setting.m_silentStartMinute, 2330);
        EXPECT_EQ(setting.m_silentEndHour * 100 + setting.m_silentEndMinute, 615);
        EXPECT_EQ(setting.m_autoPowerOff, 5);
        EXPECT_EQ(setting.m_autoPowerOn, 0);
    }
};

void Confirm(HWND dialog)
{
    test::Click(dialog, IDOK);
    test::AnswerBox(IDOK);
    test::WaitUntilGone(dialog);
}

void ChangeSilentMode()
{
    const HWND dialog = test::WaitForWindowWith(IDC_SILENT_SCHEDULED);
    EXPECT_TRUE(test::IsChecked(test::FindControl(dialog, IDC_SILENT_SCHEDULED)));
    test::Screenshot(dialog, "silent-mode");
    test::Click(test::FindControl(dialog, IDC_SILENT_START), POINT{8, 8});
    test::Press(VK_UP);
    test::Click(dialog, IDC_SILENT_ON);
    EXPECT_TRUE(
        test::Eventually([&] { return !::IsWindowEnabled(test::FindControl(dialog, IDC_SILENT_START)); }));
    Confirm(dialog);
}

void ChangeAutoPower()
{
    const HWND dialog = test::WaitForWindowWith(IDC_POWER_OFF);
    EXPECT_EQ(test::SelectionOf(test::FindControl(dialog, IDC_POWER_ON)), L"Automatically");
    EXPECT_EQ(test::SelectionOf(test::FindControl(dialog, IDC_POWER_OFF)), L"After 30 minutes");
    test::Screenshot(dialog, "auto-power");
    test::Choose(test::FindControl(dialog, IDC_POWER_ON), L"Never");
    test::Choose(test::FindControl(dialog, IDC_POWER_OFF), L"After 2 hours");
    Confirm(dialog);
}
} // namespace

TEST_F(DeviceSettings, AreChangedAsTheOnlyThingThatTheHostAsksFor)
{
    AskOnlyFor(DeviceSettingOnly::Silent, ChangeSilentMode);
    AskOnlyFor(DeviceSettingOnly::AutoPower, ChangeAutoPower);
    ExpectBothChanged();
}

TEST_F(DeviceSettings, AreChangedFromThePreferencesAtOnce)
{
    Open();
    {
        const test::Script user([] {
            const HWND preferences = test::WaitForWindowWith(IDC_PREF_SILENT);
            test::Click(preferences, IDC_PREF_SILENT);
            ChangeSilentMode();
            test::Click(preferences, IDC_PREF_AUTO_POWER);
            ChangeAutoPower();
            test::Click(preferences, IDCANCEL);
        });
        test::Click(Control(IDC_PREFERENCES));
    }
    ExpectBothChanged();
}

TEST_F(DeviceSettings, NothingIsWrittenAfterCancelOrAFailedRead)
{
    AskOnlyFor(DeviceSettingOnly::Silent, [] {
        test::Click(test::WaitForControl(IDC_SILENT_OFF));
        test::Press(VK_ESCAPE);
    });
    Device().SetFaults({.failedCall = 1, .failedCode = HOST_READ_DEVICE_SETTING});
    AskOnlyFor(DeviceSettingOnly::AutoPower, [] {});

    EXPECT_EQ(Device().Count(HOST_READ_DEVICE_SETTING), 2);
    EXPECT_EQ(Device().Count(HOST_WRITE_DEVICE_SETTING), 0);
}

TEST_F(DeviceSettings, NothingIsWrittenWhenTheHostEndsTheSessionDuringTheQuestion)
{
    ENABLE_PARAM param = sim::WindowRequest();
    param.m_deviceSettingOnly = DeviceSettingOnly::Silent;
    {
        const test::Script user([&] {
            test::Click(test::WaitForWindowWith(IDC_SILENT_OFF), IDOK);
            test::WaitForBox();
            PostToHost([&] { Source().Disable(); });
        });
        Source().Enable(true, param);
    }
    EXPECT_EQ(Device().Count(HOST_WRITE_DEVICE_SETTING), 0);
    ExpectHostLeftAlone();
}
