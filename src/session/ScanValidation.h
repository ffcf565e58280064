// The checks and questions that stand between a scan request and the device.
#pragma once

#include "ids/Strings.h"

/// What a session shows, which decides what becomes of it when a scan is refused.
enum class SessionShape
{
    NoWindow,     ///< The module asked for a scan and shows the pictures itself, if at all.
    GuidancePage, ///< Without the full window, but with the page on which the user ticks the pictures.
    FullWindow,
};

struct RefusalRule
{
    int nothingToScanTextId;
    /// After any refusal: no frame ticked, over a limit, or a question declined.
    bool requestsClose;
};

/// Where a window is shown, the user can put right what was refused and press Scan again, so the session
/// goes on. Without one nobody can, and the module waits for a close.
constexpr RefusalRule GetRefusalRule(SessionShape shape, bool hostAllowsNoImages)
{
    const bool hostsRequest = hostAllowsNoImages || shape == SessionShape::NoWindow;
    return {hostsRequest ? IDS_NOTHING_REQUESTED : IDS_NOTHING_TO_SCAN, shape == SessionShape::NoWindow};
}

/// False when there is nothing to scan, the scan would go over a limit, or the user has thought better of it.
/// Shows at most one box for a refusal; the rule gives the text for nothing to scan.
bool ValidateScanRequest(const RefusalRule& rule);
