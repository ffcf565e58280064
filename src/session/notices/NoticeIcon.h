// The information or warning icon of a notice, painted where the dialog's hidden IDC_NOTICE_ICON lies.
#pragma once

#include "platform/Dialog.h"
#include "platform/Handles.h"

class NoticeIcon
{
public:
    enum class Kind
    {
        Warning = 0,
        Information = 2,
    };

    explicit NoticeIcon(Kind kind);

    /// For the dialog's OnPaint.
    void Paint(const CDialog& dialog) const;

private:
    CIcon m_stockIcon; ///< The shell's; empty where it has none.
    HICON m_hIcon;     ///< That one, or the system's shared icon.
};
