// The base of the dialogs that are children of another window: the panes and pages of the main window and the
// pages of the preferences. They show their host's background and hand the focus back when Tab runs out.
#pragma once

#include "platform/Gdi.h"
#include "ui/AppDialog.h"

#include <optional>

struct TabKey
{
    bool forward; ///< Without Shift.
    bool withControl;
};

/// Nothing unless the message is a press of the Tab key.
std::optional<TabKey> AsTabKey(const MSG& msg);

class CAppPage : public CAppDialog
{
public:
    explicit CAppPage(int templateId, DialogStyle style = DialogStyle::Parent);

    /// The brush stays the host's, which may rebuild it at any time. Without one the page has a dialog's
    /// colours.
    void SetBackground(const CBrush& brush) { m_background = &brush; }

protected:
    /// Moves the focus as Tab does. True when it wrapped around or stayed put, and so should leave the page.
    bool StepFocus(bool forward) const;

    /// Where the page's top left corner lies in the background's pattern.
    virtual CSize GetBackgroundOffset() const { return {}; }

    /// Everything but edits and lists lies on the background; bold labels get the highlight colour.
    HBRUSH OnCtlColor(HDC dc, CWindow control, UINT message) override;

    // Enter and Esc close nothing.
    void OnOK() override {}
    void OnCancel() override {}

    const CBrush* m_background = nullptr;
    bool m_highlightBoldLabels = true;
};
