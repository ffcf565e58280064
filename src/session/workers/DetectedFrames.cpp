// Reading the frames that the device found in its last pass.
#include "base/Host.h"
#include "model/Configuration.h"
#include "model/Geometry.h"
#include "session/workers/Worker.h"

#include <algorithm>

namespace
{
constexpr int kMostPlatenFrames = 12;

bool ReadFilmFrames(CConfiguration& config, int kindWord)
{
    config.SetDetectedKind(static_cast<std::uint16_t>(kindWord));
    config.AddDetectedFrame(DetectedFrameKind::Film, std::nullopt);
    for (int index = 0; index < kMaxAreas; ++index)
    {
        const auto frame = host::GetDetectFrame(index);
        if (!frame)
            return false;
        const RECT bounds = QuadBoundingRect(host::ToQuad(*frame));
        if (std::max(bounds.right, bounds.bottom) < 1)
            break;
        config.AddDetectedFrame(DetectedFrameKind::Film, frame);
    }
    return true;
}

bool ReadPlatenFrames(CConfiguration& config)
{
    const DEVICE_FRAME wholeDocument = host::ToDeviceFrame(config.GetDocumentQuad());
    const bool useSize = config.m_stat.m_useSizeFrame != 0;

    const auto document = host::GetDocumentFrame();
    if (!document)
    {
        config.m_stat.m_imageError = TRUE;
        return false;
    }
    const bool found = !host::ToQuad(*document).IsZero();
    config.AddDetectedFrame(DetectedFrameKind::Document, found && !useSize ? *document : wholeDocument);

    config.AddDetectedFrame(DetectedFrameKind::Platen, std::nullopt);
    for (int index = 0; index < kMostPlatenFrames; ++index)
    {
        const auto frame = host::GetDetectFrame(index);
        if (!frame)
            return false;
        if (host::ToQuad(*frame).IsZero())
            break;
        config.AddDetectedFrame(DetectedFrameKind::Platen, useSize ? wholeDocument : *frame);
    }
    return true;
}
} // namespace

bool ReadDetectedFrames(CDlgProgress* dialog)
{
    CConfiguration& config = Config();
    STAT_BLOCK& stat = config.m_stat;
    const bool waits =
        stat.m_scanKind != ScanKind::DetectUpright && config.m_deviceInfo.WaitsForRingBuffer(stat);
    if (waits && !PollUntil(dialog, host::GetStartWriteRingBuffer))
        return false;

    config.ResetDetection();
    const auto count = host::GetDetectCount();
    if (!count)
    {
        stat.m_imageError = TRUE;
        return false;
    }
    return stat.IsPlaten() ? ReadPlatenFrames(config) : ReadFilmFrames(config, *count);
}
