#include "ui/Theme.h"

#include <vssym32.h>

namespace
{
// Outlives the application object, whose buttons close their themes as it is destroyed.
[[gnu::init_priority(102)]] CLibrary g_hUxTheme;

template <class FunctionPointer>
void LookUp(FunctionPointer& function, const char* name)
{
    function = g_hUxTheme.Find<FunctionPointer>(name);
}

/// Without the library, every pointer becomes null.
void LookUpThemeFunctions()
{
    LookUp(g_pfnOpenThemeData, "OpenThemeData");
    LookUp(g_pfnSetWindowTheme, "SetWindowTheme");
    LookUp(g_pfnDrawThemeParentBackground, "DrawThemeParentBackground");
    LookUp(g_pfnDrawThemeBackground, "DrawThemeBackground");
    LookUp(g_pfnDrawThemeBackgroundEx, "DrawThemeBackgroundEx");
    LookUp(g_pfnDrawThemeText, "DrawThemeText");
    LookUp(g_pfnCloseThemeData, "CloseThemeData");
    LookUp(g_pfnGetThemeSysFont, "GetThemeSysFont");
    LookUp(g_pfnGetThemePartSize, "GetThemePartSize");
    LookUp(g_pfnGetThemeMetric, "GetThemeMetric");
    LookUp(g_pfnGetThemeRect, "GetThemeRect");
    LookUp(g_pfnGetThemeMargins, "GetThemeMargins");
    LookUp(g_pfnSetWindowThemeAttribute, "SetWindowThemeAttribute");
    LookUp(g_pfnGetThemeColor, "GetThemeColor");
    LookUp(g_pfnBufferedPaintInit, "BufferedPaintInit");
    LookUp(g_pfnBufferedPaintUnInit, "BufferedPaintUnInit");
    LookUp(g_pfnBufferedPaintRenderAnimation, "BufferedPaintRenderAnimation");
    LookUp(g_pfnBeginBufferedAnimation, "BeginBufferedAnimation");
    LookUp(g_pfnEndBufferedAnimation, "EndBufferedAnimation");
    LookUp(g_pfnGetThemeTransitionDuration, "GetThemeTransitionDuration");
}

/// A pattern of the given size, showing that much of a theme part drawn over `partRect`.
CBrush CreateThemeBrush(CWindow window, const wchar_t* themeClass, int part, CSize size,
                        const CRect& partRect)
{
    const CTheme theme = OpenTheme(window, themeClass);
    const CClientDC screen(nullptr);
    const CRect area({}, size);
    const CBitmap pattern(theme && !area.IsEmpty() ? ::CreateCompatibleBitmap(screen, size.cx, size.cy)
                                                   : nullptr);
    if (!pattern || !g_pfnDrawThemeBackground)
        return CBrush(::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE)));
    {
        const CMemoryDC dc(screen, pattern);
        FillSolidRect(dc, area, ::GetSysColor(COLOR_BTNFACE));
        g_pfnDrawThemeBackground(theme, dc, part, 0, &partRect, nullptr);
    }
    return CBrush(::CreatePatternBrush(pattern));
}
} // namespace

void LoadThemeFunctions()
{
    g_hUxTheme = CLibrary(L"uxtheme.dll");
    LookUpThemeFunctions();
}

void FreeThemeFunctions()
{
    g_hUxTheme.Reset();
    LookUpThemeFunctions();
}

void CloseTheme(HTHEME theme)
{
    if (g_pfnCloseThemeData)
        g_pfnCloseThemeData(theme);
}

CTheme OpenTheme(CWindow window, const wchar_t* themeClass)
{
    return CTheme(g_pfnOpenThemeData ? g_pfnOpenThemeData(window, themeClass) : nullptr);
}

CBrush CreateTabBrush(CWindow window, CSize size)
{
    // The pane's own border is drawn outside the pattern.
    constexpr int kBorder = 5;
    return CreateThemeBrush(window, L"Tab", TABP_PANE, size, CRect({}, size).Inflated(kBorder, kBorder));
}

CBrush CreateToolBarBrush(CWindow window)
{
    const CRect client = window.GetClientRect();
    return CreateThemeBrush(window, L"REBAR", 0, client.Size(), client);
}

COLORREF GetGroupBoxTextColor(CWindow window)
{
    const CTheme theme = OpenTheme(window, L"Button");
    COLORREF color = 0;
    const bool themed = theme && g_pfnGetThemeColor &&
                        SUCCEEDED(g_pfnGetThemeColor(theme, BP_GROUPBOX, GBS_NORMAL, TMT_TEXTCOLOR, &color));
    return themed ? color : ::GetSysColor(COLOR_BTNTEXT);
}
