// Every language library that the build made, against the English one.
#include "base/Languages.h"

#include "base/Format.h"
#include "base/Paths.h"
#include "base/Strings.h"
#include "ids/Strings.h"
#include "platform/Module.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <map>

namespace
{
using Texts = std::map<int, std::wstring>;

Texts LoadTexts(std::wstring_view code)
{
    const CLibrary library(JoinPath(GetModuleFolder(), Format(L"LD_%s.DLL", code)));
    Texts texts;
    for (int id = 0; id <= 0xFFFF; ++id)
    {
        if (std::wstring text = LoadModuleString(library.Get(), id); !text.empty())
            texts.emplace(id, std::move(text));
    }
    return texts;
}

/// What the code relies on in a text: its placeholders, in their order, and the bars of a file filter.
std::wstring Skeleton(std::wstring_view text)
{
    std::wstring skeleton;
    for (size_t at = 0; (at = text.find_first_of(L"%|", at)) != text.npos;)
    {
        const size_t length = text[at] == L'%' ? 2 : 1;
        skeleton += text.substr(at, length);
        at += length;
    }
    return skeleton;
}

wchar_t Mnemonic(const std::wstring& text)
{
    const size_t at = text.find(L'&');
    return at != text.npos ? std::towupper(text[at + 1]) : L'\0';
}

TEST(LanguageTexts, EveryLanguageHasTheTextsAndPlaceholdersOfTheEnglish)
{
    const Texts english = LoadTexts(L"ENU");
    const std::vector<int> installed = ListInstalledLanguages(GetModuleFolder());
    ASSERT_FALSE(english.empty());
    ASSERT_GT(installed.size(), 1U);

    for (const int menuId : installed)
    {
        const std::wstring code(GetLanguageCode(LanguageIdFromMenuId(menuId)).value_or(LanguageCode{}).code);
        SCOPED_TRACE(testing::PrintToString(code));
        Texts texts = LoadTexts(code);
        for (const auto& [id, text] : texts)
            EXPECT_TRUE(english.contains(id)) << "text " << id << " is not in the English";
        for (const auto& [id, model] : english)
        {
            EXPECT_FALSE(texts[id].empty()) << "text " << id << " is missing";
            EXPECT_EQ(Skeleton(texts[id]), Skeleton(model)) << "text " << id;
        }

        // These letters are accelerators of the main window, which no language changes.
        for (const int id : {IDS_BUTTON_PREVIEW, IDS_BASIC_PREVIEW, IDS_BUTTON_SCAN, IDS_BASIC_SCAN,
                             IDS_GUIDANCE_SCAN, IDS_BUTTON_ZOOM, IDS_BUTTON_ZOOM_IN, IDS_BUTTON_ZOOM_OUT,
                             IDS_BUTTON_CLOSE_WINDOW, IDS_GUIDANCE_QUIT, IDS_BUTTON_PREFERENCES})
            EXPECT_EQ(Mnemonic(texts[id]), Mnemonic(english.at(id))) << "text " << id;
    }
}
} // namespace
