/*
 * Builds the text of a language entry by going from the menu id to a language id, then to a
 * three-letter code, and from there to a row of kNames with two string resources. When the
 * interface runs from right to left, direction marks are inserted before the opening brackets.
 */
#include "dialogs/LanguageNames.h"

#include "base/AppState.h"
#include "base/Languages.h"
#include "base/Strings.h"
#include "ids/Strings.h"

#include <algorithm>
#include <string_view>

namespace
{
struct LanguageName
{
    // The search key, compared exactly, so it must match the spelling and capitals that
    // GetLanguageCode gives.
    std::wstring_view code;
    int ownNameId;
    int nameId;
};

// The table is searched from the front by code, so its order is free. A language without a row
// here gets an empty text, even if its menu id is known.
constexpr LanguageName kNames[] = {
    {L"ARA", IDS_OWN_NAME_ARA, IDS_LANGUAGE_ARA}, {L"BGR", IDS_OWN_NAME_BGR, IDS_LANGUAGE_BGR},
    {L"CHS", IDS_OWN_NAME_CHS, IDS_LANGUAGE_CHS}, {L"CHT", IDS_OWN_NAME_CHT, IDS_LANGUAGE_CHT},
    {L"HRV", IDS_OWN_NAME_HRV, IDS_LANGUAGE_HRV}, {L"CSY", IDS_OWN_NAME_CSY, IDS_LANGUAGE_CSY},
    {L"DAN", IDS_OWN_NAME_DAN, IDS_LANGUAGE_DAN}, {L"NLD", IDS_OWN_NAME_NLD, IDS_LANGUAGE_NLD},
    {L"ENU", IDS_OWN_NAME_ENU, IDS_LANGUAGE_ENU}, {L"ETI", IDS_OWN_NAME_ETI, IDS_LANGUAGE_ETI},
    {L"FAR", IDS_OWN_NAME_FAR, IDS_LANGUAGE_FAR}, {L"FIN", IDS_OWN_NAME_FIN, IDS_LANGUAGE_FIN},
    {L"FRA", IDS_OWN_NAME_FRA, IDS_LANGUAGE_FRA}, {L"DEU", IDS_OWN_NAME_DEU, IDS_LANGUAGE_DEU},
    {L"ELL", IDS_OWN_NAME_ELL, IDS_LANGUAGE_ELL}, {L"HUN", IDS_OWN_NAME_HUN, IDS_LANGUAGE_HUN},
    {L"IND", IDS_OWN_NAME_IND, IDS_LANGUAGE_IND}, {L"IRE", IDS_OWN_NAME_IRE, IDS_LANGUAGE_IRE},
    {L"ITA", IDS_OWN_NAME_ITA, IDS_LANGUAGE_ITA}, {L"JPN", IDS_OWN_NAME_JPN, IDS_LANGUAGE_JPN},
    {L"KOR", IDS_OWN_NAME_KOR, IDS_LANGUAGE_KOR}, {L"LVI", IDS_OWN_NAME_LVI, IDS_LANGUAGE_LVI},
    {L"LTH", IDS_OWN_NAME_LTH, IDS_LANGUAGE_LTH}, {L"MLT", IDS_OWN_NAME_MLT, IDS_LANGUAGE_MLT},
    {L"NOR", IDS_OWN_NAME_NOR, IDS_LANGUAGE_NOR}, {L"PLK", IDS_OWN_NAME_PLK, IDS_LANGUAGE_PLK},
    {L"PTB", IDS_OWN_NAME_PTB, IDS_LANGUAGE_PTB}, {L"ROM", IDS_OWN_NAME_ROM, IDS_LANGUAGE_ROM},
    {L"RUS", IDS_OWN_NAME_RUS, IDS_LANGUAGE_RUS}, {L"SKY", IDS_OWN_NAME_SKY, IDS_LANGUAGE_SKY},
    {L"SLV", IDS_OWN_NAME_SLV, IDS_LANGUAGE_SLV}, {L"ESP", IDS_OWN_NAME_ESP, IDS_LANGUAGE_ESP},
    {L"SVE", IDS_OWN_NAME_SVE, IDS_LANGUAGE_SVE}, {L"THA", IDS_OWN_NAME_THA, IDS_LANGUAGE_THA},
    {L"TRK", IDS_OWN_NAME_TRK, IDS_LANGUAGE_TRK}, {L"UKR", IDS_OWN_NAME_UKR, IDS_LANGUAGE_UKR},
};

/// Between letters of two directions, a bracket would otherwise turn the wrong way round.
std::wstring MarkBrackets(std::wstring_view text)
{
    constexpr wchar_t kRightToLeftMark = L'\u200F';
    std::wstring marked;
    for (const wchar_t character : text)
    {
        // The invisible mark is a strong right-to-left character, so the bracket after it takes
        // that direction whatever letters precede it. In a left-to-right interface the text comes
        // back unchanged.
        if (character == L'(' && App().m_rtl)
            marked += kRightToLeftMark;
        marked += character;
    }
    return marked;
}
} // namespace

std::wstring GetLanguageItemText(int menuId)
{
    // An id without a language or a code falls back to a default LanguageCode, so the one check
    // after the search deals with this case and with a code that has no row.
    const std::wstring_view code =
        GetLanguageCode(LanguageIdFromMenuId(menuId)).value_or(LanguageCode{}).code;
    const auto* names = std::ranges::find(kNames, code, &LanguageName::code);
    if (names == std::end(kNames))
        return {};
    // The outer call is needed for the bracket that is added here, which the inner call never
    // sees.
    return MarkBrackets(LoadResString(names->ownNameId) + L" (" + MarkBrackets(LoadResString(names->nameId)) +
                        L")");
}
