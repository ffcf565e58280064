// Owners of GDI objects and device contexts, and scopes that put a device context back as it was. Each
// converts to its plain handle; drawing is done with the system's own functions.
#pragma once

#include "platform/Handles.h"
#include "platform/Rect.h"

using CBitmap = CUniqueHandle<HBITMAP, ::DeleteObject>;
using CBrush = CUniqueHandle<HBRUSH, ::DeleteObject>;
using CFont = CUniqueHandle<HFONT, ::DeleteObject>;
using CPen = CUniqueHandle<HPEN, ::DeleteObject>;
using CRgn = CUniqueHandle<HRGN, ::DeleteObject>;

/// The base of the scopes below: a device context that is neither copied nor kept.
class CDC
{
public:
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    operator HDC() const { return m_hDC; }

protected:
    explicit CDC(HDC dc) : m_hDC(dc) {}
    ~CDC() = default;

    HDC m_hDC;
};

/// For OnPaint.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(HWND window) : CDC(nullptr), m_hWnd(window) { m_hDC = ::BeginPaint(window, &m_paint); }
    ~CPaintDC() { ::EndPaint(m_hWnd, &m_paint); }
    CRect GetPaintRect() const { return m_paint.rcPaint; }

private:
    HWND m_hWnd;
    PAINTSTRUCT m_paint{};
};

/// A window's client area, or the screen for a null window.
class CClientDC : public CDC
{
public:
    explicit CClientDC(HWND window) : CDC(::GetDC(window)), m_hWnd(window) {}
    ~CClientDC() { ::ReleaseDC(m_hWnd, m_hDC); }

private:
    HWND m_hWnd;
};

/// A memory device context like the screen's, for measuring text in a window's font. Unlike a window's device
/// context, it takes no trip to the window manager.
class CMeasuringDC : public CDC
{
public:
    CMeasuringDC() : CDC(::CreateCompatibleDC(nullptr)) {}
    ~CMeasuringDC() { ::DeleteDC(m_hDC); }
};

/// Draws on, or from, a bitmap that the caller owns and that outlives this object.
class CMemoryDC : public CDC
{
public:
    CMemoryDC(HDC compatible, HBITMAP bitmap);
    ~CMemoryDC();

private:
    HGDIOBJ m_oldBitmap;
};

/// Collects drawing off screen, in the target's coordinates and direction, and copies the area to the target
/// in one step when the scope ends. Without memory for that, the drawing goes straight to the target.
class CBackBuffer : public CDC
{
public:
    CBackBuffer(HDC target, const CRect& area);
    ~CBackBuffer();

private:
    HDC m_target;
    CRect m_area;
    CBitmap m_bitmap;
    CMemoryDC m_memory;
};

/// Selects a pen, brush or font for a scope. A null object selects nothing.
class [[nodiscard]] CSelectObject
{
public:
    CSelectObject(HDC dc, HGDIOBJ object) : m_hDC(dc), m_old(object ? ::SelectObject(dc, object) : nullptr) {}
    ~CSelectObject()
    {
        if (m_old)
            ::SelectObject(m_hDC, m_old);
    }
    CSelectObject(const CSelectObject&) = delete;
    CSelectObject& operator=(const CSelectObject&) = delete;

private:
    HDC m_hDC;
    HGDIOBJ m_old;
};

/// Puts back the colours, modes, origins, clipping and selections of a device context.
class [[nodiscard]] CSavedDC
{
public:
    explicit CSavedDC(HDC dc) : m_hDC(dc), m_state(::SaveDC(dc)) {}
    ~CSavedDC() { ::RestoreDC(m_hDC, m_state); }
    CSavedDC(const CSavedDC&) = delete;
    CSavedDC& operator=(const CSavedDC&) = delete;

private:
    HDC m_hDC;
    int m_state;
};

class [[nodiscard]] CWaitCursor
{
public:
    CWaitCursor() : m_old(::SetCursor(::LoadCursorW(nullptr, IDC_WAIT))) {}
    ~CWaitCursor() { ::SetCursor(m_old); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    HCURSOR m_old;
};

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color);
