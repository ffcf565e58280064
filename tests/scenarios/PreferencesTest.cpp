// The preferences, opened from the scanning window.
#include "scenarios/MainWindowScenario.h"

#include <gmock/gmock.h>

#include <commctrl.h>
#include <shlobj.h>

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace
{
// The values are the tabs' positions from 0, handed to ChooseTab as they are, so their order must
// be that of the dialog.
enum Tab
{
    ScannerTab,
    PreviewTab,
    ScanTab,
    ColorTab,
};

// Drives the preferences from a script while they are open. InPreferences() stores the dialog in
// m_dialog, and Item(), Click(), GoTo() and what builds on them look there, so they belong inside
// its steps.
class PreferencesScenario : public MainWindowScenario
{
protected:
    /// The steps must close the dialog.
    void InPreferences(const std::function<void()>& steps)
    {
        // The tests read the settings as soon as this function returns, so the script has to be
        // over when `user` goes out of scope.
        const test::Script user([&] {
            test::Click(Control(IDC_PREFERENCES));
            // Set before the steps run, as they find their controls through it. Each opening
            // replaces the handle of the one before.
            m_dialog = test::WaitForWindowWith(IDC_PREFERENCE_TABS);
            steps();
            test::WaitUntilGone(m_dialog);
        });
    }

    HWND Item(int id) const { return test::FindControl(m_dialog, id); }
    void Click(int id) const { test::Click(Item(id)); }
    void GoTo(Tab tab) const { test::ChooseTab(Item(IDC_PREFERENCE_TABS), tab); }

    // Expects the scanner page in front, as it starts without a GoTo. The first test calls it
    // twice, and the clicks give the same result the second time only if Cancel really dropped the
    // first round.
    void ChangeEveryPage() const
    {
        test::Choose(Item(IDC_CALIBRATE_ALWAYS), L"On");
        Click(IDC_END_SOUND);
        GoTo(PreviewTab);
        Click(IDC_FRAMES_KEEP);
        Click(IDC_MARGIN_SHRINK);
        GoTo(ScanTab);
        Click(IDC_ALLOW_SIXTEEN_BIT);
        GoTo(ColorTab);
        // Stored in thousandths: 1.8 becomes 1800 in m_monitorGamma, and is shown as 1.80 when the
        // dialog is opened again.
        test::ReplaceText(Item(IDC_MONITOR_GAMMA), L"1.8");
    }

    auto ChangedSettings()
    {
        const STAT_BLOCK& stat = Settings();
        // The tuple holds copies, so a result taken earlier stays as it was when the settings
        // change. The expected values in the first test follow this order.
        return std::tuple(stat.m_scannerSetting, stat.m_endSoundOn, stat.m_previewPageOption,
                          stat.m_frameMarginPlaten, stat.m_scanPageCheck, stat.m_monitorGamma);
    }

    void PhotographPages(const std::string& name) const
    {
        // The scanner page comes last, so that callers can go on to check its rows. It also gets
        // chosen by a real change of tab that way.
        for (const Tab tab : {PreviewTab, ScanTab, ColorTab, ScannerTab})
        {
            GoTo(tab);
            test::Screenshot(m_dialog, "preferences-" + name + "-" + std::to_string(tab));
        }
    }

    HWND OpenFolderBrowser() const
    {
        Click(IDC_SAVE_FOLDER_BROWSE);
        // The browser is recognised by its owner and by having an OK button. The owner alone could
        // also match another window that belongs to the dialog.
        return test::WaitForWindow([&](HWND window) {
            return ::GetWindow(window, GW_OWNER) == m_dialog && test::FindControl(window, IDOK);
        });
    }

    /// Starts the test in the open dialog and gives what that shows afterwards.
    std::wstring RunSelfTest(HWND dialog)
    {
        // Counted before the click, so that a repeated test waits for its own run and isn't
        // satisfied by an earlier one.
        const int before = Device().Count(HOST_RUN_DIAGNOSIS);
        test::Click(dialog, IDOK);
        test::WaitFor([&] { return Device().Count(HOST_RUN_DIAGNOSIS) > before; });
        // The device having been called doesn't mean that the result is on show yet.
        test::Settle(dialog);
        return test::TextOf(test::FindControl(dialog, IDC_DIAGNOSTIC_RESULT));
    }

    // Names a living window only while InPreferences() runs its steps.
    HWND m_dialog = nullptr;
};
} // namespace

TEST_F(PreferencesScenario, CancelDropsChangesAndOkKeepsThemAcrossARestart)
{
    Open();
    const auto before = ChangedSettings();
    InPreferences([&] {
        ChangeEveryPage();
        Click(IDCANCEL);
    });
    EXPECT_EQ(ChangedSettings(), before);

    // Leaves only the calls of the second round to be counted below.
    Device().ClearCalls();
    InPreferences([&] {
        ChangeEveryPage();
        Click(IDOK);
    });
    const decltype(before) after{0, TRUE, FramesOnPreview::Keep, FrameMargin::Shrink, TRUE, 1800};
    EXPECT_EQ(ChangedSettings(), after);
    // OK passes the folder on even though no step has changed it.
    EXPECT_EQ(Device().Count(HOST_SET_SAVE_FOLDER), 1);

    Connect();
    Open();
    EXPECT_EQ(ChangedSettings(), after);
    // Checks the controls as well as the stored values, since the dialog has to translate them
    // back.
    InPreferences([&] {
        EXPECT_EQ(test::SelectionOf(Item(IDC_CALIBRATE_ALWAYS)), L"On");
        EXPECT_TRUE(test::IsChecked(Item(IDC_MARGIN_SHRINK)));
        EXPECT_EQ(test::TextOf(Item(IDC_MONITOR_GAMMA)), L"1.80");
        Click(IDCANCEL);
    });
}

TEST_F(PreferencesScenario, EachScannerShowsItsOwnRows)
{
    for (const bool office : {false, true})
    {
        Connect(office ? sim::Office() : sim::Flatbed());
        Open();
        InPreferences([&] {
            PhotographPages(office ? "office" : "flatbed");
            // For the flatbed it is enough that these rows are either hidden or disabled; the
            // office model must have them visible and enabled.
            for (const int id : {IDC_PREF_AUTO_POWER, IDC_PREF_SILENT})
                EXPECT_EQ(::IsWindowVisible(Item(id)) && ::IsWindowEnabled(Item(id)), office) << id;
            for (const int id : {IDC_CALIBRATE_GLASS, IDC_CALIBRATE_FILM, IDC_SELF_TEST})
                EXPECT_EQ(::IsWindowVisible(Item(id)), !office) << id;
            Click(IDCANCEL);
        });
    }
}

TEST_F(PreferencesScenario, TheChosenFolderCountsFromOkOn)
{
    Open();
    // A copy of the text, so that a change to the setting can't change what it is compared with.
    const std::wstring before = Settings().m_saveFolder;
    InPreferences([&] {
        const HWND browser = OpenFolderBrowser();
        // The browser is modal to the preferences, which must not take input meanwhile.
        EXPECT_FALSE(::IsWindowEnabled(m_dialog));
        ::SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(L"C:\\users"));
        test::Screenshot(browser, "preferences-folder");
        test::Click(browser, IDOK);
        // The dialog adds the closing backslash. Its text is waited for, as it changes only in
        // answer to the browser's OK.
        test::WaitFor([&] { return test::TextOf(Item(IDC_SAVE_FOLDER)) == L"C:\\users\\"; });
        EXPECT_EQ(Settings().m_saveFolder, before);
        Click(IDOK);
    });
    EXPECT_STREQ(Settings().m_saveFolder, L"C:\\users\\");
}

TEST_F(PreferencesScenario, TheHostMayEndTheSessionWhileAFolderIsChosen)
{
    Open();
    InPreferences([&] {
        const HWND browser = OpenFolderBrowser();
        // No step closes a window here. Disabling the source has to take away the browser and then
        // the preferences, which InPreferences() waits for.
        PostToHost([&] { Source().Disable(); });
        test::WaitUntilGone(browser);
    });
    ExpectHostLeftAlone();
}

TEST_F(PreferencesScenario, ThePagesShowToolTips)
{
    Open();
    InPreferences([&] {
        const HWND button = Item(IDC_CALIBRATE_GLASS);
        test::MoveMouse(button, test::CentreOf(button));
        const HWND tip =
            test::WaitForWindow([](HWND window) { return test::ClassOf(window) == TOOLTIPS_CLASSW; });
        // The tip must not be hidden behind the dialog it belongs to.
        EXPECT_EQ(test::TopLevelWindows().front(), tip);
        test::Screenshot(nullptr, "preferences-tool-tip");
        // Closes the preferences, as the steps have to.
        test::Press(VK_ESCAPE);
    });
}

TEST_F(PreferencesScenario, ColourPageListsAndStoresTheInstalledProfiles)
{
    Open(UiMode::Advanced);
    const std::wstring model = Device().Model().name;
    InPreferences([&] {
        GoTo(ColorTab);
        // The profile lists stay empty until matching by profiles is chosen.
        EXPECT_THAT(test::ItemsOf(Item(IDC_INPUT_PROFILE)), IsEmpty());
        Click(IDC_MATCH_PROFILES);
        // The click on IDC_MATCH_PROFILES brings up this box, which has to be answered before the
        // lists can be checked.
        EXPECT_THAT(test::AnswerBox(IDOK), HasSubstr(L"Tone adjustments"));
        EXPECT_EQ(test::SelectionOf(Item(IDC_INPUT_PROFILE)), model + L" Reflective");
        EXPECT_THAT(test::ItemsOf(Item(IDC_OUTPUT_PROFILE)), Contains(L"Vexel Standard Monitor"));
        EXPECT_FALSE(::IsWindowEnabled(Item(IDC_MONITOR_GAMMA)));

        // Takes another profile than the preselected Reflective one, so that the stored path shows
        // that the choice was kept.
        test::Choose(Item(IDC_INPUT_PROFILE), model + L" Positive");
        test::Screenshot(m_dialog, "preferences-profiles");
        Click(IDC_PREVIEW_FOR_MONITOR);
        Click(IDOK);
    });
    EXPECT_EQ(Settings().m_colorMatchMode[ImageKind::Color], ColorMatchMode::Profiles);
    EXPECT_EQ(Settings().m_colorOption, 0);
    // Reads the setting anew on each call, so it serves both before and after the second visit.
    const auto storedProfile = [&] {
        return std::wstring(Settings().m_profilePaths[ProfileSlot::Reflective]);
    };
    EXPECT_THAT(storedProfile(), HasSubstr(L"Positive"));

    // Leaving the profiles stores them at once.
    InPreferences([&] {
        GoTo(ColorTab);
        EXPECT_THAT(test::SelectionOf(Item(IDC_INPUT_PROFILE)), EndsWith(L"Positive"));
        Click(IDC_DEFAULT_PROFILES);
        EXPECT_TRUE(test::IsChecked(Item(IDC_PREVIEW_FOR_MONITOR)));
        // The mode is dropped by Cancel and stays Profiles, while the default profile chosen just
        // before is kept all the same.
        Click(IDC_MATCH_NONE);
        Click(IDCANCEL);
    });
    EXPECT_EQ(Settings().m_colorMatchMode[ImageKind::Color], ColorMatchMode::Profiles);
    EXPECT_THAT(storedProfile(), HasSubstr(L"Reflective"));
}

TEST_F(PreferencesScenario, CalibratingTheFilmUnitAsksBeforeItClearsTheFilmPreview)
{
    Open(UiMode::Advanced);
    test::ChooseData(Control(IDC_SOURCE), IDS_SOURCE_COLOR_NEGATIVE);
    WaitUntilIdle();
    Preview();
    // Gives the maintenance actions in the order the device received them, read afresh at each
    // call so that it can be polled.
    const auto calibrations = [&] {
        std::vector<MaintenanceAction> actions;
        for (const sim::Call& call : Device().Calls(HOST_RUN_MAINTENANCE))
            actions.push_back(call.Input<MaintenanceAction>());
        return actions;
    };

    InPreferences([&] {
        Click(IDC_CALIBRATE_GLASS);
        // Waits for the first calibration before asking for the next, which keeps the order of the
        // final list certain.
        test::WaitFor([&] { return calibrations().size() == 1; });
        Click(IDC_CALIBRATE_FILM);
        // Refusing must leave both the preview and the number of calibrations as they are; the
        // wait for exactly two below relies on the latter.
        EXPECT_THAT(test::AnswerBox(IDCANCEL), HasSubstr(L"clears the film preview"));
        EXPECT_TRUE(Device().HoldsPreview());

        Click(IDC_CALIBRATE_FILM);
        test::AnswerBox(IDOK);
        test::WaitFor([&] { return calibrations().size() == 2; });
        Click(IDCANCEL);
    });
    // The vector stands in parentheses because the macro would take the comma in its braces for
    // one between arguments.
    EXPECT_EQ(calibrations(),
              (std::vector{MaintenanceAction::CalibratePlaten, MaintenanceAction::CalibrateFilmUnit}));
    EXPECT_FALSE(Device().HoldsPreview());
    EXPECT_FALSE(Settings().m_previewDone);
}

TEST_F(PreferencesScenario, AGoodSelfTestCanBeRepeatedAndAFailedOneEndsTheSession)
{
    Open();
    InPreferences([&] {
        // An unsaved change: the session ends without OK, so the setting must still be off at the
        // end.
        Click(IDC_END_SOUND);
        Click(IDC_SELF_TEST);
        const HWND dialog = test::WaitForWindowWith(IDC_DIAGNOSTIC_RESULT);
        const std::wstring good = RunSelfTest(dialog);
        EXPECT_THAT(good, Not(HasSubstr(L"Code")));

        // Only the first call fails, so the run after it gives the good result again.
        Device().SetFaults({.failedCall = 1, .failedCode = HOST_RUN_DIAGNOSIS});
        EXPECT_THAT(RunSelfTest(dialog), HasSubstr(L"could not be run"));
        EXPECT_EQ(RunSelfTest(dialog), good);

        sim::Faults faults;
        faults.diagnosis = sim::kErrorHardware;
        Device().SetFaults(faults);
        EXPECT_THAT(RunSelfTest(dialog), EndsWith(L"(Code:2,145,1)"));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, IDOK)));
        test::Screenshot(dialog, "self-test");
        // Closing this dialog must take the preferences with it, as no step closes them.
        test::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(Settings().m_endSoundOn);
    EXPECT_TRUE(Source().RunUntilClosed(test::kPatience));
}

TEST_F(PreferencesScenario, DeviceMessagesAppearOverTheDialogAndAFatalOneClosesIt)
{
    Open();
    InPreferences([&] {
        Device().RaiseMessage(sim::kErrorPaperJam);
        EXPECT_EQ(::GetWindow(test::WaitForBox(), GW_OWNER), m_dialog);
        test::AnswerBox(IDOK);
        // Shows that the dialog can still be used after the paper jam, and leaves an unsaved
        // change for the fatal error to drop.
        Click(IDC_END_SOUND);

        Device().RaiseMessage(sim::kErrorHardware);
        EXPECT_THAT(test::AnswerBox(IDOK), HasSubstr(L"Code:2,145,1"));
    });
    EXPECT_FALSE(Settings().m_endSoundOn);
    EXPECT_TRUE(Source().RunUntilClosed(test::kPatience));
}

TEST_F(PreferencesScenario, TheHostMayEndTheSessionDuringACalibration)
{
    Open();
    sim::Faults faults;
    faults.busy = true;
    Device().SetFaults(faults);
    InPreferences([&] {
        // Opening the session may have begun operations too; the wait below must see the one of
        // the calibration.
        Device().ClearCalls();
        Click(IDC_CALIBRATE_GLASS);
        test::WaitFor([&] { return Device().Count(HOST_BEGIN_OPERATION) > 0; });
        PostToHost([&] { Source().Disable(); });
    });
    ExpectHostLeftAlone();
}
