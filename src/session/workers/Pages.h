// Between the pages of a scan: whether another follows, and the copy of each for the result window.
#pragma once

#include <optional>

class CDlgProgress;

enum class PageEnd
{
    Failed,
    Stop, ///< No further page follows.
    Next,
};

/// Waits for the feeder, the device's buttons or the user. Next at once for a scan that has no pages.
PageEnd HandlePageEnd(CDlgProgress& dialog);

/// Waits until the page has reached the host, asks the user, and tells the data-source module the answer.
/// The progress window is left hidden.
PageEnd AskNextPage(CDlgProgress& dialog);

/// Starts the bar again and counts the page.
void CountPage(CDlgProgress& dialog);
/// Not while images are being processed, whose one bar runs over all of them.
void RestartBar(CDlgProgress& dialog);

/// Does nothing unless the result window is in use.
void ReadResultThumbnails(CDlgProgress& dialog);
