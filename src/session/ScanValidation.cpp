/*
 * Decides whether a scan request may go on, in a fixed order: something to scan, then the hard
 * limits, then the questions the user can decline. ValidateScanRequest reads the warnings once and
 * hands them to both later steps, and the first refusal ends the check. A refusal for a limit
 * shows its own message; a declined question needs no further one.
 */
#include "session/ScanValidation.h"

#include "base/AppState.h"
#include "model/Configuration.h"
#include "session/notices/AskDialog.h"
#include "ui/MessageBox.h"
#include "ui/WindowSeam.h"

#include <string>

namespace
{
/// In MiB.
MessageArgument ThumbnailDataLimit(const CAreaSetting& area)
{
    switch (area.BitsPerPixel())
    {
    case 1:
        return L"5";
    case 8:
    case 16:
        return L"35";
    case 24:
    case 48:
        return L"100";
    default:
        return std::nullopt;
    }
}

bool IsWithinLimits(const CConfiguration& config, ScanWarnings warnings)
{
    const auto refuse = [](MessageNumber number, const auto&... arguments) {
        ShowMessageByNumber(number, GetMessageOwner(), arguments...);
        return false;
    };
    // The same overLimit flag is final here but only leads to a question in UserAccepts, so this
    // case must be caught first.
    if (warnings.overLimit && config.m_stat.IsPlaten() && config.m_stat.HasThumbnails())
        return refuse(MessageNumber::ThumbnailDataTooLarge, ThumbnailDataLimit(config.GetArea()));

    const DEVICE_INFO& device = config.m_deviceInfo;
    const OutputLimit limit = config.CheckOutputLimits();
    if (limit == OutputLimit::Host)
        return refuse(MessageNumber::OverHostLimits, std::to_wstring(device.m_hostMaxWidth),
                      std::to_wstring(device.m_hostMaxHeight));
    if (limit == OutputLimit::Driver)
        return refuse(MessageNumber::OverDeviceLimits);
    return config.HasEnoughDiskSpace() || refuse(MessageNumber::NotEnoughDiskSpace);
}

bool Confirms(Question question)
{
    // A question that could not be shown is no answer, and no yes.
    return ShowAskDialog(question, GetMessageOwner()) == IDOK;
}

bool UserAccepts(const CConfiguration& config, ScanWarnings warnings)
{
    const STAT_BLOCK& stat = config.m_stat;
    // Accepting this question does not end the check: a scan that is also over the limit can go on
    // to a second one.
    if (warnings.sixteenBit && stat.m_hostScanQuestion != kNoScanQuestion &&
        !Confirms(stat.m_hostScanQuestion == 0 ? Question::SixteenBit : Question::SixteenBitHostReduces))
        return false;
    if (!warnings.overLimit)
        return true;
    if (!App().m_noUI)
        return Confirms(Question::LargeImage);
    // Without the user interface, film, the special scan kinds and size-frame scans pass unasked.
    return stat.IsFilm() || !config.IsOrdinaryScanKind() || stat.m_useSizeFrame ||
           Confirms(Question::LargeImageNoUi);
}
} // namespace

bool ValidateScanRequest(const RefusalRule& rule)
{
    const CConfiguration& config = Config();
    if (config.CountAreasToScan() <= 0)
    {
        ShowMessageById(rule.nothingToScanTextId, GetMessageOwner(), MB_ICONWARNING);
        return false;
    }
    const ScanWarnings warnings = config.GetScanWarnings();
    return IsWithinLimits(config, warnings) && UserAccepts(config, warnings);
}
