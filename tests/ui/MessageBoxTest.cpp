/*
 * Checks which message boxes appear, how they look and what their callers get back, together with
 * the folder chooser that warns through them. A box holds up its caller until it is answered, so a
 * test first starts a test::Script, which waits for the box and answers it while the test itself
 * makes the call. Where no box may appear, no script runs. The folder tests replace the browser
 * and the free-space query with lambdas, and other tests make the task dialog or all windows fail.
 */
#include "ui/MessageBox.h"
#include "UiTest.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "ui/AppDialog.h"
#include "ui/ChooseFolder.h"
#include "ui/MessageBoxWindow.h"
#include "ui/WindowHelpers.h"

#include <jxvui/Exports.h>

#include <gmock/gmock.h>

#include <memory>

namespace
{
using testing::HasSubstr;

class Messages : public UiTest
{
protected:
    std::unique_ptr<CConfiguration> m_config = std::make_unique<CConfiguration>();
};

/// A common-controls library whose task dialog cannot be made.
HRESULT WINAPI FailingTaskDialog(const TASKDIALOGCONFIG*, int*, int*, BOOL*)
{
    // The output pointers stay untouched, so the caller has only the HRESULT to go by.
    return E_OUTOFMEMORY;
}

TEST_F(Messages, EveryNumberHasATextWithItsArgumentsFilledIn)
{
    for (int number = 11; number <= 61; ++number)
    {
        const bool unused = number == 11 || number == 55 || number == 57 || number == 61;
        const NumberedMessage message = GetNumberedMessage(MessageNumber{number}, L"A", L"B");
        EXPECT_EQ(message.text.empty(), unused) << number;
        // MB_OK is zero, so this asks that each message in use has an icon or other buttons in its
        // style, and that an unused number has neither.
        EXPECT_EQ(message.style == MB_OK, unused) << number;
    }
    EXPECT_THAT(GetNumberedMessage(MessageNumber::ListFullAtTen).text, HasSubstr(L"10"));
    EXPECT_THAT(GetNumberedMessage(MessageNumber::ListFullAtTwenty).text, HasSubstr(L"20"));
    // The argument looks like a format itself. It must come out unchanged, which it would not if
    // the filled-in text were formatted a second time.
    EXPECT_THAT(GetNumberedMessage(MessageNumber::AskDeleteEntry, L"100%s").text, HasSubstr(L"100%s"));

    Config().m_deviceInfo.m_maxWidthPixels = {21000, 50000};
    Config().m_deviceInfo.m_maxHeightPixels = {30000, 60000};
    Config().m_deviceInfo.m_maxDataGiB = {1.8, 4};
    // This selects the second value of each pair above, so the text names 50000, 60000 and 4.0
    // rather than 21000, 30000 and 1.8.
    Config().m_stat.m_largeImageLimits = TRUE;
    EXPECT_EQ(GetNumberedMessage(MessageNumber::OverDeviceLimits).text,
              Format(LoadResString(IDS_OVER_DEVICE_LIMITS), L"50000", L"60000", L"4.0"));
}

TEST_F(Messages, ScanResultIsHiddenOnlyWhileABoxIsUp)
{
    CAppDialog scanResult(IDD_SAMPLE_FORM);
    ASSERT_TRUE(scanResult.Create(nullptr));
    scanResult.ShowWindow(SW_SHOW);
    m_scanResult = scanResult;

    constexpr DWORD kPaperJam = MakeHostMessage(1, 0x67);
    Config().m_deviceInfo.m_connectionKind = 16;
    Config().m_stat.m_hostFeedPolling = FeedPolling::Device;
    // While the device does the polling, both messages are answered with IDOK without a box,
    // although the style offers Cancel too. No script is running, so a box here would leave the
    // test waiting.
    EXPECT_EQ(ShowMessageBox(kHostMessagePageEnded + 1, nullptr, L"Unseen", MB_OKCANCEL), IDOK);
    EXPECT_EQ(ShowMessageBox(kPaperJam, nullptr, L"Unseen", MB_OKCANCEL), IDOK);
    EXPECT_TRUE(scanResult.IsWindowVisible());

    Config().m_stat.m_hostFeedPolling = FeedPolling::User;
    const test::Script user([&] {
        test::WaitForBox();
        // These checks must run while the box is up. Once ShowMessageBox has returned, the window
        // is visible and the floating dialogs are enabled again.
        EXPECT_FALSE(scanResult.IsWindowVisible());
        EXPECT_FALSE(m_floatingEnabled);
        EXPECT_EQ(test::AnswerBox(IDCANCEL), L"Seen");
    });
    EXPECT_EQ(ShowMessageBox(kPaperJam, nullptr, L"Seen", MB_OKCANCEL), IDCANCEL);
    EXPECT_TRUE(scanResult.IsWindowVisible());
    EXPECT_TRUE(m_floatingEnabled);
}

TEST_F(Messages, ABoxOnAnotherThreadClosesTheOneThatIsOpen)
{
    const test::Script worker([] {
        const HWND first = test::WaitForBox();
        // Started before the second box, because showing that one blocks the worker. It waits for
        // the first box to go, since WaitForBox could otherwise find that one again and
        // CloseMessageBox would be called too early.
        const test::Script user([first] {
            test::WaitUntilGone(first);
            test::WaitForBox();
            CloseMessageBox();
        });
        EXPECT_EQ(ShowMessageBox(0, nullptr, L"Second", MB_OKCANCEL), IDCANCEL);
    });
    EXPECT_EQ(ShowMessageBox(0, nullptr, L"First", MB_OKCANCEL), IDCANCEL);
}

TEST_F(Messages, AMissingNetworkScannerOffersTheSelector)
{
    const test::Script user([] {
        test::WaitForBox();
        test::Press(VK_RETURN);
    });
    // The style asks for a plain OK button, yet Enter must give the selector's result and not
    // IDOK.
    EXPECT_EQ(ShowMessageBox(MakeHostMessage(1, 0x9D), nullptr, L"Not found", MB_ICONERROR),
              MSGBOX_OPEN_SELECTOR);
}

TEST_F(Messages, FolderChooserTakesOnlyAUsableLocalFolder)
{
    // Stands in for the folder browser. It also checks that each attempt starts at the old folder,
    // passed without the trailing backslash that path has.
    const auto picks = [](const std::optional<std::wstring>& folder) {
        return [folder](const std::wstring& start) {
            EXPECT_EQ(start, L"C:\\Old");
            return folder;
        };
    };
    std::wstring path = L"C:\\Old\\";
    EXPECT_FALSE(ChooseFolder(picks(std::nullopt), nullptr, path));
    EXPECT_FALSE(ChooseFolder(picks(L"\\\\server\\share"), nullptr, path));
    {
        const test::Script user([] {
            // A folder that cannot be written to is refused on the tenth attempt as well, so there
            // are ten warnings and then the chooser gives up, with path unchanged.
            for (int attempt = 0; attempt < 10; ++attempt)
                EXPECT_EQ(test::AnswerBox(IDOK), LoadResString(IDS_FOLDER_NOT_WRITABLE));
        });
        EXPECT_FALSE(ChooseFolder(picks(L"C:\\No such folder"), nullptr, path));
    }
    EXPECT_EQ(path, L"C:\\Old\\");

    const std::wstring folder = test::TempFolder();
    // The pick has its last character, the backslash, cut off. The chooser must put it back, as
    // path is compared with the full name.
    EXPECT_TRUE(ChooseFolder(picks(folder.substr(0, folder.size() - 1)), nullptr, path));
    EXPECT_EQ(path, folder);
    // RemoveDirectoryW fails on a folder that is not empty.
    EXPECT_TRUE(::RemoveDirectoryW(folder.c_str())) << "the write test leaves no file behind";
}

TEST_F(Messages, FolderChooserTakesANearlyFullFolderAtTheTenthChoice)
{
    const std::wstring folder = test::TempFolder();
    int choices = 0;
    const auto browse = [&](const std::wstring&) {
        ++choices;
        return std::optional(folder);
    };
    // 5 << 20 is 5 MiB, half of the 10 MiB that a folder needs. The first nine choices therefore
    // bring a warning, and the tenth is taken without one.
    const auto nearlyFull = [](const std::wstring&) { return std::optional<std::uint64_t>(5 << 20); };
    std::wstring path = L"C:\\Old\\";
    const test::Script user([] {
        for (int attempt = 0; attempt < 9; ++attempt)
            EXPECT_EQ(test::AnswerBox(IDOK), LoadResString(IDS_FOLDER_DISK_FULL));
    });
    EXPECT_TRUE(ChooseFolder(browse, nullptr, path, nearlyFull));
    EXPECT_EQ(choices, 10);
    EXPECT_EQ(path, folder);
}

TEST_F(Messages, ABoxThatCannotBeShownIsNotTakenForAnAnswer)
{
    // Must live to the end of the test, as the folder chooser below relies on it too.
    const test::WindowsRefused refused;
    for (const bool themed : {true, false})
    {
        MESSAGE_BOX_PARAMS params = InitMessageBoxParams(nullptr, L"Unseen", L"Lumidrop", MB_OKCANCEL);
        if (!themed)
            params.taskDialogIndirect = nullptr;
        EXPECT_EQ(RunMessageBox(params), MSGBOX_NOT_SHOWN) << themed;
    }
    EXPECT_EQ(ShowMessageByNumber(MessageNumber::AskRestoreDefaults, nullptr), MSGBOX_NOT_SHOWN);

    // Nine warnings that nobody saw must not add up to taking a folder without room.
    int choices = 0;
    const auto browse = [&](const std::wstring&) {
        ++choices;
        // The folder has to exist and be writable, so that the lack of room is the reason for the
        // warning. As that warning cannot be shown, the chooser stops after one choice.
        return std::optional(test::TempFolder());
    };
    const auto nearlyFull = [](const std::wstring&) { return std::optional<std::uint64_t>(0); };
    std::wstring path = L"C:\\Old\\";
    EXPECT_FALSE(ChooseFolder(browse, nullptr, path, nearlyFull));
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(path, L"C:\\Old\\");
}

TEST_F(Messages, ATaskDialogThatCannotBeMadeGivesWayToTheClassicBox)
{
    MESSAGE_BOX_PARAMS params = InitMessageBoxParams(nullptr, L"Not found", L"Lumidrop", MB_ICONERROR);
    params.taskDialogIndirect = FailingTaskDialog;
    params.customButtons = {L"Choose another scanner", L"Close"};
    const test::Script user([] {
        const HWND box = test::WaitForBox();
        // The classic box has to carry the first custom caption on its OK button, and pressing it
        // must still give the selector's result. The caption is read first, because the answer
        // closes the box.
        EXPECT_EQ(test::TextOf(test::FindControl(box, IDOK)), L"Choose another scanner");
        EXPECT_EQ(test::AnswerBox(IDOK), L"Not found");
    });
    EXPECT_EQ(RunMessageBox(params), MSGBOX_OPEN_SELECTOR);
}

TEST(FolderChooser, AFolderThatCanBeWrittenToIsTakenAtTheLastAttemptWhateverItsRoom)
{
    // 10 << 20 is 10,485,760 bytes, and exactly that much is enough while one byte less is not.
    // Unknown room counts as too little until the tenth attempt. An unwritable folder is refused
    // whatever the attempt or the room.
    constexpr std::uint64_t kTenMiB = 10 << 20;
    const struct
    {
        int attempt;
        bool writable;
        std::optional<std::uint64_t> freeBytes;
        FolderVerdict verdict;
    } cases[] = {
        {1, true, kTenMiB, FolderVerdict::Accepted},
        {1, true, kTenMiB - 1, FolderVerdict::DiskFull},
        {1, true, std::nullopt, FolderVerdict::DiskFull},
        {1, false, kTenMiB, FolderVerdict::NotWritable},
        {9, true, 0, FolderVerdict::DiskFull},
        {10, true, 0, FolderVerdict::Accepted},
        {10, true, std::nullopt, FolderVerdict::Accepted},
        {10, false, kTenMiB, FolderVerdict::NotWritable},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(JudgeChosenFolder(c.attempt, c.writable, c.freeBytes), c.verdict)
            << c.attempt << ' ' << c.writable << ' ' << c.freeBytes.value_or(0);
    }
}

TEST_F(Messages, FolderBrowserStartsAtTheGivenFolder)
{
    std::wstring path = L"C:\\users";
    const test::Script user([] { test::Click(test::WaitForControl(IDOK)); });
    EXPECT_TRUE(ChooseFolder(L"Save in", nullptr, path));
    EXPECT_EQ(path, L"C:\\users\\");
}

TEST(MessageBoxWidth, FitsTheLongestLineAndTheIconUpToTheWorkArea)
{
    struct Case
    {
        TaskDialogMeasure measure;
        // Horizontal dialog units, each a quarter of baseUnit pixels. The first case gives (4 *
        // 592 + 123 + 8) / 8 = 2499 / 8, which is 312 in whole numbers.
        UINT units;
    };
    constexpr int kWide = 1920;
    // In the last two cases the frame comes off both sides of the work area: (1024 - 2 * 3) * 4 /
    // 8 = 509 and (800 - 2 * 4) * 4 / 6 = 528.
    const Case cases[] = {
        // A line of 560 pixels stays one line: no narrower limit than the screen's.
        {{.textWidth = 560, .baseUnit = 8, .themed = true, .workAreaWidth = kWide}, (4 * 592 + 123 + 8) / 8},
        {{.textWidth = 560, .baseUnit = 8, .themed = false, .workAreaWidth = kWide}, (4 * 623 + 7) / 8},
        {{.textWidth = 10, .baseUnit = 8, .themed = true, .workAreaWidth = kWide}, 37},
        {{.textWidth = 300, .dpi = 144, .baseUnit = 12, .themed = true, .workAreaWidth = kWide}, 127},
        {{.textWidth = 300, .dpi = 144, .baseUnit = 12, .themed = false, .workAreaWidth = kWide}, 132},
        // Wider than the work area: the box takes all of it less its border.
        {{.textWidth = 2000, .baseUnit = 8, .themed = true, .workAreaWidth = 1024, .frameWidth = 3}, 509},
        {{.textWidth = 900, .baseUnit = 6, .themed = false, .workAreaWidth = 800, .frameWidth = 4}, 528},
    };
    for (const Case& each : cases)
        EXPECT_EQ(TaskDialogWidthUnits(each.measure), each.units)
            << each.measure.textWidth << " pixels at " << each.measure.dpi << " dpi";
}

/// Themed stands for the task dialog here, and classic for the classic box.
class Boxes : public AppearanceTest
{
protected:
    MESSAGE_BOX_PARAMS MakeParams(MessageNumber number) const
    {
        const NumberedMessage message = GetNumberedMessage(number);
        const UINT direction = GetParam().mirrored ? MB_RIGHT | MB_RTLREADING : 0;
        MESSAGE_BOX_PARAMS params =
            InitMessageBoxParams(nullptr, message.text, GetProductTitle(), message.style | direction);
        // The task dialog is expected to be found even in the classic appearance, so the classic
        // box has to be forced by clearing the pointer.
        EXPECT_NE(params.taskDialogIndirect, nullptr);
        if (!GetParam().themed)
            params.taskDialogIndirect = nullptr;
        return params;
    }

    /// Shows the box, presses the key in it and gives the result. Its buttons must hold their texts.
    int Answer(const MESSAGE_BOX_PARAMS& params, WORD key, const std::string& picture) const
    {
        const test::Script user([&] {
            const CWindow box = test::WaitForBox();
            EXPECT_TRUE(box.GetExStyle() & WS_EX_TOPMOST);
            EXPECT_EQ(box.GetWindowText(), L"Lumidrop");
            for (const CWindow child : test::Descendants(box))
            {
                if (child.IsWindowVisible() && child.IsOfClass(WC_BUTTONW))
                {
                    EXPECT_GE(child.GetRectInParent().left, 0);
                    // The default button's frame, edge and focus rectangle, and a pixel clear of it, each
                    // side.
                    constexpr int kDefaultButtonEdges = 10;
                    EXPECT_GE(child.GetClientRect().Width(),
                              MeasureText(child, child.GetWindowText()).cx + kDefaultButtonEdges)
                        << test::ToUtf8(child.GetWindowText());
                }
            }
            // Taken before the key is pressed, because the key closes the box.
            test::Screenshot(box, picture + "-" + GetParam().Name());
            test::Press(key);
        });
        return RunMessageBox(params);
    }
};

TEST_P(Boxes, AnswerWithTheirOwnButtons)
{
    MESSAGE_BOX_PARAMS custom = MakeParams(MessageNumber::InvalidEntry);
    custom.customButtons = {L"Choose another scanner on this network...",
                            L"Close this message and try again later"};
    EXPECT_EQ(Answer(custom, VK_RETURN, "box-custom"), MSGBOX_OPEN_SELECTOR);
    // Enter must give Cancel here, so that a hasty key press does not restore the defaults.
    EXPECT_EQ(Answer(MakeParams(MessageNumber::AskRestoreDefaults), VK_RETURN, "box-careful"), IDCANCEL);
    EXPECT_EQ(Answer(MakeParams(MessageNumber::NoFramesFound), VK_RETURN, "box-long"), IDOK);
}

INSTANTIATE_TEST_SUITE_P(Each, Boxes, AppearanceTest::All(), testing::PrintToStringParamName());
} // namespace
