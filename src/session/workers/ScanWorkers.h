// The workers of a transfer, one for each kind of scan request.
#pragma once

#include "session/workers/PreviewWorkers.h"

UINT ScanThreadProc(CDlgProgress* dialog);
/// Previews the film to find its frames, and scans them.
UINT DetectScanThreadProc(CDlgProgress* dialog);
/// Scans page after page from whichever source the device reports.
UINT MultiPageThreadProc(CDlgProgress* dialog);

/// The bodies. Each gives false for a failure or a cancel.
bool RunScan(CDlgProgress& dialog, Begin begin);
bool RunDetectScan(CDlgProgress& dialog, Begin begin);
