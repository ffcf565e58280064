// The next-page prompt, the scan-result window and the wait window.
#include "base/Host.h"
#include "ids/Controls.h"
#include "session/DlgScanNextPage.h"
#include "session/DlgScanResult.h"
#include "session/DlgWaitMessage.h"
#include "support/library/AppTest.h"

#include <vector>

namespace
{
// The key the fake device reports. The script and the code that polls the device both use it,
// hence the atomic.
std::atomic<PageState> g_pressedKey = PageState::Waiting;

// Stands in for the host: a status request reports g_pressedKey, and an acknowledgement overwrites
// it with the state passed in. Other codes succeed and leave `out` untouched.
std::uint32_t __stdcall AnswerWithKey(std::uint32_t code, const void* in, void* out)
{
    if (code == HOST_GET_DEVICE_STATUS)
        static_cast<DEVICE_STATUS*>(out)->m_pageState = g_pressedKey;
    else if (code == HOST_ACK_PAGE_STATUS)
        g_pressedKey = *static_cast<const PageState*>(in);
    return 1;
}

using PageWindows = AppTest;
} // namespace

TEST_F(PageWindows, ThePromptAnswersWithTheFocusedButton)
{
    const test::Script user([] {
        const HWND prompt = test::WaitForWindowWith(IDC_NEXT_PAGE_CONTINUE);
        EXPECT_EQ(ShownText(prompt, IDC_NEXT_PAGE_CONTINUE_KEY), L"(hidden)");
        test::Screenshot(prompt, "NextPageText");
        test::Press(VK_RETURN);
        // The first prompt has to be gone before the search for the second begins.
        test::WaitUntilGone(prompt);

        test::Screenshot(test::WaitForWindowWith(IDC_NEXT_PAGE_FINISH_KEY), "NextPageKeys");
        // Tab moves the focus off Continue, so the same Enter now answers IDCANCEL.
        test::Press(VK_TAB);
        test::Press(VK_RETURN);
    });
    EXPECT_EQ(CDlgScanNextPage(nullptr).DoModal(), IDOK);
    m_stat.m_hostFeedPolling = FeedPolling::Device;
    m_stat.m_feedKind = FeedKind::Button1;
    EXPECT_EQ(CDlgScanNextPage(nullptr).DoModal(), IDCANCEL);
}

TEST_F(PageWindows, ThePromptFollowsTheScannersKeys)
{
    host::Connect(AnswerWithKey, &g_ImageDB);
    m_device.m_modelName = L"Pelorine 100";
    m_stat.m_hostFeedPolling = FeedPolling::Device;
    m_stat.m_feedKind = FeedKind::Button2;

    // The prompt waits for Button2, so Button1 brings up a box. The script presses the right key
    // only after the acknowledgement has reset the state; earlier, the acknowledgement could
    // overwrite it.
    g_pressedKey = static_cast<PageState>(FeedKind::Button1);
    const test::Script user([] {
        test::AnswerBox(IDOK);
        test::WaitFor([] { return g_pressedKey == PageState::Waiting; }, "the acknowledgement");
        g_pressedKey = static_cast<PageState>(FeedKind::Button2);
    });
    EXPECT_EQ(CDlgScanNextPage(nullptr).DoModal(), IDOK);

    g_pressedKey = PageState::Finish;
    EXPECT_EQ(CDlgScanNextPage(nullptr).DoModal(), IDCANCEL);
    host::Disconnect();
}

TEST_F(PageWindows, TheResultWindowShowsPagesOfEveryDepth)
{
    constexpr int kWidth = 240;
    constexpr int kLines = 320;
    // Each pattern repeats along a row. At 16 bits the low byte comes first and only the high byte
    // shows: 1, 50 is 12801, shown as 50. The last page receives 80 of 320 lines, so the middle of
    // its thumbnail stays black.
    const struct
    {
        int channels;
        int bits;
        std::vector<std::uint8_t> pattern;
        int linesRead;
        COLORREF shown;
    } pages[] = {
        {3, 8, {200, 100, 50}, kLines, RGB(200, 100, 50)},
        {3, 16, {1, 50, 2, 100, 3, 200}, kLines, RGB(50, 100, 200)},
        {1, 8, {90}, kLines, RGB(90, 90, 90)},
        {1, 1, {0xFF}, kLines, RGB(255, 255, 255)},
        {3, 8, {0, 200, 0}, kLines / 4, RGB(0, 0, 0)},
    };
    CDlgScanResult result;
    ASSERT_TRUE(result.Create(nullptr));
    result.Show(true);
    const CWindow list = result.GetDlgItem(IDC_SCAN_RESULT_LIST);

    for (const auto& page : pages)
    {
        // Bits to bytes: 3 channels at 16 bits take 1440 bytes, 1 channel at 1 bit takes 30.
        std::vector<std::uint8_t> row(page.channels * page.bits * kWidth / 8);
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = page.pattern[i % page.pattern.size()];
        result.AddThumbnail(kLines, kWidth);
        for (int line = 0; line < page.linesRead; ++line)
            result.SetThumbnailRow(row, line, page.channels, page.bits);
        // One past the last row, 319; it must not disturb the picture.
        result.SetThumbnailRow(row, kLines, page.channels, page.bits);
        result.AddThumbnailItem();

        const auto item = &page - pages;
        // The newest item becomes the selected one, perhaps a moment after it is added.
        test::WaitFor([&] { return list.SendMessage(LB_GETCURSEL) == item; });
        CRect cell;
        list.SendMessage(LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&cell));
        EXPECT_EQ(test::PixelAt(list, cell.CenterPoint()), page.shown) << item;
    }

    // A size that no bitmap can have must not bring the window down.
    result.AddThumbnail(-1, INT_MAX);
    result.AddThumbnailItem();
    result.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(result.m_open) << "the transfer is still running";
    result.EnableOk();
    test::Screenshot(result, "ScanResult");
    result.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(result.m_open);
    EXPECT_FALSE(result.IsWindowVisible());
}

TEST_F(PageWindows, TheWaitWindowStaysUntilASlowWorkerHasEnded)
{
    CDlgWaitMessage wait(nullptr);
    wait.m_readMode = true;
    EXPECT_EQ(wait.Run([](CDlgWaitMessage*) -> UINT {
        const CWindow window = test::WaitForWindow(L"Sample scanner");
        test::Screenshot(window, "WaitMessage");
        // Neither key may close the window while the worker runs; the text is read afterwards to
        // show it is still there. The worker's 2 becomes the result of Run.
        test::Press(VK_ESCAPE);
        test::Press(VK_RETURN);
        EXPECT_EQ(ShownText(window, IDC_WAIT_TEXT), L"Reading the scanner's settings…");
        return 2;
    }),
              2u);
    EXPECT_FALSE(wait.IsWindow());
}
