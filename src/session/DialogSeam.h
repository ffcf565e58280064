// The dialogs of the layer above that the session opens. The defaults show nothing and answer Cancel.
#pragma once

#include "platform/Windows.h"

class DialogSeam
{
public:
    virtual ~DialogSeam() = default;

    /// Each runs its dialog modally and gives IDOK or IDCANCEL.
    virtual int ShowSilentSetting(HWND /*owner*/) { return IDCANCEL; }
    virtual int ShowAutoPowerSetting(HWND /*owner*/) { return IDCANCEL; }

    /// The gallery.
    virtual int ShowSampleDialog(int /*number*/) { return 0; }
};

/// Connects the seam, which must outlive the connection; null puts the default back.
void SetDialogSeam(DialogSeam* seam);
DialogSeam& Dialogs();
