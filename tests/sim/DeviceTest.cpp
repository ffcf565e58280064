// The device, called as the library calls it.
#include "source/Device.h"
#include "source/Installer.h"
#include "source/Pipeline.h"
#include "source/Scanner.h"
#include "support/Wait.h"

#include <jxvui/JXVDB.h>

#include <gtest/gtest.h>

#include <icm.h>

#include <chrono>
#include <filesystem>

namespace
{

using namespace sim;

constexpr int kDpi = 20;
// Areas are given in device units, not pixels; this converts one pixel at the test resolution.
constexpr int kPixel = kUnitsPerInch / kDpi;

bool Send(HostCode code, const void* in = nullptr, void* out = nullptr)
{
    // The callback is static and takes no device, so a test only has to keep a Device alive for
    // its calls to arrive there.
    return Device::Callback(code, in, out) != 0;
}

// Of 170 x 234 pixels.
SCAN_PARAM WholePlaten()
{
    // 170 pixels at 20 dpi are 8.5 inches, and 234 are 11.7. The size appears in pixels and in
    // units, and both must describe the same area.
    SCAN_PARAM param{.m_sourceFlags = kSourcePlaten,
                     .m_scanResolution = kDpi,
                     .m_outputResolution = kDpi,
                     .m_docRect = {0, 0, 170 * kPixel, 234 * kPixel},
                     .m_pixelWidth = 170,
                     .m_pixelHeight = 234};
    param.m_image = Uncorrected(
        {.m_channels = 3, .m_bitsPerChannel = 8, .m_quad = FrameOf({0, 0, 170 * kPixel, 234 * kPixel})});
    return param;
}

// All that is coming.
std::vector<std::uint8_t> ReadLines()
{
    // Asks for more than a test sends (1,048,576 bytes against 119,340 for a colour preview), so
    // the read ends with the stream and not with a full buffer. The result is ignored for that
    // reason; the count says how much came.
    std::vector<std::uint8_t> bytes(1 << 20);
    std::uint32_t read = 0;
    g_ImageDB.ReadRingBuffer(ImageDB::kDisplayChannel, bytes.data(), bytes.size(), &read);
    bytes.resize(read);
    return bytes;
}

// Later calls work on the preview that this leaves in the device. It also drains the lines, so
// that the next read starts with the next call's data. A failed ASSERT leaves just this helper,
// and the calling test goes on.
void Preview()
{
    const SCAN_PARAM param = WholePlaten();
    ASSERT_TRUE(Send(HOST_START_PREVIEW, &param));
    EXPECT_EQ(ReadLines().size(), 170U * 234 * 3);
}

TEST(Device, SendsAnAreaAdjustedAndUnadjustedWithItsHistograms)
{
    const Device device(Flatbed(), {.platen = OnPlaten::Chart});
    Preview();

    // On the dark grey patch; its edges round down to 11 x 5 pixels.
    IMAGE_PARAM area = WholePlaten().m_image;
    // The left edge falls from just under 51 to 50 and the bottom from just under 16 to 15, which
    // gives columns 50 to 60 and rows 10 to 14.
    area.m_quad = FrameOf({51 * kPixel - 1, 10 * kPixel, 61 * kPixel, 16 * kPixel - 1});
    area.m_channels = 1;
    area.m_bitsPerChannel = 16;
    area.m_tone.m_brightness[0] = 138;
    std::int32_t resent = 0;
    ASSERT_TRUE(Send(HOST_QUERY_PREVIEW_DATA, &area, &resent));
    EXPECT_EQ(resent, 1);
    // The whole platen comes again, not just the area: 39,780 bytes, which is one channel at one
    // byte per pixel although the request says 16 bits.
    EXPECT_EQ(ReadLines().size(), 170U * 234);

    ASSERT_TRUE(Send(HOST_PROCESS_IMAGE, &area));
    // The 55 adjusted pixels come first, brightened from 85 to 95, and the same 55 unadjusted ones
    // follow. The input histogram counts the 85s and the output histogram the 95s.
    std::vector<std::uint8_t> expected(55, 95);
    expected.resize(110, 85);
    EXPECT_EQ(ReadLines(), expected);
    Histogram histogram{};
    g_ImageDB.GetImageStat(ImageDB::kInputHistogram, &histogram, sizeof histogram, 0);
    EXPECT_EQ(histogram[0][85], 55U);
    g_ImageDB.GetImageStat(ImageDB::kOutputHistogram, &histogram, sizeof histogram, 0);
    EXPECT_EQ(histogram[0][95], 55U);
}

TEST(Device, KeepsAPreviewForTheNextSession)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kept preview";
    // A preview left by an earlier run would let the first load succeed, which has to fail.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    const IMAGE_PARAM area = WholePlaten().m_image;
    std::vector<std::uint8_t> before;
    {
        const Device device;
        EXPECT_FALSE(Send(HOST_LOAD_PREVIEW, folder.c_str()));
        Preview();
        EXPECT_TRUE(Send(HOST_PROCESS_IMAGE, &area));
        before = ReadLines();
        EXPECT_TRUE(Send(HOST_SAVE_PREVIEW, folder.c_str()));
    }
    const Device device;
    // The second device starts without a preview, so the success after loading can come only from
    // the folder.
    EXPECT_FALSE(Send(HOST_PROCESS_IMAGE, &area));
    EXPECT_TRUE(Send(HOST_LOAD_PREVIEW, folder.c_str()));
    EXPECT_TRUE(Send(HOST_PROCESS_IMAGE, &area));
    EXPECT_TRUE(ReadLines() == before);
}

TEST(Device, FailsJustTheCallThatItWasToldTo)
{
    Device device;
    // Only calls with this code count towards the second one, so HOST_BEGIN_OPERATION in between
    // changes nothing. The failed call is still counted, which makes three in the end.
    device.SetFaults({.failedCall = 2, .failedCode = HOST_END_PREVIEW});
    EXPECT_TRUE(Send(HOST_END_PREVIEW));
    EXPECT_TRUE(Send(HOST_BEGIN_OPERATION));
    EXPECT_FALSE(Send(HOST_END_PREVIEW));
    EXPECT_TRUE(Send(HOST_END_PREVIEW));
    EXPECT_EQ(device.Count(HOST_END_PREVIEW), 3);
}

TEST(Device, DeliversNoPageFromAPassThatIsCancelledOrBreaks)
{
    Device device;
    // Atomic because the device may report from the thread that runs the pass.
    std::atomic<std::uint32_t> message = 0;
    device.Connect([&](std::uint32_t code) { message = code; }, nullptr);
    const SCAN_PARAM param = WholePlaten();
    const auto start = [&](const Faults& faults) {
        device.SetFaults(faults);
        EXPECT_TRUE(Send(HOST_BEGIN_OPERATION) && Send(HOST_START_SCAN, &param));
    };

    start({.heldProgress = 300});
    // Cancelling before the pass is held could hit it before it has begun. The wait for the thread
    // flag then lets it end before the next one starts.
    test::WaitFor([&] { return device.IsHeld(); });
    g_ImageDB.SetCancelFlag();
    g_ImageDB.WaitThreadFlag(INFINITE);

    start({.brokenPass = 1});
    g_ImageDB.WaitThreadFlag(INFINITE);
    EXPECT_EQ(message, kErrorHardware);
    EXPECT_EQ(device.PageCount(), 0);

    start({});
    g_ImageDB.WaitThreadFlag(INFINITE);
    // One page after three passes: the cancelled and the broken one added nothing, and neither
    // stops a later pass from working.
    EXPECT_EQ(device.PageCount(), 1);
}

TEST(Installer, LeavesAValidScannerProfile)
{
    InstallColorProfiles(Flatbed());
    std::wstring name = Flatbed().name + L" Negative.icc";
    // The size is in bytes and includes the terminating null.
    PROFILE file{PROFILE_FILENAME, name.data(), static_cast<DWORD>((name.size() + 1) * sizeof(wchar_t))};
    HPROFILE profile = OpenColorProfileW(&file, PROFILE_READ, FILE_SHARE_READ, OPEN_EXISTING);
    ASSERT_NE(profile, nullptr);

    PROFILEHEADER header{};
    std::array<char, 200> description{};
    DWORD size = description.size();
    BOOL shared = FALSE;
    constexpr TAGTYPE kDescriptionTag = 0x64657363;
    constexpr DWORD kScannerClass = 0x73636E72;
    EXPECT_TRUE(GetColorProfileHeader(profile, &header));
    EXPECT_EQ(header.phClass, kScannerClass);
    // In an ICC text description, 12 bytes come before the text: the type signature, a reserved
    // field and the length.
    EXPECT_TRUE(GetColorProfileElement(profile, kDescriptionTag, 12, &size, description.data(), &shared));
    EXPECT_STREQ(description.data(), "Pelorine 960F Negative");
    CloseColorProfile(profile);
}

} // namespace

TEST(DeviceSpeed, ItsLinesAtTheReportedSpeedTakeAsLongAsItsPass)
{
    const std::vector<std::uint32_t> resolutions{300, 600, 1200};
    SCAN_PARAM pass{};
    // At a height of one inch, the number of lines equals the resolution.
    pass.m_docRect.m_height = kUnitsPerInch;
    // The lines that the library counts: at the device's step for the resolution, or its last.
    for (const auto& [dpi, deviceLines] : {std::pair{600, 600}, {75, 300}, {2400, 1200}})
    {
        pass.m_scanResolution = dpi;
        pass.m_pixelHeight = dpi;
        // Both sides are milliseconds: the factor is microseconds per line, times the device's
        // lines. 75 dpi counts as 300 lines, the lowest step, and 2400 dpi as 1200, the highest.
        EXPECT_NEAR(SpeedFactor(pass, resolutions, 1) * deviceLines / 1000.0, PassSeconds(pass) * 1000, 1)
            << dpi;
        EXPECT_NEAR(SpeedFactor(pass, resolutions, 0.5), SpeedFactor(pass, resolutions, 1) / 2.0, 1) << dpi;
    }
}

TEST(Device, TakesItsTimeToRemoveTheDustOfAFilmFrame)
{
    Device device;
    device.Connect([](std::uint32_t /*code*/) {}, nullptr);
    // The dust removal takes 18 s of the device's time, here 0.9 s.
    device.SetTimeScale(0.05);
    const auto seconds = [](const SCAN_PARAM& param) {
        const auto start = std::chrono::steady_clock::now();
        // Starting only returns once the pass is under way, so the time is taken after the wait
        // for the thread flag.
        EXPECT_TRUE(Send(HOST_BEGIN_OPERATION) && Send(HOST_START_SCAN, &param));
        g_ImageDB.WaitThreadFlag(INFINITE);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    SCAN_PARAM frame = WholePlaten();
    frame.m_sourceFlags = kSourceFilm;
    const double plain = seconds(frame);
    frame.m_image.m_options.m_levelBSensor = CorrectionLevel::Medium;
    const double dustRemoved = seconds(frame);
    // Subtracting the plain pass leaves the dust removal alone. The lower limit is close to 0.9 s;
    // the upper one leaves room for a busy machine.
    EXPECT_GT(dustRemoved - plain, 0.85);
    EXPECT_LT(dustRemoved - plain, 1.5);
    EXPECT_EQ(device.PageCount(), 2);
}
