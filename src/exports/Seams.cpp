#include "exports/Seams.h"

#include "dialogs/SessionDialogs.h"
#include "mainwnd/MainWindowRunner.h"
#include "session/DialogSeam.h"

void ConnectSeams()
{
    // Made after the application object, so that it goes before it, with any window that the host has left.
    static CMainWindowRunner runner;
    SetDialogSeam(&GetSessionDialogs());
}
