/*
 * Fills its labels from the device info of the configuration and its list from the languages
 * installed in the module's folder. The list holds menu ids as item data; the stored language id
 * is converted to one to select an item, and OnOK converts the selected one back. Until then the
 * application state is untouched, so cancelling keeps the old language.
 */
#include "dialogs/DlgAbout.h"

#include "base/AppState.h"
#include "base/Format.h"
#include "base/Languages.h"
#include "base/Strings.h"
#include "dialogs/LanguageNames.h"
#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "platform/Handles.h"
#include "platform/Module.h"
#include "ui/DlgLayout.h"

namespace
{
// True for a 32-bit process on 64-bit Windows; a 64-bit process is not emulated and gives false.
// The function is looked up by name, so a system without it also gives false.
bool IsUnder64BitWindows()
{
    const CLibrary kernel(L"kernel32");
    const auto isWow64Process = kernel.Find<decltype(&::IsWow64Process)>("IsWow64Process");
    BOOL emulated = FALSE;
    return isWow64Process && isWow64Process(::GetCurrentProcess(), &emulated) && emulated;
}
} // namespace

CDlgAbout::CDlgAbout(CWindow parent) : CAppDialog(IDD_ABOUT, parent)
{
    BindCommand(IDC_ABOUT_OK, [this] { OnOK(); });
    BindCommand(IDC_ABOUT_CANCEL, [this] { OnCancel(); });
}

void CDlgAbout::DoDataExchange()
{
    BindControl(IDC_ABOUT_ICON, m_icon);
    BindControl(IDC_ABOUT_PRODUCT, m_productLines[0]);
    BindControl(IDC_ABOUT_DRIVER_VERSION, m_productLines[1]);
    BindControl(IDC_ABOUT_COPYRIGHT, m_productLines[2]);
    BindControl(IDC_ABOUT_LANGUAGE, m_languageCombo);
}

bool CDlgAbout::OnInitDialog()
{
    SetTexts(IDS_DIALOG_TITLE, {{IDC_ABOUT_LANGUAGE_LABEL, IDS_ABOUT_LANGUAGE},
                                {IDC_ABOUT_OK, IDS_OK},
                                {IDC_ABOUT_CANCEL, IDS_CANCEL}});
    ShowProduct();
    SetDefID(IDC_ABOUT_OK);
    CDlgLayout().Init(true, this);
    FillLanguages();
    DisableFloatingDialogs();
    return true;
}

void CDlgAbout::ShowProduct() const
{
    // LoadIconW returns a shared icon, which needs no destroying.
    m_icon.SetIcon(::LoadIconW(GetModuleInstance(), MAKEINTRESOURCEW(IDI_APP)));
    const DEVICE_INFO& device = Config().m_deviceInfo;
    std::wstring product =
        Format(LoadResString(IDS_ABOUT_PRODUCT), device.m_productTitle.c_str(), device.m_modelName.View());
    if (IsUnder64BitWindows())
        product += L"  64-bit Edition";
    SetControlText(IDC_ABOUT_PRODUCT, product);
    SetControlText(IDC_ABOUT_DRIVER_VERSION, Format(LoadResString(IDS_ABOUT_DRIVER_VERSION),
                                                    device.m_registryStrings[DriverValue::Version].c_str()));
    SetControlText(IDC_ABOUT_COPYRIGHT, Format(LoadResString(IDS_ABOUT_COPYRIGHT), device.m_year));
}

void CDlgAbout::FillLanguages()
{
    for (const int menuId : ListInstalledLanguages(GetModuleFolder()))
        m_languageCombo.AddItem(GetLanguageItemText(menuId), menuId);
    m_languageCombo.CommitItems();
    // Selected after the items are committed, because the search by data needs them in the list.
    m_languageCombo.SelectByData(MenuIdFromLanguageId(App().m_userLangId));
}

void CDlgAbout::OnOK()
{
    // A language id of 0 stands for no language; the stored choice then stays.
    if (const LANGID chosen = LanguageIdFromMenuId(m_languageCombo.GetSelectedData()))
        App().m_userLangId = chosen;
    CAppDialog::OnOK();
}
