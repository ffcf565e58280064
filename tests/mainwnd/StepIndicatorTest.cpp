// The line down the margin of the guidance page, as it is painted.
#include "ids/Controls.h"
#include "mainwnd/pages/PageThumbWizard.h"
#include "support/library/AppTest.h"

#include <memory>
#include <type_traits>

namespace
{
class StepIndicator : public AppTest
{
protected:
    ~StepIndicator() override { theApp.m_fontSize = m_fontSize; }

    /// How many pixels wide the line is halfway between the two steps.
    static int LineWidth(const CWindow& page)
    {
        const CRect first = page.GetDlgItem(IDC_GUIDANCE_CHOOSE_STEP).GetRectInParent();
        const CRect last = page.GetDlgItem(IDC_GUIDANCE_SCAN_STEP).GetRectInParent();
        const int y = (first.bottom + last.top) / 2;
        const COLORREF margin = test::PixelAt(page, {1, y});
        int width = 0;
        for (int x = 1; x < first.left; ++x)
            width += test::PixelAt(page, {x, y}) != margin;
        return width;
    }

    const short m_fontSize = theApp.m_fontSize;
};
} // namespace

TEST_F(StepIndicator, TheGuidancePagesLineStaysTwoPixelsWideAsTheFontGrows)
{
    const std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)> host(
        CreateWindowExW(0, L"STATIC", L"Host", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 1000, nullptr, nullptr,
                        nullptr, nullptr),
        &DestroyWindow);
    for (const short points : {8, 28})
    {
        theApp.m_fontSize = points;
        CPageThumbWizard page;
        ASSERT_TRUE(page.Create(host.get()));
        page.ShowWindow(SW_SHOW);
        EXPECT_EQ(LineWidth(page), 2) << points << " points";
    }
}
