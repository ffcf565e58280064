// A window made from a dialog template: modal, modeless or a child pane. A modal dialog runs a message loop
// of its own, so that PreTranslateMessage works in it, on whichever thread opens it.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/Wnd.h"

#include <atomic>

class CDialog : public CWnd
{
public:
    /// The result of DoModal when the window could not be made.
    static constexpr int kFailed = -1;

    explicit CDialog(int templateId = 0, CWindow parent = nullptr);

    /// Shows the dialog, with its owner disabled, until EndDialog, and gives that call's result. The
    /// dialog is cancelled when its window is destroyed or a WM_QUIT comes, which is posted again.
    virtual int DoModal();
    virtual bool Create(int templateId, CWindow parent);
    bool Create(CWindow parent) { return Create(m_templateId, parent); }

    /// Ends a modal dialog, from any thread; hides a modeless one.
    void EndDialog(int result);
    /// Cancels a modal dialog from inside its own loop, without waiting for the loop to come round: the owner
    /// is enabled and the window gone when this returns.
    void AbandonModal();
    bool IsModal() const { return m_modal; }
    /// The next window of a top-level dialog is not centred, as its owner moves it into place before showing
    /// it: each move of a top-level window is dear.
    void LeavePlacingToOwner() { m_placedByOwner = true; }

    /// Dialog navigation: Tab, arrows, mnemonics, Enter and Esc.
    bool PreTranslateMessage(MSG& msg) override;

    void GotoDlgCtrl(CWindow control) const;
    void NextDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 0, FALSE); }
    void PrevDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 1, FALSE); }
    void SetDefID(int id) const { SendMessage(DM_SETDEFID, id); }
    /// Dialog units to pixels.
    CRect MapDialogRect(CRect units) const;

protected:
    /// Adapts the copy of the template before each window is made from it.
    virtual void PrepareTemplate(CDialogTemplate&) {}
    /// The place to give controls their objects with BindControl; runs before OnInitDialog.
    virtual void DoDataExchange() {}
    /// False when it has set the focus itself. A top-level dialog that it does not move is then centred.
    virtual bool OnInitDialog() { return true; }
    /// False leaves a modal dialog hidden until it shows itself.
    virtual bool ShowsAtOnce() const { return true; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    void BindControl(int id, CWnd& control) const { control.SubclassDlgItem(id, this); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(int id, UINT code) override;

    int m_templateId;
    CWindow m_parent; ///< As given at construction or to Create.

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool CreateIndirect(CWindow parent);
    bool Initialize(HWND window);
    CWindow FindOwner() const;
    void RunModalLoop();

    std::atomic<bool> m_modal = false;
    std::atomic<bool> m_ended = false;
    std::atomic<int> m_result = IDCANCEL;
    CWindow m_disabledOwner;
    bool m_initialized = false;
    bool m_placedByOwner = false;
};
