#include "session/DialogSeam.h"

namespace
{
DialogSeam g_noDialogs;
DialogSeam* g_seam = &g_noDialogs;
} // namespace

void SetDialogSeam(DialogSeam* seam)
{
    g_seam = seam ? seam : &g_noDialogs;
}

DialogSeam& Dialogs()
{
    return *g_seam;
}
