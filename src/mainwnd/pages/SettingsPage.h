// What the basic, the advanced and the guidance page have in common. A page keeps no settings: its handlers
// write to the configuration, and each refresh reads all of it again.
#pragma once

#include "dialogs/Launchers.h"
#include "mainwnd/pages/SettingList.h"
#include "ui/AppPage.h"
#include "ui/DlgLayout.h"
#include "ui/MessageBox.h"
#include "ui/controls/CustomButton.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class CSettingsPage : public CAppPage
{
public:
    /// Brings the controls up to date with the settings; on every tick of the refresh timer.
    virtual void Refresh() = 0;

    /// By how much the page has widened to fit its texts.
    double WidthFactor() const { return m_layout.WidthFactor(); }
    void ScaleWidth(double factor) { m_layout.ScaleWidth(factor); }

    /// Shift+Tab has come in from the panel.
    void FocusLastControl();

    bool PreTranslateMessage(MSG& msg) override;

protected:
    explicit CSettingsPage(int templateId) : CAppPage(templateId) {}

    // Steps of the constructor and of OnInitDialog

    void BindPreviewButton(int id);
    void BindScanButton(int id);
    static void SetPreviewSkin(CCustomButton& button);
    static void SetScanSkin(CCustomButton& button);
    static void SetButtonIcon(CCustomButton& button, int imageId);
    void MakeBold(std::initializer_list<int> controlIds);

    /// Enables every control but these.
    void EnableControlsExcept(std::span<const int> controlIds) const;

    // The keyboard

    void OnSetFocus() override;
    /// Steps on or, at either end of the page, hands the focus to the panel. False leaves the key to the
    /// dialog manager.
    virtual bool OnTabKey(TabKey key);
    static void LeavePage(bool forward);

    // Parts of the handlers

    /// Asks with the refresh timer stopped, so that the list keeps showing what the question is about.
    static bool Confirm(MessageNumber question);
    /// Runs a list's editor and gives the entry that the user chose in it.
    std::optional<int> RunListEditor(ModalDialog editor) const;
    /// Makes the selected source the present one, unless the user would rather keep the preview.
    static void OnSourceChange(CSettingList& list);
    /// The size that was chosen in the list or in its editor, if any.
    std::optional<int> TakeOutputSize(CSettingList& list, ModalDialog editor) const;
    static void SetOutputSizeOrWarn(int sizeId);

    /// Runs a tick now, so that no pending change is left out of what follows.
    static void RefreshPanelNow();

    CDlgLayout m_layout;
    std::vector<int> m_hiddenIds; ///< As last laid out.

private:
    void OnPreview();
    void OnScan();
    CWindow FirstTabStop() const { return ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE); }

    CFont m_boldFont;
};
