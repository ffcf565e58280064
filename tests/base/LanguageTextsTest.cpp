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
#include <cstdio>
#include <cwctype>
#include <map>
#include <regex>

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

/// A character that shows nothing, or that only steers the order or the breaking of the text around it.
bool IsInvisible(wchar_t letter)
{
    constexpr std::pair<wchar_t, wchar_t> kRanges[] = {
        {0x0000, 0x001F}, {0x007F, 0x009F}, // control characters
        {0x00AD, 0x00AD},                   // soft hyphen
        {0x034F, 0x034F},                   // combining grapheme joiner
        {0x061C, 0x061C},                   // Arabic letter mark
        {0x180E, 0x180E},                   // Mongolian vowel separator
        {0x200B, 0x200F},                   // zero-width space and joiners, direction marks
        {0x2028, 0x202E},                   // line and paragraph separators, embeddings and overrides
        {0x2060, 0x206F},                   // word joiner, invisible operators, isolates
        {0xFE00, 0xFE0F},                   // variation selectors
        {0xFEFF, 0xFEFF},                   // zero-width no-break space
        {0xFFF9, 0xFFFB},                   // interlinear annotation
    };
    return std::ranges::any_of(
        kRanges, [letter](auto range) { return letter >= range.first && letter <= range.second; });
}

/// A blank that is not the plain space, which a parser or the font mapper would not take for one.
bool IsOtherSpace(wchar_t letter)
{
    return letter == 0x00A0 || (letter >= 0x2000 && letter <= 0x200A) || letter == 0x202F ||
           letter == 0x205F || letter == 0x3000;
}

/// The text with every character outside printable ASCII as U+XXXX, so that a message shows what is hidden.
std::string Spelled(std::wstring_view text)
{
    std::string spelled;
    for (const wchar_t letter : text)
    {
        if (letter > L' ' && letter < 0x7F)
            spelled += static_cast<char>(letter);
        else
        {
            char code[16];
            std::snprintf(code, sizeof code, " U+%04X ", static_cast<unsigned>(letter));
            spelled += code;
        }
    }
    return spelled;
}

/// The parts of a file filter that the open-file dialog matches against file names: every second one.
std::vector<std::wstring> FilterPatterns(std::wstring_view filter)
{
    std::vector<std::wstring> patterns;
    size_t part = 0;
    for (size_t start = 0, end = 0; end != filter.npos; start = end + 1, ++part)
    {
        end = filter.find(L'|', start);
        if (part % 2 == 1)
            patterns.emplace_back(filter.substr(start, end == filter.npos ? end : end - start));
    }
    return patterns;
}

// Some texts are read by code, not by a person: the language tag in the manual's address, a font's face name,
// the percentage that a field reads back and the patterns of a file filter. An invisible character in them
// would go into the address, name a face that does not exist or stop the reading.
TEST(LanguageTexts, EveryTextThatTheCodeReadsHoldsOnlyWhatTheCodeExpects)
{
    const std::wregex languageTag(L"[A-Z]{2}(-[A-Z]{2,4})?");
    const Texts english = LoadTexts(L"ENU");
    std::map<std::wstring, std::wstring> manuals;
    for (const int menuId : ListInstalledLanguages(GetModuleFolder()))
    {
        const std::wstring code = Code(menuId);
        SCOPED_TRACE(testing::PrintToString(code));
        Texts texts = LoadTexts(code);

        const std::wstring& help = texts[IDS_HELP_LANGUAGE];
        EXPECT_TRUE(std::regex_match(help, languageTag)) << "the manual's language is " << Spelled(help);
        const auto [other, isNew] = manuals.emplace(help, code);
        EXPECT_TRUE(isNew) << "asks for the manual of " << testing::PrintToString(other->second);

        const std::wstring& face = texts[IDS_SAMPLE_LETTER_FONT];
        EXPECT_LT(face.size(), size_t{LF_FACESIZE}) << "the face name is cut";
        EXPECT_TRUE(!face.empty() && std::ranges::none_of(face, IsInvisible) &&
                    std::ranges::none_of(face, IsOtherSpace))
            << "the face name is " << Spelled(face);

        const std::wstring& percent = texts[IDS_PERCENT_FORMAT];
        EXPECT_TRUE(std::ranges::none_of(percent, IsInvisible)) << "the percentage is " << Spelled(percent);

        EXPECT_EQ(FilterPatterns(texts[IDS_SOUND_FILE_FILTER]),
                  FilterPatterns(english.at(IDS_SOUND_FILE_FILTER)));
    }
}

// Thai leaves no space between words, so each space is where a line may break; the one between a number and
// its unit, or the word that counts it, is a no-break space, or "8" would end one line and "bits" start the
// next.
TEST(LanguageTexts, NoThaiTextBreaksBetweenANumberAndItsUnit)
{
    const std::wregex breakable(
        L"(\\d|%[ds]) (บิต|ซม\\.|มม\\.|นิ้ว|พิกเซล|นาที|ชั่วโมง|วินาที|เปอร์เซ็นต์|รายการ|อักขระ|dpi|[KMG]B)");
    const Texts thai = LoadTexts(L"THA");
    ASSERT_FALSE(thai.empty());
    for (const auto& [id, text] : thai)
        EXPECT_FALSE(std::regex_search(text, breakable)) << "text " << id << " " << Spelled(text);
}

// The film exposure button is laid out once, for the wider of the two texts that it then shows in turn.
TEST(LanguageTexts, TheExposureButtonIsLaidOutForTheWiderOfItsTexts)
{
    const CMeasuringDC dc;
    for (const int menuId : ListInstalledLanguages(GetModuleFolder()))
    {
        const std::wstring code = Code(menuId);
        SCOPED_TRACE(testing::PrintToString(code));
        Texts texts = LoadTexts(code);
        const int points = code == L"JPN" || code == L"CHS" || code == L"CHT" ? 9 : 8;
        const CFont font(::CreateFontW(-::MulDiv(points, ::GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0,
                                       FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Shell Dlg"));
        const CSelectObject selected(dc, font.Get());
        const auto width = [&](int id) {
            SIZE size{};
            ::GetTextExtentPoint32W(dc, texts[id].c_str(), static_cast<int>(texts[id].size()), &size);
            return size.cx;
        };

        const std::wstring& widest = texts[IDS_EXPOSURE_BUTTON_WIDEST];
        EXPECT_TRUE(widest == texts[IDS_EXPOSURE_FOR_ALL] || widest == texts[IDS_EXPOSURE_FOR_EACH])
            << "the button is laid out for a text that it never shows";
        EXPECT_GE(width(IDS_EXPOSURE_BUTTON_WIDEST),
                  std::max(width(IDS_EXPOSURE_FOR_ALL), width(IDS_EXPOSURE_FOR_EACH)));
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
