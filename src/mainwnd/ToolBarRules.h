// Which buttons the tool bar has, which of them are present and enabled, and which overflow.
#pragma once

#include "ids/Controls.h"
#include "ids/Images.h"
#include "ui/LayoutItems.h"

#include <array>
#include <span>
#include <vector>

class CConfiguration;

struct ToolButton
{
    int id;
    int imageId; ///< Never mirrored: a turn goes the same way in either direction of reading.
};

inline constexpr std::array kToolButtons{
    ToolButton{IDC_TOOL_VIEW, IDB_TOOL_FILM_THUMBNAILS},
    ToolButton{IDC_TOOL_CLEAR_PREVIEW, IDB_TOOL_CLEAR_PREVIEW},
    ToolButton{IDC_TOOL_CROP, IDB_TOOL_CROP},
    ToolButton{IDC_TOOL_HAND, IDB_TOOL_HAND},
    ToolButton{IDC_TOOL_ZOOM, IDB_TOOL_ZOOM},
    ToolButton{IDC_TOOL_MIRROR, IDB_TOOL_MIRROR},
    ToolButton{IDC_TOOL_ROTATE_LEFT, IDB_TOOL_ROTATE_LEFT},
    ToolButton{IDC_TOOL_ROTATE_RIGHT, IDB_TOOL_ROTATE_RIGHT},
    ToolButton{IDC_TOOL_CHECK_ALL, IDB_TOOL_CHECK_ALL},
    ToolButton{IDC_TOOL_UNCHECK_ALL, IDB_TOOL_UNCHECK_ALL},
    ToolButton{IDC_TOOL_FIT_FRAME, IDB_TOOL_FIT_FRAME},
    ToolButton{IDC_TOOL_DELETE_FRAME, IDB_TOOL_DELETE_FRAME},
    ToolButton{IDC_TOOL_AUTO_CROP, IDB_TOOL_AUTO_CROP},
    ToolButton{IDC_TOOL_SELECT_ALL_THUMBNAILS, IDB_TOOL_SELECT_ALL_THUMBNAILS},
    ToolButton{IDC_TOOL_SELECT_ALL_FRAMES, IDB_TOOL_SELECT_ALL_FRAMES},
    ToolButton{IDC_TOOL_INFORMATION, IDB_TOOL_INFORMATION},
    ToolButton{IDC_TOOL_HELP, IDB_TOOL_HELP},
};

/// All that the tool bar depends on.
struct ToolBarView
{
    bool platen = false;
    bool film = false;
    bool feeder = false;
    bool basicMode = false;
    bool thumbnails = false;
    bool singleThumbnail = false;
    bool detected = false; ///< The preview's detection results are there.
    bool imageError = false;
    bool previewing = false;
    bool zoomed = false;
    bool magnified = false; ///< The zoom tool has enlarged the picture.
    bool severalAreas = false;
    bool hasFrame = false; ///< The current area.
};

ToolBarView GetToolBarView(const CConfiguration& config);

/// Buttons and separators that have no place on the tool bar.
std::vector<int> ExcludedTools(const ToolBarView& view);
bool IsToolEnabled(int id, const ToolBarView& view);
int ToolImage(const ToolButton& button, const ToolBarView& view);

/// Those of the visible items that must go into the menu: none when all fit the width, else all that do not
/// end before the chevron.
std::vector<int> OverflowingTools(std::span<const LAYOUT_ITEM> items, int width, int chevronWidth);
