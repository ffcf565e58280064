#include "session/DlgScanResult.h"

#include "base/Format.h"
#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "platform/Gdi.h"
#include "session/MainWindowSeam.h"
#include "ui/DlgLayout.h"
#include "ui/ImageGeometry.h"
#include "ui/WindowHelpers.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int kCellsPerRow = 4;
// In pixels.
constexpr int kCardMargin = 8;
constexpr int kCardRounding = 8;
constexpr int kPictureMargin = 5;

void DrawStretched(HDC dc, const CRect& target, const DIB_IMAGE& image)
{
    const CSavedDC saved(dc);
    ::SetStretchBltMode(dc, HALFTONE);
    ::SetBrushOrgEx(dc, 0, 0, nullptr);
    ::StretchDIBits(dc, target.left, target.top, target.Width(), target.Height(), 0, 0, image.m_width,
                    image.m_height, image.m_bits, &image.m_bmi, DIB_RGB_COLORS, SRCCOPY);
}

/// Without pixels when the page has none, or memory is short.
DIB_IMAGE ShrinkToFit(const DIB_IMAGE& page, int side)
{
    if (!page.HasPixels() || std::max(page.m_width, page.m_height) <= side)
        return page;

    const CRect fitted = FitThumbnail({0, 0, side, side}, {page.m_width, page.m_height});
    DIB_IMAGE small;
    if (!small.Allocate(std::max(fitted.Width(), 1), std::max(fitted.Height(), 1)))
        return small;
    void* pixels = nullptr;
    const CBitmap bitmap(::CreateDIBSection(nullptr, &small.m_bmi, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!bitmap)
        return {};
    DrawStretched(CMemoryDC(nullptr, bitmap), {0, 0, small.m_width, small.m_height}, page);
    ::GdiFlush();
    std::copy_n(static_cast<const std::uint8_t*>(pixels), small.m_dataSize, small.m_bits);
    return small;
}

void FillCard(HDC dc, const CRect& card, int systemColor)
{
    const CSelectObject pen(dc, ::GetStockObject(NULL_PEN));
    const CSelectObject brush(dc, ::GetSysColorBrush(systemColor));
    ::RoundRect(dc, card.left, card.top, card.right + 1, card.bottom + 1, kCardRounding, kCardRounding);
}

/// The high bytes of little-endian 16-bit samples.
std::vector<std::uint8_t> NarrowSamples(std::span<const std::uint8_t> row)
{
    std::vector<std::uint8_t> narrow(row.size() / 2);
    for (std::size_t i = 0; i < narrow.size(); ++i)
        narrow[i] = row[2 * i + 1];
    return narrow;
}
} // namespace

void CThumbnailList::OnSubclassed()
{
    m_cellSize = GetClientRect().Width() / kCellsPerRow;
    SendMessage(LB_SETCOLUMNWIDTH, m_cellSize);
    SendMessage(LB_SETITEMHEIGHT, 0, m_cellSize);
}

void CThumbnailList::Add(const DIB_IMAGE& page)
{
    DIB_IMAGE thumbnail = ShrinkToFit(page, m_cellSize - 2 * (kCardMargin + kPictureMargin));
    const CAutoLock lock(m_lock);
    m_thumbnails.push_back(std::move(thumbnail));
}

void CThumbnailList::ShowNewPages()
{
    const auto pages = [this] {
        const CAutoLock lock(m_lock);
        return static_cast<int>(m_thumbnails.size());
    }();
    for (int item = GetCount(); item < pages; ++item)
        SendMessage(LB_ADDSTRING);
    SetCurSel(pages - 1);
}

void CThumbnailList::DrawItem(const DRAWITEMSTRUCT& item)
{
    const CAutoLock lock(m_lock);
    if (item.itemID >= m_thumbnails.size())
        return;

    const CRect cell = item.rcItem;
    const CBackBuffer dc(item.hDC, cell);
    const CRect card = cell.Inflated(-kCardMargin, -kCardMargin);
    ::FillRect(dc, &cell, ::GetSysColorBrush(COLOR_BTNSHADOW));
    FillCard(dc, card.Offset(1, 1), COLOR_3DDKSHADOW);
    FillCard(dc, card, COLOR_BTNFACE);

    // The number has a strip of its own, so that no picture covers it.
    const CSelectObject font(dc, GetFont());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    CRect box = card.Inflated(-kPictureMargin, -kPictureMargin);
    CRect strip(box.left, card.top + 1, box.right, box.bottom);
    box.top = strip.top + ::DrawTextW(dc, Format(L"%d", item.itemID + 1).c_str(), -1, &strip, DT_SINGLELINE);

    if (const DIB_IMAGE& thumbnail = m_thumbnails[item.itemID]; thumbnail.HasPixels())
        DrawStretched(dc, FitThumbnail(box, {thumbnail.m_width, thumbnail.m_height}), thumbnail);
}

CDlgScanResult::CDlgScanResult() : CAppDialog(IDD_SCAN_RESULT)
{
    IgnoreEnter();
    BindCommand(IDC_SCAN_RESULT_OK, &CDlgScanResult::Close);
    BindMessage(kPageAddedMessage, [this](WPARAM, LPARAM) { m_list.ShowNewPages(); });
}

void CDlgScanResult::DoDataExchange()
{
    BindControl(IDC_SCAN_RESULT_LIST, m_list);
}

bool CDlgScanResult::OnInitDialog()
{
    SetTexts(IDS_SCAN_RESULT_TITLE,
             {{IDC_SCAN_RESULT_MESSAGE, IDS_SCAN_RESULT_MESSAGE}, {IDC_SCAN_RESULT_OK, IDS_SCAN_RESULT_OK}});
    m_open = true;
    GetDlgItem(IDC_SCAN_RESULT_OK).EnableWindow(false);
    CDlgLayout().Init(true, m_hWnd);
    PlaceAtPanel();
    return false;
}

void CDlgScanResult::PlaceAtPanel()
{
    const CRect workArea = GetWorkArea();
    const CSize size = GetWindowRect().Size();
    const CWindow panel = MainWindow().PanelWindow();
    const CRect corner = panel.GetWindowRect();
    const CRect place(CPoint(corner.right - size.cx, corner.top), size);
    MoveWindow(panel && place.MovedInto(workArea) == place ? place : workArea.Centered(size));
}

HBRUSH CDlgScanResult::OnCtlColor(HDC dc, CWindow control, UINT message)
{
    return message == WM_CTLCOLORLISTBOX ? ::GetSysColorBrush(COLOR_BTNSHADOW)
                                         : CAppDialog::OnCtlColor(dc, control, message);
}

void CDlgScanResult::OnCancel()
{
    if (GetDlgItem(IDC_SCAN_RESULT_OK).IsWindowEnabled())
        Close();
}

void CDlgScanResult::OnDestroy()
{
    m_open = false;
    CAppDialog::OnDestroy();
}

void CDlgScanResult::AddThumbnail(int lines, int width)
{
    m_page.Allocate(width, lines);
}

void CDlgScanResult::SetThumbnailRow(std::span<const std::uint8_t> row, int line, int channels, int bits)
{
    if (bits == 16)
        ConvertDibLine(NarrowSamples(row), channels * 8, m_page.Row(line));
    else
        ConvertDibLine(row, channels * bits, m_page.Row(line));
}

void CDlgScanResult::AddThumbnailItem()
{
    m_list.Add(std::exchange(m_page, {}));
    PostMessage(kPageAddedMessage);
}

void CDlgScanResult::Show(bool shown)
{
    m_shown = shown && m_open;
    ShowFromAnyThread(m_hWnd, m_shown);
}

void CDlgScanResult::Close()
{
    m_open = false;
    Show(false);
}

void CDlgScanResult::EnableOk()
{
    // Nobody could click its OK, and the transfer would wait for that for ever.
    if (!m_shown && !IsWindowVisible())
        return Close();
    const CWindow ok = GetDlgItem(IDC_SCAN_RESULT_OK);
    ok.EnableWindow(true);
    GotoDlgCtrl(ok);
}
