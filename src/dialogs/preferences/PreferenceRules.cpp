/*
 * Decides from the device's abilities which rows the preference pages leave out, and converts the
 * monitor gamma between text and an integer in thousandths. Both ways of reading a gamma pass
 * through ReadThousandths and end in RoundUpToStep, so their results share one range and one step.
 * The functions keep no state.
 */
#include "dialogs/preferences/PreferenceRules.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "ids/Controls.h"
#include "ui/LayoutItems.h"

#include <algorithm>

namespace
{
constexpr double kGammaScale = 1000.0;
constexpr int kGammaStep = 10;

// Returns a double, so that the callers can add 0.5 and truncate, which rounds to the nearest
// thousandth.
double ReadThousandths(std::wstring_view text)
{
    return text.empty() ? kDefaultGamma : ParseNumber(text) * kGammaScale;
}

// Clamps first, then rounds up: 1234 becomes (1234 + 9) / 10 * 10 = 1240, while 1240 stays. Both
// limits are multiples of the step, so rounding cannot leave the range.
int RoundUpToStep(int gamma)
{
    return (std::clamp(gamma, kMinGamma, kMaxGamma) + kGammaStep - 1) / kGammaStep * kGammaStep;
}
} // namespace

std::vector<int> HiddenOnScannerPage(const DEVICE_INFO& device)
{
    // Each entry pairs a row's controls with whether the row stays. IDC_PREF_SILENT_ON has a
    // constant false, so no device shows it.
    return HiddenIds({
        {{IDC_PREF_AUTO_POWER_LABEL, IDC_PREF_AUTO_POWER}, device.HasAutoPower()},
        {{IDC_PREF_AUTO_POWER_LINE}, device.HasAutoPower() || device.HasPowerSettings()},
        {{IDC_PREF_SILENT_ON}, false},
        {{IDC_PREF_SILENT_LABEL, IDC_PREF_SILENT, IDC_PREF_SILENT_LINE}, device.HasSilentMode()},
        {{IDC_MAINTENANCE_LINE, IDC_MAINTENANCE_LABEL}, device.HasMaintenance()},
        {{IDC_CALIBRATE_GLASS_LABEL, IDC_CALIBRATE_GLASS}, device.HasCalibration()},
        {{IDC_CALIBRATE_FILM_LABEL, IDC_CALIBRATE_FILM}, device.HasFilmCalibration()},
        {{IDC_CALIBRATE_ALWAYS_LABEL, IDC_CALIBRATE_ALWAYS}, device.HasScannerSetting()},
        {{IDC_SELF_TEST_LINE, IDC_SELF_TEST}, device.HasDiagnosis()},
    });
}

std::vector<int> HiddenOnScanPage(const DEVICE_INFO& device)
{
    // The heading of the large scans stays as long as either of its two boxes does.
    return HiddenIds({
        {{IDC_FEED_SPEED_LINE, IDC_FEED_SPEED_LABEL, IDC_FEED_NORMALLY, IDC_FEED_GENTLY},
         device.OffersFeederOptionA()},
        {{IDC_FEED_TIMING_LINE, IDC_FEED_TIMING_LABEL, IDC_FEED_EARLY, IDC_FEED_ONE_BY_ONE},
         device.OffersFeederOptionB()},
        {{IDC_NO_WINDOW_LINE, IDC_NO_WINDOW_LABEL, IDC_TRIM_FILM_FRAMES}, device.HasFilmUnit()},
        {{IDC_LARGE_SCANS_LINE, IDC_LARGE_SCANS_LABEL}, device.HasSixteenBit() || device.HasLargeImages()},
        {{IDC_ALLOW_SIXTEEN_BIT}, device.HasSixteenBit()},
        {{IDC_ALLOW_LARGE_IMAGES}, device.HasLargeImages()},
    });
}

bool CanSetSilentMode(const DEVICE_INFO& device)
{
    return !device.HasSilentSchedule() || device.IsConnected();
}

std::wstring FormatGamma(int gamma)
{
    return Format(L"%0.2f", gamma / kGammaScale);
}

// The range is checked before the step is applied, so "0.05" gives 50 and is refused rather than
// raised to the minimum.
std::optional<int> ParseGamma(std::wstring_view text)
{
    const int gamma = TruncateToInt(ReadThousandths(text) + 0.5);
    if (gamma < kMinGamma || gamma > kMaxGamma)
        return std::nullopt;
    return RoundUpToStep(gamma);
}

std::optional<int> StepGamma(std::wstring_view text, int steps)
{
    const int current = TruncateToInt(ReadThousandths(text) + 0.5);
    const int next = current + steps * kGammaStep;
    // Refused only when start and target lie beyond the same limit. From "0.05", one step reaches
    // 60 and gives nothing, but five reach 100 and are accepted. From "10.00", a step up reaches
    // 10010 and is clamped back to 10000.
    if (std::max(current, next) < kMinGamma || std::min(current, next) > kMaxGamma)
        return std::nullopt;
    return RoundUpToStep(next);
}
