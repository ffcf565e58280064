#include "session/DialogSeam.h"

#include "platform/Seam.h"

namespace
{
SeamSocket<DialogSeam> g_seam;
} // namespace

void SetDialogSeam(DialogSeam* seam)
{
    g_seam.Connect(seam);
}

DialogSeam& Dialogs()
{
    return g_seam.Get();
}
