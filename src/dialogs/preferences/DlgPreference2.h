// The preferences: four pages behind tabs, which take effect together on OK.
#pragma once

#include "dialogs/preferences/PreferenceColor.h"
#include "dialogs/preferences/PreferencePreview.h"
#include "dialogs/preferences/PreferenceScan.h"
#include "dialogs/preferences/PreferenceScanner.h"
#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "ui/AppDialog.h"

#include <array>

class CDlgPreference2 : public CAppDialog
{
public:
    explicit CDlgPreference2(CWindow parent);

    bool PreTranslateMessage(MSG& msg) override;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnThemeChanged() override;
    void OnTimer(UINT_PTR id) override;

private:
    void CreatePages();
    void LayoutPages();
    void BuildTabBrush();
    void SelectPage(int index, bool keepTabFocus);
    void OnTabSelChange();
    LRESULT OnMouseActivate(WPARAM, LPARAM);
    void ShowQueuedMessage();

    CTabCtrl m_tabs;
    CBrush m_tabBrush;
    CPreferenceScanner m_scannerPage;
    CPreferencePreview m_previewPage;
    CPreferenceScan m_scanPage;
    CPreferenceColor m_colorPage;
    /// In the order of the tabs, which is also the order of saving.
    const std::array<CPreferencePage*, 4> m_pages{&m_scannerPage, &m_previewPage, &m_scanPage, &m_colorPage};
};
