// The base of every window made from a dialog template. It gives the window the display language's font size
// and direction, and offers the steps that OnInitDialog is made of. What a step sets up is undone when the
// window is destroyed.
//
//     bool CDlgExample::OnInitDialog()
//     {
//         SetTexts(IDS_EXAMPLE_TITLE, {{IDC_NAME_LABEL, IDS_NAME}, {IDOK, IDS_OK}, {IDCANCEL, IDS_CANCEL}});
//         AddToolTips({IDC_NAME});
//         CDlgLayout().Init(true, this);
//         CenterOnMessageOwner();
//         DisableFloatingDialogs();
//         return true;
//     }
#pragma once

#include "platform/Dialog.h"
#include "ui/WindowSeam.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// wParam: what was wrong, as the dialog defines it; lParam: the control.
constexpr UINT WM_INVALID_ENTRY = WM_USER + 1;

/// Where a dialog's extended style, and so its direction, comes from.
enum class DialogStyle
{
    Language,        ///< Mirrored when the display language runs right to left.
    Parent,          ///< All of the parent's extended style: floating windows and panes.
    ParentDirection, ///< Only the parent's mirroring: the pages of a dialog.
};

struct ControlText
{
    int controlId;
    int stringId;
};

class CAppDialog : public CDialog
{
public:
    explicit CAppDialog(int templateId, CWindow parent = nullptr, DialogStyle style = DialogStyle::Language);
    ~CAppDialog() override;

    /// Destroys every modal dialog of the calling thread; each DoModal gives IDCANCEL when it gets its turn.
    static void AbandonModalDialogs();

    /// Relays to the tool tip in a modal dialog; outside one, the application's message filter does.
    bool PreTranslateMessage(MSG& msg) override;

protected:
    static constexpr int kNoTitle = 0;

    // Steps of OnInitDialog

    void SetTexts(int titleId, std::span<const ControlText> texts) const;
    void SetTexts(int titleId, std::initializer_list<ControlText> texts) const
    {
        SetTexts(titleId, std::span(texts));
    }
    /// Controls that do not exist are skipped, and all are while there is no tool-tip control.
    void AddToolTips(std::span<const int> controlIds);
    void AddToolTips(std::initializer_list<int> controlIds) { AddToolTips(std::span(controlIds)); }
    void CenterOnMessageOwner() const { CenterWindow(GetMessageOwner()); }
    void DisableFloatingDialogs();

    /// For a dialog whose OK button is a command of its own. Call it in the constructor.
    void IgnoreEnter();

    /// The text of a control's tool tip, asked for each time that it is shown.
    virtual int GetToolTipStringId(int controlId) const { return controlId; }

    // For refreshes: each leaves alone a control that is as it should be.

    void EnableControl(int controlId, bool enable) const;
    void EnableControls(std::initializer_list<int> controlIds, bool enable) const;
    void ShowControl(int controlId, bool show) const;
    void SetControlText(int controlId, const std::wstring& text) const;
    void SetControlTextById(int controlId, int stringId) const;

    // Refused entries

    /// Has OnInvalidEntry called later: a box must not open while the focus is changing hands.
    void PostInvalidEntry(CWindow control, int kind = 0) const;
    /// Says that the value is not allowed, in a warning that this dialog owns, and returns the focus.
    virtual void OnInvalidEntry(int kind, CWindow control);
    /// Shows a box about an entry, with this dialog's window disabled, then returns the focus to the control.
    void RefuseEntry(CWindow control, CWindow owner, const std::wstring& text, UINT style) const;

    void PrepareTemplate(CDialogTemplate& dialogTemplate) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void RemoveToolTips();

    DialogStyle m_style;
    std::vector<CWindow> m_tools;
    std::optional<FloatingDialogsLock> m_floatingDialogsLock;
};
