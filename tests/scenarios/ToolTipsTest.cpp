// The pointer rests on the controls of the scanning window.
#include "scenarios/MainWindowScenario.h"

#include <commctrl.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>

namespace
{
// Size in characters, terminator included. It goes to TTM_GETTEXTW as the limit, so a longer tip
// would arrive cut off and not overrun the buffer.
constexpr size_t kLongestTip = 1024;

HWND ShownTip()
{
    const std::vector<HWND> windows = test::TopLevelWindows();
    // Compares window classes through the projection and takes the first match. Null means that no
    // tip window exists yet, which Hover treats as a reason to go on waiting.
    const auto tip = std::ranges::find(windows, TOOLTIPS_CLASSW, test::ClassOf);
    return tip == windows.end() ? nullptr : *tip;
}

TTTOOLINFOW BlankTool()
{
    TTTOOLINFOW tool{};
    // The V2 size leaves out the reserved last member, so older common controls accept the
    // structure too.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    return tool;
}

// The tool is taken by value because lpszText is pointed at a local buffer here; the caller's copy
// must not keep that pointer.
std::wstring TipText(HWND tip, TTTOOLINFOW tool)
{
    wchar_t text[kLongestTip] = {};
    tool.lpszText = text;
    ::SendMessageW(tip, TTM_GETTEXTW, kLongestTip, reinterpret_cast<LPARAM>(&tool));
    return text;
}

class ToolTips : public MainWindowScenario
{
protected:
    /// Waits for the control's own tip to come up, and gives its text.
    std::wstring Hover(int id)
    {
        const HWND control = Control(id);
        const POINT centre = test::CentreOf(control);
        // Two moves, from two pixels left to the centre, give the control real movement even when
        // the pointer already rests on it.
        test::MoveMouse(control, {centre.x - 2, centre.y});
        test::MoveMouse(control, centre);

        TTTOOLINFOW tool = BlankTool();
        test::WaitFor(
            [&] {
                m_tip = ShownTip();
                // Start from a blank tool at each try, so that nothing read from the previous
                // control's tip survives. Comparing uId with the control's handle then rejects a
                // tip that is still up for another control.
                tool = BlankTool();
                return m_tip &&
                       ::SendMessageW(m_tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) &&
                       tool.uId == reinterpret_cast<UINT_PTR>(control);
            },
            "the tip of control " + std::to_string(id));
        return TipText(m_tip, tool);
    }

    // Needs an earlier Hover, which finds m_tip. Indexes run from 0 until TTM_ENUMTOOLSW reports
    // that there is no such tool.
    void ExpectEveryToolHasAText() const
    {
        for (WPARAM index = 0;; ++index)
        {
            TTTOOLINFOW tool = BlankTool();
            if (!::SendMessageW(m_tip, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(&tool)))
                return;
            EXPECT_NE(TipText(m_tip, tool), L"") << ::GetDlgCtrlID(reinterpret_cast<HWND>(tool.uId));
        }
    }

    HWND m_tip = nullptr;
};
} // namespace

TEST_F(ToolTips, EveryPaneExplainsItsControlsAsTheyNowAre)
{
    Open();
    std::set<std::wstring> texts{Hover(IDC_BASIC_SOURCE)};
    test::ChooseTab(Control(IDC_MODE_TABS), static_cast<int>(UiMode::Advanced));
    WaitUntilIdle();
    Preview();

    // The insertion fails on a text that is already in the set, so two controls that share a tip
    // are reported here.
    for (const int id : {IDC_TOOL_VIEW, IDC_PREFERENCES, IDC_SHARPEN, IDC_OPEN_LEVELS, IDC_ADVANCED_ZOOM})
        EXPECT_TRUE(texts.insert(Hover(id)).second) << id;
    test::Screenshot(nullptr, "main-window-tool-tip");

    test::Click(Control(IDC_ADVANCED_ZOOM));
    WaitUntilIdle();
    EXPECT_THAT(Hover(IDC_NEXT_THUMBNAIL), testing::HasSubstr(L"next"));
    EXPECT_TRUE(texts.insert(Hover(IDC_ADVANCED_ZOOM)).second) << "Zoomed in, the button has another tip";
    ExpectEveryToolHasAText();
}
