// A window of ours: an object that owns a window and gets its messages as calls. Common messages arrive at
// the virtual On... handlers, whose base versions do the window's default processing; commands,
// notifications and all other messages are bound to handlers, usually in the constructor.
#pragma once

#include "platform/Sync.h"
#include "platform/Window.h"

#include <functional>
#include <type_traits>
#include <unordered_map>
#include <vector>

class CWnd : public CWindow
{
public:
    CWnd() = default;
    /// Destroys a window that still exists. The derived parts are gone by then and get no messages, so a
    /// class that needs its OnDestroy calls DestroyWindow in its own destructor.
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    /// The object behind a window of this module; null for any other window.
    static CWnd* FromHandle(HWND window);

    /// Offers a queued message to its window and to each parent up to the top level. True when one took it.
    static bool WalkPreTranslateTree(MSG& msg);

    /// Whether any window of this module is in the middle of handling a message, as in a modal loop.
    static bool IsAnyHandlerRunning();

    /// Creates a window of a system class, or with a null class a plain one of our own.
    bool CreateEx(DWORD exStyle, const wchar_t* className, DWORD style, const CRect& rect, CWindow parent,
                  int id = 0);
    /// Takes over the messages of an existing window of this thread.
    bool SubclassWindow(HWND window);
    bool SubclassDlgItem(int id, CWindow parent) { return SubclassWindow(parent.GetDlgItem(id)); }
    void DestroyWindow();

    /// The child with the id, as GetDlgItem finds it. Any thread.
    HWND FindDlgItem(int id) const;

    /// Sees each queued message for this window or a descendant before it is dispatched. True takes it.
    virtual bool PreTranslateMessage(MSG&) { return false; }

protected:
    // A handler is a member function of the derived class or any callable. One that returns nothing answers
    // its message with 0.

    /// handler(): a click, a menu item or an accelerator.
    template <class Handler>
    void BindCommand(int id, Handler handler)
    {
        BindCommand(id, BN_CLICKED, std::move(handler));
    }

    /// handler(): a control's notification through WM_COMMAND, such as CBN_SELCHANGE.
    template <class Handler>
    void BindCommand(int id, UINT code, Handler handler)
    {
        Bind(WM_COMMAND, id, code, [this, handler](WPARAM, LPARAM) { return Call(handler); });
    }

    /// handler(Notification&): a WM_NOTIFY from one control, or from any with kAnyControl.
    template <class Notification = NMHDR, class Handler>
    void BindNotify(int id, UINT code, Handler handler)
    {
        Bind(WM_NOTIFY, id, code, [this, handler](WPARAM, LPARAM lParam) {
            return Call(handler, *reinterpret_cast<Notification*>(lParam));
        });
    }

    /// handler(WPARAM, LPARAM): any message, in place of its virtual handler and its default processing.
    template <class Handler>
    void BindMessage(UINT message, Handler handler)
    {
        Bind(message, 0, 0,
             [this, handler](WPARAM wParam, LPARAM lParam) { return Call(handler, wParam, lParam); });
    }

    static constexpr int kAnyControl = -2;

    const MSG& GetCurrentMessage() const { return m_current; }
    /// The default processing of the message being handled.
    LRESULT Default();
    /// Every message passes here first.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    /// May change what CreateEx creates; false refuses.
    virtual bool PreCreateWindow(CREATESTRUCTW& create);
    /// Called when SubclassWindow has given the object its window.
    virtual void OnSubclassed() {}

    // Life and place
    virtual int OnCreate() { return static_cast<int>(Default()); } ///< -1 fails the creation.
    virtual void OnDestroy() { Default(); }
    virtual void OnClose() { Default(); }
    virtual void OnShowWindow(bool /*show*/) { Default(); }
    virtual void OnSize(UINT /*type*/, CSize /*client*/) { Default(); }
    virtual void OnMove() { Default(); }
    virtual void OnActivate(UINT /*state*/) { Default(); }
    virtual void OnTimer(UINT_PTR /*id*/) { Default(); }
    virtual void OnThemeChanged() { Default(); }

    // Painting
    virtual void OnPaint() { Default(); }
    virtual bool OnEraseBkgnd(HDC) { return Default(); }
    /// All the WM_CTLCOLOR... messages; `message` tells which.
    virtual HBRUSH OnCtlColor(HDC, CWindow /*control*/, UINT /*message*/)
    {
        return reinterpret_cast<HBRUSH>(Default());
    }

    // Input. Points are in client coordinates, but for the wheel's, which is on the screen.
    virtual void OnSetFocus() { Default(); }
    virtual void OnKillFocus() { Default(); }
    virtual void OnKeyDown(UINT /*key*/) { Default(); }
    virtual void OnChar(wchar_t) { Default(); }
    virtual void OnMouseMove(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnMouseLeave() { Default(); }
    virtual void OnLButtonDown(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnLButtonUp(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnLButtonDblClk(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnMouseWheel(int /*delta*/, CPoint) { Default(); }
    virtual void OnCaptureChanged() { Default(); }
    virtual bool OnSetCursor(CWindow /*under*/, int /*hitTest*/) { return Default(); }
    /// The position is signed; `sender` is null for the window's own scroll bar.
    virtual void OnHScroll(UINT /*code*/, int /*position*/, CWindow /*sender*/) { Default(); }
    virtual void OnVScroll(UINT /*code*/, int /*position*/, CWindow /*sender*/) { Default(); }

    /// A command that no handler is bound to. True when it was handled.
    virtual bool OnCommand(int /*id*/, UINT /*code*/) { return false; }

    // What a control sends to its parent is offered to the control's own object first.
    virtual void DrawItem(const DRAWITEMSTRUCT&) {}
    /// True keeps the notification from the parent.
    virtual bool OnReflectedCommand(UINT /*code*/) { return false; }

    /// A class description whose windows belong to the object that creates them, to be named and registered.
    static WNDCLASSEXW GetDefaultWindowClass();

private:
    using Thunk = std::function<LRESULT(WPARAM, LPARAM)>;

    struct Binding
    {
        UINT message;
        int id;
        UINT code;
        Thunk handler;
    };

    template <class Method, class Class>
    static Class* OwnerOf(Method Class::*);

    template <class Handler, class... Arguments>
    LRESULT Call(const Handler& handler, Arguments&... arguments)
    {
        const auto call = [&] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                return (static_cast<decltype(OwnerOf(handler))>(this)->*handler)(arguments...);
            else
                return handler(arguments...);
        };
        if constexpr (std::is_void_v<decltype(call())>)
        {
            call();
            return 0;
        }
        else
        {
            return call();
        }
    }

    void Bind(UINT message, int id, UINT code, Thunk handler);
    const Thunk* FindBinding(UINT message, int id, UINT code) const;

    void Attach(HWND window, WNDPROC defaultProc);
    void Detach();
    LRESULT RouteCommand(WPARAM wParam, LPARAM lParam);
    LRESULT RouteNotify(WPARAM wParam, LPARAM lParam);
    LRESULT RouteDrawItem(const DRAWITEMSTRUCT& item);
    bool RoutePlainMessage(UINT message, WPARAM wParam, LPARAM lParam);

    static LRESULT CALLBACK StartWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ObjectWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC m_defaultProc = nullptr;
    MSG m_current{}; ///< The innermost message being handled.
    std::vector<Binding> m_bindings;
    /// The children found by id so far. Each search asks the window manager for the list of children.
    mutable std::unordered_map<int, HWND> m_dlgItems;
    mutable CLock m_dlgItemsLock;
};
