/*
 * Implements the scopes for drawing in memory and a solid fill that restores the brush colour it
 * borrows.
 */
#include "platform/Gdi.h"

CMemoryDC::CMemoryDC(HDC compatible, HBITMAP bitmap)
    : CDC(::CreateCompatibleDC(compatible)), m_oldBitmap(::SelectObject(m_hDC, bitmap))
{
}

CMemoryDC::~CMemoryDC()
{
    ::SelectObject(m_hDC, m_oldBitmap);
    ::DeleteDC(m_hDC);
}

CBackBuffer::CBackBuffer(HDC target, const CRect& area)
    : CDC(target), m_target(target), m_area(area),
      m_bitmap(area.IsEmpty() ? nullptr : ::CreateCompatibleBitmap(target, area.Width(), area.Height())),
      m_memory(target, m_bitmap)
{
    if (!m_bitmap || !m_memory)
        return;
    // From here drawing goes to the bitmap. Its origin is shifted so that, for an area starting at
    // 40, x = 40 lands on pixel 0.
    m_hDC = m_memory;
    ::SetLayout(m_hDC, ::GetLayout(target));
    // Not the window origin, which Wine shifts the wrong way in a mirrored device context.
    ::SetViewportOrgEx(m_hDC, -area.left, -area.top, nullptr);
}

CBackBuffer::~CBackBuffer()
{
    // Equal handles mean that the drawing already went to the target.
    if (m_hDC != m_target)
        ::BitBlt(m_target, m_area.left, m_area.top, m_area.Width(), m_area.Height(), m_hDC, m_area.left,
                 m_area.top, SRCCOPY);
}

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color)
{
    const COLORREF old = ::SetDCBrushColor(dc, color);
    ::FillRect(dc, &rect, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
    ::SetDCBrushColor(dc, old);
}
