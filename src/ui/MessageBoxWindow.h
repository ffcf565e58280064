// The window of a message box, in its two forms. ShowMessageBox decides what it shows.
#pragma once

#include "platform/Handles.h"
#include "platform/Window.h"

#include <optional>
#include <string>

/// Stand in the place of OK and Cancel, and give MSGBOX_OPEN_SELECTOR and MSGBOX_CLOSE.
struct CustomButtonTexts
{
    std::wstring first;
    std::wstring second;
};

struct MESSAGE_BOX_PARAMS
{
    CWindow owner;
    std::wstring text;
    std::wstring caption;
    UINT style = MB_OK;
    LANGID language = 0;
    std::optional<CustomButtonTexts> customButtons;
    CLibrary commonControls;
    decltype(&::TaskDialogIndirect) taskDialogIndirect = nullptr; ///< Null selects the classic box.
};

/// What the width of a task dialog is made from. Pixels, but for the base unit, which is the horizontal
/// dialog base unit of the system font.
struct TaskDialogMeasure
{
    int textWidth = 0; ///< Of the longest line.
    int dpi = USER_DEFAULT_SCREEN_DPI;
    int baseUnit = 8;
    bool themed = true;
    int workAreaWidth = 0;
    int frameWidth = 0; ///< Of one side of the box's border.
};

/// The task dialog's width in dialog units: its longest line unwrapped, with room for the icon and the
/// margins, but never wider than the work area.
UINT TaskDialogWidthUnits(const TaskDialogMeasure& measure);

MESSAGE_BOX_PARAMS InitMessageBoxParams(CWindow owner, std::wstring text, std::wstring caption, UINT style);

/// Shows the box centred, in the foreground and on top, with the floating windows disabled. A task dialog
/// that cannot be made gives way to the classic box; MSGBOX_NOT_SHOWN when neither could be shown.
int RunMessageBox(const MESSAGE_BOX_PARAMS& params);
