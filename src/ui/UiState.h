// The members of the application object that dialogs share: the one tool-tip control and its text.
// CJXVUIApp derives from UiState, so this layer need not know the class that owns them.
#pragma once

#include "platform/Controls.h"

#include <string>

struct UiState
{
    /// Becomes the object that Ui() gives, until it is destroyed.
    UiState();
    ~UiState();
    UiState(const UiState&) = delete;
    UiState& operator=(const UiState&) = delete;

    /// Answers TTN_NEEDTEXTW with the given text, or for 0 with the one that has the control's id. False when
    /// the tool is not a control or has no text.
    bool FillToolTipText(NMTTDISPINFOW& request, int stringId = 0);

    /// Shows the tool-tip control a queued message; it sees the mouse in no other way.
    void RelayToToolTip(const MSG& msg) const;

    CToolTipCtrl m_toolTip;     ///< Has a window while the main frame does.
    std::wstring m_toolTipText; ///< Of the tip being shown, which only points at it.

private:
    UiState* m_outer;
};

UiState& Ui();

/// Takes away the tool tip being shown, if any.
void PopToolTip();

/// The title of the main window and of every message box.
std::wstring GetProductTitle();
