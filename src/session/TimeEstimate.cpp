#include "session/TimeEstimate.h"

#include "model/Configuration.h"

#include <jxvui/ScanParam.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace
{
/// The device's speed values are in thousandths.
constexpr double kUnitRate = 1000;
constexpr int kDustPassSlowdown = 6;

// The device counts an image from 0 to 1000. With an infrared pass, that pass takes the first 200 and the
// visible one the next 700.
constexpr std::uint32_t kDustPassSteps = 200;
constexpr std::uint32_t kVisiblePassSteps = 700;

/// A smaller difference between estimate and measurement would only make the figure jitter.
constexpr double kTolerance = 500;

bool IsBetween(std::uint32_t low, std::uint32_t done, std::uint32_t high)
{
    return low < done && done < high;
}

double DeviceLines(std::span<const std::int32_t> resolutions, int step, const SCAN_PARAM& param)
{
    if (step < 0 || step >= std::ssize(resolutions))
        return 0;
    const std::int64_t wholeLines =
        std::int64_t{resolutions[step]} * param.m_pixelHeight / std::max(param.m_scanResolution, 1);
    return static_cast<double>(wholeLines);
}
} // namespace

ImageCost ComputeImageCost(const CConfiguration& config, int area, const SCAN_PARAM& param)
{
    const DEVICE_INFO& device = config.m_deviceInfo;
    const CAreaSetting& setting = config.GetArea(area);
    const int dpi = std::max(param.m_scanResolution, 1);
    const double lineTime = config.GetRate(param.m_outputResolution) / kUnitRate;
    const double pass = DeviceLines(device.m_resolutions, config.GetRateStep(dpi), param) * lineTime;
    const int wholeLoadFactor = setting.m_loadFactor / kUnitLoadFactor;

    ImageCost cost;
    cost.scan = wholeLoadFactor * pass;
    cost.exactScan = setting.m_loadFactor * pass / kUnitLoadFactor;
    cost.hasDustPass = device.HasInfrared() && setting.m_levelB != CorrectionLevel::None;
    if (cost.hasDustPass)
        cost.dust = kDustPassSlowdown * lineTime *
                    DeviceLines(device.m_resolutions2, config.GetRateStepSecond(dpi), param);
    return cost;
}

void TimeEstimate::Start(int imageCount, int extra, DWORD now)
{
    const CAutoLock lock(m_lock);
    // A continuous run announces an open number of images.
    m_images.assign(std::clamp(imageCount, 0, kMaxAreas), {});
    m_extra = extra;
    m_startTick = now;
}

void TimeEstimate::StartImage(DWORD now)
{
    const CAutoLock lock(m_lock);
    m_imageStartTick = now;
    m_tick200.reset();
    m_firstProgress.reset();
}

void TimeEstimate::Expect(int image, const ImageCost& cost)
{
    const CAutoLock lock(m_lock);
    if (image < 0 || image >= std::ssize(m_images))
        return;
    Image& entry = m_images[image];
    entry.cost = cost;
    entry.estimate = std::max(entry.estimate, cost.scan + cost.dust);
}

std::optional<double> TimeEstimate::Remaining(const ImageProgress& progress, DWORD now)
{
    const CAutoLock lock(m_lock);
    if (std::ranges::none_of(m_images, [](const Image& image) { return image.estimate > 0; }))
        return std::nullopt;
    if (progress.image < 0 || progress.image >= std::ssize(m_images))
        return 0.0;

    Correct(progress.image, Measure(m_images[progress.image].cost, progress, now));

    double total = 0;
    for (const Image& image : m_images)
    {
        // The extra time is that of the long corrections, which only an image with the infrared pass has. It
        // follows the passes, and is counted here alone, since no pace of a pass can correct it.
        if (image.estimate >= 0)
            total += image.estimate + (image.cost.hasDustPass ? m_extra : 0);
    }
    return std::max(0.0, total - (now - m_startTick));
}

/// The whole time of the image at its present pace; 0 near the ends of a pass, where the pace is uneven.
double TimeEstimate::Measure(const ImageCost& cost, const ImageProgress& progress, DWORD now)
{
    const std::uint32_t done = progress.done;
    const double elapsed = now - m_imageStartTick;
    if (!cost.hasDustPass)
        return MeasurePace(progress);

    if (done > kDustPassSteps && !m_tick200)
        m_tick200 = now;
    if (IsBetween(25, done, 175))
        return cost.exactScan + elapsed * kDustPassSteps / done;
    if (!IsBetween(250, done, 850))
        return 0;
    const double dustPass = m_tick200.value_or(now) - m_imageStartTick;
    return dustPass + (elapsed - dustPass) * kVisiblePassSteps / (done - kDustPassSteps);
}

/// The whole time of an image from the pace since its first progress: that came a query's pause after its
/// start at most, which in a short image is a good part of it.
double TimeEstimate::MeasurePace(const ImageProgress& progress)
{
    if (!m_firstProgress && progress.done > 0 && progress.done < progress.total)
        m_firstProgress = progress;
    if (!IsBetween(250, progress.done, 950) || !m_firstProgress || progress.done <= m_firstProgress->done)
        return 0;
    const double elapsed = progress.readTick - m_firstProgress->readTick;
    return elapsed * progress.total / (progress.done - m_firstProgress->done);
}

/// The images still to come are taken to be off by the same factor as this one.
void TimeEstimate::Correct(int image, double measured)
{
    const double estimate = m_images[image].estimate;
    if (measured <= 0 || estimate <= 0 || std::abs(std::trunc(measured) - std::trunc(estimate)) <= kTolerance)
        return;
    for (Image& later : std::span(m_images).subspan(image))
    {
        if (later.estimate >= 0)
            later.estimate = std::trunc(later.estimate * (measured / estimate));
    }
}
