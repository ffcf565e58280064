#include "UiTest.h"
#include "base/Strings.h"
#include "ids/Strings.h"
#include "ui/AppPage.h"
#include "ui/PanelScroller.h"
#include "ui/WindowHelpers.h"

namespace
{
class CModalSample : public CAppDialog
{
public:
    CModalSample() : CAppDialog(IDD_SAMPLE_ROWS) { IgnoreEnter(); }
    using CAppDialog::PostInvalidEntry;

private:
    bool OnInitDialog() override
    {
        SetTexts(IDS_DIALOG_TITLE, {{IDC_SAMPLE_FIRST, IDS_DONT_SHOW_AGAIN}});
        AddToolTips({IDC_SAMPLE_FIRST, IDC_SAMPLE_VALUE});
        CenterOnMessageOwner();
        DisableFloatingDialogs();
        return true;
    }

    int GetToolTipStringId(int) const override { return IDS_SLEEP_DENIED; }
};

class CPageSample : public CAppPage
{
public:
    explicit CPageSample(DialogStyle style = DialogStyle::Parent) : CAppPage(IDD_SAMPLE_PAGE, style) {}
    using CAppPage::EnableControl;
    using CAppPage::StepFocus;
};

class AppDialog : public UiTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.Create(nullptr));
        m_host.ShowWindow(SW_SHOW);
        m_app.m_hWndParent = m_host;
    }

    CAppDialog m_host{IDD_SAMPLE_ROWS};
};

TEST_F(AppDialog, TakesItsDirectionAndFontSizeAsItsStyleSays)
{
    m_host.ModifyStyleEx(0, WS_EX_LAYOUTRTL | WS_EX_ACCEPTFILES);
    CPageSample pane;
    CPageSample page(DialogStyle::ParentDirection);
    CAppDialog leftToRight(IDD_SAMPLE_FORM);
    CAppDialog rightToLeft(IDD_SAMPLE_FORM);
    ASSERT_TRUE(pane.Create(m_host) && page.Create(m_host) && leftToRight.Create(nullptr));
    m_app.m_rtl = true;
    m_app.m_fontSize = 12;
    ASSERT_TRUE(rightToLeft.Create(nullptr));

    EXPECT_TRUE(pane.IsMirrored() && (pane.GetExStyle() & WS_EX_ACCEPTFILES));
    EXPECT_TRUE(page.IsMirrored() && !(page.GetExStyle() & WS_EX_ACCEPTFILES));
    EXPECT_FALSE(leftToRight.IsMirrored());
    EXPECT_TRUE(rightToLeft.IsMirrored());
    EXPECT_GT(GetEightDialogUnitsWidth(rightToLeft), GetEightDialogUnitsWidth(leftToRight));
}

TEST_F(AppDialog, ShowsToolTipsAndUndoesItsSetUp)
{
    ASSERT_TRUE(m_ui.m_toolTip.Create(m_host, TTS_ALWAYSTIP));
    CModalSample dialog;
    const test::Script user([&] {
        const CWindow window = test::WaitForWindow(L"Lumidrop");
        EXPECT_FALSE(m_floatingEnabled);
        const CWindow control = window.GetDlgItem(IDC_SAMPLE_FIRST);
        test::MoveMouse(control, {5, 5});
        test::MoveMouse(control, {8, 5});
        test::WaitFor([&] { return m_ui.m_toolTip.IsWindowVisible(); }, "the tool tip");

        test::Press(VK_RETURN);
        EXPECT_TRUE(window.IsWindowVisible());
        test::Press(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(m_ui.m_toolTipText, LoadResString(IDS_SLEEP_DENIED));
    EXPECT_EQ(m_ui.m_toolTip.SendMessage(TTM_GETTOOLCOUNT), 0);
    EXPECT_TRUE(m_floatingEnabled);
}

TEST_F(AppDialog, RefusedEntryReturnsTheFocusAndLeavesFloatingWindowsDisabled)
{
    CModalSample dialog;
    const test::Script user([&] {
        const CWindow window = test::WaitForWindow(L"Lumidrop");
        const CWindow control = window.GetDlgItem(IDC_SAMPLE_THIRD);
        dialog.PostInvalidEntry(control);
        EXPECT_EQ(test::AnswerBox(IDOK), LoadResString(IDS_INVALID_ENTRY));
        test::WaitFor([&] { return test::FocusedWindow() == control; }, "the focus");
        EXPECT_FALSE(m_floatingEnabled);
        test::OnThreadOf(window, CAppDialog::AbandonModalDialogs);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(AppDialog, PageTellsWhenTabRunsOutAndShowsItsHostsBackground)
{
    const CBrush background(::CreateSolidBrush(RGB(10, 200, 30)));
    CPageSample page;
    page.SetBackground(background);
    ASSERT_TRUE(page.Create(m_host));
    test::Focus(page.GetDlgItem(IDC_SAMPLE_FIRST));

    EXPECT_TRUE(page.StepFocus(false));
    EXPECT_TRUE(page.StepFocus(true));
    EXPECT_FALSE(page.StepFocus(true));
    page.EnableControl(IDC_SAMPLE_SECOND, false);
    EXPECT_TRUE(page.GetDlgItem(IDC_SAMPLE_THIRD).HasFocus());
    EXPECT_EQ(test::PixelAt(page, {1, 1}), RGB(10, 200, 30));
}

TEST_F(AppDialog, ScrollerKeepsTheRowsInRangeAndTheFocusInView)
{
    CPageSample page(DialogStyle::ParentDirection);
    ASSERT_TRUE(page.Create(m_host));
    const CWindow last = page.GetDlgItem(IDC_SAMPLE_THIRD);
    const CRect unscrolled = last.GetRectInParent();
    const int pageHeight = page.GetClientRect().Height();
    PanelScroller scroller;
    scroller.Attach(page, PanelScroller::UnneededBar::Disabled);
    scroller.SetContentHeight(unscrolled.bottom + 100);

    scroller.OnMouseWheel(WHEEL_DELTA);
    EXPECT_EQ(scroller.Position(), 0);
    test::Focus(last);
    scroller.ScrollFocusIntoView();
    EXPECT_NEAR(last.GetRectInParent().bottom, pageHeight - 4, 2);
    scroller.OnVScroll(SB_BOTTOM, 0);
    EXPECT_EQ(last.GetRectInParent().bottom, pageHeight - 100);

    page.MoveWindow({0, 0, 150, scroller.ContentHeight()});
    scroller.UpdateScrollBar();
    EXPECT_EQ(last.GetRectInParent(), unscrolled);
}

TEST_F(AppDialog, TabOrderPutsTheListedControlsLast)
{
    SetTabOrder(m_host, std::array{IDC_SAMPLE_THIRD, IDC_SAMPLE_VALUE, IDC_SAMPLE_FIRST});
    const std::vector<int> ids = CollectChildIds(m_host);
    EXPECT_EQ(std::vector(ids.end() - 3, ids.end()), (std::vector{IDOK, IDC_SAMPLE_THIRD, IDC_SAMPLE_FIRST}));
}
} // namespace
