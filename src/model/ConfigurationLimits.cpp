// How large the output will be, whether that is too large, and how fast the device makes it.
#include "model/Configuration.h"

#include "base/Format.h"
#include "base/Length.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Strings.h"
#include "model/Geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr double kMiB = 1 << 20;
constexpr double kGiB = 1 << 30;

// The sizes above which the user is warned. Straightening a thumbnail needs the image in memory.
constexpr double kLargeImage = 100 * kMiB;
// At 8 bits per pixel this is 36,700,160 pixels. At 16 bits it is half as many.
constexpr double kLargeGreyThumbnail = 35 * kMiB;
constexpr double kLargeBlackAndWhiteThumbnail = 5 * kMiB;

// The result holds indices in ascending order. With onlyChecked set, areas without a check mark
// are left out, so the list can be empty and the callers then find nothing to object to.
std::vector<int> AreasToScan(const CConfiguration& config, bool onlyChecked)
{
    std::vector<int> indices;
    for (int n = 0; n < config.AreaCount(); ++n)
        if (!onlyChecked || config.m_areas[n].m_checked)
            indices.push_back(n);
    return indices;
}

std::wstring_view NumberPattern(LengthUnit unit)
{
    if (unit == UNIT_INCH)
        return L"%.2f";
    return unit == UNIT_MM ? L"%.1f" : L"%.0f";
}

/// The room that the data-source module's working files take, as a multiple of the image.
int WorkingSpaceFactor(const CConfiguration& config, const CAreaSetting& area)
{
    // The factors multiply. An 8-bit film area with both corrections on a device without infrared
    // needs 4 * 2 = 8 times the image; a 16-bit one gets 2 from the first correction and nothing
    // from the second.
    const bool eightBit = area.m_bitsPerChannel == 8;
    int factor = 1;
    if (area.m_levelD != CorrectionLevel::None && (eightBit || area.IsSixteenBit()))
        factor = eightBit ? 4 : 2;
    if (area.m_levelB != CorrectionLevel::None && eightBit && config.m_stat.IsFilm() &&
        !config.m_deviceInfo.HasInfrared())
        factor *= 2;
    return factor;
}

// Finds the first listed resolution that is at least dpi, or the last step if none is. With 300,
// 600 and 1200 listed, 400 gives step 1 and 5000 gives step 2. An empty list gives step 0, so the
// result is never negative.
int RateStep(const std::vector<std::int32_t>& resolutions, int dpi)
{
    const int last = std::min(static_cast<int>(resolutions.size()), kScanRateSteps) - 1;
    int step = 0;
    while (step < last && static_cast<unsigned>(resolutions[step]) < static_cast<unsigned>(dpi))
        ++step;
    return step;
}
} // namespace

double CConfiguration::GetOutputLength(bool vertical, int n, std::optional<LengthUnit> unit) const
{
    const CAreaSetting& area = GetArea(n);
    const LengthUnit shownIn = unit.value_or(area.m_unit);
    if (!area.IsFreeSize())
    {
        const double length = vertical ? area.m_sizeHeight : area.m_sizeWidth;
        // A size defined in pixels is held at kPixelSizeDpi. For other units it is converted to
        // the length those pixels take at the area's resolution, and without a resolution the
        // length is 0.
        if (shownIn == UNIT_PIXEL || !area.IsPixelSize())
            return length;
        return area.m_resolution > 0 ? length * kPixelSizeDpi / area.m_resolution : 0.0;
    }

    // Through the texts, so that the output is the scale times the frame as the user reads them.
    const QUAD quad = GetAreaQuad(n);
    const std::wstring frame =
        FormatLength(shownIn, area.m_resolution, vertical ? QuadHeight(quad) : QuadWidth(quad));
    // The product is written with the decimals of its unit and read back. A frame shown as 3.33
    // inches at a scale of 2 thus gives 6.66, whatever digits the exact frame had beyond that.
    return ParseLength(area.m_resolution, shownIn,
                       Format(NumberPattern(shownIn), ParseNumber(frame) * area.m_scale));
}

SIZE CConfiguration::GetOutputPixels(int n) const
{
    const int dpi = GetArea(n).OutputDpi();
    return {LengthToPixels(dpi, GetOutputLength(false, n, UNIT_PIXEL)),
            LengthToPixels(dpi, GetOutputLength(true, n, UNIT_PIXEL))};
}

double CConfiguration::GetAreaDataSize(int n) const
{
    const SIZE pixels = GetOutputPixels(n);
    // Working in double keeps large pixel counts from overflowing. An image of 2480 x 3508 at 24
    // bits gives 26,099,520 bytes; padding at the row ends is not counted.
    return static_cast<double>(pixels.cx) * pixels.cy * GetArea(n).BitsPerPixel() / 8;
}

bool CConfiguration::IsDataSizeOverLimit(int n) const
{
    const double size = GetAreaDataSize(n);
    // The tighter limits by depth apply only to platen thumbnails. Everything else is measured
    // against the general one.
    if (!m_stat.IsPlaten() || !m_stat.HasThumbnails())
        return size > kLargeImage;
    switch (GetArea(n).BitsPerPixel())
    {
    case 1:
        return size > kLargeBlackAndWhiteThumbnail;
    case 8:
    case 16:
        return size > kLargeGreyThumbnail;
    case 24:
    case 48:
        return size > kLargeImage;
    default:
        return false;
    }
}

OutputLimit CConfiguration::CheckOutputLimits() const
{
    const DEVICE_INFO& device = m_deviceInfo;
    // The host's limits count only if both are given, and then they replace the driver's limits,
    // including the one on data size.
    const bool hostLimits = device.m_hostMaxWidth != kNoHostLimit && device.m_hostMaxHeight != kNoHostLimit;
    const int large = m_stat.m_largeImageLimits ? 1 : 0;
    for (const int n : AreasToScan(*this, m_stat.HasThumbnails()))
    {
        // The limits apply to the image as it is delivered, so a quarter-turned area is checked
        // with width and height exchanged.
        const SIZE pixels = OrientSize(m_areas[n].m_orientation, GetOutputPixels(n));
        // The size is rounded up to hundredths before the comparison: against a limit of 2, an
        // image of 1.991 GiB counts as 2.00 and passes, while 2.001 counts as 2.01 and does not.
        const double shownGiB = std::ceil(GetAreaDataSize(n) / kGiB * 100) / 100;
        if (hostLimits)
        {
            // The comparison is made by value across signed and unsigned types, so a negative
            // pixel count would not turn into a huge one.
            if (std::cmp_greater(pixels.cx, static_cast<std::uint32_t>(device.m_hostMaxWidth)) ||
                std::cmp_greater(pixels.cy, static_cast<std::uint32_t>(device.m_hostMaxHeight)))
                return OutputLimit::Host;
        }
        else if (pixels.cx > device.m_maxWidthPixels[large] || pixels.cy > device.m_maxHeightPixels[large] ||
                 shownGiB > device.m_maxDataGiB[large])
            return OutputLimit::Driver;
    }
    return OutputLimit::None;
}

bool CConfiguration::HasEnoughDiskSpace() const
{
    // A folder that is gone is replaced by the temporary one when the scan starts.
    std::optional<double> available = GetFreeBytes(std::wstring(TextIn(m_stat.m_saveFolder)));
    if (!available)
        available = GetFreeBytes(GetTemporaryFolder());
    // If the free space cannot be found out for either folder, the scan is not held back. Each
    // area is compared with the free space by itself.
    return !available || std::ranges::none_of(AreasToScan(*this, m_stat.m_thumbnailView), [&](int n) {
        return GetAreaDataSize(n) * WorkingSpaceFactor(*this, m_areas[n]) > *available;
    });
}

ScanWarnings CConfiguration::GetScanWarnings() const
{
    // The size warning belongs to the basic and advanced modes, while the one about sixteen bits
    // is given in every mode.
    const bool warnsOfSize = m_stat.IsBasicMode() || m_stat.IsAdvancedMode();
    ScanWarnings warnings;
    for (const int n : AreasToScan(*this, m_stat.HasThumbnails()))
    {
        warnings.sixteenBit = warnings.sixteenBit || m_areas[n].IsSixteenBit();
        warnings.overLimit = warnings.overLimit || (warnsOfSize && IsDataSizeOverLimit(n));
    }
    return warnings;
}

// For platen thumbnails, anything above 1200 goes up to the next doubling of it: 1600 becomes 2400
// and 3000 becomes 4800. The second loop condition ends the doubling once the highest resolution
// has been passed.
int CConfiguration::RoundScanResolution(int dpi) const
{
    constexpr int kFreelyChosen = 1200;
    if (!m_stat.IsPlaten() || !m_stat.HasThumbnails() || dpi <= kFreelyChosen)
        return dpi;
    int rounded = kFreelyChosen;
    while (rounded < dpi && rounded <= kMaxScanResolution)
        rounded *= 2;
    return rounded;
}

std::wstring CConfiguration::FormatResolution(int n) const
{
    return Format(L"%d %s", GetArea(n).m_resolution, LoadResString(IDS_DPI));
}

void CConfiguration::CountScan()
{
    if (m_stat.IsBasicMode())
        m_stat.CountUse(UseCounter::BasicScans);
    else if (m_stat.IsAdvancedMode())
        m_stat.CountUse(UseCounter::AdvancedScans);
    else if (m_stat.IsCompactMode())
        m_stat.CountUse(UseCounter::CompactScans);
    ForgetFavorites();
}

int CConfiguration::GetRateStep(int dpi) const
{
    return RateStep(m_deviceInfo.m_resolutions, dpi);
}

int CConfiguration::GetRateStepSecond(int dpi) const
{
    // From 2400 dpi on, some devices scan infrared at half the resolution, so 4800 is looked up as
    // 2400 in the second list.
    const bool halved = dpi >= 2400 && m_deviceInfo.HalvesInfraredResolution();
    return RateStep(m_deviceInfo.m_resolutions2, halved ? dpi / 2 : dpi);
}

void CConfiguration::SetRate(int dpi, int value)
{
    auto& rates = m_stat.m_scanRates;
    rates[GetRateStep(dpi)] = value;
    // A value in step 1 means that the higher steps are already filled, so a new measurement
    // changes its own step and no other.
    if (rates[1] != 0)
        return;

    // Until they are measured, the higher steps are estimated from the first.
    constexpr std::array kSlowdown{1, 2, 4, 8, 8, 16};
    // A first rate of 10 fills the steps with 10, 20, 40, 80, 80 and 160.
    for (std::size_t step = 1; step < kSlowdown.size(); ++step)
        rates[step] = Rescale(rates[0], kSlowdown[step], 1);
}

// Uses the same steps as SetRate, so a rate measured at one resolution answers for all others that
// fall into its step.
int CConfiguration::GetRate(int dpi) const
{
    return m_stat.m_scanRates[GetRateStep(dpi)];
}
