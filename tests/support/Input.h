// The user's keyboard and mouse. This is real input, which goes through the queue, the message filters and
// the focus as a user's does. Each call returns when the window has taken it.
//
// The calls work from the window's own thread too, but one that opens a modal window then returns only when
// that has closed: start a Script for it first.
#pragma once

#include "support/Wait.h"

#include <string_view>

namespace test
{
// Points are in the window's client coordinates. A call that names a window first waits until it is visible
// and enabled, and brings it forward if another covers it.

POINT CentreOf(HWND window);

void Click(HWND window, Where where = Where::current());
void Click(HWND window, POINT point, Where where = Where::current());
/// Clicks a control at any depth of the window.
void Click(HWND window, int controlId, Where where = Where::current());
void DoubleClick(HWND window, POINT point, Where where = Where::current());
void RightClick(HWND window, POINT point, Where where = Where::current());
void Drag(HWND window, POINT from, POINT to, Where where = Where::current());
/// Positive notches turn away from the user.
void Wheel(HWND window, int notches, Where where = Where::current());

// The steps of a drag, for looking at what happens in between. These wait for nothing beforehand.
void MoveMouse(HWND window, POINT point);
void MouseDown();
void MouseUp();

/// Activates the window's top-level window and gives it the focus.
void Focus(HWND window, Where where = Where::current());
/// A virtual key, with VK_SHIFT, VK_CONTROL or VK_MENU held meanwhile.
void Press(WORD key, WORD modifier = 0);
void Type(std::wstring_view text);
/// Types over all the text of an edit box or an editable combo box, and leaves the focus in it.
void ReplaceText(HWND edit, std::wstring_view text, Where where = Where::current());

/// Clicks an item of a list box, or drops a combo box down and clicks it there.
void Choose(HWND list, int index, Where where = Where::current());
void Choose(HWND list, std::wstring_view item, Where where = Where::current());
/// The same, by the item's data.
void ChooseData(HWND list, LPARAM data, Where where = Where::current());
void ChooseTab(HWND tabs, int index, Where where = Where::current());

class [[nodiscard]] HeldKey
{
public:
    explicit HeldKey(WORD key);
    ~HeldKey();
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    WORD m_key;
};

/// Lets go of every key and button and parks the pointer, for the next test on this desktop.
void ResetInput();
/// Ends the thread that input has started, before the program exits.
void EndInput();
} // namespace test
