// The workers that fill the preview: the whole image, and each area's processed images and histograms. Their
// bodies may also run on the user-interface thread, with a null dialog and EndWorker after them.
#pragma once

#include "platform/Rect.h"

#include <jxvui/ScanParam.h>

class CDlgProgress;

/// A preview, and then the frames that the device detected in it.
UINT PreviewDetectThreadProc(CDlgProgress* dialog);
/// A preview alone, zoomed or not.
UINT PreviewThreadProc(CDlgProgress* dialog);
UINT ThumbnailThreadProc(CDlgProgress* dialog);

/// Whether the caller has announced the operation already.
enum class Begin
{
    Now,
    Done,
};

/// False only when the device did not become ready. A pass that did not start leaves no preview
/// (STAT_BLOCK::m_previewDone), and one that broke off sets STAT_BLOCK::m_imageError.
bool RunPreviewScan(CDlgProgress* dialog, PreviewKind kind, Begin begin = Begin::Now);

/// Sizes the preview image for the document, in the colour mode of the current area.
void PreparePreviewImage();

/// Fetches the images of the changed areas, and the thumbnails when they are due.
bool RunThumbnailScan(CDlgProgress* dialog);

/// The strip of the picture between the previous band and line `line` of `lines`. The picture fills from the
/// side where the device starts, which depends on the orientation in which it is shown.
CRect GetRepaintRect(const CRect& client, int lines, const CRect& band, int line, int orientation);
