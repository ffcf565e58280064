/*
 * Holds the single preview seam that callers connect and then share.
 */
#include "dialogs/PreviewSeam.h"

#include "platform/Seam.h"

namespace
{
SeamSocket<PreviewSeam> g_seam;
} // namespace

void SetPreviewSeam(PreviewSeam* seam)
{
    g_seam.Connect(seam);
}

PreviewSeam& Preview()
{
    return g_seam.Get();
}
