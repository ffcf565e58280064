// JXVUI_ShowDialog, without a session.
#include "scenarios/Scenario.h"

#include "support/Watchdog.h"

#include <set>

namespace
{
constexpr int kCloseButton = 101; ///< Beside the one that selects a network scanner.

bool IsDialog(HWND window)
{
    // The system's class for dialogs, which message boxes have too.
    return test::ClassOf(window) == L"#32770";
}

/// Labels for text, and buttons that the system draws; pictures and lines have no text. A label that draws
/// its text itself shows it as it is, without a mnemonic.
bool NeedsText(HWND control)
{
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    // The types are numbers, not flags, so they are compared in order: left, centre and right are
    // 0 to 2, and icons start at 3.
    const LONG type = style & SS_TYPEMASK;
    if (test::ClassOf(control) == L"Static")
        return type <= SS_RIGHT || type == SS_LEFTNOWORDWRAP ||
               (type == SS_OWNERDRAW && (style & SS_NOPREFIX));
    return test::ClassOf(control) == L"Button" && (style & BS_TYPEMASK) != BS_OWNERDRAW;
}

/// All that the window says.
std::wstring ExpectAllTexts(HWND window)
{
    std::wstring all = test::TextOf(window);
    EXPECT_NE(all, L"");
    if (test::IsBox(window))
    {
        EXPECT_GT(test::BoxText(window).size(), 10U);
        // A percent sign would be a placeholder that was never filled in.
        EXPECT_EQ(test::BoxText(window).find(L'%'), std::wstring::npos);
        // Without the caption, so boxes that differ only there count as one text in Visit.
        return test::BoxText(window);
    }
    for (HWND control : test::Descendants(window))
    {
        if (!IsWindowVisible(control) || !NeedsText(control))
            continue;
        EXPECT_NE(test::TextOf(control), L"") << "control " << GetDlgCtrlID(control);
        all += L'\n' + test::TextOf(control);
    }
    return all;
}

void Leave(HWND window)
{
    // Wine's task dialog ignores Esc when it has no Cancel button.
    if (test::IsBox(window))
    {
        test::Click(window, test::FindControl(window, IDOK) ? IDOK : kCloseButton);
        return;
    }
    // The key goes to whatever has the focus, so the dialog must have it first.
    test::Focus(window);
    test::Press(VK_ESCAPE);
}

class Gallery : public Scenario
{
protected:
    /// Shows each of the numbers and closes it. Gives how many different things they said.
    size_t Visit(int first, int last)
    {
        // A set, so numbers that show the same text count once.
        std::set<std::wstring> said;
        for (int number = first; number <= last; ++number)
        {
            SCOPED_TRACE(number);
            // Restarted for each number, so a long range does not use up the limit of a single
            // test.
            test::RestartTimeLimit();
            const test::Script user([&] {
                // Traces belong to a thread, so the one outside does not reach failures in the
                // script.
                SCOPED_TRACE(number);
                const HWND window = test::WaitForWindow(IsDialog);
                said.insert(ExpectAllTexts(window));
                test::Screenshot(window, "Gallery" + std::to_string(number));
                Leave(window);
            });
            Source().Library().showDialog(number);
            // Only the script writes to the set while it runs; joining it makes the next round and
            // the final count see all of it.
            user.Join();
            ExpectHostLeftAlone();
        }
        EXPECT_TRUE(Device().Calls().empty());
        return said.size();
    }
};
} // namespace

TEST_F(Gallery, ShowsTheProgressWindows)
{
    EXPECT_GE(Visit(0, 18), 8U);
}

TEST_F(Gallery, ShowsTheProgressWindowsAfterASessionWhoseHostWindowIsGone)
{
    OpenWindow();
    Source().Disable();
    // The session has used the device, and Visit expects no calls at all.
    Device().ClearCalls();
    ReplaceHostWindow();
    EXPECT_GE(Visit(0, 18), 8U);
}

TEST_F(Gallery, AProgressSampleHoldsItsSettingsAndRunsOnAfterCancel)
{
    constexpr int kScanningSample = 12;
    const auto heightOf = [](HWND window) {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect.bottom - rect.top;
    };
    const test::Script user([&] {
        const HWND window = test::WaitForWindow(IsDialog);
        // A change from outside, which the running sample has to overwrite with its own scan kind.
        Settings().m_scanKind = ScanKind::DetectSingle;
        test::Click(window, IDCANCEL);
        test::WaitFor([&] { return Settings().m_scanKind == ScanKind::Plain; },
                      "the sample's scan kind again");

        // The window still follows the settings: it makes room for the details.
        const int height = heightOf(window);
        Settings().m_progressDetails = TRUE;
        test::WaitFor([&] { return heightOf(window) > height; }, "the details after Cancel");
        Leave(window);
    });
    Source().Library().showDialog(kScanningSample);
    user.Join();
    ExpectHostLeftAlone();
}

TEST_F(Gallery, ShowsTheWaitWindows)
{
    EXPECT_EQ(Visit(19, 22), 4U);
}

TEST_F(Gallery, ShowsTheNotices)
{
    EXPECT_EQ(Visit(28, 38), 9U) << "two of the texts serve two questions each";
    EXPECT_GE(Visit(85, 90), 5U);
}

TEST_F(Gallery, ShowsTheNumberedMessages)
{
    // From 39 to 84 there are 84 - 39 + 1 = 46 numbers, so every message must have a text of its
    // own.
    EXPECT_EQ(Visit(39, 84), 46U);
    EXPECT_EQ(Visit(91, 93), 3U);
}

TEST_F(Gallery, ShowsTheDeviceMessages)
{
    EXPECT_EQ(Visit(100, 140), 41U);
}

TEST_F(Gallery, OtherNumbersOnlyResetTheSettings)
{
    // The edges of the gaps between the ranges above, 23 to 27 and 94 to 99, then the numbers just
    // outside them all and the extremes of int.
    for (const int number : {-1, 23, 27, 94, 99, 141, INT_MAX, INT_MIN})
    {
        // Set to something other than the default, so that the platen afterwards proves the reset.
        Settings().m_sourceFlags = kSourceFilm;
        Source().Library().showDialog(number);
        EXPECT_EQ(Settings().m_sourceFlags, kSourcePlaten) << number;
    }
}

TEST_F(Gallery, IsRefusedWhileASessionIsEnabled)
{
    const HWND window = OpenWindow();
    // A mark that a reset of the settings would wipe out.
    Settings().m_dontShowAgain[Notice::ModeChange] = TRUE;
    const size_t windows = LibraryWindows().size();

    // No script stands by to close a dialog: the call has to return at once.
    EXPECT_EQ(Source().Library().showDialog(0), 0);
    EXPECT_TRUE(Settings().m_dontShowAgain[Notice::ModeChange]) << "the session's settings were reset";
    EXPECT_EQ(LibraryWindows().size(), windows);
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(Gallery, GivesTheAnswerAndLeavesAQuitToTheHost)
{
    constexpr int kAskClearPreview = 48;
    {
        const test::ExpectedBox box(IDCANCEL);
        EXPECT_EQ(Source().Library().showDialog(kAskClearPreview), IDCANCEL);
    }

    // The quit is already waiting when the dialog's loop starts. That loop takes it from the
    // queue, so it must be posted again for the host.
    PostQuitMessage(7);
    Source().Library().showDialog(0);
    MSG quit{};
    // GetMessageW gives 0 for the quit, which ends the loop; a swallowed quit would leave it
    // waiting.
    while (GetMessageW(&quit, nullptr, 0, 0) > 0)
        DispatchMessageW(&quit);
    EXPECT_EQ(quit.wParam, 7U);
}
