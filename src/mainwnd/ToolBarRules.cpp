#include "mainwnd/ToolBarRules.h"

#include "model/Configuration.h"

ToolBarView GetToolBarView(const CConfiguration& config)
{
    const STAT_BLOCK& stat = config.m_stat;
    return {
        .platen = stat.IsPlaten(),
        .film = stat.IsFilm(),
        .feeder = stat.IsFeeder(),
        .basicMode = stat.IsBasicMode(),
        .thumbnails = stat.m_thumbnailView != 0,
        .singleThumbnail = stat.m_singleThumbnail != 0,
        .detected = stat.m_detectionValid != 0,
        .imageError = stat.m_imageError != 0,
        .previewing = stat.m_operationState == OperationState::Previewing,
        .zoomed = stat.m_zoomed != 0,
        .magnified = stat.m_zoomLevel > 0,
        .severalAreas = config.AreaCount() > 1,
        .hasFrame = config.GetArea().m_hasFrame != 0,
    };
}

std::vector<int> ExcludedTools(const ToolBarView& view)
{
    const bool previewed = !view.feeder;
    const bool advanced = previewed && !view.basicMode;
    const bool fitFrame = view.platen && !view.thumbnails;
    const bool autoCrop = view.film && !view.basicMode && !view.thumbnails;
    return HiddenIds({
        {{IDC_TOOL_VIEW, IDC_TOOL_SEPARATOR_VIEW}, previewed},
        {{IDC_TOOL_CLEAR_PREVIEW, IDC_TOOL_SEPARATOR_CLEAR}, advanced},
        {{IDC_TOOL_CROP, IDC_TOOL_HAND, IDC_TOOL_ZOOM, IDC_TOOL_SEPARATOR_MOUSE},
         advanced && !view.thumbnails},
        {{IDC_TOOL_MIRROR}, view.film},
        {{IDC_TOOL_ROTATE_LEFT, IDC_TOOL_ROTATE_RIGHT}, previewed},
        {{IDC_TOOL_SEPARATOR_TURN}, previewed || view.film},
        {{IDC_TOOL_CHECK_ALL, IDC_TOOL_UNCHECK_ALL, IDC_TOOL_SELECT_ALL_THUMBNAILS},
         previewed && view.thumbnails},
        {{IDC_TOOL_FIT_FRAME}, fitFrame},
        {{IDC_TOOL_AUTO_CROP}, autoCrop},
        {{IDC_TOOL_SELECT_ALL_FRAMES, IDC_TOOL_DELETE_FRAME}, previewed && !view.thumbnails},
        {{IDC_TOOL_SEPARATOR_FRAMES}, previewed || fitFrame || autoCrop},
    });
}

bool IsToolEnabled(int id, const ToolBarView& view)
{
    switch (id)
    {
    case IDC_TOOL_VIEW:
        return !(view.detected && view.imageError);
    case IDC_TOOL_CLEAR_PREVIEW:
    case IDC_TOOL_ZOOM:
    case IDC_TOOL_MIRROR:
    case IDC_TOOL_ROTATE_LEFT:
    case IDC_TOOL_ROTATE_RIGHT:
    case IDC_TOOL_FIT_FRAME:
        return view.detected;
    case IDC_TOOL_HAND:
        return view.detected && view.magnified;
    case IDC_TOOL_CHECK_ALL:
    case IDC_TOOL_UNCHECK_ALL:
        return view.severalAreas;
    case IDC_TOOL_DELETE_FRAME:
        return !view.previewing && (view.severalAreas || view.hasFrame) && !view.zoomed;
    case IDC_TOOL_AUTO_CROP:
        return view.detected && !view.zoomed;
    case IDC_TOOL_SELECT_ALL_THUMBNAILS:
    case IDC_TOOL_SELECT_ALL_FRAMES:
        return !view.previewing && view.severalAreas && !view.zoomed && !view.singleThumbnail;
    default:
        return true;
    }
}

int ToolImage(const ToolButton& button, const ToolBarView& view)
{
    if (button.id != IDC_TOOL_VIEW)
        return button.imageId;
    // The button shows the view that it leads to.
    if (view.platen)
        return view.thumbnails ? IDB_TOOL_PLATEN_WHOLE_IMAGE : IDB_TOOL_PLATEN_THUMBNAILS;
    return view.thumbnails ? IDB_TOOL_FILM_WHOLE_IMAGE : IDB_TOOL_FILM_THUMBNAILS;
}

std::vector<int> OverflowingTools(std::span<const LAYOUT_ITEM> items, int width, int chevronWidth)
{
    const auto endingAfter = [items](int edge) {
        std::vector<int> ids;
        for (const LAYOUT_ITEM& item : items)
        {
            if (item.visible && item.rect.right > edge)
                ids.push_back(item.id);
        }
        return ids;
    };
    return endingAfter(width).empty() ? std::vector<int>() : endingAfter(width - chevronWidth);
}
