/*
 * Checks how language ids map to codes, menu ids and library files, and how driver values reach
 * the registry. Install puts copies of built libraries into the temporary folder under the names a
 * test needs; LoadWithStored then writes a language id and loads by it, so the files have to be in
 * place first. The language libraries are all copies of the English one, so the file name decides
 * which language is found.
 */
#include "base/Languages.h"

#include "base/Paths.h"
#include "base/Registry.h"
#include "platform/Module.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace
{
void Install(const wchar_t* built, const wchar_t* name)
{
    // A fatal assertion leaves just this function, so the calling test runs on after a failed
    // copy.
    ASSERT_TRUE(
        CopyFileW(JoinPath(GetModuleFolder(), built).c_str(), (test::TempFolder() + name).c_str(), FALSE));
}

LanguageLibrary LoadWithStored(const wchar_t* language)
{
    EXPECT_TRUE(WriteDriverRegistryString(L"Desk", language, L"Language"));
    return LoadLanguageLibrary(test::TempFolder(), L"Desk");
}

TEST(Languages, RegionsShareTheirLanguageExceptInChinese)
{
    // Regions fold into one id: 0x080A becomes 3082, which is 0x0C0A. Chinese splits in two, 1028
    // and 2052, and 0x7C04 has Chinese as its primary language yet matches neither.
    const std::tuple<LANGID, std::wstring_view, LANGID, int> cases[] = {{0x0416, L"PTB", 2070, 8165},
                                                                        {0x0C04, L"CHT", 1028, 8143},
                                                                        {0x1004, L"CHS", 2052, 8142},
                                                                        {0x0809, L"ENU", 1033, 8149},
                                                                        {0x080A, L"ESP", 3082, 8151},
                                                                        {0x7C04, L"", 0, 0},
                                                                        {0, L"", 0, 0}};
    for (const auto& [asked, code, normalised, menuId] : cases)
    {
        const LanguageCode found = GetLanguageCode(asked).value_or(LanguageCode{});
        EXPECT_EQ(found.code, code);
        EXPECT_EQ(found.langId, normalised);
        EXPECT_EQ(MenuIdFromLanguageId(asked), menuId);
    }
    // The way back is no exact inverse: 0x0416 normalises to 2070, but its menu id 8165 returns
    // 1046, which is 0x0416 again.
    EXPECT_EQ(LanguageIdFromMenuId(8165), 1046);
    EXPECT_EQ(LanguageIdFromMenuId(8146), 0);
}

TEST(Languages, InstalledOnesAreListedInTheListsOrder)
{
    for (const wchar_t* name : {L"LD_JPN.DLL", L"LD_ENU.DLL", L"ld_ara.dll", L"LD_IMG.dll", L"LD_HRV.DLL"})
        Install(L"LD_ENU.DLL", name);
    // The order is neither numeric, as 8174 precedes 8149, nor that of installing. LD_IMG.dll fits
    // the name pattern but yields no id.
    EXPECT_EQ(ListInstalledLanguages(test::TempFolder()), (std::vector{8140, 8174, 8149, 8158}));
}

TEST(Languages, TheStoredLanguageIsLoadedIfItIsInstalled)
{
    for (const wchar_t* name : {L"LD_ENU.DLL", L"LD_JPN.DLL", L"LD_FAR.DLL"})
        Install(L"LD_ENU.DLL", name);
    EXPECT_EQ(LoadWithStored(L"0411").langId, 1033) << "English, without the identification library";

    Install(L"Morvex.dll", L"Morvex.dll");
    const LanguageLibrary japanese = LoadWithStored(L"0411");
    EXPECT_TRUE(japanese.library && japanese.langId == 1041 && japanese.fontSize == 9 && !japanese.rtl);
    const LanguageLibrary persian = LoadWithStored(L"0429");
    EXPECT_TRUE(persian.library && persian.fontSize == 8 && persian.rtl);
    EXPECT_EQ(LoadWithStored(L"0407").langId, 1033);
    EXPECT_EQ(LoadWithStored(L"junk").langId, 1033);
}

TEST(Languages, TheNewerIdentificationLibraryComesFirstEvenWithoutItsFunction)
{
    Install(L"LD_ENU.DLL", L"LD_ENU.DLL");
    Install(L"Morvex.dll", L"Morvex.dll");
    // The working Morvex.dll beside this copy is not tried instead, and even the fallback to
    // English is lost.
    Install(L"LD_ENU.DLL", L"Morvex33.dll");
    const LanguageLibrary none = LoadWithStored(L"0409");
    EXPECT_TRUE(!none.library && none.langId == 0);
}

TEST(Registry, DriverValuesGoUnderTheProductAndFailuresAreReported)
{
    const auto nameProduct = [](const std::wstring& name) {
        test::SetRegistryText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Vexel\\Lumidrop\\Devices\\Desk", L"ProductName",
                              name);
    };
    nameProduct(L"P1");
    EXPECT_EQ(GetDriverRegistryKey(L"Desk", DriverKey::Installer),
              L"SOFTWARE\\Vexel\\qrtvx\\ScannerDriverInstaller\\P1");
    // Of these 19 characters the first 16 are stored.
    EXPECT_TRUE(WriteDriverRegistryString(L"Desk", L"0123456789abcdefXYZ", L"UserLID"));
    EXPECT_EQ(
        test::GetRegistryText(HKEY_CURRENT_USER, L"SOFTWARE\\Vexel\\qrtvx\\ScannerDriver\\P1", L"UserLID"),
        L"0123456789abcdef");

    nameProduct(std::wstring(400, L'x')); // Too long for a key.
    EXPECT_FALSE(WriteDriverRegistryString(L"Desk", L"0409", L"UserLID"));
}
} // namespace
