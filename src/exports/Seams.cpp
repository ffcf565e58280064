#include "exports/Seams.h"

#include "dialogs/SessionDialogs.h"
#include "session/DialogSeam.h"
#include "session/MainWindowSeam.h"

void ConnectSeams()
{
    SetMainWindowSeam(nullptr);
    SetDialogSeam(&GetSessionDialogs());
}
