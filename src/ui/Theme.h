// The visual-style functions, which are looked up at run time, and what is built on them. Whoever calls one
// tests its pointer first and draws the classic way without it.
#pragma once

#include "platform/Gdi.h"
#include "platform/Window.h"

#include <uxtheme.h>

inline decltype(&::OpenThemeData) g_pfnOpenThemeData;
inline decltype(&::SetWindowTheme) g_pfnSetWindowTheme;
inline decltype(&::DrawThemeParentBackground) g_pfnDrawThemeParentBackground;
inline decltype(&::DrawThemeBackground) g_pfnDrawThemeBackground;
inline decltype(&::DrawThemeBackgroundEx) g_pfnDrawThemeBackgroundEx;
inline decltype(&::DrawThemeText) g_pfnDrawThemeText;
inline decltype(&::CloseThemeData) g_pfnCloseThemeData;
inline decltype(&::GetThemeSysFont) g_pfnGetThemeSysFont;
inline decltype(&::GetThemePartSize) g_pfnGetThemePartSize;
inline decltype(&::GetThemeMetric) g_pfnGetThemeMetric;
inline decltype(&::GetThemeRect) g_pfnGetThemeRect;
inline decltype(&::GetThemeMargins) g_pfnGetThemeMargins;
inline decltype(&::SetWindowThemeAttribute) g_pfnSetWindowThemeAttribute;
inline decltype(&::GetThemeColor) g_pfnGetThemeColor;
inline decltype(&::BufferedPaintInit) g_pfnBufferedPaintInit;
inline decltype(&::BufferedPaintUnInit) g_pfnBufferedPaintUnInit;
inline decltype(&::BufferedPaintRenderAnimation) g_pfnBufferedPaintRenderAnimation;
inline decltype(&::BeginBufferedAnimation) g_pfnBeginBufferedAnimation;
inline decltype(&::EndBufferedAnimation) g_pfnEndBufferedAnimation;
inline decltype(&::GetThemeTransitionDuration) g_pfnGetThemeTransitionDuration;

void LoadThemeFunctions();
/// Sets every pointer to null.
void FreeThemeFunctions();

void CloseTheme(HTHEME theme);
using CTheme = CUniqueHandle<HTHEME, CloseTheme>;

/// Empty without a visual style.
CTheme OpenTheme(CWindow window, const wchar_t* themeClass);

/// The background of a tab control's pages, for an area of the given size; COLOR_BTNFACE without a style.
CBrush CreateTabBrush(CWindow window, CSize size);
/// The background of a tool bar that fills the window; COLOR_BTNFACE without a style.
CBrush CreateToolBarBrush(CWindow window);

COLORREF GetGroupBoxTextColor(CWindow window);
