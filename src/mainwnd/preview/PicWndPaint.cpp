// How a picture looks: the preview or a hint in its place, and the striped frames on it.
#include "mainwnd/preview/PicWnd.h"

#include "base/AppState.h"
#include "base/Strings.h"
#include "ids/Strings.h"
#include "mainwnd/MainWindow.h"
#include "mainwnd/preview/MainView2.h"
#include "model/Configuration.h"
#include "session/PreviewComposition.h"
#include "ui/Drawing.h"

#include <array>

namespace
{
constexpr int kStripePeriod = 8;

/// A square pattern of one bit a pixel, drawn in the text and background colours.
template <std::size_t Side>
CBrush CreatePattern(const std::array<WORD, Side>& rows)
{
    const CBitmap pattern(::CreateBitmap(Side, Side, 1, 1, rows.data()));
    return CBrush(::CreatePatternBrush(pattern));
}

CFont CreateHintFont(HFONT like)
{
    constexpr int kHeight = 19;
    LOGFONTW font{};
    ::GetObjectW(like, sizeof font, &font);
    font.lfHeight = kHeight;
    font.lfWidth = 0;
    return CFont(::CreateFontIndirectW(&font));
}

/// For the one letter that stands for a page in the feeder.
CFont CreateSampleFont(CSize page)
{
    LOGFONTW font{};
    font.lfHeight = page.cx > page.cy ? page.cy : page.cx * 6 / 5;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = ANTIALIASED_QUALITY;
    LoadResString(IDS_SAMPLE_LETTER_FONT).copy(font.lfFaceName, LF_FACESIZE - 1);
    return CFont(::CreateFontIndirectW(&font));
}

void DrawCentredText(HDC dc, CRect client, int stringId, HFONT font, COLORREF color)
{
    const CSavedDC saved(dc);
    ::SelectObject(dc, font);
    ::SetTextColor(dc, color);
    ::SetBkMode(dc, TRANSPARENT);
    client.top += client.Height() / 15;
    ::DrawTextW(dc, LoadResString(stringId).c_str(), -1, &client,
                DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | (App().m_rtl ? DT_RTLREADING : 0));
}
} // namespace

void DrawDragRect(HDC dc, const CRect& rect, int thickness)
{
    const CBrush dots = CreatePattern<8>({0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA});
    for (int inset = 0; inset < thickness; ++inset)
    {
        const CRect line = rect.Inflated(-inset, -inset);
        ::FrameRect(dc, &line, dots);
    }
}

void CPicWnd::CreateFrameBrush()
{
    m_frameBrush = CreatePattern<16>({0xF0F0, 0xE1E1, 0xC3C3, 0x8787, 0x0F0F, 0x1E1E, 0x3C3C, 0x7878, //
                                      0xF0F0, 0xE1E1, 0xC3C3, 0x8787, 0x0F0F, 0x1E1E, 0x3C3C, 0x7878});
}

void CPicWnd::OnPaint()
{
    const CPaintDC screen(m_hWnd);
    const CRect client = GetClientRect();
    if (client.IsEmpty() || (Config().m_stat.IsCompactMode() && !App().m_noUI))
        return;

    // A frame that is being drawn changes nothing beneath it, and must not wait for the pixels to be read.
    if (!m_dragRectDrawn || !m_backdrop)
        UpdateBackdrop();
    const CBackBuffer dc(screen, client);
    if (m_backdrop)
        ::BitBlt(dc, 0, 0, client.Width(), client.Height(), CMemoryDC(dc, m_backdrop), 0, 0, SRCCOPY);
    else
        PaintPicture(dc);
    DrawFrames(dc);
    MainView().DrawRubberBand(dc, this);
}

/// Stretching the preview takes many times longer than copying the result, so the result is kept: a picture
/// that is uncovered, or whose frames change, is repainted from it. Whatever goes into it is in the key.
void CPicWnd::UpdateBackdrop()
{
    CConfiguration& config = Config();
    const PreviewDigest preview =
        config.m_stat.m_previewDone ? DigestPreviewBitmap(config, m_area) : PreviewDigest{};
    const BackdropKey key{preview, GetMapping().VisiblePart(preview.size), GetClientRect().Size()};
    if (m_backdrop && key == m_backdropKey)
        return;
    // Drawing into fresh memory takes a third longer, so the bitmap stays while the size does.
    if (key.visible.IsEmpty() || key.client != m_backdropKey.client)
        m_backdrop.Reset();
    m_backdropKey = key;
    if (key.visible.IsEmpty())
        return;
    const CClientDC screen(m_hWnd);
    if (!m_backdrop)
        m_backdrop.Reset(::CreateCompatibleBitmap(screen, key.client.cx, key.client.cy));
    if (m_backdrop)
        PaintPicture(CMemoryDC(screen, m_backdrop));
}

/// Straight into the device context: where there is no picture, or no memory to keep one.
void CPicWnd::PaintPicture(HDC dc) const
{
    CConfiguration& config = Config();
    const CRect client = GetClientRect();
    const CBitmap preview = config.m_stat.m_previewDone ? ComposePreviewBitmap(config, m_area) : CBitmap();
    const CRect visible = GetMapping().VisiblePart(GetBitmapSize(preview));
    if (visible.IsEmpty())
    {
        FillSolidRect(dc, client, ::GetSysColor(COLOR_BTNFACE));
        if (!config.m_stat.m_previewDone)
            DrawHint(dc);
        return;
    }

    ::SetStretchBltMode(dc, HALFTONE);
    ::SetBrushOrgEx(dc, 0, 0, nullptr);
    ::StretchBlt(dc, 0, 0, client.Width(), client.Height(), CMemoryDC(dc, preview), visible.left, visible.top,
                 visible.Width(), visible.Height(), SRCCOPY);
}

void CPicWnd::DrawHint(HDC dc) const
{
    constexpr COLORREF kSampleColor = RGB(0xC1, 0xC1, 0xC1);
    const STAT_BLOCK& stat = Config().m_stat;
    const CRect client = GetClientRect();
    if (stat.IsBasicMode() && (stat.IsPlaten() || stat.IsFeeder()))
        DrawCentredText(dc, client, stat.IsPlaten() ? IDS_HINT_GLASS : IDS_HINT_FEEDER,
                        CreateHintFont(GetParent().GetFont()), ::GetSysColor(COLOR_WINDOWTEXT));
    else if (stat.IsAdvancedMode() && stat.IsFeeder())
        DrawCentredText(dc, client, IDS_SAMPLE_LETTER, CreateSampleFont(client.Size()), kSampleColor);
}

void CPicWnd::DrawFrames(HDC dc) const
{
    const PictureMapping mapping = GetMapping();
    if (Config().m_stat.m_operationState == OperationState::Previewing || mapping.IsEmpty())
        return;
    for (const ShownFrame& frame : GetShownFrames())
    {
        if (!m_dragRectDrawn || frame.area != m_hitArea)
            DrawFrame(dc, mapping, frame);
    }
    if (m_dragRectDrawn)
        DrawDragRect(dc, mapping.ToClient(m_dragRect), 1);
}

void CPicWnd::DrawFrame(HDC dc, const PictureMapping& mapping, const ShownFrame& frame) const
{
    const CConfiguration& config = Config();
    const STAT_BLOCK& stat = config.m_stat;
    ::SetBrushOrgEx(dc, frame.area == stat.m_currentArea ? m_animPhase : 0, 0, nullptr);

    const CRect outline = mapping.ToClient(frame.rect);
    ::FrameRect(dc, &outline, m_frameBrush);
    if (config.GetArea(frame.area).m_selected && !stat.m_thumbnailView && !stat.m_zoomed)
    {
        const CRect outer = outline.Inflated(1, 1);
        ::FrameRect(dc, &outer, m_frameBrush);
    }
}

void CPicWnd::AnimateFrames()
{
    const STAT_BLOCK& stat = Config().m_stat;
    if (!IsWindowVisible() || m_dragging || stat.m_thumbnailView || stat.m_zoomed)
        return;
    const std::vector<ShownFrame> frames = GetShownFrames();
    const auto current = std::ranges::find(frames, stat.m_currentArea, &ShownFrame::area);
    if (current == frames.end())
        return;

    m_animPhase = (m_animPhase + 1) % kStripePeriod;
    const PictureMapping mapping = GetMapping();
    if (stat.m_operationState == OperationState::Idle && !mapping.IsEmpty())
        DrawFrame(CClientDC(m_hWnd), mapping, *current);
}
