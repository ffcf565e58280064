// Scans without the full window: every road from the request to the delivered images.
#include "ids/Controls.h"
#include "scenarios/Scenario.h"

#include <jxvui/JXVDB.h>

#include <gmock/gmock.h>

#include <atomic>
#include <climits>
#include <set>

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

namespace
{
// The simulated device records the calls that reach it, and the helpers here narrow that record to
// what a test compares.
class Scan : public Scenario
{
protected:
    /// The calls that start something, without the polls and the bookkeeping around them.
    std::vector<HostCode> Starts()
    {
        // Order and repetitions are kept, so a test can check both the sequence of the operations
        // and their number.
        std::vector<HostCode> starts;
        for (const sim::Call& call : Device().Calls())
        {
            for (HostCode start : {HOST_START_PREVIEW, HOST_START_SCAN, HOST_TRANSFER_AREA, HOST_START_DETECT,
                                   HOST_SCAN_DETECTED})
            {
                if (call.code == start)
                    starts.push_back(start);
            }
        }
        return starts;
    }

    // The caller has to name the type that belongs to the code, for example int for
    // HOST_SET_AREA_COUNT.
    template <class Value>
    std::vector<Value> Inputs(HostCode code)
    {
        std::vector<Value> inputs;
        for (const sim::Call& call : Device().Calls(code))
            inputs.push_back(call.Input<Value>());
        return inputs;
    }

    // Hides the function of the same name in Scenario to add the kind of scan. Film is requested
    // at 300 dots per inch and everything else at 75, which keeps the images small.
    ENABLE_PARAM Request(std::uint16_t source = kSourcePlaten, ScanKind kind = ScanKind::Plain)
    {
        ENABLE_PARAM request = Scenario::Request(source, source == kSourceFilm ? 300 : 75);
        request.m_scanKind = kind;
        return request;
    }

    // Waits for the prompt to go as well, since a second call right after it could otherwise find
    // the same prompt again. It blocks, so it belongs in a script and not on the thread that runs
    // the session.
    static void AnswerNextPage(int button)
    {
        const HWND prompt = test::WaitForWindowWith(button);
        test::Click(prompt, button);
        test::WaitUntilGone(prompt);
    }
};
} // namespace

TEST_F(Scan, APlainScanMakesItsCallsInOrderAndThenAsksToClose)
{
    ENABLE_PARAM request = Request();
    request.m_docWidth = 4 * kUnitsPerInch;
    request.m_docHeight = 2 * kUnitsPerInch;
    ASSERT_TRUE(Source().Enable(false, request));
    // Enabling only hands over the settings; nothing is scanned before the transfer.
    EXPECT_THAT(Device().Codes(), ElementsAre(HOST_SET_SAVE_FOLDER, HOST_SET_STATUS_FOLDER,
                                              HOST_SEND_OPTION_BYTE, HOST_SET_SOURCE));
    EXPECT_TRUE(Source().Poll() & HOST_NOTIFY_TRANSFER_READY);

    // Cleared so that the next list holds the calls of the transfer alone.
    Device().ClearCalls();
    EXPECT_TRUE(Source().Transfer());
    EXPECT_THAT(Device().Codes(),
                ElementsAre(HOST_BEGIN_OPERATION, HOST_GET_READY_STATE, HOST_SET_AREA_COUNT,
                            HOST_SET_AREA_PARAM, HOST_SET_OPERATION_STATE, HOST_START_SCAN,
                            HOST_GET_DEVICE_STATUS, HOST_SET_OPERATION_STATE, HOST_GET_DEVICE_STATUS));
    // The operation is announced before the scan starts and withdrawn after it.
    EXPECT_THAT(Inputs<DeviceOperation>(HOST_SET_OPERATION_STATE),
                ElementsAre(DeviceOperation::Running, DeviceOperation::Idle));
    ASSERT_THAT(Device().Pages(), SizeIs(1));
    // At 75 dots per inch, 4 inches give 300 pixels and 2 inches give 150.
    EXPECT_EQ(Device().Pages()[0].width, 300);
    EXPECT_EQ(Device().Pages()[0].height, 150);

    EXPECT_TRUE(Source().Poll() & HOST_NOTIFY_CLOSE);
    ExpectHostLeftAlone();
}

TEST_F(Scan, TheFeederIsScannedUntilItIsEmpty)
{
    Connect(sim::Office(), {.sheets = 3});
    EXPECT_TRUE(Source().Scan(Request(kSourceFeederOneSided)));
    EXPECT_THAT(Device().Pages(), SizeIs(3));
    // A single announcement covers the whole stack, and INT_MAX stands for a number of images that
    // is not known beforehand.
    EXPECT_THAT(Inputs<int>(HOST_SET_AREA_COUNT), ElementsAre(INT_MAX));
}

TEST_F(Scan, BothSidesOfMoreSheetsThanThereAreAreasUseTheFirstTwoAreas)
{
    // One sheet more than half the areas, so that with two images per sheet there are more images
    // than areas.
    constexpr int kSheets = kMaxAreas / 2 + 1;
    Connect(sim::Office(), {.sheets = kSheets});
    EXPECT_TRUE(Source().Scan(Request(kSourceFeederTwoSided)));
    const auto pages = Device().Pages();
    ASSERT_THAT(pages, SizeIs(2 * kSheets));
    for (int image = 0; image < 2 * kSheets; ++image)
    {
        EXPECT_EQ(pages[image].number, image + 1);
        // The area alternates 0, 1, 0, 1 with the sides of the sheets, while the page number runs
        // on from 1.
        EXPECT_EQ(pages[image].request.m_image.m_area, image % 2);
    }
}

TEST_F(Scan, TheHostsLimitOnImagesHoldsOnEveryRoad)
{
    const std::pair<std::uint16_t, ScanKind> roads[] = {{kSourceFeederOneSided, ScanKind::Plain},
                                                        {kSourceFeederOneSided, ScanKind::FeederDetect},
                                                        {kSourcePlaten, ScanKind::DetectMulti}};
    for (const auto& [source, kind] : roads)
    {
        // Connecting anew for each road makes the page count below that of this road alone.
        Connect(sim::Office());
        ENABLE_PARAM request = Request(source, kind);
        request.m_maxAreas = 1;
        EXPECT_TRUE(Source().Scan(request));
        EXPECT_EQ(Device().PageCount(), 1) << "kind " << static_cast<int>(kind);
    }
}

TEST_F(Scan, EachKindOfPlatenScanTakesItsRoad)
{
    // Either the scan itself delivers the image, or the glass is scanned once and each image is
    // then cut from that scan with a transfer of its own.
    const std::vector<HostCode> whole{HOST_START_SCAN};
    const std::vector<HostCode> oneCut{HOST_START_SCAN, HOST_TRANSFER_AREA};
    const std::vector<HostCode> threeCuts{HOST_START_SCAN, HOST_TRANSFER_AREA, HOST_TRANSFER_AREA,
                                          HOST_TRANSFER_AREA};
    // With the same photos on the glass, only the two DetectMulti kinds deliver three images;
    // MultiDocument delivers one, like the kinds for a single original.
    const std::tuple<ScanKind, std::vector<HostCode>, int> roads[] = {
        {ScanKind::AutoCrop, whole, 1},
        {ScanKind::SingleDocument, oneCut, 1},
        {ScanKind::MultiDocument, oneCut, 1},
        {ScanKind::DetectSingle, oneCut, 1},
        {ScanKind::DetectUpright, oneCut, 1},
        {ScanKind::DetectMulti, threeCuts, 3},
        {ScanKind::DetectMultiBuffered, threeCuts, 3},
    };
    for (const auto& [kind, starts, pages] : roads)
    {
        SCOPED_TRACE(static_cast<int>(kind));
        Connect(sim::Flatbed(), {.platen = sim::OnPlaten::Photos});
        EXPECT_TRUE(Source().Scan(Request(kSourcePlaten, kind)));
        EXPECT_EQ(Starts(), starts);
        EXPECT_EQ(Device().PageCount(), pages);
    }
}

TEST_F(Scan, TheFirstSheetIsMeasuredAndTheRestGoAsPlainScans)
{
    Connect(sim::Office(), {.sheets = 3});
    EXPECT_TRUE(Source().Scan(Request(kSourceFeederOneSided, ScanKind::FeederDetect)));
    // Three sheets make one detection with its scan, followed by two ordinary scans.
    EXPECT_THAT(Starts(),
                ElementsAre(HOST_START_DETECT, HOST_SCAN_DETECTED, HOST_START_SCAN, HOST_START_SCAN));
    // The request asked for FeederDetect, so the kind has to be replaced before the later sheets
    // are scanned.
    EXPECT_THAT(Inputs<SCAN_PARAM>(HOST_START_SCAN), Each(Field(&SCAN_PARAM::m_scanKind, ScanKind::Plain)));
    EXPECT_EQ(Device().PageCount(), 3);
}

TEST_F(Scan, FilmIsPreviewedAndEveryFrameScanned)
{
    Connect(sim::Flatbed(), {.filmFrames = 2});
    EXPECT_TRUE(Source().Scan(Request(kSourceFilm)));
    // One preview comes first, then one scan for each of the two frames. The preview does not
    // count as a page.
    EXPECT_THAT(Starts(), ElementsAre(HOST_START_PREVIEW, HOST_START_SCAN, HOST_START_SCAN));
    EXPECT_EQ(Device().PageCount(), 2);
}

TEST_F(Scan, FilmWithoutFramesSaysSoAndAsksToClose)
{
    Connect(sim::Flatbed(), {.filmFrames = 0});
    ASSERT_TRUE(Source().Enable(false, Request(kSourceFilm)));
    // Has to exist before the session runs, because RunUntilClosed cannot return until somebody
    // has answered the box.
    const test::ExpectedBox box(IDOK);
    EXPECT_TRUE(Source().RunUntilClosed());
    EXPECT_NE(box.Text(), L"");
    // The preview is what shows that there are no frames, so it still takes place, but no scan
    // follows.
    EXPECT_THAT(Starts(), ElementsAre(HOST_START_PREVIEW));
}

TEST_F(Scan, ARequestForNoImagesSaysSoInItsOwnWordsAndAsksToClose)
{
    // A negative limit has to be treated like zero and not as the absence of a limit.
    for (const int most : {0, -1})
    {
        ENABLE_PARAM request = Request();
        request.m_maxAreas = most;
        const test::ExpectedBox box(IDOK);
        ASSERT_TRUE(Source().Enable(false, request));
        EXPECT_TRUE(Source().RunUntilClosed(test::kPatience)) << most;
        // The message must speak of images and not borrow a text about thumbnails, which would
        // make no sense without the full window.
        EXPECT_THAT(test::ToUtf8(box.Text()), AllOf(HasSubstr("no images"), Not(HasSubstr("thumbnail"))));
        EXPECT_THAT(Starts(), SizeIs(0));
        // Ends this session so that the next round can enable a new one.
        Source().Disable();
    }
}

TEST_F(Scan, AContinuousRunAsksAfterEachPage)
{
    ENABLE_PARAM request = Request();
    request.m_continuousRun2 = 1;
    // The answers come from a script because Scan does not return before the last prompt has been
    // answered. Continue brings a second page and Finish ends the run, hence two pages.
    const test::Script user([] {
        AnswerNextPage(IDC_NEXT_PAGE_CONTINUE);
        AnswerNextPage(IDC_NEXT_PAGE_FINISH);
    });
    EXPECT_TRUE(Source().Scan(request));
    EXPECT_EQ(Device().PageCount(), 2);
    EXPECT_THAT(Inputs<NextPage>(HOST_SET_NEXT_PAGE), ElementsAre(NextPage::Continue, NextPage::End));
}

TEST_F(Scan, TheDevicesButtonsChooseTheColourOfTheNextPage)
{
    Connect(sim::Office());
    ENABLE_PARAM request = Request();
    request.m_continuousRun = 1;
    request.m_maxAreas = 2;
    const test::Script user([&] {
        // Waiting for the page count makes sure that each button is pressed after its page has
        // been delivered, and not during the scan before it.
        test::WaitFor([&] { return Device().PageCount() == 1; });
        Device().PressButton(PageState::NextInGrey);
        test::WaitFor([&] { return Device().PageCount() == 2; });
        Device().PressButton(PageState::Stop);
    });
    Source().Scan(request);
    // Three channels are the colour of the first page, and one channel is the grey that the button
    // chose for the second.
    EXPECT_THAT(Device().Pages(),
                ElementsAre(Field(&sim::Page::channels, 3), Field(&sim::Page::channels, 1)));
}

TEST_F(Scan, ThePageLoopFollowsTheOriginalsAndRestoresTheSettings)
{
    Connect(sim::Office(), {.sheets = 2, .found = kSourceFeederOneSided});
    ENABLE_PARAM request = Request(sim::kSourceAutomatic);
    request.m_continuousRun2 = 1;
    // The prompt for the next page appears once both sheets are through. The photo is loaded while
    // that prompt is open, so Continue has to look for the originals again and find them on the
    // glass.
    const test::Script user([&] {
        test::Click(test::WaitForWindowWith(IDC_MANUAL_OPEN), IDOK);
        test::WaitForWindowWith(IDC_NEXT_PAGE_CONTINUE);
        Device().Load({.platen = sim::OnPlaten::OnePhoto, .found = kSourcePlaten});
        AnswerNextPage(IDC_NEXT_PAGE_CONTINUE);
        AnswerNextPage(IDC_NEXT_PAGE_FINISH);
    });
    EXPECT_TRUE(Source().Scan(request));

    std::vector<int> sources;
    for (const sim::Page& page : Device().Pages())
        sources.push_back(page.request.m_sourceFlags);
    // Two sheets from the feeder and then one page from the glass, each requested with the source
    // actually found and not with the automatic one.
    EXPECT_THAT(sources, ElementsAre(kSourceFeederOneSided, kSourceFeederOneSided, kSourcePlaten));
    EXPECT_THAT(Inputs<int>(HOST_SET_AREA_COUNT), Each(INT_MAX));
    // The pages ran with definite sources, so the host's own choice must be back in the settings
    // afterwards.
    EXPECT_EQ(Settings().m_sourceFlags, sim::kSourceAutomatic);
    EXPECT_EQ(Settings().m_scanKind, ScanKind::Plain);
}

TEST_F(Scan, ThePageLoopScansFilmFrames)
{
    Connect(sim::Flatbed(), {.filmFrames = 1, .found = kSourceFilm});
    ENABLE_PARAM request = Request(sim::kSourceAutomatic);
    request.m_hostFeedPolling = FeedPolling::Device;
    // No script answers anything here, so the run has to end by itself after the only frame.
    EXPECT_TRUE(Source().Scan(request));
    EXPECT_THAT(Starts(), ElementsAre(HOST_START_PREVIEW, HOST_START_SCAN));
}

TEST_F(Scan, APageLoopThatLosesTheDeviceBetweenPagesFailsAndRestores)
{
    // The device is lost at two points: while the loop asks whether the page is busy, and when it
    // reports the user's answer.
    for (const HostCode lost : {HOST_GET_PAGE_BUSY, HOST_SET_NEXT_PAGE})
    {
        Connect(sim::Office(), {.platen = sim::OnPlaten::OnePhoto, .found = kSourcePlaten});
        Device().SetFaults({.failedCall = 1, .failedCode = lost});
        ENABLE_PARAM request = Request(sim::kSourceAutomatic);
        request.m_continuousRun2 = 1;
        request.m_hostFeedPolling = FeedPolling::Device;
        request.m_feedKind = 5; // A kind for which the prompt has plain buttons.
        ASSERT_TRUE(Source().Enable(false, request));
        // Only the second loss comes after the prompt has been answered, so only then is there a
        // button to press.
        const test::Script user([&] {
            if (lost == HOST_SET_NEXT_PAGE)
                AnswerNextPage(IDC_NEXT_PAGE_CONTINUE);
        });
        // The transfer is called directly, so that the cancel flag and the settings can be read
        // before the host polls again.
        Source().Library().imageXfer();
        EXPECT_TRUE(g_ImageDB.GetCancelFlag());
        EXPECT_EQ(Settings().m_sourceFlags, sim::kSourceAutomatic);
        Source().Poll();
        ExpectHostLeftAlone();
    }
}

TEST_F(Scan, TheFinishButtonEndsTheSessionBeforeAnyScan)
{
    ENABLE_PARAM request = Request();
    request.m_continuousRun = 1;
    request.m_feedKind = 4;
    // The Finish button of this dialog carries the id IDOK.
    const test::Script user([] { test::Click(test::WaitForWindowWith(IDC_MULTI_PAGE_HEADING), IDOK); });
    ASSERT_TRUE(Source().Enable(false, request));
    EXPECT_TRUE(Source().RunUntilClosed());
    EXPECT_THAT(Starts(), SizeIs(0));
    // No dialog may be left behind, so the host's window is the only one remaining.
    EXPECT_THAT(test::TopLevelWindows(), ElementsAre(HostWindow()));
}

TEST_F(Scan, TheHostMayPumpTheTransferItself)
{
    // Holds the scan at a point before its end, so that the pump below is sure to meet a transfer
    // still under way.
    Device().SetFaults({.heldProgress = 500});
    ASSERT_TRUE(Source().Enable(false, Request()));
    const sim::Exports& library = Source().Library();
    const auto pump = [&] {
        std::uint32_t bits = 0;
        // There is no message to pass on; the call serves only to fetch the notifications.
        library.setMessage(nullptr, &bits);
        return bits & ~HOST_NOTIFY_HANDLED;
    };

    // Returns while the scan is still running, which leaves it to the host to pump until the end.
    library.imageXferEx();
    EXPECT_THAT(Starts(), Contains(HOST_START_SCAN));
    EXPECT_EQ(pump(), HOST_NOTIFY_TRANSFERRING);

    // With the fault lifted the scan can finish, and the pump then reports something other than a
    // transfer in progress.
    Device().SetFaults({});
    test::WaitFor([&] { return pump() != HOST_NOTIFY_TRANSFERRING; });
    EXPECT_EQ(Device().PageCount(), 1);
}

TEST_F(Scan, TheTimeLeftOfAFilmRunWithDustRemovalStaysNearTheTruth)
{
    // At half the device's pace each frame takes about 10 s, nearly all of it for its dust removal, and the
    // whole run well under a minute.
    Connect(sim::Flatbed(), {.filmFrames = 4});
    Device().SetTimeScale(0.5);
    ENABLE_PARAM request = Scenario::Request(kSourceFilm, 300);
    request.m_levelB1 = CorrectionLevel::Medium;
    ASSERT_TRUE(Source().Enable(false, request));
    // What the estimate allows for each frame's dust removal, at that pace.
    Settings().m_scanRateExtra = 9000;

    // Shared by both threads and therefore atomic. The set of texts needs no lock, because it is
    // read only after the block has ended the script.
    std::atomic<bool> over = false;
    std::set<std::string> shown;
    {
        const test::Script watch([&] {
            while (!over)
            {
                // Stays empty while there is no dialog or no estimate in it, which is why the
                // empty text is allowed below.
                wchar_t text[64] = L"";
                GetDlgItemTextW(FindWindowW(L"#32770", nullptr), IDC_PROGRESS_TIME, text, 64);
                shown.insert(test::ToUtf8(text));
                Sleep(10);
            }
        });
        EXPECT_TRUE(Source().Transfer());
        // Must be set before the block ends, or the script would go on watching forever.
        over = true;
    }
    // The first check proves that an estimate was seen at all; the second that it never strayed to
    // a longer time, not even briefly.
    EXPECT_THAT(shown, Contains("Less than a minute"));
    EXPECT_THAT(shown, Each(AnyOf("", "Less than a minute")));
}
