// The library as a guest in a host that calls it at awkward moments, or with nothing in its hands.
#include "ids/Controls.h"
#include "scenarios/Scenario.h"

#include <jxvui/JXVDB.h>

#include <gmock/gmock.h>

using testing::EndsWith;

namespace
{
// The tests share one pattern. A script waits until the library is inside a blocking call, then
// posts work to the host's window, so the session is ended while the library's export is still on
// the stack. When that export has returned, ExpectSessionOver compares the device's call count
// with the one noted at the disable and runs an ordinary scan.
class Guest : public Scenario
{
protected:
    /// For a script: the host's window procedure disables the session, inside the library's loop.
    void DisableFromInside()
    {
        PostToHost([this] {
            Source().Disable();
            // Taken after Disable has returned, so calls that Disable itself makes are included
            // and only later ones count as a breach.
            m_callsAtDisable = Device().Calls().size();
            EXPECT_TRUE(IsWindowEnabled(HostWindow()));
        });
    }

    void ExpectSessionOver()
    {
        // This has to come first, because the scan below adds device calls of its own.
        EXPECT_EQ(m_callsAtDisable, Device().Calls().size()) << "The callback was used after the session";
        ExpectHostLeftAlone();
        Device().SetFaults({});
        EXPECT_TRUE(Source().Scan(Request()));
    }

    /// Names the status folder, which the next session then reports.
    std::optional<std::wstring> StatusFolderFor(const std::wstring& deviceName)
    {
        // Zeroed because wstring::copy writes no terminator; a name shorter than MAX_PATH ends at
        // the zeros that follow it.
        ENABLE_PARAM device{};
        deviceName.copy(device.m_deviceText, MAX_PATH);
        Source().Library().initialize(&device);
        if (!Source().Enable(false, Request()))
            return std::nullopt;
        const std::wstring folder = Settings().m_settingsFolder;
        Source().Disable();
        return folder;
    }

    size_t m_callsAtDisable = 0;
};
} // namespace

TEST_F(Guest, DisableInTheMiddleOfAScanReturns)
{
    const sim::Faults stalls[] = {{.heldActivity = DeviceActivity::Uninterruptible},
                                  {.heldProgress = 500},
                                  {.heldCall = HOST_SET_AREA_COUNT}};
    for (const sim::Faults& stall : stalls)
    {
        // Each pass sets a single fault. ExpectSessionOver clears it and completes a scan before
        // the next pass opens its session.
        Device().SetFaults(stall);
        ASSERT_TRUE(Source().Enable(false, Request()));
        const test::Script host([&] {
            WaitUntilDeviceHolds();
            DisableFromInside();
        });
        Source().Library().imageXfer();
        ExpectSessionOver();
    }
}

TEST_F(Guest, DisableDuringTheNextPagePromptReturns)
{
    ENABLE_PARAM request = Request();
    // Asking for a further page brings up the prompt that the script waits for.
    request.m_continuousRun2 = 1;
    ASSERT_TRUE(Source().Enable(false, request));
    const test::Script host([&] {
        test::WaitForWindowWith(IDC_NEXT_PAGE_CONTINUE);
        DisableFromInside();
    });
    Source().Library().imageXfer();
    ExpectSessionOver();
}

TEST_F(Guest, DisableDuringTheNoticeAtTheStartRequestsNoScan)
{
    const ENABLE_PARAM request = Request(sim::kSourceAutomatic);
    const test::Script host([&] {
        test::WaitForWindowWith(IDC_MANUAL_OPEN);
        // Here the notice appears inside Enable, so the export is called directly while
        // Source().Enable has yet to return. The Disable further down is then a second one, and it
        // too must leave the callback unused, since the count is taken here.
        PostToHost([this] {
            Source().Library().disable(nullptr);
            m_callsAtDisable = Device().Calls().size();
        });
    });
    Source().Enable(false, request);
    // Only the transfer bit is tested; Poll may report other things.
    EXPECT_EQ(Source().Poll() & HOST_NOTIFY_TRANSFER_READY, 0U);
    Source().Disable();
    ExpectSessionOver();
}

TEST_F(Guest, DisableDuringADeviceMessageClosesItsBox)
{
    Device().SetFaults({.brokenPass = 1});
    ASSERT_TRUE(Source().Enable(false, Request()));
    const test::Script host([&] {
        test::WaitForBox();
        // Unlike DisableFromInside, this does not expect the host's window to be enabled at this
        // moment. The host is checked after imageXfer has returned and the box has gone.
        PostToHost([this] {
            Source().Disable();
            m_callsAtDisable = Device().Calls().size();
        });
    });
    Source().Library().imageXfer();
    ExpectSessionOver();
}

TEST_F(Guest, AQuitThatArrivesDuringATransferIsKeptForTheHost)
{
    ASSERT_TRUE(Source().Enable(false, Request()));
    // The quit is pending before the transfer starts, so the library's own message loop can meet
    // it. The page must still arrive, and the quit must be back in the queue afterwards.
    PostQuitMessage(7);
    Source().Library().imageXfer();
    EXPECT_EQ(Device().PageCount(), 1);

    MSG message{};
    // Stops at WM_QUIT or at an empty queue. In the second case the message holds something else
    // and the check below fails.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageW(&message);
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 7U);
}

TEST_F(Guest, TransferringWithoutARequestReturnsAtOnce)
{
    const sim::Exports& library = Source().Library();
    EXPECT_EQ(library.imageXferEx(), 1);
    EXPECT_EQ(library.imageXfer(), 1);

    ASSERT_TRUE(Source().Enable(false, Request()));
    EXPECT_TRUE(Source().Transfer());
    // The request was used up by Transfer, so this call returns 1 without a second
    // HOST_START_SCAN.
    EXPECT_EQ(library.imageXfer(), 1);
    EXPECT_EQ(Device().Count(HOST_START_SCAN), 1);
}

TEST_F(Guest, UnusableArgumentsAreRefused)
{
    const sim::Exports& library = Source().Library();
    const ENABLE_PARAM good = Request();
    ENABLE_PARAM noResolution = good;
    noResolution.m_resolution = 0;
    ENABLE_PARAM noSource = good;
    noSource.m_sourceFlags = 0;

    // Each of these calls spoils one argument and leaves the others good, so a refusal can be put
    // down to that argument.
    EXPECT_EQ(library.enable(0, nullptr, &g_ImageDB, sim::Device::Callback), 0);
    EXPECT_EQ(library.enable(0, &good, nullptr, sim::Device::Callback), 0);
    EXPECT_EQ(library.enable(0, &good, &g_ImageDB, nullptr), 0);
    EXPECT_FALSE(Source().Enable(false, noResolution));
    EXPECT_FALSE(Source().Enable(false, noSource));

    EXPECT_EQ(library.setMessage(nullptr, nullptr), 1);
    EXPECT_EQ(library.getStatus(nullptr), 1);
    EXPECT_EQ(library.disable(nullptr), 1);
    // The unspoiled request still scans, so the refusals have left no half-open session behind.
    EXPECT_TRUE(Source().Scan(good));
}

TEST_F(Guest, TerminateEndsASessionThatWasLeftOpen)
{
    // Held progress keeps the scan unfinished, so terminate meets a transfer under way and no
    // disable has come before it.
    Device().SetFaults({.heldProgress = 500});
    ASSERT_TRUE(Source().Enable(false, Request()));
    Source().Library().imageXferEx();
    EXPECT_EQ(Source().Library().terminate(), 1);
    ExpectHostLeftAlone();
}

TEST_F(Guest, MessagesForTheHostsWindowAreLeftAlone)
{
    ASSERT_TRUE(Source().Enable(false, Request()));
    MSG message{.hwnd = HostWindow(), .message = WM_NULL};
    EXPECT_EQ(Source().PassMessage(message), 0U);

    // The same session now reports its messages as handled; before this switch the host's message
    // gave 0.
    Settings().m_modalLoop = TRUE;
    EXPECT_EQ(Source().Poll(), HOST_NOTIFY_HANDLED | HOST_NOTIFY_TRANSFER_READY);
}

TEST_F(Guest, TheDeviceNameCannotLeaveTheStatusFolder)
{
    // Each device name is paired with the end of its folder. Separators and colons become
    // underscores, so "C:/Windows" gives "C__Windows"; a name of dots alone becomes "__", and the
    // reserved name "nul.txt" gets an underscore in front.
    const std::pair<const wchar_t*, const wchar_t*> names[] = {
        {L"Plain 9000", LR"(\Vexel\Plain 9000)"},
        {LR"(..\..\Up)", LR"(\Vexel\.._.._Up)"},
        {L"..", LR"(\Vexel\__)"},
        {L"C:/Windows", LR"(\Vexel\C__Windows)"},
        {L"nul.txt", LR"(\Vexel\_nul.txt)"},
    };
    for (const auto& [name, ending] : names)
    {
        // A session that fails to open gives an empty folder, which cannot have the expected
        // ending.
        const std::wstring folder = StatusFolderFor(name).value_or(L"");
        EXPECT_THAT(test::ToUtf8(folder), EndsWith(test::ToUtf8(ending)));
        EXPECT_NE(GetFileAttributesW(folder.c_str()), INVALID_FILE_ATTRIBUTES);
    }
    // A name of MAX_PATH characters leaves no room for a terminator within that length, and the
    // session is refused.
    EXPECT_EQ(StatusFolderFor(std::wstring(MAX_PATH, L'x')), std::nullopt);
}
