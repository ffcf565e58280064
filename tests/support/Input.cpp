/*
 * Drives windows with injected mouse and keyboard input. Public gestures are built from SendMouse
 * and SendKey, which inject one event and wait for the affected window to settle before the next.
 * Act moves a gesture to another thread, and nested gestures stay on that thread. The pointer's
 * position and window are shared state that MoveMouse sets and later mouse events use. The first
 * injection starts a thread that filters the mouse; ResetInput undoes what is still held, and
 * EndInput stops that thread.
 */
#include "support/Input.h"

#include "support/Find.h"

#include <commctrl.h>

#include <algorithm>
#include <mutex>
#include <optional>

namespace test
{
namespace
{
// Set by Inject and cleared by ResetInput, which has nothing to do while it is false.
std::atomic<bool> g_used = false;
// In screen pixels. Every mouse event carries this position, button and wheel events included.
POINT g_pointer;
// The window that mouse events are meant for, and so the one to wait for after them.
HWND g_pointedAt = nullptr;
// True on a thread that Act has started, so that the steps of a gesture that use Act again run in
// place and in order.
thread_local bool g_acting = false;

/// Input is sent from another thread while this one pumps, because a press may put the window's thread into
/// a tracking loop that only the release ends.
void Act(const std::function<void()>& steps)
{
    if (g_acting)
    {
        steps();
        return;
    }
    const Script actor([&] {
        g_acting = true;
        steps();
    });
}

LRESULT CALLBACK DropEcho(int code, WPARAM message, LPARAM event)
{
    // Whatever is not injected is swallowed, so a hand on the real mouse has no effect either.
    const bool injected = reinterpret_cast<const MSLLHOOKSTRUCT*>(event)->flags & LLMHF_INJECTED;
    return code == HC_ACTION && !injected ? 1 : CallNextHookEx(nullptr, code, message, event);
}

/// The thread whose hook drops the echoes; it lives until EndInput.
std::once_flag g_echoDropperStarted;
std::thread g_echoDropper;
// Zero until the hook and the queue are in place.
std::atomic<DWORD> g_echoDropperId = 0;

/// The X server echoes each move some time later, which would take the pointer back to where it was.
void DropEchoesFromNowOn()
{
    std::call_once(g_echoDropperStarted, [] {
        g_echoDropper = std::thread([] {
            HHOOK hook = SetWindowsHookExW(WH_MOUSE_LL, DropEcho, GetModuleHandleW(nullptr), 0);
            MSG msg;
            PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE); // the queue that EndInput posts to
            g_echoDropperId = GetCurrentThreadId();
            // A low-level hook is called through the message loop of the thread that set it, so
            // this loop has to keep running. WM_QUIT ends it.
            while (GetMessageW(&msg, nullptr, 0, 0) > 0)
                DispatchMessageW(&msg);
            UnhookWindowsHookEx(hook);
        });
    });
    // Holds the first event back until the hook is there to catch its echo.
    while (!g_echoDropperId)
        Sleep(1);
}

void Inject(INPUT input)
{
    DropEchoesFromNowOn();
    g_used = true;
    SendInput(1, &input, sizeof input);
}

void SettleForeground()
{
    const std::vector<HWND> ours = TopLevelWindows();
    // A foreground window of another process is not waited for.
    if (HWND window = GetForegroundWindow(); std::ranges::count(ours, window))
        Settle(window);
}

/// A time so long after the last one that two clicks never make a double click by accident.
DWORD NextGestureTime()
{
    static DWORD lead = 0;
    // The lead grows with each gesture. At a double click time of 500 ms the first is stamped 501
    // ms ahead and the second 1002, so they lie 501 ms apart even within one tick.
    lead += GetDoubleClickTime() + 1;
    return GetTickCount() + lead;
}

INPUT MouseInput(DWORD flags, DWORD time = 0, int data = 0)
{
    const auto normalise = [](LONG pixel, int metric) {
        const int size = GetSystemMetrics(metric);
        // Aims at the middle of the pixel on the scale of 65536 that absolute moves use. On a
        // screen 1000 wide, pixel 0 becomes 33, which maps back to 0.5 and so to pixel 0.
        // Positions off the screen are moved to its edge.
        return MulDiv(2 * std::clamp<int>(pixel, 0, size - 1) + 1, 0x8000, size);
    };
    return {.type = INPUT_MOUSE,
            .mi = {.dx = normalise(g_pointer.x, SM_CXSCREEN),
                   .dy = normalise(g_pointer.y, SM_CYSCREEN),
                   .mouseData = static_cast<DWORD>(data),
                   .dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                   .time = time}};
}

void SendMouse(DWORD flags, DWORD time = 0, int data = 0)
{
    Act([=] {
        Inject(MouseInput(flags, time, data));
        // The event may have destroyed the window, as a click on a Close button does; then
        // whatever came to the front is waited for.
        if (IsWindow(g_pointedAt))
            Settle(g_pointedAt);
        else
            SettleForeground();
    });
}

INPUT KeyInput(WORD key, DWORD flags)
{
    // Page Up to Down are the consecutive codes for paging, End, Home and the arrows. Without the
    // flag these keys would count as those of the numeric keypad.
    const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
    return {.type = INPUT_KEYBOARD,
            .ki = {.wVk = key,
                   .wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
                   .dwFlags = flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0)}};
}

void SendKey(const INPUT& input)
{
    Act([&] {
        Inject(input);
        SettleForeground();
    });
}

void TypeCharacter(wchar_t character)
{
    constexpr BYTE kWithShift = 1;
    const SHORT key = VkKeyScanW(character);
    // The high byte holds the modifiers: 0 for none, 1 for Shift. Characters that need Ctrl or Alt
    // have more, and those without a key give 0xFF; both are sent as Unicode below.
    if (HIBYTE(key) <= kWithShift)
    {
        Press(LOBYTE(key), HIBYTE(key) == kWithShift ? VK_SHIFT : 0);
        return;
    }
    for (const DWORD flags : {KEYEVENTF_UNICODE, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP})
        SendKey({.type = INPUT_KEYBOARD, .ki = {.wScan = character, .dwFlags = flags}});
}

POINT ToScreen(HWND window, POINT point)
{
    MapWindowPoints(window, nullptr, &point, 1);
    return point;
}

POINT CentreOf(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void WaitUntilUsable(HWND window, Where where)
{
    // Waiting would be pointless, since a destroyed window does not come back.
    if (!IsWindow(window))
        Abandon("There is no such window", where);
    const auto usable = [window] {
        return IsWindowVisible(window) && IsWindowEnabled(window) &&
               IsWindowEnabled(GetAncestor(window, GA_ROOT));
    };
    WaitFor(usable, "control " + std::to_string(GetDlgCtrlID(window)) + " to be visible and enabled", where);
}

void PointAt(HWND window, POINT point, Where where)
{
    WaitUntilUsable(window, where);
    HWND top = GetAncestor(window, GA_ROOT);
    // The point is converted anew at each poll, so a window that moves meanwhile is still judged
    // correctly. Comparing the roots lets a child of the same window lie at the point.
    const auto uncovered = [&] {
        return GetAncestor(WindowFromPoint(ToScreen(window, point)), GA_ROOT) == top;
    };
    if (!uncovered())
    {
        // Moving the pointer also takes a tool tip away.
        MoveMouse(window, point);
        OnThreadOf(
            top, [top] { BringWindowToTop(top); }, where);
        WaitFor(uncovered, "the place of the click to be uncovered", where);
    }
    // Needed after the wait as well, since the window may have moved, and the events to come use
    // g_pointer.
    MoveMouse(window, point);
}

void ClickButton(HWND window, POINT point, DWORD down, DWORD up, int count, Where where)
{
    Act([=] {
        PointAt(window, point, where);
        // One time serves the whole gesture, so two clicks in it are close enough for a double
        // click, while the next gesture is too far off to join them.
        const DWORD time = NextGestureTime();
        for (int click = 0; click < count; ++click)
        {
            SendMouse(down, time);
            SendMouse(up, time);
        }
    });
}

COMBOBOXINFO PartsOf(HWND combo)
{
    COMBOBOXINFO parts{.cbSize = sizeof parts};
    GetComboBoxInfo(combo, &parts);
    return parts;
}

void ClickListItem(HWND list, int index, Where where)
{
    RECT item{};
    // Scrolls the item into view first, because its rectangle depends on the scroll position.
    SendMessageW(list, LB_SETTOPINDEX, index, 0);
    if (index < 0 || index >= SendMessageW(list, LB_GETCOUNT, 0, 0))
        Abandon("The list has no such item", where);
    SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    Click(list, CentreOf(item), where);
}
} // namespace

POINT CentreOf(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return CentreOf(client);
}

void Click(HWND window, Where where)
{
    // Waits before measuring, because the window may get its final size only as it is shown.
    WaitUntilUsable(window, where);
    Click(window, CentreOf(window), where);
}

void Click(HWND window, POINT point, Where where)
{
    ClickButton(window, point, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 1, where);
}

void Click(HWND window, int controlId, Where where)
{
    const auto shown = [=] { return IsWindowVisible(FindControl(window, controlId)); };
    WaitFor(shown, "control " + std::to_string(controlId), where);
    Click(FindControl(window, controlId), where);
}

void DoubleClick(HWND window, POINT point, Where where)
{
    ClickButton(window, point, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 2, where);
}

void RightClick(HWND window, POINT point, Where where)
{
    ClickButton(window, point, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 1, where);
}

void Drag(HWND window, POINT from, POINT to, Where where)
{
    Act([=] {
        constexpr int kSteps = 4;
        PointAt(window, from, where);
        // On the screen, since the window itself may move with the drag.
        const POINT start = g_pointer;
        const POINT end = ToScreen(window, to);
        MouseDown();
        for (int step = 1; step <= kSteps; ++step)
        {
            // Multiplying before dividing makes the last step land exactly on the end: from 100 to
            // 110 the pointer goes through 102, 105, 107 and 110.
            g_pointer = {start.x + (end.x - start.x) * step / kSteps,
                         start.y + (end.y - start.y) * step / kSteps};
            SendMouse(0);
        }
        MouseUp();
    });
}

void Wheel(HWND window, int notches, Where where)
{
    Act([=] {
        PointAt(window, CentreOf(window), where);
        // One event for each notch, with the window settled in between. Zero notches just move the
        // pointer there.
        for (int turned = 0; turned < std::abs(notches); ++turned)
            SendMouse(MOUSEEVENTF_WHEEL, 0, notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA);
    });
}

void MoveMouse(HWND window, POINT point)
{
    // Both are set before SendMouse, which builds its event from the one and waits for the other.
    g_pointer = ToScreen(window, point);
    g_pointedAt = window;
    // With a mouse hook in place an injected move leaves the X pointer behind, and tool tips look at that.
    SetCursorPos(g_pointer.x, g_pointer.y);
    SendMouse(0);
}

void MouseDown()
{
    // A time of its own keeps the press from pairing with an earlier click.
    SendMouse(MOUSEEVENTF_LEFTDOWN, NextGestureTime());
}

void MouseUp()
{
    SendMouse(MOUSEEVENTF_LEFTUP);
}

void Focus(HWND window, Where where)
{
    WaitUntilUsable(window, where);
    const auto focus = [window] {
        SetForegroundWindow(GetAncestor(window, GA_ROOT));
        SetFocus(window);
    };
    // SetFocus works for windows of the calling thread, so it has to run on the window's own.
    OnThreadOf(window, focus, where);
    Settle(window);
}

void Press(WORD key, WORD modifier)
{
    Act([=] {
        std::optional<HeldKey> held;
        if (modifier)
            held.emplace(modifier);
        // Destroyed before held, so the key goes up first and the modifier last: Shift down, A
        // down, A up, Shift up.
        const HeldKey pressed(key);
    });
}

void Type(std::wstring_view text)
{
    Act([text] { std::ranges::for_each(text, TypeCharacter); });
}

void ReplaceText(HWND edit, std::wstring_view text, Where where)
{
    // The text of a combo box is in its inner edit control, which takes the focus and the
    // selection.
    if (IsComboBox(edit))
        edit = PartsOf(edit).hwndItem;
    Focus(edit, where);
    // The first typed character replaces the selection. With an empty text nothing would, hence
    // the Delete key.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    if (text.empty())
        Press(VK_DELETE);
    Type(text);
}

void Choose(HWND list, int index, Where where)
{
    Act([=] {
        if (!IsComboBox(list))
        {
            ClickListItem(list, index, where);
            return;
        }
        WaitUntilUsable(list, where);
        const COMBOBOXINFO parts = PartsOf(list);
        // Opens the list. The click on the item then waits until the list is visible.
        Click(list, CentreOf(parts.rcButton), where);
        ClickListItem(parts.hwndList, index, where);
    });
}

void Choose(HWND list, std::wstring_view item, Where where)
{
    std::vector<std::wstring> items;
    // Keeps the items of the last poll, so the index below comes from the same list that was found
    // to hold the item. Among equal items the first is chosen.
    const auto listed = [&] { return std::ranges::count(items = ItemsOf(list), item) > 0; };
    WaitFor(listed, "the item \"" + ToUtf8(item) + '"', where);
    Choose(list, static_cast<int>(std::ranges::find(items, item) - items.begin()), where);
}

void ChooseData(HWND list, LPARAM data, Where where)
{
    const UINT getData = IsComboBox(list) ? CB_GETITEMDATA : LB_GETITEMDATA;
    int index = 0;
    const auto listed = [&] {
        const int count = static_cast<int>(ItemsOf(list).size());
        // Counts in the outer index, so that a match leaves its position there for Choose.
        for (index = 0; index < count; ++index)
        {
            if (SendMessageW(list, getData, index, 0) == data)
                return true;
        }
        return false;
    };
    WaitFor(listed, "an item with the data " + std::to_string(data), where);
    Choose(list, index, where);
}

void ChooseTab(HWND tabs, int index, Where where)
{
    RECT tab{};
    if (!TabCtrl_GetItemRect(tabs, index, &tab))
        Abandon("There is no such tab", where);
    Click(tabs, CentreOf(tab), where);
}

HeldKey::HeldKey(WORD key) : m_key(key)
{
    SendKey(KeyInput(m_key, 0));
}

HeldKey::~HeldKey()
{
    SendKey(KeyInput(m_key, KEYEVENTF_KEYUP));
}

void ResetInput()
{
    if (!g_used)
        return;
    // One past the last pixel; MouseInput brings it back to the bottom right corner, out of the
    // way of the next windows.
    g_pointer = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // Uses Inject directly, so nothing is waited for. The left button is released if it is still
    // down.
    Inject(MouseInput(GetAsyncKeyState(VK_LBUTTON) < 0 ? MOUSEEVENTF_LEFTUP : 0));
    for (const WORD key : {VK_SHIFT, VK_CONTROL, VK_MENU})
    {
        if (GetAsyncKeyState(key) < 0)
            Inject(KeyInput(key, KEYEVENTF_KEYUP));
    }
    // Has to come last, because Inject sets it again.
    g_used = false;
}

void EndInput()
{
    // No input was ever sent, or the thread has already been joined.
    if (!g_echoDropper.joinable())
        return;
    // Its queue exists before its id is known, so the message is not lost.
    PostThreadMessageW(g_echoDropperId, WM_QUIT, 0, 0);
    // A std::thread that is still joinable when it is destroyed ends the program. The once flag
    // stays used, so the thread does not start again after this.
    g_echoDropper.join();
}
} // namespace test
