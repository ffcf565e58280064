// The display languages: which there are, which are installed, and the loading of the one that is wanted.
#pragma once

#include "platform/Handles.h"

#include <optional>
#include <string_view>
#include <vector>

struct LanguageCode
{
    std::wstring_view code; ///< The three letters in the name of the language's library.
    LANGID langId;          ///< The one id that stands for all the language's regions.
};

/// Nothing for a language that the product does not know.
std::optional<LanguageCode> GetLanguageCode(LANGID langId);

/// A menu id stands for a language in the About dialog's list. Both give 0 for an unknown one.
LANGID LanguageIdFromMenuId(int menuId);
int MenuIdFromLanguageId(LANGID langId);

/// The menu ids of the languages whose library is in the folder, in the order of the language list.
std::vector<int> ListInstalledLanguages(std::wstring_view folder);

struct LanguageLibrary
{
    CLibrary library; ///< Empty when the wanted language has none.
    LANGID langId = 0;
    short fontSize = 8; ///< Of dialogs, in points.
    bool rtl = false;
};

/// Asks the language-identification library in the folder which language is wanted, and loads its texts.
LanguageLibrary LoadLanguageLibrary(const std::wstring& moduleFolder, std::wstring_view deviceName);
