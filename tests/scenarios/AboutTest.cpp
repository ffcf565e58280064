// Choosing the display language.
#include "scenarios/MainWindowScenario.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace
{
class About : public MainWindowScenario
{
protected:
    /// Installs the library in a folder of this test's own, with the English texts also as Persian.
    About()
    {
        wchar_t program[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, program, MAX_PATH);
        const std::filesystem::path built = std::filesystem::path(program).parent_path();
        for (const wchar_t* file : {L"JXVUI.dll", L"Morvex.dll", L"LD_IMG.dll", L"LD_ENU.DLL"})
            std::filesystem::copy_file(built / file, m_folder / file);
        std::filesystem::copy_file(built / L"LD_ENU.DLL", m_folder / L"LD_FAR.DLL");
    }

    void Restart()
    {
        Disconnect();
        // Asked for the library by its bare name, the loader takes the copy that is loaded already.
        const HMODULE copy = LoadLibraryW((m_folder / L"JXVUI.dll").c_str());
        Connect();
        FreeLibrary(copy);
        Open();
    }

    /// Gives the language that the dialog showed as chosen.
    std::wstring ChooseLanguage(int index, int button)
    {
        std::wstring chosen;
        const test::Script user([&] {
            PostMessageW(m_window, WM_SYSCOMMAND, ID_ABOUT, 0);
            const HWND about = test::WaitForWindowWith(IDC_ABOUT_LANGUAGE);
            const HWND list = test::FindControl(about, IDC_ABOUT_LANGUAGE);
            EXPECT_THAT(test::TextOf(test::FindControl(about, IDC_ABOUT_PRODUCT)),
                        testing::StartsWith(L"Lumidrop for "));
            EXPECT_EQ(test::ItemsOf(list).size(), 2U);
            chosen = test::SelectionOf(list);
            test::Screenshot(about, IsMirrored() ? "AboutMirrored" : "About");
            test::Choose(list, index);
            test::Click(about, button);
            test::WaitUntilGone(about);
        });
        user.Join();
        return chosen;
    }

    bool IsMirrored() const { return GetWindowLongW(m_window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL; }

private:
    std::filesystem::path m_folder = test::TempFolder();
};
} // namespace

TEST_F(About, TheChosenLanguageIsInForceAtTheNextStart)
{
    constexpr int kEnglish = 0;
    constexpr int kPersian = 1;
    Restart();
    EXPECT_EQ(ChooseLanguage(kPersian, IDC_ABOUT_CANCEL), L"English (English)");
    EXPECT_EQ(ChooseLanguage(kPersian, IDC_ABOUT_OK), L"English (English)");
    EXPECT_FALSE(IsMirrored());

    Restart();
    EXPECT_TRUE(IsMirrored());
    EXPECT_THAT(ChooseLanguage(kEnglish, IDC_ABOUT_OK), testing::EndsWith(L"\u200F(Persian)"));

    Restart();
    EXPECT_FALSE(IsMirrored());
}
