/*
 * Turns a phase, a configuration and a few numbers into what the progress window shows: the bar's
 * position, the texts, the rows under the details and the controls to hide. The functions keep no
 * state and touch no window, so the caller applies their results. DescribeImage returns rows whose
 * shown flags tell which corrections apply; GetHiddenProgressIds takes such rows with a view and
 * puts their hidden controls into one list with the window's own.
 */
#include "session/ProgressRules.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "ids/Controls.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "ui/LayoutItems.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kMinute = 60'000;
constexpr double kHour = 60 * kMinute;

// Phase::TransferringAreas is left out on purpose of the time row: GetHiddenProgressIds shows a
// count for it, but no remaining time.
bool IsScanning(Phase phase)
{
    return phase == Phase::Scanning || phase == Phase::ScanningBatch || phase == Phase::ScanningSizeFrame;
}
} // namespace

std::optional<int> GetBarPosition(std::int64_t done, std::int64_t total)
{
    if (total <= 1)
        return std::nullopt;
    // The scale is total - 1, which is why a total of 1 must be turned away first. Step 5 of 11
    // gives 5 * 30000 / 10 - 1 = 14999; step 0 gives -1, which the clamp lifts to 0; step 10 gives
    // 29999.
    const std::int64_t position = done * kBarEnd / (total - 1);
    return static_cast<int>(std::clamp<std::int64_t>(position - 1, 0, kBarEnd));
}

Phase ResolveScanPhase(const CConfiguration& config, bool noUI)
{
    const STAT_BLOCK& stat = config.m_stat;
    // Tested first, so such a scan counts as a preview even where noUI or a feeder would make it a
    // batch.
    if (stat.m_useSizeFrame && !config.IsOrdinaryScanKind())
        return Phase::Previewing;
    const bool batch = noUI || stat.IsFeeder() || (stat.IsPlaten() && stat.m_thumbnailView) ||
                       (stat.IsFilm() && stat.IsCompactMode());
    return batch ? Phase::ScanningBatch : Phase::Scanning;
}

int GetPhaseTitleId(Phase phase)
{
    return phase == Phase::ProcessingImages ? IDS_PROGRESS_TITLE_PROCESSING : IDS_PROGRESS_TITLE;
}

std::wstring GetPhaseText(Phase phase)
{
    switch (phase)
    {
    case Phase::Preparing:
    case Phase::Starting:
        return LoadResString(IDS_PHASE_PREPARING);
    case Phase::WarmingUp:
        return LoadResString(IDS_PHASE_WARMING_UP);
    case Phase::Maintenance:
        return LoadResString(IDS_PHASE_CALIBRATING);
    case Phase::Busy:
        return LoadResString(IDS_PHASE_BUSY);
    case Phase::DetectingDocument:
        return LoadResString(IDS_PHASE_CHECKING_ORIGINAL);
    case Phase::WaitingForPage:
        return LoadResString(IDS_PHASE_WAITING_FOR_PAGE);
    case Phase::Previewing:
        return LoadResString(IDS_PHASE_PREVIEWING);
    case Phase::TransferringAreas:
        return LoadResString(IDS_PHASE_TRANSFERRING);
    case Phase::ProcessingImages:
        // GetHiddenProgressIds hides the phase text during processing, so there is nothing to
        // word.
        return {};
    case Phase::Scanning:
    case Phase::ScanningBatch:
    case Phase::ScanningSizeFrame:
        return LoadResString(IDS_PHASE_SCANNING);
    case Phase::DevicePaused:
        return LoadResString(IDS_PHASE_ADJUSTING);
    // Phase::Scan has no case of its own and ends here.
    default:
        return LoadResString(IDS_PROGRESS_TITLE);
    }
}

std::wstring FormatPageCount(const CConfiguration& config, int pageCount)
{
    const STAT_BLOCK& stat = config.m_stat;
    const int current = std::max(pageCount, 1);
    // Keeps the total from falling below the current number: page 3 with 2 areas counts as 3 of 3,
    // and a page count of 0 as 1 of 2.
    const int count = std::max(config.CountAreasToScan(), current);
    const bool continuous = config.RepeatsPages();

    // An unlimited count has no total to show. It falls through to the bare page number or, with
    // neither a feeder nor repeating pages, to an empty text.
    if (count != kUnlimitedImages && (stat.IsFilm() || (stat.IsPlaten() && !continuous)))
    {
        const bool filmFrames = stat.IsFilm() && stat.m_thumbnailView;
        return Format(LoadResString(filmFrames ? IDS_PROGRESS_FRAME_OF : IDS_PROGRESS_IMAGE_OF), current,
                      count);
    }
    return stat.IsFeeder() || continuous ? Format(LoadResString(IDS_PROGRESS_PAGE), current) : std::wstring();
}

std::wstring FormatRemainingTime(std::optional<double> milliseconds)
{
    if (!milliseconds)
        return {};
    if (*milliseconds > kHour)
        return LoadResString(IDS_TIME_OVER_AN_HOUR);
    if (*milliseconds < kMinute)
        return LoadResString(IDS_TIME_UNDER_A_MINUTE);
    // Drops the fraction of a millisecond, then rounds up: 90,000 gives 2 and 60,000.4 still gives
    // 1. Exactly an hour passes the test above and gives 60.
    const auto minutes = static_cast<int>(std::ceil(std::trunc(*milliseconds) / kMinute));
    return Format(LoadResString(IDS_TIME_MINUTES), minutes);
}

SettingRows DescribeImage(const CConfiguration& config, int image)
{
    const int area = config.GetAreaIndexForImage(image);
    const CorrectionContext context = config.GetCorrectionContext(area);
    const CorrectionReport values = ReportCorrectionsInProgress(context, config.GetArea(area));
    CorrectionSet shown = OfferedCorrections(context);
    // The host can ask for the one-step enhancement in modes whose pages do not offer it.
    shown.modeE = shown.modeE || values.modeE != 0;

    SettingRows rows = DescribeScanMode(config, area, ScanModeRow::OutputSize);
    const SettingRows corrections = DescribeCorrections(shown, values);
    rows.insert(rows.end(), corrections.begin(), corrections.end());
    return rows;
}

std::vector<int> GetHiddenProgressIds(const ProgressView& view, SettingRows rows)
{
    // Processing is short and cannot be cancelled, so it gets a bare bar.
    const bool processing = view.phase == Phase::ProcessingImages;
    const bool counting = IsScanning(view.phase) || view.phase == Phase::TransferringAreas;
    const bool bar =
        counting || processing || view.phase == Phase::Previewing || view.phase == Phase::DevicePaused;
    const bool details = view.details && !processing;

    std::vector<int> hidden = HiddenIds({
        {{IDC_PROGRESS_PHASE, IDC_PROGRESS_DETAILS, IDC_PROGRESS_DETAILS_LABEL, IDCANCEL}, !processing},
        {{IDC_PROGRESS_BAR}, bar},
        {{IDC_PROGRESS_PERCENT}, bar && !view.marquee},
        {{IDC_PROGRESS_COUNT_LABEL, IDC_PROGRESS_COUNT}, counting},
        {{IDC_PROGRESS_TIME_LABEL, IDC_PROGRESS_TIME}, IsScanning(view.phase) && view.film},
        {{IDC_PROGRESS_STATUS_LINE}, bar && !processing},
        {{IDC_PROGRESS_DETAILS_LINE}, details},
    });
    // The rows came by value, so folding them away with the details leaves the caller's flags as
    // they were.
    for (SettingRow& row : rows)
        row.shown = row.shown && details;
    AppendHiddenIds(rows, hidden);
    return hidden;
}
