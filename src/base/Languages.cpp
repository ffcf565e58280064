/*
 * Maps between language ids, menu ids and three-letter codes by searching one constant table. One
 * FindLanguage compares a column exactly; the other takes a language id and matches its primary
 * language, except for Chinese, where the region counts. LoadLanguageLibrary joins the steps: it
 * gets an id from the identification library, finds the row, and derives the library's name, the
 * font size and the text direction from the row's code.
 */
#include "base/Languages.h"

#include "base/Format.h"
#include "base/Paths.h"
#include "base/Registry.h"

#include <algorithm>
#include <array>

namespace
{
struct Language
{
    std::wstring_view code;
    int menuId;
    LANGID menuLangId; ///< What choosing it in the list asks for.
    // Must stay declared after menuLangId, from which it takes its value unless the row gives a
    // fourth one. Only PTB does: choosing it asks for 0x0416, while its langId is 0x0816.
    LANGID langId = menuLangId;
};

// In the order of the language list.
constexpr auto kLanguages = std::to_array<Language>({
    {L"ARA", 8140, 0x0401}, {L"BGR", 8141, 0x0402}, {L"CHS", 8142, 0x0804},         {L"CHT", 8143, 0x0404},
    {L"HRV", 8174, 0x041A}, {L"CSY", 8144, 0x0405}, {L"DAN", 8145, 0x0406},         {L"NLD", 8163, 0x0413},
    {L"ENU", 8149, 0x0409}, {L"ETI", 8150, 0x0425}, {L"FAR", 8175, 0x0429},         {L"FIN", 8153, 0x040B},
    {L"FRA", 8154, 0x040C}, {L"DEU", 8147, 0x0407}, {L"ELL", 8148, 0x0408},         {L"HUN", 8155, 0x040E},
    {L"IND", 8156, 0x0421}, {L"IRE", 8176, 0x043C}, {L"ITA", 8157, 0x0410},         {L"JPN", 8158, 0x0411},
    {L"KOR", 8159, 0x0412}, {L"LVI", 8161, 0x0426}, {L"LTH", 8160, 0x0427},         {L"MLT", 8177, 0x043A},
    {L"NOR", 8162, 0x0414}, {L"PLK", 8164, 0x0415}, {L"PTB", 8165, 0x0416, 0x0816}, {L"ROM", 8166, 0x0418},
    {L"RUS", 8167, 0x0419}, {L"SKY", 8168, 0x041B}, {L"SLV", 8169, 0x0424},         {L"ESP", 8151, 0x0C0A},
    {L"SVE", 8170, 0x041D}, {L"THA", 8171, 0x041E}, {L"TRK", 8172, 0x041F},         {L"UKR", 8173, 0x0422},
});

constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr const wchar_t* kLibraryPattern = L"LD_%s.DLL";

template <class Value>
const Language* FindLanguage(Value Language::*column, Value value)
{
    const auto* found = std::ranges::find(kLanguages, value, column);
    return found != kLanguages.end() ? found : nullptr;
}

const Language* FindLanguage(LANGID langId)
{
    // Every region finds its language's row: Austrian German, 0x0C07, has the primary language
    // 0x07, as 0x0407 does, and gives DEU.
    if (PRIMARYLANGID(langId) != LANG_CHINESE)
    {
        const auto* found = std::ranges::find_if(kLanguages, [=](const Language& language) {
            return PRIMARYLANGID(language.langId) == PRIMARYLANGID(langId);
        });
        return found != kLanguages.end() ? found : nullptr;
    }

    // The region decides the script.
    switch (SUBLANGID(langId))
    {
    case SUBLANG_CHINESE_SIMPLIFIED:
    case SUBLANG_CHINESE_SINGAPORE:
        // The type is spelled out because the literal would be deduced as a pointer, at odds with
        // the column's string view.
        return FindLanguage<std::wstring_view>(&Language::code, L"CHS");
    case SUBLANG_CHINESE_TRADITIONAL:
    case SUBLANG_CHINESE_HONGKONG:
    case SUBLANG_CHINESE_MACAU:
        return FindLanguage<std::wstring_view>(&Language::code, L"CHT");
    // A Chinese id without a known region, such as the neutral one, gives nothing rather than a
    // guess at the script.
    default:
        return nullptr;
    }
}

// The two failures differ. Without either library the answer is English; a library that lacks the
// function gives 0, which matches no row, so that LoadLanguageLibrary returns no texts.
LANGID IdentifyLanguage(const std::wstring& folder, std::wstring_view deviceName)
{
    CLibrary library(JoinPath(folder, L"Morvex33.dll"));
    if (!library)
        library = CLibrary(JoinPath(folder, L"Morvex.dll"));
    if (!library)
        return kEnglish;

    using GetLangId =
        DWORD(WINAPI*)(LPCWSTR installerKey, LPCWSTR driverKey, LPCWSTR folder, LPCWSTR pattern);
    const auto getLangId = library.Find<GetLangId>("GetLangID");
    if (!getLangId)
        return 0;
    return LOWORD(getLangId(GetDriverRegistryKey(deviceName, DriverKey::Installer).c_str(),
                            GetDriverRegistryKey(deviceName, DriverKey::Driver).c_str(), folder.c_str(),
                            kLibraryPattern));
}
} // namespace

std::optional<LanguageCode> GetLanguageCode(LANGID langId)
{
    const Language* language = FindLanguage(langId);
    // The code is a view of a string literal, so it needs no owner.
    return language ? std::optional(LanguageCode{language->code, language->langId}) : std::nullopt;
}

LANGID LanguageIdFromMenuId(int menuId)
{
    const Language* language = FindLanguage(&Language::menuId, menuId);
    return language ? language->menuLangId : 0;
}

// Not an exact inverse of LanguageIdFromMenuId: 0x0816 gives 8165, and that gives back 0x0416.
int MenuIdFromLanguageId(LANGID langId)
{
    const Language* language = FindLanguage(langId);
    return language ? language->menuId : 0;
}

std::vector<int> ListInstalledLanguages(std::wstring_view folder)
{
    std::vector<int> menuIds;
    for (const Language& language : kLanguages)
    {
        // For German this looks for LD_DEU.DLL. Walking the table and not the folder gives the
        // list its order and leaves out libraries with unknown codes.
        if (FileExists(JoinPath(folder, Format(kLibraryPattern, language.code))))
            menuIds.push_back(language.menuId);
    }
    return menuIds;
}

LanguageLibrary LoadLanguageLibrary(const std::wstring& moduleFolder, std::wstring_view deviceName)
{
    const LANGID wanted = IdentifyLanguage(moduleFolder, deviceName);
    const Language* language = FindLanguage(wanted);
    if (!language)
        return {.langId = wanted};

    const std::wstring_view code = language->code;
    const bool ideographic = code == L"JPN" || code == L"CHS" || code == L"CHT";
    // The id is the row's, not the wanted one: 0x0C07 comes back as 0x0407.
    return {.library = CLibrary(JoinPath(moduleFolder, Format(kLibraryPattern, code))),
            .langId = language->langId,
            .fontSize = ideographic ? short{9} : short{8},
            .rtl = code == L"ARA" || code == L"FAR"};
}
