#include "dialogs/PreviewSeam.h"

namespace
{
PreviewSeam g_noPreview;
PreviewSeam* g_seam = &g_noPreview;
} // namespace

void SetPreviewSeam(PreviewSeam* seam)
{
    g_seam = seam ? seam : &g_noPreview;
}

PreviewSeam& Preview()
{
    return *g_seam;
}
