// Finding this process's windows and reading what they show, from any thread.
#pragma once

#include "support/Wait.h"

#include <string_view>
#include <vector>

namespace test
{
/// The visible top-level windows, from the front to the back.
std::vector<HWND> TopLevelWindows();
std::vector<HWND> Descendants(HWND window);

/// The control with that identifier at any depth, a visible one for choice; null when there is none.
HWND FindControl(HWND window, int id);

/// A visible top-level window that passes the test, once its thread has caught up.
HWND WaitForWindow(const std::function<bool(HWND)>& matches, Where where = Where::current());
/// The same, by a part of its title.
HWND WaitForWindow(std::wstring_view title, Where where = Where::current());
/// The frontmost window that shows that control.
HWND WaitForWindowWith(int controlId, Where where = Where::current());
/// A visible control in the frontmost enabled window that has one.
HWND WaitForControl(int id, Where where = Where::current());
/// Until the window is hidden or destroyed.
void WaitUntilGone(HWND window, Where where = Where::current());

std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
bool IsChecked(HWND button);
/// The window with its own thread's focus, as GetFocus gives it there, for the foreground thread.
HWND FocusedWindow();

/// Of a combo box or a list box.
std::vector<std::wstring> ItemsOf(HWND list);
/// Empty when nothing is selected.
std::wstring SelectionOf(HWND list);
bool IsComboBox(HWND window);

std::string ToUtf8(std::wstring_view text);
} // namespace test
