/*
 * Operates the preferences dialog as a user would, by keys and clicks, and checks the settings
 * that remain when it closes. The fixture describes a device with many options and a valid save
 * folder. Run opens the dialog, turns to the wanted page and carries out the steps, one of which
 * must close it again. Accept is the shorter way for tests that only click some controls and then
 * OK.
 */
#include "dialogs/preferences/DlgPreference2.h"

#include "base/Paths.h"
#include "base/Strings.h"
#include "ids/Controls.h"
#include "support/library/AppTest.h"

#include <gmock/gmock.h>

#include <dlgs.h>

#include <filesystem>
#include <fstream>

namespace
{
// The order is that of the tabs, as the values are used as tab indexes both for choosing a page
// and for comparing the current one.
enum Tab
{
    ScannerTab,
    PreviewTab,
    ScanTab,
    ColorTab,
};

class Preferences : public AppTest
{
protected:
    /// A scanner with every row.
    Preferences()
    {
        m_device.m_caps.sources = kSourcePlaten | kSourceFilm | kSourceFeeder;
        m_device.m_caps.platenDepths = 0xFF;
        m_device.m_caps.platenProcessing = 0xFF;
        m_device.m_caps.silent = SilentSupport::Switch;
        m_device.m_caps.autoPowerOn = 1;
        m_device.m_feederFlags = kFeederOptionA | kFeederOptionB;
        m_device.m_maxResolution = m_device.m_maxResolutionLimited = 9600;
        // One frame of an inch square for each holder, so that none of them is without frames.
        for (auto& frames : m_device.m_holderFrames)
            frames.push_back({0, 0, kUnitsPerInch, kUnitsPerInch});
        m_config.ResetArea(m_config.GetArea());
        // The folder has to exist, because the dialog replaces a missing one when it is accepted,
        // and a test would then see a change it did not make.
        m_config.SetSaveFolder(GetTemporaryFolder());
    }

    /// Gives the answer of the dialog, which the steps must close.
    int Run(Tab tab, const std::function<void()>& steps)
    {
        // Started before DoModal, which blocks until the dialog has closed.
        const test::Script user([&] {
            m_dialog = test::WaitForWindowWith(IDC_PREFERENCE_TABS);
            // The dialog opens on the scanner page, so only the others have to be chosen.
            if (tab != ScannerTab)
                test::ChooseTab(Control(IDC_PREFERENCE_TABS), tab);
            steps();
        });
        return CDlgPreference2(m_parent).DoModal();
    }

    void Accept(Tab tab, std::initializer_list<int> clicks)
    {
        EXPECT_EQ(IDOK, Run(tab, [&] {
                      for (const int id : clicks)
                          test::Click(Control(id));
                      test::Click(Control(IDOK));
                  }));
    }

    CWindow Control(int id) const { return test::FindControl(m_dialog, id); }
    LRESULT CurrentTab() const { return Control(IDC_PREFERENCE_TABS).SendMessage(TCM_GETCURSEL); }

    static int FocusAfter(WORD key, WORD modifier = 0)
    {
        test::Press(key, modifier);
        return ::GetDlgCtrlID(test::FocusedWindow());
    }

    // Null unless a test sets it, in which case the dialog gets that window as its parent.
    CWindow m_parent;
    HWND m_dialog = nullptr;
};
} // namespace

TEST_F(Preferences, TabGoesRoundThroughThePageAndControlTabThroughThePages)
{
    const int answer = Run(PreviewTab, [&] {
        EXPECT_FALSE(m_floatingEnabled);
        // The round leads through the page, on to OK and Cancel, and back to the tab strip, where
        // it began. With Shift the same stops follow in reverse.
        const int order[] = {IDC_START_WITH_SAVED_PREVIEW, IDC_FRAMES_DETECT, IDC_MARGIN_KEEP, IDOK, IDCANCEL,
                             IDC_PREFERENCE_TABS};
        for (const int id : order)
            EXPECT_EQ(FocusAfter(VK_TAB), id);
        for (const int id : {IDCANCEL, IDOK, IDC_MARGIN_KEEP})
            EXPECT_EQ(FocusAfter(VK_TAB, VK_SHIFT), id);

        // With the focus inside a page, Control+Tab puts it on a control of the next page. With
        // the focus on the tab strip, it stays there while the pages change. The order wraps at
        // both ends: the colour page leads to the scanner page, and adding Shift leads back.
        EXPECT_EQ(FocusAfter(VK_TAB, VK_CONTROL), IDC_AFTER_SCAN_CLOSE);
        EXPECT_EQ(FocusAfter(VK_TAB, VK_CONTROL), IDC_MATCH_RECOMMENDED);
        test::Focus(Control(IDC_PREFERENCE_TABS));
        EXPECT_EQ(FocusAfter(VK_TAB, VK_CONTROL), IDC_PREFERENCE_TABS);
        EXPECT_EQ(CurrentTab(), ScannerTab);
        {
            const test::HeldKey shift(VK_SHIFT);
            test::Press(VK_TAB, VK_CONTROL);
        }
        EXPECT_EQ(CurrentTab(), ColorTab);
        EXPECT_EQ(FocusAfter('G', VK_MENU), IDC_MONITOR_GAMMA);
        test::Press(VK_ESCAPE);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_TRUE(m_floatingEnabled);
}

TEST_F(Preferences, EveryRowFitsItsPage)
{
    Run(ScannerTab, [&] {
        for (const Tab tab : {ScannerTab, PreviewTab, ScanTab, ColorTab})
        {
            test::ChooseTab(Control(IDC_PREFERENCE_TABS), tab);
            test::Screenshot(m_dialog, "preferences-all-rows-" + std::to_string(tab));
            for (const CWindow control : test::Descendants(m_dialog))
            {
                const CRect rect = control.GetRectInParent();
                // Moving a rectangle into the client area changes it only if it sticks out, so
                // equality means that the control fits. Controls of the pages not on display are
                // passed over because they are invisible.
                EXPECT_TRUE(!control.IsWindowVisible() ||
                            rect.MovedInto(control.GetParent().GetClientRect()) == rect)
                    << control.GetDlgCtrlID();
            }
        }
        test::Press(VK_ESCAPE);
    });
}

TEST_F(Preferences, PagesAreMirroredWithTheirParent)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(WS_EX_LAYOUTRTL, nullptr, WS_POPUP | WS_VISIBLE, {0, 0, 600, 600}, nullptr));
    m_parent = &parent;
    Run(ColorTab, [&] {
        test::Screenshot(m_dialog, "preferences-mirrored");
        // The number field keeps its left-to-right layout even though the page around it is
        // mirrored.
        EXPECT_FALSE(Control(IDC_MONITOR_GAMMA).IsMirrored());
        const CRect page = Control(IDC_MONITOR_GAMMA).GetParent().GetWindowRect();
        EXPECT_EQ(page.MovedInto(Control(IDC_PREFERENCE_TABS).GetWindowRect()), page);
        // These are screen coordinates, which mirroring does not turn round: the button really
        // lies to the left of the field.
        EXPECT_LT(Control(IDC_DEFAULT_GAMMA).GetWindowRect().left,
                  Control(IDC_MONITOR_GAMMA).GetWindowRect().left);
        test::Press(VK_ESCAPE);
    });
}

// The page has one "ask" button, while the setting also remembers which answer was preferred.
// Clicking that button when asking is already set must keep the remembered answer. As nothing has
// changed, the selected favourites stay too; a real change then drops both of them.
TEST_F(Preferences, OkWithoutAChangeKeepsTheFavouritesAndTheLastAnswerAfterAScan)
{
    m_stat.m_afterScanAction = AfterScanAction::AskPreferStay;
    m_stat.m_selectedFavoriteId = m_stat.m_selectedToneFavoriteId = kFirstFavoriteId;
    Accept(ScanTab, {IDC_AFTER_SCAN_ASK});
    EXPECT_EQ(m_stat.m_afterScanAction, AfterScanAction::AskPreferStay);
    EXPECT_EQ(m_stat.m_selectedFavoriteId, kFirstFavoriteId);
    EXPECT_EQ(m_stat.m_selectedToneFavoriteId, kFirstFavoriteId);

    Accept(ScanTab, {IDC_AFTER_SCAN_CLOSE});
    EXPECT_EQ(m_stat.m_afterScanAction, AfterScanAction::Close);
    EXPECT_NE(m_stat.m_selectedFavoriteId, kFirstFavoriteId);
    EXPECT_NE(m_stat.m_selectedToneFavoriteId, kFirstFavoriteId);
}

TEST_F(Preferences, FeederOptionsAreStoredOnlyWhileTheFeederIsTheSource)
{
    // Each click flips one option, so from B alone the two clicks give A alone. While the source
    // is not the feeder, the same clicks leave the stored value as it was.
    m_stat.m_feederOptions = kFeederOptionB;
    Accept(ScanTab, {IDC_FEED_GENTLY, IDC_FEED_EARLY});
    EXPECT_EQ(m_stat.m_feederOptions, kFeederOptionB);

    m_stat.m_sourceFlags = kSourceFeederOneSided;
    Accept(ScanTab, {IDC_FEED_GENTLY, IDC_FEED_EARLY});
    EXPECT_EQ(m_stat.m_feederOptions, kFeederOptionA);
}

TEST_F(Preferences, LargeImagesBringANoticeAndEndTheLiftingOfShadows)
{
    m_stat.m_uiMode = UiMode::Advanced;
    // Large images and the lifting of shadows exclude each other, so accepting the page has to
    // reset this level.
    m_config.GetArea().m_levelD = CorrectionLevel::High;
    Run(ScanTab, [&] {
        test::Click(Control(IDC_ALLOW_LARGE_IMAGES));
        EXPECT_THAT(test::AnswerBox(IDOK), testing::HasSubstr(LoadResString(IDS_LARGE_IMAGES_NOTE)));
        test::Click(Control(IDOK));
    });
    EXPECT_TRUE(m_stat.m_largeImageLimits);
    EXPECT_EQ(m_config.GetArea().m_levelD, CorrectionLevel::None);
}

TEST_F(Preferences, WhatNoLongerExistsIsReplaced)
{
    m_config.SetSaveFolder(test::TempFolder() + L"gone");
    m_config.SetEndSound(true, test::TempFolder() + L"gone.wav");
    // No option has the value 5, so this stands for a stored setting that can't be shown.
    // Accepting the page without a click turns it into the detecting option.
    m_stat.m_previewPageOption = static_cast<FramesOnPreview>(5);
    Accept(ScannerTab, {});
    EXPECT_EQ(TextIn(m_stat.m_saveFolder), GetTemporaryFolder());
    // Only the path of the missing sound is emptied; the sound itself stays switched on.
    EXPECT_TRUE(m_stat.m_endSoundOn);
    EXPECT_EQ(TextIn(m_stat.m_endSoundPath), L"");
    EXPECT_EQ(m_stat.m_previewPageOption, FramesOnPreview::Detect);
}

TEST_F(Preferences, OnlyAFileThatCanBePlayedBecomesTheSound)
{
    const std::wstring notes = test::TempFolder() + L"notes.txt";
    const std::wstring chime = test::TempFolder() + L"chime.wav";
    constexpr char kWave[] = "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
                             "data\4\0\0\0\x80\x80\x80\x80";
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete before the dialog reads them.
    std::ofstream(std::filesystem::path(notes)) << "Not a sound";
    // The array ends with the null of the string literal, which does not belong in the file; hence
    // one byte less.
    std::ofstream(std::filesystem::path(chime), std::ios::binary).write(kWave, sizeof kWave - 1);

    Run(ScannerTab, [&] {
        EXPECT_FALSE(Control(IDC_END_SOUND_BROWSE).IsWindowEnabled());
        test::Click(Control(IDC_END_SOUND));
        // The playable file comes first, so that refusing the second shows that the earlier choice
        // survives. In the other order, the test would pass even if a refusal cleared the path.
        for (const std::wstring& path : {chime, notes})
        {
            test::Click(Control(IDC_END_SOUND_BROWSE));
            const HWND chooser = test::WaitForWindowWith(cmb1);
            // The path is typed into whatever has the focus, so the focus must have reached the
            // file chooser first.
            test::WaitFor([&] { return ::IsChild(chooser, test::FocusedWindow()); });
            test::ReplaceText(test::FocusedWindow(), path);
            test::Press(VK_RETURN);
            test::WaitUntilGone(chooser);
        }
        test::Click(Control(IDOK));
    });
    EXPECT_TRUE(m_stat.m_endSoundOn);
    EXPECT_EQ(TextIn(m_stat.m_endSoundPath), chime);
}

TEST_F(Preferences, GammaIsRefusedSteppedAndTakenWithEnter)
{
    const int answer = Run(ColorTab, [&] {
        const CWindow edit = Control(IDC_MONITOR_GAMMA);
        // 11 is above the limit of 10. Leaving the field brings up the message, after which the
        // focus returns and the last valid value is shown again.
        test::ReplaceText(edit, L"11");
        test::Press(VK_TAB);
        EXPECT_THAT(test::AnswerBox(IDOK), testing::HasSubstr(LoadResString(IDS_INVALID_ENTRY)));
        test::WaitFor([&] { return test::FocusedWindow() == edit; });
        EXPECT_EQ(test::TextOf(edit), L"2.20");

        // The point lies near the top of the spin control, on its upper arrow, so this is one step
        // of a hundredth upwards.
        test::Click(Control(IDC_MONITOR_GAMMA_SPIN), POINT{5, 3});
        EXPECT_EQ(test::TextOf(edit), L"2.21");
        test::Click(Control(IDC_DEFAULT_GAMMA));
        EXPECT_EQ(test::TextOf(edit), L"2.20");

        // Return closes the dialog while the field still has the focus, so the text must be read
        // on accepting as well as on leaving the field. 1.8 is stored as 1800.
        test::ReplaceText(edit, L"1.8");
        test::Press(VK_RETURN);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(m_stat.m_monitorGamma, 1800);
}

TEST_F(Preferences, AZoomedFilmPreviewLocksTheColourPage)
{
    m_stat.m_sourceFlags = kSourceFilm;
    m_stat.m_previewDone = m_stat.m_zoomed = TRUE;
    Run(ScanTab, [&] {
        EXPECT_FALSE(Control(IDC_ALLOW_SIXTEEN_BIT).IsWindowEnabled());
        test::Press(VK_TAB);
        // Normally the focus would go to a control of the colour page. Here none can take it, so
        // it falls back to the tab strip, and the next Tab goes straight to OK.
        EXPECT_EQ(FocusAfter(VK_TAB, VK_CONTROL), IDC_PREFERENCE_TABS);
        EXPECT_EQ(CurrentTab(), ColorTab);
        EXPECT_EQ(FocusAfter(VK_TAB), IDOK);
        test::Press(VK_ESCAPE);
    });
}
