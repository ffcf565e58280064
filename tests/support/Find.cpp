/*
 * Looks up windows and controls of this process and reads their state. The waits for a window all
 * go through WaitForMatch, which polls the visible top-level windows with a test of its caller's.
 * FindControl searches a window's whole tree and is itself used as such a test. The readers for
 * lists take combo boxes and list boxes alike and pick the message by the window's class.
 */
#include "support/Find.h"

#include <algorithm>

namespace test
{
namespace
{
BOOL CALLBACK Collect(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// Each poll takes a fresh list, front to back, so the frontmost match wins. The last poll leaves
// its window in found, which is then given time to settle before the caller gets it.
HWND WaitForMatch(const std::function<bool(HWND)>& matches, const std::string& what, Where where)
{
    HWND found = nullptr;
    const auto appeared = [&] {
        const std::vector<HWND> windows = TopLevelWindows();
        const auto match = std::ranges::find_if(windows, matches);
        found = match == windows.end() ? nullptr : *match;
        return found != nullptr;
    };
    WaitFor(appeared, what, where);
    Settle(found);
    return found;
}

std::wstring ItemText(HWND list, LRESULT index)
{
    const bool combo = IsComboBox(list);
    const LRESULT length = SendMessageW(list, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0);
    // Covers an empty item as well as the negative result for an index that does not exist.
    if (length <= 0)
        return {};
    // The length leaves out the terminator, which the message writes over the string's own.
    std::wstring text(length, L'\0');
    SendMessageW(list, combo ? CB_GETLBTEXT : LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return text;
}
} // namespace

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [](HWND window) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        return process != GetCurrentProcessId() || !IsWindowVisible(window);
    });
    return windows;
}

std::vector<HWND> Descendants(HWND window)
{
    std::vector<HWND> windows;
    // With a null parent EnumChildWindows would list the top-level windows of the whole desktop.
    if (window)
        EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND FindControl(HWND window, int id)
{
    // The parts of a control have identifiers of their own: the spin of a time picker has that of OK.
    if (HWND child = GetDlgItem(window, id); IsWindowVisible(child))
        return child;
    std::vector<HWND> controls = Descendants(window);
    // The parts of a combo box have identifiers of the system's choosing.
    std::erase_if(controls, [id](HWND control) {
        return GetDlgCtrlID(control) != id || IsComboBox(GetParent(control));
    });
    if (const auto visible = std::ranges::find_if(controls, IsWindowVisible); visible != controls.end())
        return *visible;
    return controls.empty() ? nullptr : controls.front();
}

HWND WaitForWindow(const std::function<bool(HWND)>& matches, Where where)
{
    return WaitForMatch(matches, "a window", where);
}

HWND WaitForWindow(std::wstring_view title, Where where)
{
    const auto hasTitle = [title](HWND window) { return TextOf(window).find(title) != std::wstring::npos; };
    return WaitForMatch(hasTitle, "the window \"" + ToUtf8(title) + '"', where);
}

HWND WaitForWindowWith(int controlId, Where where)
{
    const auto showsIt = [controlId](HWND window) { return IsWindowVisible(FindControl(window, controlId)); };
    return WaitForMatch(showsIt, "a window with control " + std::to_string(controlId), where);
}

HWND WaitForControl(int id, Where where)
{
    const auto offersIt = [id](HWND window) {
        return IsWindowEnabled(window) && IsWindowVisible(FindControl(window, id));
    };
    // Looked up afresh, since the window's thread may have rebuilt its controls while it settled.
    return FindControl(WaitForMatch(offersIt, "control " + std::to_string(id), where), id);
}

void WaitUntilGone(HWND window, Where where)
{
    // IsWindowVisible is false for a destroyed window too, so one test covers both ends.
    WaitFor([window] { return !IsWindowVisible(window); }, "a window to close", where);
}

std::wstring TextOf(HWND window)
{
    std::wstring text(GetWindowTextLengthW(window), L'\0');
    // The text may get shorter between the two calls, so the string is cut to what was really
    // copied. The extra 1 is for the terminator.
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, ARRAYSIZE(name));
    return name;
}

bool IsChecked(HWND button)
{
    return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

HWND FocusedWindow()
{
    // Thread 0 stands for the foreground thread. If the call fails, the focus stays null.
    GUITHREADINFO info{.cbSize = sizeof info};
    GetGUIThreadInfo(0, &info);
    return info.hwndFocus;
}

bool IsComboBox(HWND window)
{
    return lstrcmpiW(ClassOf(window).c_str(), L"ComboBox") == 0;
}

std::vector<std::wstring> ItemsOf(HWND list)
{
    std::vector<std::wstring> items;
    const LRESULT count = SendMessageW(list, IsComboBox(list) ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index)
        items.push_back(ItemText(list, index));
    return items;
}

std::wstring SelectionOf(HWND list)
{
    const LRESULT index = SendMessageW(list, IsComboBox(list) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
    // Without a selection the index is -1.
    return index < 0 ? L"" : ItemText(list, index);
}

std::string ToUtf8(std::wstring_view text)
{
    // A UTF-16 unit needs at most three bytes, and a surrogate pair four for its two units. So "é"
    // gets a buffer of 3 and is cut to 2.
    constexpr size_t kMostBytesPerUnit = 3;
    std::string bytes(text.size() * kMostBytesPerUnit, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}
} // namespace test
