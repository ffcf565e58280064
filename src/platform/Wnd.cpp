#include "platform/Wnd.h"

#include "platform/Module.h"
#include "platform/Scope.h"
#include "platform/Sync.h"
#include "platform/WinApp.h"

#include <atomic>
#include <unordered_map>

namespace
{
std::atomic<int> g_runningHandlers = 0;

constexpr wchar_t kPlainClass[] = L"JXVUI.Window";
constexpr UINT kFromAccelerator = 1;

/// Which object stands behind which window, for all threads.
class WindowMap
{
public:
    void Add(HWND window, CWnd* object)
    {
        const CAutoLock lock(m_lock);
        m_objects[window] = object;
    }

    void Remove(HWND window)
    {
        const CAutoLock lock(m_lock);
        m_objects.erase(window);
    }

    CWnd* Find(HWND window)
    {
        const CAutoLock lock(m_lock);
        const auto found = m_objects.find(window);
        return found == m_objects.end() ? nullptr : found->second;
    }

private:
    CLock m_lock;
    std::unordered_map<HWND, CWnd*> m_objects;
};

// Outlives the windows that static objects own.
[[gnu::init_priority(102)]] WindowMap g_windows;

WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

int SignedHighWord(WPARAM value)
{
    return static_cast<short>(HIWORD(value));
}
} // namespace

CWnd::~CWnd()
{
    HWND window = m_hWnd;
    if (!window)
        return;
    // Detached first: a window of another thread cannot be destroyed here and must not call back into us.
    Detach();
    ::DestroyWindow(window);
}

CWnd* CWnd::FromHandle(HWND window)
{
    return g_windows.Find(window);
}

bool CWnd::WalkPreTranslateTree(MSG& msg)
{
    for (CWindow window = msg.hwnd; window; window = window.GetParent())
    {
        if (CWnd* object = FromHandle(window); object && object->PreTranslateMessage(msg))
            return true;
        if (!(window.GetStyle() & WS_CHILD))
            break;
    }
    return false;
}

WNDCLASSEXW CWnd::GetDefaultWindowClass()
{
    WNDCLASSEXW windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = StartWindowProc;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kPlainClass;
    return windowClass;
}

bool CWnd::PreCreateWindow(CREATESTRUCTW& create)
{
    if (create.lpszClass)
        return true;
    create.lpszClass = kPlainClass;
    return RegisterWindowClass(GetDefaultWindowClass());
}

bool CWnd::CreateEx(DWORD exStyle, const wchar_t* className, DWORD style, const CRect& rect, CWindow parent,
                    int id)
{
    CREATESTRUCTW create{};
    create.hMenu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
    create.style = static_cast<LONG>(style);
    create.lpszClass = className;
    create.dwExStyle = exStyle;

    const CActivationScope activation;
    if (m_hWnd || !PreCreateWindow(create))
        return false;
    HWND window = ::CreateWindowExW(create.dwExStyle, create.lpszClass, L"", static_cast<DWORD>(create.style),
                                    rect.left, rect.top, rect.Width(), rect.Height(), parent, create.hMenu,
                                    GetModuleInstance(), this);
    // A window of our own classes has found its object by now; one of a system class has not.
    return window && (m_hWnd == window || SubclassWindow(window));
}

bool CWnd::SubclassWindow(HWND window)
{
    if (m_hWnd || !window || FromHandle(window))
        return false;
    Attach(window, reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC)));
    OnSubclassed();
    return true;
}

void CWnd::DestroyWindow()
{
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

HWND CWnd::FindDlgItem(int id) const
{
    const CAutoLock lock(m_dlgItemsLock);
    HWND& found = m_dlgItems[id];
    // A control keeps its parent and its id; its handle goes once it is destroyed. Ids are unique.
    const bool stillThere = found && ::IsWindow(found) && ::GetAncestor(found, GA_PARENT) == m_hWnd &&
                            ::GetDlgCtrlID(found) == id;
    if (!stillThere)
        found = m_hWnd ? ::GetDlgItem(m_hWnd, id) : nullptr;
    return found;
}

void CWnd::Attach(HWND window, WNDPROC defaultProc)
{
    g_windows.Add(window, this);
    m_hWnd = window;
    m_defaultProc = defaultProc;
    ReplaceWindowProc(window, ObjectWindowProc);
}

void CWnd::Detach()
{
    ReplaceWindowProc(m_hWnd, m_defaultProc);
    g_windows.Remove(std::exchange(m_hWnd, nullptr));
    {
        const CAutoLock lock(m_dlgItemsLock);
        m_dlgItems.clear();
    }
    if (CWinApp* app = GetWinApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

LRESULT CALLBACK CWnd::StartWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_NCCREATE)
        return ::DefWindowProcW(window, message, wParam, lParam);
    return CatchAll<LRESULT>(FALSE, [&] {
        void* const object = reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams;
        static_cast<CWnd*>(object)->Attach(window, ::DefWindowProcW);
        return ObjectWindowProc(window, message, wParam, lParam);
    });
}

LRESULT CALLBACK CWnd::ObjectWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* const object = FromHandle(window);
    if (!object)
        return ::DefWindowProcW(window, message, wParam, lParam);

    const MSG outer = std::exchange(object->m_current, MSG{window, message, wParam, lParam, 0, {}});
    ++g_runningHandlers;
    const LRESULT result = CatchAll<LRESULT>(message == WM_CREATE ? -1 : 0, [&] {
        const CActivationScope activation;
        return object->WindowProc(message, wParam, lParam);
    });
    --g_runningHandlers;

    // The handler may have destroyed the window, and the object with it.
    if (FromHandle(window) == object)
    {
        object->m_current = outer;
        if (message == WM_NCDESTROY)
            object->Detach();
    }
    return result;
}

bool CWnd::IsAnyHandlerRunning()
{
    return g_runningHandlers > 0;
}

LRESULT CWnd::Default()
{
    if (!m_hWnd)
        return 0;
    return ::CallWindowProcW(m_defaultProc, m_hWnd, m_current.message, m_current.wParam, m_current.lParam);
}

void CWnd::Bind(UINT message, int id, UINT code, Thunk handler)
{
    m_bindings.push_back({message, id, code, std::move(handler)});
}

const CWnd::Thunk* CWnd::FindBinding(UINT message, int id, UINT code) const
{
    // The latest first, so that a derived class replaces what its base bound.
    for (auto binding = m_bindings.rbegin(); binding != m_bindings.rend(); ++binding)
    {
        if (binding->message == message && binding->code == code &&
            (binding->id == id || binding->id == kAnyControl))
            return &binding->handler;
    }
    return nullptr;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const Thunk* handler = FindBinding(message, 0, 0))
        return (*handler)(wParam, lParam);

    switch (message)
    {
    case WM_COMMAND:
        return RouteCommand(wParam, lParam);
    case WM_NOTIFY:
        return RouteNotify(wParam, lParam);
    case WM_DRAWITEM:
        return RouteDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_CREATE:
        return OnCreate();
    case WM_ERASEBKGND:
        return OnEraseBkgnd(reinterpret_cast<HDC>(wParam));
    case WM_SETCURSOR:
        return OnSetCursor(reinterpret_cast<HWND>(wParam), static_cast<short>(LOWORD(lParam)));
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(
            OnCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), message));
    default:
        return RoutePlainMessage(message, wParam, lParam) ? 0 : Default();
    }
}

LRESULT CWnd::RouteCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    auto* const control = reinterpret_cast<HWND>(lParam);
    const UINT code = !control && HIWORD(wParam) == kFromAccelerator ? BN_CLICKED : HIWORD(wParam);

    if (CWnd* sender = FromHandle(control); sender && sender->OnReflectedCommand(code))
        return 0;
    if (const Thunk* handler = FindBinding(WM_COMMAND, id, code))
        return (*handler)(wParam, lParam);
    return OnCommand(id, code) ? 0 : Default();
}

LRESULT CWnd::RouteNotify(WPARAM wParam, LPARAM lParam)
{
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    const Thunk* handler = FindBinding(WM_NOTIFY, static_cast<int>(header.idFrom), header.code);
    return handler ? (*handler)(wParam, lParam) : Default();
}

LRESULT CWnd::RouteDrawItem(const DRAWITEMSTRUCT& item)
{
    CWnd* const control = item.CtlType == ODT_MENU ? nullptr : FromHandle(item.hwndItem);
    if (!control)
        return Default();
    control->DrawItem(item);
    return TRUE;
}

/// The messages whose handlers have no answer. False for any other message.
bool CWnd::RoutePlainMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const UINT low = LOWORD(wParam);
    const CPoint point = CPoint::FromLParam(lParam);
    // clang-format off
    switch (message)
    {
    case WM_DESTROY:        OnDestroy(); break;
    case WM_CLOSE:          OnClose(); break;
    case WM_SHOWWINDOW:     OnShowWindow(wParam != 0); break;
    case WM_SIZE:           OnSize(low, {LOWORD(lParam), HIWORD(lParam)}); break;
    case WM_MOVE:           OnMove(); break;
    case WM_ACTIVATE:       OnActivate(low); break;
    case WM_TIMER:          OnTimer(wParam); break;
    case WM_THEMECHANGED:   OnThemeChanged(); break;
    case WM_PAINT:          OnPaint(); break;
    case WM_SETFOCUS:       OnSetFocus(); break;
    case WM_KILLFOCUS:      OnKillFocus(); break;
    case WM_KEYDOWN:        OnKeyDown(low); break;
    case WM_CHAR:           OnChar(static_cast<wchar_t>(low)); break;
    case WM_MOUSEMOVE:      OnMouseMove(low, point); break;
    case WM_MOUSELEAVE:     OnMouseLeave(); break;
    case WM_LBUTTONDOWN:    OnLButtonDown(low, point); break;
    case WM_LBUTTONUP:      OnLButtonUp(low, point); break;
    case WM_LBUTTONDBLCLK:  OnLButtonDblClk(low, point); break;
    case WM_MOUSEWHEEL:     OnMouseWheel(SignedHighWord(wParam), point); break;
    case WM_CAPTURECHANGED: OnCaptureChanged(); break;
    case WM_HSCROLL:        OnHScroll(low, SignedHighWord(wParam), reinterpret_cast<HWND>(lParam)); break;
    case WM_VSCROLL:        OnVScroll(low, SignedHighWord(wParam), reinterpret_cast<HWND>(lParam)); break;
    default:                return false;
    }
    // clang-format on
    return true;
}
