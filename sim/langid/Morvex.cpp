// The language-identification library: tells the driver which of its installed languages to speak.
#include <windows.h>

#include <array>
#include <cwchar>
#include <string>

namespace
{
constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

/// The letters in the name of a language's library; null for a language in which the driver is not made.
const wchar_t* LibraryCode(LANGID langId)
{
    struct Language
    {
        LANGID id; ///< A primary language stands for all its regions.
        const wchar_t* code;
    };
    constexpr auto kLanguages = std::to_array<Language>({
        {LANG_ARABIC, L"ARA"},    {LANG_BULGARIAN, L"BGR"},  {0x0804, L"CHS"},
        {0x1004, L"CHS"},         {0x0404, L"CHT"},          {0x0C04, L"CHT"},
        {0x1404, L"CHT"},         {LANG_CROATIAN, L"HRV"},   {LANG_CZECH, L"CSY"},
        {LANG_DANISH, L"DAN"},    {LANG_DUTCH, L"NLD"},      {LANG_ENGLISH, L"ENU"},
        {LANG_ESTONIAN, L"ETI"},  {LANG_PERSIAN, L"FAR"},    {LANG_FINNISH, L"FIN"},
        {LANG_FRENCH, L"FRA"},    {LANG_GERMAN, L"DEU"},     {LANG_GREEK, L"ELL"},
        {LANG_HUNGARIAN, L"HUN"}, {LANG_INDONESIAN, L"IND"}, {LANG_IRISH, L"IRE"},
        {LANG_ITALIAN, L"ITA"},   {LANG_JAPANESE, L"JPN"},   {LANG_KOREAN, L"KOR"},
        {LANG_LATVIAN, L"LVI"},   {LANG_LITHUANIAN, L"LTH"}, {LANG_MALTESE, L"MLT"},
        {LANG_NORWEGIAN, L"NOR"}, {LANG_POLISH, L"PLK"},     {LANG_PORTUGUESE, L"PTB"},
        {LANG_ROMANIAN, L"ROM"},  {LANG_RUSSIAN, L"RUS"},    {LANG_SLOVAK, L"SKY"},
        {LANG_SLOVENIAN, L"SLV"}, {LANG_SPANISH, L"ESP"},    {LANG_SWEDISH, L"SVE"},
        {LANG_THAI, L"THA"},      {LANG_TURKISH, L"TRK"},    {LANG_UKRAINIAN, L"UKR"},
    });
    for (const Language& language : kLanguages)
    {
        if (language.id == langId || language.id == PRIMARYLANGID(langId))
            return language.code;
    }
    return nullptr;
}

bool IsInstalled(LANGID langId, const std::wstring& folder, std::wstring fileName)
{
    const wchar_t* code = LibraryCode(langId);
    const size_t placeholder = fileName.find(L"%s");
    if (!code || placeholder == std::wstring::npos)
        return false;
    fileName.replace(placeholder, 2, code);
    return ::GetFileAttributesW((folder + L"\\" + fileName).c_str()) != INVALID_FILE_ATTRIBUTES;
}

/// 0 when there is none.
LANGID ReadStoredLanguage(const wchar_t* driverKey)
{
    std::array<wchar_t, 32> text{};
    DWORD size = sizeof(text);
    if (::RegGetValueW(HKEY_CURRENT_USER, driverKey, L"Language", RRF_RT_REG_SZ, nullptr, text.data(),
                       &size) != ERROR_SUCCESS)
        return 0;
    return static_cast<LANGID>(std::wcstoul(text.data(), nullptr, 16));
}
} // namespace

/// The language stored by the last run, else the user's, else English: the first whose library is in the
/// folder. The pattern is a library's file name, with %s for its language.
extern "C" __declspec(dllexport) DWORD WINAPI
    GetLangID(LPCWSTR /*installerKey*/, LPCWSTR driverKey, LPCWSTR folder, LPCWSTR pattern)
{
    for (const LANGID langId : {ReadStoredLanguage(driverKey), ::GetUserDefaultUILanguage()})
    {
        if (IsInstalled(langId, folder, pattern))
            return langId;
    }
    return kEnglish;
}
