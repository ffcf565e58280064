// Small operations on dialogs and their controls. Those that a refresh calls on every tick change nothing
// when there is nothing to change.
#pragma once

#include "platform/Gdi.h"
#include "platform/Handles.h"
#include "platform/Window.h"

#include <span>
#include <string>
#include <vector>

/// Every window below `parent`, at any depth, in Tab order.
std::vector<CWindow> CollectChildWindows(CWindow parent);
/// The children of `parent` alone, in Tab order. Each window listed costs a call to the window manager, so
/// this is much cheaper than the above for a parent of pages.
std::vector<CWindow> CollectDirectChildWindows(CWindow parent);
std::vector<int> CollectChildIds(CWindow parent);

/// Whether `first` is `second`, or comes before it when `tabOrder` is walked in the given direction. With the
/// new and the old focus, that means the Tab step has wrapped around. Unlisted controls count as the last.
bool CompareControlOrder(CWindow first, std::span<const int> tabOrder, CWindow second, bool forward);

/// Puts the listed controls last in the Tab order, in the order given.
void SetTabOrder(CWindow dialog, std::span<const int> controlIds);

int GetEightDialogUnitsWidth(CWindow dialog);
/// In pixels.
CSize FromDialogUnits(CWindow dialog, CSize units);

void SwapWindowPositions(CWindow first, CWindow second);

void SwapWindowTexts(CWindow first, CWindow second);
void SetDlgItemTextIfChanged(CWindow dialog, int controlId, const std::wstring& text);
void SetDlgItemTextById(CWindow dialog, int controlId, int stringId);

/// A control that is disabled while it has the focus passes the focus on first.
void EnableControl(CWindow control, bool enable);
void ShowControl(CWindow control, bool show);
/// Does not wait for another thread's window, whose thread may not be taking messages.
void ShowFromAnyThread(CWindow window, bool show);

/// Turns Enter on a button into Space, so that it presses that button, be it owner-drawn or a check box.
void PressButtonsWithEnter(MSG& msg);

/// Invalidates the dialog's own background but not what its visible controls cover, which would flicker.
void InvalidateExceptChildren(CWindow dialog, bool alsoChildren);

/// Takes the heavy border off a push button that was the default one. Any other window is left alone.
void ClearDefaultButton(CWindow button);

/// Puts an icon of this module into the caption. It must be kept for as long as the window shows it.
[[nodiscard]] CIcon SetSmallIcon(CWindow window, int iconId);

/// A hit-test code of a border or corner by which the width of a window is changed.
bool IsSideBorder(int hitTest);

bool HasBoldFont(CWindow window);

/// The size that DrawText gives `text` in the font of `window`; `width` matters with DT_WORDBREAK.
CSize MeasureText(CWindow window, const std::wstring& text, UINT format = 0, int width = 0);

/// Measures many texts as MeasureText does, with one device context: each costs a trip to the display.
class CTextMeter
{
public:
    CSize Measure(CWindow window, const std::wstring& text, UINT format = 0, int width = 0) const;

private:
    CMeasuringDC m_dc;
};
