#include "UiTest.h"
#include "base/Strings.h"
#include "ids/Images.h"
#include "ids/Strings.h"
#include "ui/AppDialog.h"
#include "ui/Drawing.h"
#include "ui/controls/CustomButton.h"
#include "ui/controls/CustomComboBox.h"
#include "ui/controls/CustomEdit.h"
#include "ui/controls/CustomPicture.h"
#include "ui/controls/CustomSlider.h"
#include "ui/controls/CustomStatic.h"

namespace
{
/// One of each control, and a record of what they report.
class CSampleDialog : public CAppDialog
{
public:
    struct Report
    {
        UINT code;
        int value;
    };

    CSampleDialog() : CAppDialog(IDD_SAMPLE_CONTROLS)
    {
        for (const int id : {IDC_SAMPLE_PUSH, IDC_SAMPLE_SKINNED, IDC_SAMPLE_TOOL, IDC_SAMPLE_PICTURE})
            BindCommand(id, [this, id] { m_clicks.push_back(id); });
        BindCommand(IDC_SAMPLE_EDIT, EN_KILLFOCUS, [this] { m_leftChanged = m_edit.IsChanged(); });
        BindMessage(WM_MOUSEWHEEL, [this](WPARAM, LPARAM) {
            ++m_wheelTurns;
            return 0;
        });
    }

    CCustomButton m_push, m_skinned, m_skinnedOff, m_tool, m_toolChecked, m_toolOff;
    CCustomComboBox m_list;
    CCustomEdit m_edit;
    CCustomSlider m_slider;
    CCustomPicture m_picture;
    CCustomStatic m_track, m_icon, m_caption;

    std::vector<int> m_clicks;
    std::vector<Report> m_reports;
    bool m_leftChanged = false;
    int m_wheelTurns = 0; ///< That reached the dialog.

private:
    void DoDataExchange() override
    {
        int id = IDC_SAMPLE_PUSH;
        for (CWnd* control : std::initializer_list<CWnd*>{
                 &m_push, &m_skinned, &m_skinnedOff, &m_tool, &m_toolChecked, &m_toolOff, &m_list, &m_edit,
                 &m_track, &m_slider, &m_picture, &m_icon, &m_caption})
            BindControl(id++, *control);
    }

    bool OnInitDialog() override
    {
        m_push.SetImages({IDB_COLOR_PATTERN}, ButtonLook::Push, ButtonText::Shown);
        m_skinned.SetImages({IDB_SCAN_SKIN, IDB_SCAN_SKIN_DISABLED, IDB_SCAN_SKIN_PRESSED, IDB_SCAN_SKIN_HOT,
                             IDB_SCAN_SKIN_FOCUSED, IDB_SCAN_SKIN_HOT_FOCUSED},
                            ButtonLook::Skinned, ButtonText::Shown);
        m_skinnedOff.SetImages({IDB_PREVIEW_SKIN, IDB_PREVIEW_SKIN_DISABLED}, ButtonLook::Skinned,
                               ButtonText::Shown);
        m_tool.SetImages({IDB_TOOL_ROTATE_LEFT}, ButtonLook::ToolBar, ButtonText::Hidden, IsMirrored());
        m_toolChecked.SetImages({IDB_TOOL_HELP}, ButtonLook::ToolBar, ButtonText::Hidden);
        m_toolChecked.SetChecked(true);
        m_toolOff.SetImages({IDB_TOOL_ZOOM}, ButtonLook::ToolBar, ButtonText::Hidden);
        m_list.m_bold = true;
        m_list.SetItemsById({IDS_OK, CCustomComboBox::kSeparator, IDS_CANCEL});
        m_list.SelectByData(IDS_OK);
        m_track.SetImage(IDB_SCALE_HORIZONTAL, ImageMode::NineGrid);
        m_slider.SetRange(-100, 100);
        m_picture.SetFrameStyle(FrameStyle::Highlight);
        m_picture.SetBitmap(m_photo);
        m_icon.SetImage(IDB_MAGNIFIER, ImageMode::Scaled);
        return true;
    }

    void OnVScroll(UINT code, int position, CWindow) override { m_reports.push_back({code, position}); }
    int GetToolTipStringId(int) const override { return IDS_OK; }

    CBitmap m_photo = LoadImageBitmap(IDB_GUTTER_SHADOW_NOTICE);
};

class Controls : public AppearanceTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create(nullptr));
        m_dialog.ShowWindow(SW_SHOW);
    }

    POINT ThumbAt(int value) const { return {m_dialog.m_slider.XFromValue(value), 5}; }

    CSampleDialog m_dialog;
};

TEST_P(Controls, ButtonsAndPicturesReportClicksAndShowHover)
{
    const POINT face{12, 12};
    const COLORREF resting = test::PixelAt(m_dialog.m_skinned, face);
    test::MoveMouse(m_dialog.m_skinned, face);
    EXPECT_TRUE(test::Eventually([&] { return test::PixelAt(m_dialog.m_skinned, face) != resting; }));
    test::MoveMouse(m_dialog.m_edit, face);
    EXPECT_TRUE(test::Eventually([&] { return test::PixelAt(m_dialog.m_skinned, face) == resting; }));

    test::Click(m_dialog.m_skinned);
    test::DoubleClick(m_dialog.m_tool, face);
    test::Click(m_dialog.m_push);
    test::Click(m_dialog.m_picture);
    EXPECT_EQ(m_dialog.m_clicks, (std::vector{IDC_SAMPLE_SKINNED, IDC_SAMPLE_TOOL, IDC_SAMPLE_TOOL,
                                              IDC_SAMPLE_PUSH, IDC_SAMPLE_PICTURE}));
    EXPECT_FALSE(m_dialog.m_push.SetImages({IDB_COLOR_PATTERN}, ButtonLook::ToolBar, ButtonText::Hidden));

    m_dialog.m_slider.SetThumbCount(3);
    m_dialog.m_slider.SetValue(-100, SliderModel::kShadow);
    m_dialog.m_slider.SetValue(100, SliderModel::kHighlight);
    test::Screenshot(m_dialog, "controls-" + GetParam().Name());
    m_dialog.m_list.SendMessage(CB_SHOWDROPDOWN, TRUE);
    test::Screenshot(m_dialog, "list-" + GetParam().Name());
}

TEST_P(Controls, SliderFollowsTheMouseUnlessLocked)
{
    CCustomSlider& slider = m_dialog.m_slider;
    test::Click(slider, {ThumbAt(50).x + 3, 5});
    EXPECT_EQ(slider.GetValue(), 50) << "a click on the thumb does not move it";

    test::Drag(slider, ThumbAt(50), ThumbAt(-60));
    EXPECT_NEAR(slider.GetValue(), -60, 1);
    EXPECT_EQ(m_dialog.m_reports.back().code, UINT{SB_ENDSCROLL});
    EXPECT_EQ(m_dialog.m_reports.back().value, slider.GetValue());
    EXPECT_LT(slider.ClientToScreen(CPoint(ThumbAt(-60))).x, slider.GetWindowRect().CenterPoint().x);

    test::Click(slider, ThumbAt(20));
    EXPECT_NEAR(slider.GetValue(), 20, 1);

    m_dialog.m_reports.clear();
    slider.m_trackingLock = true;
    test::Drag(slider, ThumbAt(20), ThumbAt(90));
    EXPECT_NEAR(slider.GetValue(), 20, 1);
    ASSERT_EQ(m_dialog.m_reports.size(), 1U);
    EXPECT_EQ(m_dialog.m_reports.front().code, UINT{SB_ENDSCROLL});
}

TEST_P(Controls, ListNeverRestsOnASeparator)
{
    CCustomComboBox& list = m_dialog.m_list;
    test::Focus(list);
    test::Press(VK_DOWN);
    EXPECT_EQ(list.GetSelectedData(), IDS_CANCEL);
    test::Wheel(list, 1);
    EXPECT_EQ(list.GetSelectedData(), IDS_OK);
    test::Choose(list, 1);
    EXPECT_EQ(list.GetSelectedData(), IDS_OK);
}

TEST_P(Controls, ListLeavesTheWheelToItsParentUnlessItHasTheFocus)
{
    CCustomComboBox& list = m_dialog.m_list;
    test::Focus(m_dialog.m_edit);
    // As the message filter sends a wheel to the window under the mouse.
    list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(list.GetSelectedData(), IDS_OK);
    EXPECT_EQ(m_dialog.m_wheelTurns, 1);

    test::Focus(list);
    test::Wheel(list, -1);
    EXPECT_EQ(list.GetSelectedData(), IDS_CANCEL);
    EXPECT_EQ(m_dialog.m_wheelTurns, 1);
}

TEST_P(Controls, ListTakesAClickedItem)
{
    test::Choose(m_dialog.m_list, 2);
    EXPECT_EQ(m_dialog.m_list.GetSelectedData(), IDS_CANCEL);
    EXPECT_TRUE(m_dialog.m_list.IsSelectionChanged());
}

TEST_P(Controls, EditRefusesKeysThatSpoilTheNumber)
{
    CCustomEdit& edit = m_dialog.m_edit;
    edit.SetInputMode(EDIT_MODE_INTEGER);
    test::ReplaceText(edit, L"1x-2");
    test::Press(VK_HOME);
    test::Type(L"z7");
    EXPECT_EQ(edit.GetInt(), 712);
    test::Press(VK_TAB);
    EXPECT_TRUE(m_dialog.m_leftChanged);
    EXPECT_FALSE(edit.IsBeingEdited());

    test::Press(VK_TAB, VK_SHIFT);
    EXPECT_TRUE(edit.IsBeingEdited());
    test::Press(VK_TAB);
    EXPECT_FALSE(m_dialog.m_leftChanged);
}

TEST_P(Controls, NoToolTipCoversAnOpenList)
{
    ASSERT_TRUE(m_ui.m_toolTip.Create(m_dialog, TTS_ALWAYSTIP));
    const CCustomComboBox& list = m_dialog.m_list;
    m_ui.m_toolTip.AddTool(list);
    const auto asksForText = [&] {
        NMTTDISPINFOW request{};
        request.hdr.idFrom = reinterpret_cast<UINT_PTR>(list.m_hWnd);
        request.uFlags = TTF_IDISHWND;
        return m_ui.FillToolTipText(request, IDS_OK);
    };
    // As the message filter does. An open list has the mouse captured, so its moves come to the box.
    const auto moveOver = [&](POINT point) {
        test::MoveMouse(list, point);
        m_ui.RelayToToolTip({list, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y), ::GetTickCount(), {}});
    };
    EXPECT_TRUE(asksForText());
    moveOver({5, 5});
    moveOver({8, 5});
    test::WaitFor([&] { return m_ui.m_toolTip.IsWindowVisible(); }, "the tool tip");

    test::Focus(list);
    test::Press(VK_F4);
    test::WaitFor([&] { return list.GetDroppedState(); }, "the open list");
    moveOver({10, 5});
    test::WaitFor([&] { return !m_ui.m_toolTip.IsWindowVisible(); }, "the tool tip to go");
    EXPECT_FALSE(asksForText());
    test::Press(VK_ESCAPE);
    m_ui.m_toolTip.DelTool(list);
}

INSTANTIATE_TEST_SUITE_P(Each, Controls, AppearanceTest::All(), testing::PrintToStringParamName());

class ControlState : public UiTest
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dialog.Create(nullptr)); }

    CSampleDialog m_dialog;
};

TEST_F(ControlState, ListIsRefilledOnlyWhenItsItemsChange)
{
    CCustomComboBox& list = m_dialog.m_list;
    EXPECT_EQ(list.SelectByData(IDS_CANCEL), 3);
    list.CommitItems();
    EXPECT_EQ(list.SelectByData(IDS_CANCEL, true), 0);

    list.AddItem(std::wstring(60, L'W'), 7);
    list.CommitItems();
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_GT(list.SendMessage(CB_GETDROPPEDWIDTH), list.GetClientRect().Width());

    EXPECT_EQ(list.SelectByData(7), 4);
    EXPECT_EQ(list.SelectByData(8), -1);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(list.GetRememberedData(), 7);
}

TEST_F(ControlState, EditTidiesAPercentageAndRefusesAHugeOne)
{
    CCustomEdit& edit = m_dialog.m_edit;
    edit.SetInputMode(EDIT_MODE_PERCENT);
    for (const wchar_t* typed : {L"150 per cent", L"%150"})
    {
        edit.SetWindowText(typed);
        EXPECT_EQ(edit.GetInt(), 150);
        EXPECT_EQ(edit.GetWindowText(), FormatPercent(150));
    }
    edit.SetWindowText(L"1e99");
    EXPECT_EQ(edit.GetInt(), std::nullopt);
}

TEST_F(ControlState, SliderWithoutRoomStaysPut)
{
    CCustomSlider& slider = m_dialog.m_slider;
    slider.SetThumbWidth(10);
    slider.MoveWindow(CRect(slider.GetRectInParent().TopLeft(), CSize(20, 10)));
    m_dialog.ShowWindow(SW_SHOW);
    test::Drag(slider, {1, 5}, {18, 5});
    EXPECT_EQ(slider.GetValue(), 50);
    EXPECT_TRUE(m_dialog.m_reports.empty());
}
} // namespace
