// The checks and questions that stand between a scan request and the device.
#pragma once

enum class ScanCheck
{
    Passed,
    NothingToScan,
    Refused, ///< Over a limit, or the user has thought better of it.
};

/// Shows at most one box for a refusal.
ScanCheck ValidateScanRequest();
