// Opens the modal dialogs by number, for callers that need not know their classes.
#pragma once

#include "platform/Window.h"

/// The gallery shows them by these numbers.
enum class ModalDialog
{
    About = 0,
    GutterShadow = 1,
    AutoClose = 2,
    ColorPattern = 3,
    Diagnostic = 4,
    FavoriteSetting = 5,
    FavoriteTone = 6,
    OpenSide = 7,
    OutputSettingsBasic = 8,
    OutputSettings = 9,
    NextPage = 10,
    MultiPageExplain = 11,
    Manual = 12,
};

/// Runs the dialog with the refresh timer stopped and gives its answer, or 0 when it is a notice that the
/// user has asked not to see again. A dialog that has a result of its own stores it, unless `result` is null.
int ShowModalDialog(CWindow parent, int* result, ModalDialog type);
