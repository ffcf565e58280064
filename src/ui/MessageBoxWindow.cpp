#include "ui/MessageBoxWindow.h"

#include "base/AppState.h"
#include "base/Strings.h"
#include "ids/Strings.h"
#include "platform/Module.h"
#include "platform/Scope.h"
#include "platform/Sync.h"
#include "ui/MessageBox.h"
#include "ui/Theme.h"
#include "ui/WindowHelpers.h"
#include "ui/WindowSeam.h"

#include <vssym32.h>

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

namespace
{
/// The box that is open. Only the latest is tracked.
std::atomic<HWND> g_hMessageBox = nullptr;

/// The push buttons of a box, from the last of the row to the first (right to left as laid out; a mirrored
/// box shows them the other way round).
std::vector<CWindow> RowOfButtons(CWindow box)
{
    std::vector<CWindow> buttons;
    for (const CWindow child : CollectChildWindows(box))
    {
        const UINT type = child.GetStyle() & BS_TYPEMASK;
        if (::GetParent(child) == box && child.IsOfClass(WC_BUTTONW) && (child.GetStyle() & WS_VISIBLE) &&
            (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON))
            buttons.push_back(child);
    }
    std::ranges::sort(buttons, std::greater{}, [](CWindow button) { return button.GetRectInParent().right; });
    return buttons;
}

/// Widens the buttons to their texts, keeping the right edge of the last, and the box if they outgrow it. Any
/// button of a box becomes its default when it has the focus, so each keeps room for the default button's
/// frame, its raised edge and the focus rectangle with a pixel clear of it on both sides of the text, as
/// Windows draws them.
void WidenButtonsToTexts(CWindow box)
{
    constexpr int kDefaultFrame = 1;
    constexpr int kRaisedEdge = 2;
    constexpr int kFocusLineAndGap = 2;
    constexpr int kTextPadding = 2 * (kDefaultFrame + kRaisedEdge + kFocusLineAndGap);
    constexpr int kLeftMargin = 10;
    const std::vector<CWindow> buttons = RowOfButtons(box);
    if (buttons.empty())
        return;

    int shift = 0;
    const CTextMeter meter;
    for (const CWindow button : buttons)
    {
        CRect rect = button.GetRectInParent().Offset(-shift, 0);
        const int needed = meter.Measure(button, button.GetWindowText(), DT_SINGLELINE).cx + kTextPadding;
        const int growth = std::max(0, needed - rect.Width());
        rect.left -= growth;
        shift += growth;
        if (shift > 0)
            button.MoveWindow(rect, false);
    }

    if (const int left = buttons.back().GetRectInParent().left; left < kLeftMargin && shift > 0)
    {
        // The box grows on the side where its row begins.
        const int growth = kLeftMargin - left;
        CRect rect = box.GetWindowRect();
        if (box.IsMirrored())
            rect.right += growth;
        else
            rect.left -= growth;
        box.MoveWindow(rect, false);
        for (const CWindow button : buttons)
            button.MoveWindow(button.GetRectInParent().Offset(growth, 0), false);
    }
}

/// Catches a box as it starts on this thread, to track it and put it in its place. The worker thread may be
/// starting one at the same time, so each thread finds its own.
class BoxWatcher
{
public:
    explicit BoxWatcher(const CustomButtonTexts* classicButtons) : m_classicButtons(classicButtons)
    {
        const CAutoLock lock(s_lock);
        s_starting.push_back(this);
        m_hook.Reset(
            ::SetWindowsHookExW(WH_CALLWNDPROCRET, MessageBoxHookProc, GetModuleInstance(), m_thread));
    }

    ~BoxWatcher()
    {
        const CAutoLock lock(s_lock);
        std::erase(s_starting, this);
        // A later box may have taken the place of this one.
        g_hMessageBox.compare_exchange_strong(m_box, nullptr);
    }

    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    /// Whether a box started on this thread: a box that could not be made gives no answer.
    bool Started() const { return m_box != nullptr; }

private:
    static LRESULT CALLBACK MessageBoxHookProc(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto* const sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (code == HC_ACTION && sent->message == WM_INITDIALOG)
        {
            if (BoxWatcher* const watcher = TakeForThisThread())
                CatchAll(false, [&] { return watcher->Adopt(sent->hwnd); });
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static BoxWatcher* TakeForThisThread()
    {
        const CAutoLock lock(s_lock);
        const auto found = std::ranges::find(s_starting, ::GetCurrentThreadId(), &BoxWatcher::m_thread);
        if (found == s_starting.end())
            return nullptr;
        BoxWatcher* const watcher = *found;
        s_starting.erase(found);
        return watcher;
    }

    bool Adopt(CWindow box)
    {
        m_hook.Reset();
        g_hMessageBox = m_box = box;
        if (m_classicButtons)
        {
            box.GetDlgItem(IDOK).SetWindowText(m_classicButtons->first);
            box.GetDlgItem(IDCANCEL).SetWindowText(m_classicButtons->second);
        }
        WidenButtonsToTexts(box);
        box.CenterWindow();
        box.ForceForeground();
        box.SetWindowPos(HWND_TOPMOST, {}, SWP_NOMOVE | SWP_NOSIZE);
        return true;
    }

    static inline CLock s_lock;
    static inline std::vector<BoxWatcher*> s_starting;

    const CustomButtonTexts* m_classicButtons;
    DWORD m_thread = ::GetCurrentThreadId();
    CUniqueHandle<HHOOK, ::UnhookWindowsHookEx> m_hook;
    HWND m_box = nullptr;
};

std::optional<int> RunClassicBox(const MESSAGE_BOX_PARAMS& params)
{
    const bool custom = params.customButtons.has_value();
    const BoxWatcher watcher(custom ? &*params.customButtons : nullptr);
    const int result = ::MessageBoxExW(params.owner, params.text.c_str(), params.caption.c_str(),
                                       custom ? params.style | MB_OKCANCEL : params.style, params.language);
    if (!watcher.Started())
        return std::nullopt;
    return custom && result == IDOK ? MSGBOX_OPEN_SELECTOR : result;
}

PCWSTR TaskDialogIcon(UINT style)
{
    switch (style & MB_ICONMASK)
    {
    case MB_ICONWARNING:
        return TD_WARNING_ICON;
    case MB_ICONINFORMATION:
        return TD_INFORMATION_ICON;
    default:
        return TD_ERROR_ICON;
    }
}

struct Button
{
    int id;
    std::wstring text;
};

/// In the display language, which the system's own buttons would not follow.
std::vector<Button> TaskDialogButtons(const MESSAGE_BOX_PARAMS& params)
{
    if (params.customButtons)
        return {{MSGBOX_OPEN_SELECTOR, params.customButtons->first},
                {MSGBOX_CLOSE, params.customButtons->second}};
    switch (params.style & MB_TYPEMASK)
    {
    case MB_OK:
        return {{IDOK, LoadResString(IDS_OK)}};
    case MB_OKCANCEL:
        return {{IDOK, LoadResString(IDS_OK)}, {IDCANCEL, LoadResString(IDS_CANCEL)}};
    default:
        return {};
    }
}

/// In dialog units: wide enough for the longest line, as long as the box fits its screen.
UINT TaskDialogWidth(const MESSAGE_BOX_PARAMS& params)
{
    constexpr size_t kMeasuredLength = 1024;
    const CTheme theme = OpenTheme(nullptr, L"TASKDIALOG");
    LOGFONTW description{};
    const bool hasFont =
        g_pfnGetThemeSysFont && SUCCEEDED(g_pfnGetThemeSysFont(theme, TMT_MENUFONT, &description));
    const CFont font(hasFont ? ::CreateFontIndirectW(&description) : nullptr);

    const CClientDC dc(params.owner.IsWindow() ? params.owner : nullptr);
    const CSelectObject selected(dc, font);
    CRect extent;
    ::DrawTextW(dc, params.text.substr(0, kMeasuredLength).c_str(), -1, &extent, DT_CALCRECT);

    MONITORINFO monitor{.cbSize = sizeof monitor};
    ::GetMonitorInfoW(::MonitorFromWindow(params.owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return TaskDialogWidthUnits({.textWidth = extent.Width(),
                                 .dpi = ::GetDeviceCaps(dc, LOGPIXELSX),
                                 .baseUnit = LOWORD(::GetDialogBaseUnits()),
                                 .themed = static_cast<bool>(theme),
                                 .workAreaWidth = CRect(monitor.rcWork).Width(),
                                 .frameWidth = ::GetSystemMetrics(SM_CXFIXEDFRAME)});
}

std::optional<int> RunTaskDialog(const MESSAGE_BOX_PARAMS& params)
{
    const std::vector<Button> labels = TaskDialogButtons(params);
    std::vector<TASKDIALOG_BUTTON> buttons;
    buttons.reserve(labels.size());
    for (const Button& label : labels)
        buttons.push_back({label.id, label.text.c_str()});

    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = params.owner;
    config.hInstance = GetModuleInstance();
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    if (params.style & (MB_RIGHT | MB_RTLREADING))
        config.dwFlags |= TDF_RTL_LAYOUT;
    config.pszWindowTitle = params.caption.c_str();
    config.pszContent = params.text.c_str();
    config.pszMainIcon = TaskDialogIcon(params.style);
    config.dwCommonButtons = buttons.empty() ? TDCBF_OK_BUTTON : 0;
    config.cButtons = static_cast<UINT>(buttons.size());
    config.pButtons = buttons.empty() ? nullptr : buttons.data();
    config.nDefaultButton = (params.style & MB_DEFMASK) == MB_DEFBUTTON2 ? IDCANCEL : IDOK;
    config.cxWidth = TaskDialogWidth(params);

    const BoxWatcher watcher(nullptr);
    int result = IDCANCEL;
    const HRESULT status = params.taskDialogIndirect(&config, &result, nullptr, nullptr);
    if (!watcher.Started())
        return std::nullopt;
    return SUCCEEDED(status) ? result : IDCANCEL;
}
} // namespace

UINT TaskDialogWidthUnits(const TaskDialogMeasure& measure)
{
    constexpr int kThemedIconRoom = 32; // This and the next in pixels at 96 dpi.
    constexpr int kClassicIconRoom = 63;
    constexpr int kThemedMargins = 123; // In quarters of a pixel.
    const int base = measure.baseUnit;
    const auto scaled = [&](int pixels) { return pixels * measure.dpi / USER_DEFAULT_SCREEN_DPI; };
    const int width = measure.textWidth + scaled(measure.themed ? kThemedIconRoom : kClassicIconRoom);
    const int units =
        measure.themed ? (4 * width + kThemedMargins + base) / base : (4 * width + base - 1) / base;
    const int widest = 4 * std::max(0, measure.workAreaWidth - 2 * measure.frameWidth) / base;
    return static_cast<UINT>(std::max(0, std::min(units, widest)));
}

MESSAGE_BOX_PARAMS InitMessageBoxParams(CWindow owner, std::wstring text, std::wstring caption, UINT style)
{
    MESSAGE_BOX_PARAMS params;
    // A box that a page owned would disable only the page.
    params.owner = owner.IsWindow() ? owner.GetTopLevel() : nullptr;
    params.text = std::move(text);
    params.caption = std::move(caption);
    params.style = style;
    params.language = App().m_langId;
    params.commonControls = CLibrary(L"comctl32.dll");
    params.taskDialogIndirect =
        params.commonControls.Find<decltype(params.taskDialogIndirect)>("TaskDialogIndirect");
    return params;
}

int RunMessageBox(const MESSAGE_BOX_PARAMS& params)
{
    const FloatingDialogsLock floatingDialogs;
    const CActivationScope activation;
    std::optional<int> result = params.taskDialogIndirect ? RunTaskDialog(params) : std::nullopt;
    // Where the task dialog cannot be made, the classic box may still be.
    if (!result)
        result = RunClassicBox(params);
    return result.value_or(MSGBOX_NOT_SHOWN);
}

void CloseMessageBox()
{
    CWindow(g_hMessageBox.load()).PostMessage(WM_CLOSE);
}
