// Every language library that the build made, against the English one.
#include "base/Languages.h"

#include "base/Format.h"
#include "base/Paths.h"
#include "base/Strings.h"
#include "ids/Strings.h"
#include "platform/Gdi.h"
#include "platform/Module.h"
#include "support/Accelerators.h"

#include <gtest/gtest.h>

#include <algorithm>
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
/// Percent signs ("%%") are counted but not placed, since a language may put one on either side of its
/// number.
std::wstring Skeleton(std::wstring_view text)
{
    std::wstring skeleton;
    std::wstring signs;
    for (size_t at = 0; (at = text.find_first_of(L"%|", at)) != text.npos;)
    {
        const size_t length = text[at] == L'%' ? 2 : 1;
        const std::wstring_view part = text.substr(at, length);
        (part == L"%%" ? signs : skeleton) += part;
        at += length;
    }
    return skeleton + signs;
}

std::wstring Code(int menuId)
{
    return std::wstring(GetLanguageCode(LanguageIdFromMenuId(menuId)).value_or(LanguageCode{}).code);
}

TEST(LanguageTexts, EveryLanguageHasTheTextsAndPlaceholdersOfTheEnglish)
{
    const Texts english = LoadTexts(L"ENU");
    const std::vector<int> installed = ListInstalledLanguages(GetModuleFolder());
    ASSERT_FALSE(english.empty());
    ASSERT_GT(installed.size(), 1U);

    for (const int menuId : installed)
    {
        const std::wstring code = Code(menuId);
        SCOPED_TRACE(testing::PrintToString(code));
        Texts texts = LoadTexts(code);
        for (const auto& [id, text] : texts)
            EXPECT_TRUE(english.contains(id)) << "text " << id << " is not in the English";
        for (const auto& [id, model] : english)
        {
            EXPECT_FALSE(texts[id].empty()) << "text " << id << " is missing";
            EXPECT_EQ(Skeleton(texts[id]), Skeleton(model)) << "text " << id;
        }
    }
}

TEST(LanguageTexts, EveryLanguageOfTheListHasItsLibrary)
{
    constexpr int kFirstMenuId = 8140;
    constexpr int kLastMenuId = 8177;
    const std::vector<int> installed = ListInstalledLanguages(GetModuleFolder());
    for (int menuId = kFirstMenuId; menuId <= kLastMenuId; ++menuId)
    {
        const bool known = LanguageIdFromMenuId(menuId) != 0;
        EXPECT_EQ(std::ranges::find(installed, menuId) != installed.end(), known)
            << "menu id " << menuId << " " << testing::PrintToString(Code(menuId));
    }
}

// A percentage that the library shows in a field is read back from it, so it holds the number, the sign and
// nothing the field cannot pass over: no direction mark that opens an embedding.
TEST(LanguageTexts, EveryPercentageReadsBackAsItsNumber)
{
    for (const int menuId : ListInstalledLanguages(GetModuleFolder()))
    {
        const std::wstring code = Code(menuId);
        std::wstring shown = Format(LoadTexts(code)[IDS_PERCENT_FORMAT], 100);
        std::erase_if(shown, [](wchar_t letter) {
            return std::wstring_view(L"%\u066A \u00A0\u200E\u200F").find(letter) != std::wstring_view::npos;
        });
        EXPECT_EQ(shown, L"100") << testing::PrintToString(code);
    }
}

/// A word joined to the next by a hyphen, as the Maltese article is ("tal-film"), with the part up to the
/// hyphen.
struct Joined
{
    std::wstring word;
    std::wstring head;
};

std::vector<Joined> HyphenJoinedWords(std::wstring_view text)
{
    constexpr std::wstring_view kHyphens = L"-\u2011";
    // A file filter's bars part texts that are shown apart.
    constexpr std::wstring_view kSeparators = L" \n|";
    std::vector<Joined> words;
    for (size_t at = 1; at + 1 < text.size(); ++at)
    {
        if (kHyphens.find(text[at]) == kHyphens.npos || !std::iswalnum(text[at - 1]) ||
            !std::iswalpha(text[at + 1]))
            continue;
        const size_t space = text.find_last_of(kSeparators, at);
        const size_t start = space == text.npos ? 0 : space + 1;
        const size_t end = std::min(text.find_first_of(kSeparators, at), text.size());
        words.push_back({std::wstring(text.substr(start, end - start)),
                         std::wstring(text.substr(start, at + 1 - start))});
    }
    return words;
}

// DrawText, which wraps the labels and messages, may end a line after a hyphen. A Maltese article belongs
// with its noun, so no wrap may leave "l-" or "tal-" at the end of a line: in a column one pixel wider than
// the article, the word must still take a single line, in the regular and the bold dialog font.
TEST(LanguageTexts, NoMalteseLineEndsAfterAnArticle)
{
    const CMeasuringDC dc;
    const int fontHeight = -::MulDiv(8, ::GetDeviceCaps(dc, LOGPIXELSY), 72);
    for (const int weight : {FW_NORMAL, FW_BOLD})
    {
        const CFont font(::CreateFontW(fontHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0,
                                       0, 0, 0, L"MS Shell Dlg"));
        const CSelectObject selected(dc, font.Get());
        const auto measure = [&](const std::wstring& text, UINT format, int width) {
            CRect rect(0, 0, width, 0);
            const int height =
                ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_CALCRECT);
            return std::pair(rect.Width(), height);
        };
        size_t checked = 0;
        for (const auto& [id, text] : LoadTexts(L"MLT"))
        {
            for (const Joined& joined : HyphenJoinedWords(text))
            {
                const auto [headWidth, lineHeight] = measure(joined.head, DT_SINGLELINE, 0);
                const int wrappedHeight = measure(joined.word, DT_WORDBREAK, headWidth + 1).second;
                EXPECT_EQ(wrappedHeight, lineHeight)
                    << "text " << id << " may break " << testing::PrintToString(joined.word);
                ++checked;
            }
        }
        EXPECT_GT(checked, 0U);
    }
}

// The scanning window's Alt keys follow the mnemonics of their texts in each language.
TEST(LanguageTexts, EveryAcceleratorHasAKeyOfItsOwnThatItsButtonsShare)
{
    for (const int menuId : ListInstalledLanguages(GetModuleFolder()))
    {
        const std::wstring code = Code(menuId);
        SCOPED_TRACE(testing::PrintToString(code));
        Texts texts = LoadTexts(code);
        std::map<wchar_t, int> taken;
        for (const test::Accelerator& accelerator : test::kAccelerators)
        {
            const wchar_t key = test::MnemonicOf(texts[accelerator.stringId]);
            EXPECT_TRUE((key >= L'A' && key <= L'Z') || (key >= L'0' && key <= L'9'))
                << "text " << accelerator.stringId << " has no letter or digit of a key as its mnemonic";
            const auto [other, isNew] = taken.emplace(key, accelerator.stringId);
            EXPECT_TRUE(isNew) << "texts " << other->second << " and " << accelerator.stringId
                               << " give the same key";
            for (const int id : accelerator.sameKey)
                EXPECT_EQ(test::MnemonicOf(texts[id]), key)
                    << "text " << id << " does what text " << accelerator.stringId << " does";
        }
    }
}
} // namespace
