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

/// Widens the buttons to their texts, keeping the right edge of the last, and the box if they outgrow it.
void LabelClassicButtons(CWindow box, const CustomButtonTexts& texts)
{
    constexpr int kTextPadding = 16;
    constexpr int kLeftMargin = 10;
    const CWindow first = box.GetDlgItem(IDOK);
    const CWindow second = box.GetDlgItem(IDCANCEL);
    first.SetWindowText(texts.first);
    second.SetWindowText(texts.second);

    int shift = 0;
    for (const CWindow button : {second, first})
    {
        CRect rect = button.GetRectInParent().Offset(-shift, 0);
        const int needed = MeasureText(button, button.GetWindowText(), DT_SINGLELINE).cx + kTextPadding;
        const int growth = std::max(0, needed - rect.Width());
        rect.left -= growth;
        shift += growth;
        button.MoveWindow(rect, false);
    }

    if (const int left = first.GetRectInParent().left; left < 0)
    {
        const int growth = kLeftMargin - left;
        CRect rect = box.GetWindowRect();
        rect.left -= growth;
        box.MoveWindow(rect, false);
        for (const CWindow button : {first, second})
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
            LabelClassicButtons(box, *m_classicButtons);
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

/// In dialog units: wide enough for the longest line, up to a width that is still comfortable to read.
UINT TaskDialogWidth(const MESSAGE_BOX_PARAMS& params)
{
    constexpr size_t kMeasuredLength = 1024;
    constexpr int kWidestText = 400; // This and the next two in pixels at 96 dpi.
    constexpr int kThemedIconRoom = 32;
    constexpr int kClassicIconRoom = 63;
    constexpr int kThemedMargins = 123; // In quarters of a pixel.

    const CTheme theme = OpenTheme(nullptr, L"TASKDIALOG");
    LOGFONTW description{};
    const bool hasFont =
        theme && g_pfnGetThemeSysFont && SUCCEEDED(g_pfnGetThemeSysFont(theme, TMT_MENUFONT, &description));
    const CFont font(hasFont ? ::CreateFontIndirectW(&description) : nullptr);

    const CClientDC dc(params.owner.IsWindow() ? params.owner : nullptr);
    const CSelectObject selected(dc, font);
    CRect extent;
    ::DrawTextW(dc, params.text.substr(0, kMeasuredLength).c_str(), -1, &extent, DT_CALCRECT);

    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSX);
    const auto scaled = [&](int pixels) { return pixels * dpi / USER_DEFAULT_SCREEN_DPI; };
    const int text = std::min(extent.Width(), scaled(kWidestText));
    const int baseUnit = LOWORD(::GetDialogBaseUnits());
    if (theme)
        return (4 * (text + scaled(kThemedIconRoom)) + kThemedMargins + baseUnit) / baseUnit;
    return (4 * (text + scaled(kClassicIconRoom)) + baseUnit - 1) / baseUnit;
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
