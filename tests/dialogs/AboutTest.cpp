/*
 * Checks the language texts, the About dialog when the current language is not in its list, and
 * the launcher's answer when it shows nothing.
 */
#include "base/Languages.h"
#include "dialogs/LanguageNames.h"
#include "dialogs/Launchers.h"
#include "ids/Controls.h"
#include "platform/Scope.h"
#include "support/library/AppTest.h"

#include <set>

using About = AppTest;
using Launcher = AppTest;

TEST_F(About, EveryLanguageHasTwoNames)
{
    // Two languages with the same text would collapse into one entry and lower the count below.
    // Menu ids without a language, such as 8146, share the empty text that is erased first.
    std::set<std::wstring> texts;
    for (int menuId = 8140; menuId <= 8177; ++menuId)
    {
        const std::wstring text = GetLanguageItemText(menuId);
        EXPECT_EQ(text.empty(), LanguageIdFromMenuId(menuId) == 0) << menuId;
        EXPECT_FALSE(text.starts_with(L" (") || text.ends_with(L"()")) << menuId;
        texts.insert(text);
    }
    texts.erase(L"");
    EXPECT_EQ(texts.size(), 36U);

    const int german = MenuIdFromLanguageId(LANG_GERMAN);
    EXPECT_EQ(GetLanguageItemText(german), L"Deutsch (German)");
    const ScopedValue mirrored(theApp.m_rtl, true);
    EXPECT_EQ(GetLanguageItemText(german), L"Deutsch \u200F(German)");
}

TEST_F(About, OkWithoutASelectionKeepsTheLanguage)
{
    constexpr LANGID kNotInstalled = MAKELANGID(LANG_WELSH, SUBLANG_DEFAULT);
    const ScopedValue language(theApp.m_userLangId, kNotInstalled);
    // ShowModalDialog returns only after the dialog closes, so the input has to be arranged before
    // the call.
    const test::Script user([] {
        const HWND list = test::WaitForControl(IDC_ABOUT_LANGUAGE);
        EXPECT_EQ(test::SelectionOf(list), L"");
        test::Focus(list);
        test::Press(VK_RETURN);
    });
    EXPECT_EQ(ShowModalDialog(nullptr, nullptr, ModalDialog::About), IDOK);
    EXPECT_EQ(theApp.m_userLangId, kNotInstalled);
}

TEST_F(Launcher, ShowsNothingForASuppressedNoticeOrAnUnknownType)
{
    m_stat.m_dontShowAgain.fill(TRUE);
    // 0 is no button id, so it cannot be mistaken for IDOK or IDCANCEL. No script stands ready to
    // close a dialog here.
    for (const ModalDialog type :
         {ModalDialog::GutterShadow, ModalDialog::MultiPageExplain, ModalDialog::Manual, ModalDialog{13}})
        EXPECT_EQ(ShowModalDialog(nullptr, nullptr, type), 0);
}
