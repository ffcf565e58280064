#include "mainwnd/ToolBarRules.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace
{
template <class Predicate>
std::vector<int> ButtonsThat(Predicate holds)
{
    std::vector<int> ids;
    for (const ToolButton& button : kToolButtons)
    {
        if (holds(button.id))
            ids.push_back(button.id);
    }
    return ids;
}

std::vector<int> Present(const ToolBarView& view)
{
    return ButtonsThat([&](int id) { return std::ranges::count(ExcludedTools(view), id) == 0; });
}

std::vector<int> Disabled(const ToolBarView& view)
{
    return ButtonsThat([&](int id) { return !IsToolEnabled(id, view); });
}
} // namespace

TEST(ToolBarRules, ButtonsFollowSourceModeAndView)
{
    EXPECT_THAT(Present({.feeder = true}), ElementsAre(IDC_TOOL_INFORMATION, IDC_TOOL_HELP));
    EXPECT_THAT(ExcludedTools({.feeder = true}),
                IsSupersetOf({IDC_TOOL_SEPARATOR_VIEW, IDC_TOOL_SEPARATOR_CLEAR, IDC_TOOL_SEPARATOR_MOUSE,
                              IDC_TOOL_SEPARATOR_TURN, IDC_TOOL_SEPARATOR_FRAMES}));
    EXPECT_THAT(Present({.platen = true, .basicMode = true}),
                ElementsAre(IDC_TOOL_VIEW, IDC_TOOL_ROTATE_LEFT, IDC_TOOL_ROTATE_RIGHT, IDC_TOOL_FIT_FRAME,
                            IDC_TOOL_DELETE_FRAME, IDC_TOOL_SELECT_ALL_FRAMES, IDC_TOOL_INFORMATION,
                            IDC_TOOL_HELP));
    EXPECT_THAT(Present({.film = true, .thumbnails = true}),
                ElementsAre(IDC_TOOL_VIEW, IDC_TOOL_CLEAR_PREVIEW, IDC_TOOL_MIRROR, IDC_TOOL_ROTATE_LEFT,
                            IDC_TOOL_ROTATE_RIGHT, IDC_TOOL_CHECK_ALL, IDC_TOOL_UNCHECK_ALL,
                            IDC_TOOL_SELECT_ALL_THUMBNAILS, IDC_TOOL_INFORMATION, IDC_TOOL_HELP));
}

TEST(ToolBarRules, ButtonsNeedSomethingToActOn)
{
    EXPECT_THAT(ButtonsThat([](int id) { return IsToolEnabled(id, {}); }),
                ElementsAre(IDC_TOOL_VIEW, IDC_TOOL_CROP, IDC_TOOL_INFORMATION, IDC_TOOL_HELP));
    EXPECT_THAT(Disabled({.detected = true, .magnified = true, .severalAreas = true}), IsEmpty());
    EXPECT_THAT(Disabled({.detected = true, .imageError = true, .zoomed = true, .severalAreas = true}),
                ElementsAre(IDC_TOOL_VIEW, IDC_TOOL_HAND, IDC_TOOL_DELETE_FRAME, IDC_TOOL_AUTO_CROP,
                            IDC_TOOL_SELECT_ALL_THUMBNAILS, IDC_TOOL_SELECT_ALL_FRAMES));
}

TEST(ToolBarRules, TheChevronTakesRoomOnlyWhenSomethingOverflows)
{
    const LAYOUT_ITEM items[] = {
        {1, {0, 0, 30, 9}}, {2, {30, 0, 60, 9}}, {3, {60, 0, 90, 9}}, {4, {90, 0, 120, 9}, false}};
    EXPECT_THAT(OverflowingTools(items, 90, 20), IsEmpty());
    EXPECT_THAT(OverflowingTools(items, 89, 20), ElementsAre(3));
    EXPECT_THAT(OverflowingTools(items, 79, 20), ElementsAre(2, 3));
}
