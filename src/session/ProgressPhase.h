// The phases of a device operation, as the progress window shows them.
#pragma once

#include <cstdint>

/// The phases up to WaitingForPage only wait; entering a later one starts the bar afresh.
enum class Phase : std::int32_t
{
    Preparing = 0,
    WarmingUp = 1,
    Maintenance = 2,
    Busy = 3,
    DetectingDocument = 4,
    WaitingForPage = 5,
    Previewing = 6,
    TransferringAreas = 7,
    ProcessingImages = 8,
    Starting = 9,
    Scan = 10, ///< A request: CDlgProgress::SetPhase turns it into Previewing, Scanning or ScanningBatch.
    Scanning = 11,
    ScanningBatch = 12,
    ScanningSizeFrame = 13,
    DevicePaused = 14,
};

/// Whether a worker goes on at once or waits until the window has shown its change.
enum class Tick
{
    NoWait,
    Wait,
};
