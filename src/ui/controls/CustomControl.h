// The base of the controls that are windows of a class of their own, which the dialog templates name.
#pragma once

#include "platform/Wnd.h"

class CCustomControl : public CWnd
{
public:
    /// For a control that no template makes.
    bool Create(const CRect& rect, CWindow parent, int id);

protected:
    /// Registers the class, so the object must exist before its dialog's window does. Throws on failure.
    explicit CCustomControl(const wchar_t* className);

private:
    const wchar_t* m_className;
};
