// What all workers share: their end, and the loops that follow the device. A null dialog means that the
// caller is the user-interface thread itself. The loops give false for a failure or a cancel.
#pragma once

#include "platform/Windows.h"

#include <functional>
#include <optional>

class CDlgProgress;

/// Exit codes.
constexpr UINT kWorkerSucceeded = 0;
constexpr UINT kWorkerFailed = 1;

/// The last step of every worker, which returns the exit code that this gives.
UINT EndWorker(CDlgProgress* dialog, bool failed);

/// How long an operation waits for a scanner that is busy with something else.
constexpr ULONGLONG kLongestReadyWaitMs = 30000;

/// Announces an operation and waits until the device is ready for it.
bool BeginWhenReady(CDlgProgress* dialog);
/// False also when the scanner stays busy for kLongestReadyWaitMs: the user is told, and the session ends
/// if it has no window.
bool WaitDeviceReady(CDlgProgress* dialog);

/// Follows the device until it is idle, putting paper problems to the user.
bool WatchDeviceStatus(CDlgProgress* dialog);

/// Follows one image to its end. The device's speed is noted for the resolution `rateIndex`.
bool TrackTransferProgress(CDlgProgress& dialog, int area, int rateIndex);
/// The same without moving the bar.
bool WaitForTransfer(CDlgProgress* dialog);

/// Reads what the device detected into the configuration.
bool ReadDetectedFrames(CDlgProgress* dialog);

/// Sleeps between two queries. False when the worker must give up because its window is closing.
bool PauseBetweenQueries(CDlgProgress* dialog);

/// Asks every 100 ms until the answer is true. False when there is no answer or the operation is aborted.
bool PollUntil(CDlgProgress* dialog, const std::function<std::optional<bool>()>& ask);

/// When the operation has been aborted, passes that on to the device and gives true.
bool CancelIfAborted(const CDlgProgress* dialog);

/// The device has ended the page with the first message of the pair, or with both.
bool HasDeviceEndedPage();
