#include "ui/controls/TextLabels.h"
#include "UiTest.h"
#include "ui/AppDialog.h"
#include "ui/WindowHelpers.h"

#include <algorithm>
#include <vector>

namespace
{
/// Ink pixels in each column of some rows of a picture: how the text is spread out from left to right.
std::vector<int> ColumnInk(const test::Picture& picture, int top, int bottom)
{
    const COLORREF background = picture.At(0, 0);
    std::vector<int> columns(static_cast<size_t>(picture.width));
    for (int y = top; y < std::min(bottom, picture.height); ++y)
    {
        for (int x = 0; x < picture.width; ++x)
            columns[static_cast<size_t>(x)] += picture.At(x, y) != background;
    }
    return columns;
}

/// The same spread, give or take a pixel's shift.
bool SpreadAlike(const std::vector<int>& first, const std::vector<int>& second)
{
    for (const int shift : {0, -1, 1})
    {
        bool alike = true;
        for (size_t x = 1; x + 1 < first.size() && alike; ++x)
            alike = first[x] == second[static_cast<size_t>(static_cast<int>(x) + shift)];
        if (alike)
            return true;
    }
    return false;
}

class MirroredLabels : public UiTest
{
protected:
    MirroredLabels()
    {
        m_app.m_rtl = true;
        EXPECT_TRUE(m_dialog.Create(nullptr));
        m_dialog.ShowWindow(SW_SHOW);
    }

    CAppDialog m_dialog{IDD_SAMPLE_FORM};
};

TEST_F(MirroredLabels, AWrappedLineReadsFromTheRightAsALineOfItsOwnWould)
{
    // Three words fill the first line, so the number and its unit begin the second.
    const std::wstring words =
        L"\u202B\u06A9\u0627\u0647\u0634 \u06A9\u0627\u0647\u0634 \u06A9\u0627\u0647\u0634";
    const std::wstring secondLine = L"8 \u0628\u06CC\u062A";
    const CWindow label = m_dialog.GetDlgItem(IDC_SAMPLE_LABEL);
    const CWindow reference = m_dialog.GetDlgItem(IDC_SAMPLE_VALUE);
    const CSize first = MeasureText(label, words, DT_SINGLELINE);
    const int lineHeight = first.cy;
    const int width = (first.cx + MeasureText(label, words + L" 8", DT_SINGLELINE).cx) / 2;
    label.MoveWindow({0, 0, width, 2 * lineHeight}, true);
    reference.MoveWindow({0, 3 * lineHeight, width, 4 * lineHeight}, true);

    CParagraphLabel paragraph;
    paragraph.SubclassWindow(label);
    label.SetWindowText(words + L' ' + secondLine);
    // How a line on its own reads, with the mark that its text would begin with.
    reference.SetWindowText(L'\u202B' + secondLine);

    const test::Picture wrapped = test::ScreenPixels(label);
    const test::Picture alone = test::ScreenPixels(reference);
    EXPECT_TRUE(SpreadAlike(ColumnInk(wrapped, lineHeight, 2 * lineHeight), ColumnInk(alone, 0, lineHeight)));
    test::Screenshot(m_dialog, "paragraph-mirrored");
}
} // namespace
