// Scans, and the feeder.
#include "source/Scanner.h"

#include <jxvui/JXVDB.h>

#include <utility>

namespace sim
{
namespace
{

constexpr int kResultImageSize = 160;
constexpr double kCuttingSeconds = 0.4;
// The infrared dust removal works on a whole film frame once its lines are in: the progress stays short of
// its end meanwhile.
constexpr double kDustRemovalSeconds = 18;

// With these kinds a pass gives no image: the images are cut from it afterwards.
bool IsPassOnly(const SCAN_PARAM& param)
{
    switch (param.m_scanKind)
    {
    case ScanKind::SingleDocument:
    case ScanKind::MultiDocument:
    case ScanKind::MultiDocumentByArea:
    case ScanKind::DetectSingle:
    case ScanKind::DetectMulti:
    case ScanKind::DetectUpright:
    case ScanKind::DetectMultiBuffered:
        return true;
    default:
        return false;
    }
}

bool IsImage(const SCAN_PARAM& param)
{
    return IsColorMode(param.m_image) && param.m_pixelWidth > 0 && param.m_pixelHeight > 0 &&
           param.m_scanResolution > 0;
}

bool IsFeeder(std::uint16_t source)
{
    return (source & kSourcePlaten) == 0 && (source & (kSourceFeeder | kSourceTwoSided)) != 0;
}

std::uint32_t MessageFor(PaperStatus trouble)
{
    switch (trouble)
    {
    case PaperStatus::Jammed:
        return kErrorPaperJam;
    case PaperStatus::CoverOpen:
        return kErrorCoverOpen;
    case PaperStatus::Unusable:
        return kErrorUnusablePaper;
    default:
        return kErrorMisfeed;
    }
}

// Stands in for an application that takes its images into memory.
class PixelKeeper : public PageReceiver
{
public:
    explicit PixelKeeper(std::vector<std::uint8_t>& pixels) : m_pixels(pixels) {}

    bool BeginPage(const PageFormat& /*format*/) override { return true; }

    bool WriteLine(std::span<const std::uint8_t> line) override
    {
        m_pixels.insert(m_pixels.end(), line.begin(), line.end());
        return true;
    }

    bool EndPage(bool /*complete*/) override { return true; }

private:
    std::vector<std::uint8_t>& m_pixels;
};

} // namespace

bool Device::Scanner::AnswerAboutScan(Lock& lock, HostCode code, const void* in, void* out)
{
    switch (code)
    {
    case HOST_SET_AREA_COUNT:
        RefillFeeder();
        return true;
    case HOST_START_SCAN:
        return StartScan(lock, In<SCAN_PARAM>(in), !IsPassOnly(In<SCAN_PARAM>(in)));
    case HOST_START_DETECT:
        return StartScan(lock, In<SCAN_PARAM>(in), false);
    case HOST_GET_DETECT_RECT:
        return !m_bed.frames.empty() && Out(out, FrameOf(BoundsOf(m_bed.frames.front())));
    case HOST_TRANSFER_AREA:
    case HOST_SCAN_DETECTED:
        return CutImage(lock, In<SCAN_PARAM>(in));
    case HOST_GET_RESULT_IMAGE:
        return SendResultImage(lock, *static_cast<RESULT_IMAGE*>(out));
    case HOST_GET_SOURCE:
    {
        const bool paper = (m_model.sources & kSourceFeederOneSided) != 0 && m_originals.sheets > 0;
        return Out(out, m_originals.found.value_or(paper ? kSourceFeederOneSided : kSourcePlaten));
    }
    case HOST_GET_PAGE_BUSY:
        return Out(out, std::int32_t{g_ImageDB.WaitThreadFlag(0) != 0 && !Interrupted() ? 1 : 0});
    case HOST_SET_NEXT_PAGE:
    case HOST_SET_NEXT_PAGE_KIND:
        JoinThread(lock);
        RefillFeeder();
        m_button = PageState::Waiting;
        return true;
    case HOST_ACK_PAGE_STATUS:
        m_button = In<PageState>(in);
        return true;
    default:
        return false;
    }
}

bool Device::Scanner::StartScan(Lock& lock, const SCAN_PARAM& param, bool deliver)
{
    if (deliver && !IsImage(param))
    {
        return false;
    }
    JoinThread(lock);
    BeginMoving(param);
    PickUpSheet();
    StartPass(lock, [this, param, deliver] {
        if (!FeedSheet() || !GetReady())
        {
            return false;
        }
        return deliver ? Deliver(param, false, PassSeconds(param))
                       : RunLines(100, PassSeconds(param), [](int /*line*/) { return true; });
    });
    return true;
}

bool Device::Scanner::CutImage(Lock& lock, const SCAN_PARAM& param)
{
    if (!IsImage(param))
    {
        return false;
    }
    JoinThread(lock);
    const bool straighten = param.m_scanKind != ScanKind::DetectUpright;
    StartPass(lock, [this, param, straighten] { return Deliver(param, straighten, kCuttingSeconds); });
    return true;
}

bool Device::Scanner::RemoveDust(const SCAN_PARAM& param)
{
    const bool infrared = (param.m_sourceFlags & kSourceFilm) != 0 &&
                          (m_model.sources & SOURCE_INFRARED) != 0 &&
                          DustLevel(param.m_image.m_options) != CorrectionLevel::None;
    Lock lock(m_mutex);
    return !infrared || Spend(lock, kDustRemovalSeconds);
}

bool Device::Scanner::Deliver(const SCAN_PARAM& param, bool straighten, double seconds)
{
    Lock lock(m_mutex);
    const Bed bed = m_bed;
    Page page{.request = param, .number = m_pageNumber};
    PixelKeeper keeper(page.pixels);
    PageReceiver& receiver = m_receiver != nullptr ? *m_receiver : keeper;
    lock.unlock();

    const DEVICE_FRAME frame = straighten ? param.m_image.m_quad : FrameOf(BoundsOf(param.m_image.m_quad));
    Pipeline pipeline(bed, frame, {param.m_pixelWidth, param.m_pixelHeight}, param.m_scanResolution,
                      param.m_image);
    static_cast<PageFormat&>(page) = pipeline.Format();
    page.resolution = param.m_outputResolution;
    if (!receiver.BeginPage(page))
    {
        return false;
    }
    const bool linesIn = RunLines(page.height, seconds, [&](int line) {
        pipeline.Read(line);
        pipeline.Adjust();
        return receiver.WriteLine(pipeline.Pack());
    });
    const bool complete = linesIn && RemoveDust(param);
    if (!receiver.EndPage(complete) || !complete)
    {
        return false;
    }

    lock.lock();
    m_lastFrame = frame;
    m_pages.push_back(std::move(page));
    return true;
}

bool Device::Scanner::SendResultImage(Lock& lock, RESULT_IMAGE& image)
{
    if (m_pages.empty())
    {
        return false;
    }
    const SCAN_PARAM& request = m_pages.back().request;
    const int longest = std::max(request.m_pixelWidth, request.m_pixelHeight);
    const auto reduced = [&](int pixels) { return std::max(1, MulDiv(pixels, kResultImageSize, longest)); };
    IMAGE_PARAM param = request.m_image;
    param.m_bitsPerChannel = 8;
    Pipeline pipeline(m_bed, m_lastFrame, {reduced(request.m_pixelWidth), reduced(request.m_pixelHeight)},
                      reduced(request.m_scanResolution), param);

    std::vector<std::uint8_t> bytes;
    for (int line = 0; line < pipeline.Format().height; ++line)
    {
        pipeline.Read(line);
        pipeline.Adjust();
        for (const std::uint8_t level : pipeline.Pack())
        {
            bytes.insert(bytes.end(), 3 / param.m_channels, level);
        }
    }
    image = {pipeline.Format().width, pipeline.Format().height, 3, 8};
    SendLines(lock, std::move(bytes));
    return true;
}

void Device::Scanner::RefillFeeder()
{
    // A scan starts with a fresh sheet.
    m_sidesFed += m_sidesFed % 2;
    if (m_sidesFed >= 2 * m_originals.sheets)
    {
        m_sidesFed = 0;
    }
}

// Trouble must show in the first status after the start.
void Device::Scanner::PickUpSheet()
{
    m_paperTrouble = PaperStatus::Ready;
    m_askedForPaper = false;
    if (!IsFeeder(m_source) || m_sidesFed % 2 != 0)
    {
        return;
    }
    if (Strikes(m_faults.troubledSheet))
    {
        m_paperTrouble = m_faults.paperTrouble;
    }
    else if (m_sidesFed >= 2 * m_originals.sheets)
    {
        m_paperTrouble = PaperStatus::Empty;
    }
    if (m_paperTrouble != PaperStatus::Ready && m_pass.m_hostFeedPolling == FeedPolling::Device)
    {
        Report(MessageFor(m_paperTrouble));
    }
}

bool Device::Scanner::FeedSheet()
{
    Lock lock(m_mutex);
    m_pageNumber = 0;
    if (!IsFeeder(m_source))
    {
        return true;
    }
    if (!WaitWhile(lock, [&] { return m_paperTrouble != PaperStatus::Ready; }))
    {
        return false;
    }
    const bool twoSided = (m_source & kSourceTwoSided) != 0;
    const bool turnedOver = m_sidesFed % 2 != 0;
    m_pageNumber = (twoSided ? m_sidesFed : m_sidesFed / 2) + 1;
    m_sidesFed += twoSided ? 1 : 2;
    m_bed = LayOutSheet(m_model, m_pageNumber, turnedOver);
    return true;
}

DEVICE_STATUS Device::Scanner::Status()
{
    // The library asks again only after the user has seen to the trouble, and it cancels for all but an empty
    // feeder. When the module reports trouble itself, the trouble stays for the library to find.
    const bool reported = m_pass.m_hostFeedPolling == FeedPolling::Device;
    if (std::exchange(m_askedForPaper, false) || (Interrupted() && !reported))
    {
        m_paperTrouble = PaperStatus::Ready;
        m_changed.notify_all();
    }

    DEVICE_STATUS status{m_activity, PaperStatus::Ready, m_button, 0};
    if (IsFeeder(m_source))
    {
        // While the last sheet is being scanned, the empty tray is no trouble.
        const bool runOut = m_operation == DeviceOperation::Idle && m_sidesFed >= 2 * m_originals.sheets;
        status.m_paperStatus =
            m_paperTrouble == PaperStatus::Ready && runOut ? PaperStatus::Empty : m_paperTrouble;
    }
    return status;
}

} // namespace sim
