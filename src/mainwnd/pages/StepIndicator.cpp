/*
 * Paints a vertical line in the page's left margin, with a picture and a connecting stroke beside
 * each visible heading. PaintSteps takes its positions from the headings, so it follows the
 * present layout. It fills a back buffer with the page's background, then draws the line and the
 * marks over it.
 */
#include "mainwnd/pages/StepIndicator.h"

#include "ids/Images.h"
#include "ui/Drawing.h"
#include "ui/WindowHelpers.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr int kFifths = 5;

/// Pictures grow with the dialog font, in fifths, which keeps them crisp.
int ScaleInFifths(CWindow page)
{
    constexpr CSize kColumnUnits{20, 0};
    constexpr int kDrawnForWidth = 32;
    // The scale never falls below five fifths, the drawn size. If the 20 units span 40 pixels, 40
    // * 5 / 32 gives 6, and a picture 20 pixels wide is drawn 24 wide.
    return std::max<int>(kFifths, FromDialogUnits(page, kColumnUnits).cx * kFifths / kDrawnForWidth);
}

CSize ScaledSize(HBITMAP image, int fifths)
{
    const CSize size = GetBitmapSize(image);
    return {size.cx * fifths / kFifths, size.cy * fifths / kFifths};
}

/// The mark, on the line at `x`, and the stroke that leads from it to its heading.
void DrawStepImage(HDC dc, CWindow heading, int imageId, HBITMAP connector, int x, int fifths)
{
    const int y = heading.GetRectInParent().CenterPoint().y;
    if (!heading.IsWindowVisible() || y <= 0)
        return;

    const CSize stroke = ScaledSize(connector, fifths);
    // The stroke starts on the line and is drawn first, so that the mark covers its beginning.
    DrawBitmapStretched(dc, CRect(CPoint(x, y - stroke.cy / 2), stroke), connector);

    const CBitmap image = LoadImageBitmap(imageId);
    DrawBitmapStretched(dc, CRect(x, y, x, y).Centered(ScaledSize(image, fifths)), image);
}
} // namespace

CRect GetStepIndicatorRect(CWindow page, int firstHeadingId)
{
    return {0, 0, page.GetDlgItem(firstHeadingId).GetRectInParent().left, page.GetClientRect().bottom};
}

void PaintSteps(CWindow page, HDC target, std::initializer_list<StepMark> marks, StepLine line)
{
    // The list must not be empty, and its order decides where the line starts and ends.
    const CRect first = page.GetDlgItem(marks.begin()->headingId).GetRectInParent();
    const CRect last = page.GetDlgItem(std::prev(marks.end())->headingId).GetRectInParent();
    const int x = first.left / 2;
    const int fifths = ScaleInFifths(page);
    // Half of the line's width: 5 to 9 fifths give 1, and 10 give 2, a line of four pixels.
    const int halfWidth = line == StepLine::Thin ? 1 : fifths / kFifths;

    // The pictures are blended, so they need a fresh background each time.
    const CRect margin = GetStepIndicatorRect(page, marks.begin()->headingId);
    const CBackBuffer dc(target, margin);
    // The page itself supplies the brush, so the margin matches the rest of its background.
    const LRESULT brush = page.SendMessage(WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(HDC{dc}),
                                           reinterpret_cast<LPARAM>(page.m_hWnd));
    ::FillRect(dc, &margin, reinterpret_cast<HBRUSH>(brush));

    DrawImageStretched(dc, {x - halfWidth, first.bottom, x + halfWidth, last.top}, IDB_STEP_LINE,
                       RGB(0, 0, 0));
    const CBitmap connector = LoadImageBitmap(IDB_STEP_CONNECTOR);
    for (const StepMark& mark : marks)
        DrawStepImage(dc, page.GetDlgItem(mark.headingId), mark.imageId, connector, x, fifths);
}
