#include "ui/controls/CustomControl.h"

#include "platform/Module.h"

#include <stdexcept>

CCustomControl::CCustomControl(const wchar_t* className) : m_className(className)
{
    WNDCLASSEXW windowClass{};
    windowClass.style = CS_GLOBALCLASS;
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    windowClass.lpszClassName = className;
    if (!RegisterWindowClass(windowClass))
        throw std::runtime_error("a control's window class cannot be registered");
}

bool CCustomControl::Create(const CRect& rect, CWindow parent, int id)
{
    return CreateEx(0, m_className, WS_CHILD | WS_VISIBLE, rect, parent, id);
}
