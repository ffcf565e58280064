/*
 * Checks how a dialog's controls move and resize when rows are hidden, texts grow or the window
 * changes size. The first tests give hand-made rectangles to the row and column functions and need
 * no window. The later ones create sample dialogs, record rectangles, run the layout and compare.
 * There, Init comes before the other calls on the layout, and again after a text changes if its
 * new width is to count.
 */
#include "UiTest.h"
#include "base/Strings.h"
#include "ids/Controls.h"
#include "ids/Strings.h"
#include "ui/AppDialog.h"
#include "ui/DlgLayout.h"
#include "ui/WindowHelpers.h"
#include "ui/controls/TextLabels.h"

namespace
{
LAYOUT_ITEM Row(int id, int top, int bottom, bool visible = true)
{
    return {.id = id, .rect = {10, top, 90, bottom}, .visible = visible};
}

TEST(RemoveEmptyRows, TakesOutAHiddenRowWithTheGapBelowIt)
{
    // Row 2 starts at 20 and row 3 at 38, so 38 - 20 = 18 is taken out: the hidden row's 10 and
    // the gap of 8 below it. Row 3 moves from 38..48 to 20..30. The 61 is one more than the lowest
    // bottom, 60.
    std::vector items{Row(1, 5, 15), Row(2, 20, 30, false), Row(3, 38, 48), Row(4, 50, 60, false)};
    EXPECT_EQ(RemoveEmptyRows(-1, items), 61 - 18) << "the last hidden row has nothing below it, and stays";
    EXPECT_EQ(items[0].rect.top, 5);
    EXPECT_EQ(items[2].rect, CRect(10, 20, 90, 30));
}

TEST(RemoveEmptyRows, KeepsARowThatAnyVisibleItemUses)
{
    // The hidden item is an alternative that lies on top of the visible one.
    std::vector items{Row(1, 5, 15), Row(2, 5, 15, false), Row(3, 20, 30)};
    RemoveEmptyRows(-1, items);
    EXPECT_EQ(items[2].rect.top, 20);
}

TEST(RemoveEmptyRows, GivesTheFreedHeightToTheCorrectionsFrame)
{
    struct Case
    {
        int minimumHeight;
        int frameBottom;
    };
    // Closing the hidden row frees 40 - 20 = 20 and would leave the frame at 20..80 in a height of
    // 121 - 20 = 101. With -1 the old height is kept, so the bottom is 100 again. A minimum of 221
    // asks for 120 more, hence 200, and 101 asks for none. A minimum of 30 would put the bottom at
    // 80 - 71 = 9, above the top, so the frame stops at a height of 4.
    for (const Case c : {Case{-1, 100}, Case{221, 200}, Case{101, 80}, Case{30, 24}})
    {
        std::vector items{Row(1, 0, 10), Row(2, 20, 35, false), Row(IDC_CORRECTIONS_FRAME, 40, 100),
                          Row(3, 110, 120)};
        RemoveEmptyRows(c.minimumHeight, items);
        EXPECT_EQ(items[2].rect, CRect(10, 20, 90, c.frameBottom)) << c.minimumHeight;
        EXPECT_EQ(items[3].rect.top, c.frameBottom + 10) << c.minimumHeight;
    }
}

TEST(RemoveEmptyRowsAndColumns, ClosesUpTheButtonsOfAToolBar)
{
    // Button 4 moves left by 60 - 28 = 32, over the hidden items 2 and 3. Button 6 moves by those
    // 32 and the 110 - 84 = 26 of hidden item 5, from 110 to 52.
    std::vector<LAYOUT_ITEM> items{{1, {2, 2, 26, 26}},  {2, {28, 2, 52, 26}},  {3, {54, 2, 56, 26}},
                                   {4, {60, 2, 84, 26}}, {5, {84, 2, 108, 26}}, {6, {110, 2, 134, 26}},
                                   {7, {2, 30, 26, 40}}};
    MarkHiddenItems(HiddenIds({{{2, 3}, false}, {{4}, true}, {{5, 7}, false}}), items);
    EXPECT_EQ(RemoveEmptyRowsAndColumns(items), 30);
    EXPECT_EQ(items[0].rect, CRect(2, 2, 26, 26));
    EXPECT_EQ(items[3].rect, CRect(28, 2, 52, 26));
    EXPECT_EQ(items[5].rect, CRect(52, 2, 76, 26));
}

class Layout : public AppearanceTest
{
protected:
    // ASSERT_TRUE needs a function that returns void, so the dialog is created here and not in a
    // constructor. A failure skips the test body.
    void SetUp() override { ASSERT_TRUE(m_dialog.Create(nullptr)); }
    CRect RectOf(int id) const { return m_dialog.GetDlgItem(id).GetRectInParent(); }
    bool IsShown(int id) const { return m_dialog.GetDlgItem(id).GetStyle() & WS_VISIBLE; }

    CAppDialog m_dialog{IDD_SAMPLE_ROWS};
    CDlgLayout m_layout;
};

TEST_P(Layout, WidensOnlyForTextsThatDoNotFit)
{
    const int width = m_dialog.GetWindowRect().Width();
    const CRect button = RectOf(IDOK);
    m_layout.Init(true, m_dialog);
    EXPECT_EQ(m_dialog.GetWindowRect().Width(), width);

    const std::wstring text = L"Einstellungen übernehmen";
    m_dialog.GetDlgItem(IDOK).SetWindowText(text);
    m_layout.Init(true, m_dialog);
    // A button 100 wide whose text measures 140 would need (140 + 10) / 100 = 1.5. ScaleWidth(3)
    // below must then give three times the first width, not 4.5 times.
    const double factor = (MeasureText(m_dialog, text).cx + 10.0) / button.Width();
    EXPECT_DOUBLE_EQ(m_layout.WidthFactor(), factor);
    EXPECT_NEAR(m_dialog.GetWindowRect().Width(), width * factor, 1);
    EXPECT_NEAR(RectOf(IDOK).left, button.left * factor, 1);

    m_layout.ScaleWidth(3);
    EXPECT_NEAR(m_dialog.GetWindowRect().Width(), width * 3, 3) << "a factor is relative to the template";
}

TEST_P(Layout, ClosesHiddenRowsAndOpensThemAgain)
{
    m_dialog.GetDlgItem(IDC_SAMPLE_THIRD).SetWindowText(L"A third choice, with a text that is much too long");
    m_layout.Init(true, m_dialog);
    const int height = m_dialog.GetWindowRect().Height();
    const CRect group = RectOf(IDC_SAMPLE_GROUP);
    const CRect second = RectOf(IDC_SAMPLE_SECOND);
    const CRect third = RectOf(IDC_SAMPLE_THIRD);
    // The distance between the two tops counts the gap as well as the row, and the group and the
    // dialog must both shrink by it.
    const int removed = third.top - second.top;
    m_dialog.ShowWindow(SW_SHOW);

    m_layout.CollapseHidden(std::array{IDC_SAMPLE_SECOND}, true);
    EXPECT_FALSE(IsShown(IDC_SAMPLE_SECOND));
    EXPECT_EQ(RectOf(IDC_SAMPLE_THIRD).top, second.top);
    EXPECT_EQ(RectOf(IDC_SAMPLE_GROUP).Height(), group.Height() - removed);
    EXPECT_EQ(m_dialog.GetWindowRect().Height(), height - removed);
    test::Screenshot(m_dialog, "layout-" + GetParam().Name());

    m_layout.CollapseHidden({}, true);
    EXPECT_TRUE(IsShown(IDC_SAMPLE_SECOND));
    EXPECT_EQ(RectOf(IDC_SAMPLE_THIRD), third);
    EXPECT_EQ(m_dialog.GetWindowRect().Height(), height);
}

TEST_P(Layout, MakesRoomForRunningTextAndFollowsAnchors)
{
    m_dialog.GetDlgItem(IDC_SAMPLE_LABEL).SetWindowText(LoadResString(IDS_FOLDER_DISK_FULL));
    m_layout.Init(false, m_dialog);
    const CRect button = RectOf(IDOK);
    const CRect group = RectOf(IDC_SAMPLE_GROUP);
    m_layout.AddAnchor(CDlgLayout::kStartAnchors);
    m_layout.AddAnchor(IDC_SAMPLE_GROUP, kAnchorAll);
    m_layout.AddAnchor(IDOK, kAnchorRight | kAnchorBottom);

    const int growth = m_layout.FitTextHeight(IDC_SAMPLE_LABEL);
    EXPECT_GT(growth, 0);
    m_layout.OffsetVertically(CDlgLayout::kDialog, growth);
    m_layout.OffsetHorizontally(CDlgLayout::kDialog, 30);
    m_layout.ApplyAnchors(m_dialog.GetClientRect().Width(), m_dialog.GetClientRect().Height());
    EXPECT_EQ(RectOf(IDOK), button.Offset(30, growth));
    EXPECT_EQ(RectOf(IDC_SAMPLE_GROUP),
              CRect(group.left, group.top, group.right + 30, group.bottom + growth));
}

INSTANTIATE_TEST_SUITE_P(Each, Layout, testing::Values(Appearance{true, false}, Appearance{true, true}),
                         testing::PrintToStringParamName());

using TwoColumnForm = UiTest;

TEST_F(TwoColumnForm, FitsTheWidestValueThatItMayShow)
{
    CAppDialog form(IDD_SAMPLE_FORM);
    ASSERT_TRUE(form.Create(nullptr));
    const auto margin = [&] {
        return form.GetClientRect().right - form.GetDlgItem(IDC_SAMPLE_VALUE).GetRectInParent().right;
    };
    const int marginBefore = margin();

    // The value must have room for the longer of the two texts, whichever it shows now, and the
    // dialog must grow along with it to keep the right margin.
    ArrangeTwoColumnForm(form, std::array{IDS_OK, IDS_FOLDER_DISK_FULL});
    const CRect label = form.GetDlgItem(IDC_SAMPLE_LABEL).GetRectInParent();
    const CRect value = form.GetDlgItem(IDC_SAMPLE_VALUE).GetRectInParent();
    EXPECT_EQ(label.Width(), FromDialogUnits(form, {100, 0}).cx);
    // With room at both edges for the last letter.
    EXPECT_EQ(value.Width(),
              MeasureText(form, LoadResString(IDS_FOLDER_DISK_FULL)).cx + COneLineLabel::kEdgeRoom);
    EXPECT_GT(value.left, label.right);
    EXPECT_EQ(margin(), marginBefore);
}
} // namespace
