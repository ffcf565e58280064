// The checks and questions that stand between a scan request and the device.
#pragma once

/// False when there is nothing to scan, the scan would go over a limit, or the user has thought better of it.
/// Shows at most one box for a refusal.
bool ValidateScanRequest();
