// The dialog font draws the texts of every language library whole, as Windows' own Tahoma does: no letter
// falls to the missing glyph or loses the marks that tell it from another, in the regular or the bold weight,
// and the underline of a mnemonic lies under its letter. Under Wine this checks the fonts of the desktop that
// the tests run on as much as the texts.
#include "support/Find.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr int kDialogPoints = 8;
constexpr int kIdeographicPoints = 9; ///< Japanese and Chinese.
constexpr BYTE kInk = 128;            ///< Darkness from which a pixel counts as drawn.
constexpr BYTE kTrace = 64;           ///< Enough to show that a stroke passes through a pixel.
constexpr int kMargin = 8;            ///< Around a drawn text, in pixels, for what stands out of its box.
/// Pixels by which the underline may stand out on either side of its letter's ink: it spans the letter's
/// advance, which includes the letter's side bearings.
constexpr int kUnderlineSlack = 2;
/// Pixels of a bare letter that its form with marks may miss: the two are hinted apart.
constexpr int kHintingSlack = 2;
constexpr size_t kFaultsShown = 20;

// --- Language libraries ---

class LanguageLibrary
{
public:
    explicit LanguageLibrary(const std::filesystem::path& file)
        : m_code(file.stem().wstring().substr(3)),
          m_module(LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE))
    {
    }
    LanguageLibrary(const LanguageLibrary&) = delete;
    LanguageLibrary& operator=(const LanguageLibrary&) = delete;
    ~LanguageLibrary()
    {
        if (m_module)
            FreeLibrary(m_module);
    }

    const std::wstring& Code() const { return m_code; }
    std::string Name() const { return test::ToUtf8(m_code); }
    bool IsRightToLeft() const { return m_code == L"ARA" || m_code == L"FAR"; }
    int Points() const
    {
        return m_code == L"JPN" || m_code == L"CHS" || m_code == L"CHT" ? kIdeographicPoints : kDialogPoints;
    }

    /// Every string of its tables.
    std::vector<std::wstring> Texts() const
    {
        std::vector<std::wstring> texts;
        EnumResourceNamesW(m_module, RT_STRING, &AddBlock, reinterpret_cast<LONG_PTR>(&texts));
        return texts;
    }

private:
    /// A block holds sixteen strings, each after its length.
    static BOOL CALLBACK AddBlock(HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR texts)
    {
        const HRSRC block = FindResourceW(module, name, RT_STRING);
        const auto* at = static_cast<const wchar_t*>(LockResource(LoadResource(module, block)));
        for (int index = 0; at && index < 16; ++index)
        {
            const size_t length = *at++;
            if (length > 0)
                reinterpret_cast<std::vector<std::wstring>*>(texts)->emplace_back(at, length);
            at += length;
        }
        return TRUE;
    }

    std::wstring m_code;
    HMODULE m_module;
};

/// The language libraries beside this program.
std::vector<std::unique_ptr<LanguageLibrary>> LanguageLibraries()
{
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::vector<std::unique_ptr<LanguageLibrary>> libraries;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(program).parent_path()))
    {
        const std::wstring name = entry.path().filename().wstring();
        // LD_IMG.dll holds the pictures.
        if (name.size() == 10 && name.starts_with(L"LD_") && name.ends_with(L".DLL") && name != L"LD_IMG.DLL")
            libraries.push_back(std::make_unique<LanguageLibrary>(entry.path()));
    }
    return libraries;
}

// --- Drawing ---

class TextFont
{
public:
    TextFont(int points, bool bold)
    {
        const HDC screen = GetDC(nullptr);
        LOGFONTW description{};
        description.lfHeight = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
        description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        description.lfCharSet = DEFAULT_CHARSET;
        wcscpy_s(description.lfFaceName, L"MS Shell Dlg");
        ReleaseDC(nullptr, screen);
        m_font = CreateFontIndirectW(&description);
    }
    TextFont(const TextFont&) = delete;
    TextFont& operator=(const TextFont&) = delete;
    ~TextFont() { DeleteObject(m_font); }

    HFONT Handle() const { return m_font; }
    const char* Weight() const { return Bold() ? "bold" : "regular"; }

private:
    bool Bold() const
    {
        LOGFONTW description{};
        GetObjectW(m_font, sizeof description, &description);
        return description.lfWeight >= FW_BOLD;
    }

    HFONT m_font;
};

/// How dark each pixel of a drawing is, from 0 for the white paper to 255.
struct Drawing
{
    int width = 0;
    int height = 0;
    std::vector<BYTE> darkness;

    /// White outside the drawing.
    BYTE At(int x, int y) const
    {
        return x < width && y < height ? darkness[static_cast<size_t>(y) * width + x] : BYTE{0};
    }
    bool operator==(const Drawing&) const = default;

    /// The first and last column where this is darker than the other by a stroke, or {0, -1}.
    std::pair<int, int> ColumnsAdded(const Drawing& other) const
    {
        std::pair<int, int> columns{width, -1};
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                if (At(x, y) >= other.At(x, y) + kTrace)
                    columns = {std::min(columns.first, x), std::max(columns.second, x)};
            }
        }
        return columns.second < 0 ? std::pair{0, -1} : columns;
    }
};

/// Black text on white paper, at a margin from its top left corner, as DrawTextW lays it out. Drawings of one
/// font have the same height.
Drawing Draw(const TextFont& font, std::wstring_view text, UINT format = DT_NOPREFIX)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldFont = SelectObject(dc, font.Handle());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT box{0, 0, 0, metrics.tmHeight};
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &box, format | DT_SINGLELINE | DT_CALCRECT);
    box.bottom = metrics.tmHeight;
    Drawing drawing{box.right + 2 * kMargin, box.bottom + 2 * kMargin, {}};

    BITMAPINFO description{};
    description.bmiHeader = {sizeof(BITMAPINFOHEADER), drawing.width, -drawing.height, 1, 32, BI_RGB};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(dc, &description, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const RECT paper{0, 0, drawing.width, drawing.height};
    FillRect(dc, &paper, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    RECT place = box;
    OffsetRect(&place, kMargin, kMargin);
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &place, format | DT_SINGLELINE | DT_NOCLIP);
    GdiFlush();

    const auto* pixels = static_cast<const DWORD*>(bits);
    drawing.darkness.resize(static_cast<size_t>(drawing.width) * drawing.height);
    for (size_t index = 0; index < drawing.darkness.size(); ++index)
    {
        // The darkest channel: smoothing may tint the edges of strokes.
        const DWORD pixel = pixels[index];
        drawing.darkness[index] =
            static_cast<BYTE>(255 - std::min({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)}));
    }
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    return drawing;
}

/// The pixels that the letter inks and that show no trace of a stroke in the drawing.
int Uncovered(const Drawing& drawing, const Drawing& letter)
{
    int uncovered = 0;
    for (int y = 0; y < letter.height; ++y)
    {
        for (int x = 0; x < letter.width; ++x)
        {
            if (letter.At(x, y) >= kInk && drawing.At(x, y) < kTrace)
                ++uncovered;
        }
    }
    return uncovered;
}

std::string Describe(wchar_t letter)
{
    char code[16] = {};
    snprintf(code, sizeof code, " (U+%04X)", static_cast<unsigned>(letter));
    return test::ToUtf8(std::wstring(1, letter)) + code;
}

// --- Letters and their marks ---

/// Whether the font itself has the letter, rather than a font that it links to.
bool Has(const TextFont& font, wchar_t letter)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldFont = SelectObject(dc, font.Handle());
    WORD glyph = 0;
    GetGlyphIndicesW(dc, &letter, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    return glyph != 0xFFFF;
}

/// Arabic and Persian letters that are another letter with dots, as the font builds them. Yeh with hamza
/// above drops the dots of its yeh. Left out: jeem and chah, whose dots sit in the bowl of hah, which the
/// hinting then draws anew; and yeh, whose dots stand below the font's descent, where no rendering of this
/// Tahoma at 8 points keeps them (see docs/languages.md).
const std::map<wchar_t, wchar_t> kDottedLetters{
    {L'\x0628', L'\x066E'}, {L'\x062A', L'\x066E'}, {L'\x062B', L'\x066E'}, {L'\x067E', L'\x066E'},
    {L'\x062E', L'\x062D'}, {L'\x0630', L'\x062F'}, {L'\x0632', L'\x0631'}, {L'\x0698', L'\x0631'},
    {L'\x0634', L'\x0633'}, {L'\x0636', L'\x0635'}, {L'\x0638', L'\x0637'}, {L'\x063A', L'\x0639'},
    {L'\x0641', L'\x06A1'}, {L'\x0642', L'\x066F'}, {L'\x0646', L'\x06BA'}, {L'\x0629', L'\x0647'},
    {L'\x0626', L'\x0649'},
};

/// The letter that this one adds marks to, or 0: by the dots of Arabic, or else by its decomposition. A
/// dotted i or j is left out, as its own dot stands where the marks go; and so is İ, which Tahoma draws as a
/// tall ı with a dot, without the serifs of its I.
wchar_t BareLetter(wchar_t letter)
{
    constexpr wchar_t kDottedCapitalI = L'\x0130';
    if (const auto dotted = kDottedLetters.find(letter); dotted != kDottedLetters.end())
        return dotted->second;
    if (letter == kDottedCapitalI)
        return 0;
    wchar_t parts[8] = {};
    const int length = FoldStringW(MAP_COMPOSITE, &letter, 1, parts, 8);
    const std::wstring_view dotted = L"ijіј";
    if (length < 2 || !IsCharAlphaW(parts[0]) || dotted.find(parts[0]) != std::wstring_view::npos)
        return 0;
    // Only marks: a Korean syllable, say, is made of letters.
    WORD kinds[8] = {};
    GetStringTypeW(CT_CTYPE3, parts + 1, length - 1, kinds);
    for (int index = 0; index < length - 1; ++index)
    {
        if (!(kinds[index] & C3_NONSPACING))
            return 0;
    }
    return parts[0];
}

// --- Mnemonics ---

struct Mnemonic
{
    std::wstring shown; ///< The text as drawn, without its '&'.
    size_t letter;      ///< Where the underlined letter is in it.
};

/// The text's first single '&', when it marks a letter that a line of its own draws.
std::optional<Mnemonic> MnemonicOf(std::wstring_view text)
{
    if (text.find_first_of(L"\t\r\n") != std::wstring_view::npos)
        return std::nullopt;
    std::optional<Mnemonic> found;
    std::wstring shown;
    for (size_t at = 0; at < text.size(); ++at)
    {
        if (text[at] == L'&' && at + 1 < text.size())
        {
            ++at;
            if (text[at] != L'&' && text[at] != L' ' && !found)
                found = Mnemonic{{}, shown.size()};
        }
        shown += text[at];
    }
    if (found)
        found->shown = shown;
    return found;
}

void ExpectNoFaults(const std::vector<std::string>& faults)
{
    std::string shown;
    for (size_t index = 0; index < faults.size() && index < kFaultsShown; ++index)
        shown += "\n  " + faults[index];
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, among them:" << shown;
}

class DialogFont : public testing::Test
{
protected:
    void SetUp() override
    {
        m_libraries = LanguageLibraries();
        ASSERT_GE(m_libraries.size(), 36U) << "the language libraries are not beside the program";
    }

    std::vector<std::unique_ptr<LanguageLibrary>> m_libraries;
};

TEST_F(DialogFont, DrawsEveryLetterOfEveryLanguageWhole)
{
    std::vector<std::string> faults;
    for (const auto& library : m_libraries)
    {
        std::set<wchar_t> letters;
        for (const std::wstring& text : library->Texts())
            letters.insert(text.begin(), text.end());
        ASSERT_GT(letters.size(), 50U) << library->Name();
        for (const bool bold : {false, true})
        {
            const TextFont font(library->Points(), bold);
            const std::string where = library->Name() + ", " + font.Weight() + ": ";
            // A noncharacter, which no font has.
            const Drawing missing = Draw(font, L"\xFFFF");
            ASSERT_NE(missing, Draw(font, L" ")) << "the missing glyph is drawn as nothing";
            for (const wchar_t letter : letters)
            {
                if (letter < L' ')
                    continue;
                const Drawing drawing = Draw(font, std::wstring(1, letter));
                if (drawing == missing)
                    faults.push_back(where + Describe(letter) + " is drawn as the missing glyph");
                if (const wchar_t bare = BareLetter(letter); bare && Has(font, letter) && Has(font, bare))
                {
                    const Drawing bareDrawing = Draw(font, std::wstring(1, bare));
                    if (drawing == bareDrawing || Uncovered(drawing, bareDrawing) > kHintingSlack)
                        faults.push_back(where + Describe(letter) + " is not drawn as " + Describe(bare) +
                                         " with its marks");
                }
            }
        }
    }
    ExpectNoFaults(faults);
}

// The underlined letter is found by drawing the text up to it and up to the letter before, which keeps its
// place only in a left-to-right line.
TEST_F(DialogFont, UnderlinesTheLetterOfEachMnemonic)
{
    std::vector<std::string> faults;
    size_t checked = 0;
    for (const auto& library : m_libraries)
    {
        if (library->IsRightToLeft())
            continue;
        for (const bool bold : {false, true})
        {
            const TextFont font(library->Points(), bold);
            for (const std::wstring& text : library->Texts())
            {
                const std::optional<Mnemonic> mnemonic = MnemonicOf(text);
                if (!mnemonic)
                    continue;
                const std::wstring_view shown = mnemonic->shown;
                const auto [underlineLeft, underlineRight] =
                    Draw(font, text, 0).ColumnsAdded(Draw(font, mnemonic->shown));
                const auto [letterLeft, letterRight] =
                    Draw(font, shown.substr(0, mnemonic->letter + 1))
                        .ColumnsAdded(Draw(font, shown.substr(0, mnemonic->letter)));
                ++checked;
                if (underlineRight < 0 || underlineLeft < letterLeft - kUnderlineSlack ||
                    underlineRight > letterRight + kUnderlineSlack)
                {
                    faults.push_back(library->Name() + ", " + font.Weight() + ": \"" + test::ToUtf8(text) +
                                     "\" underlines pixels " + std::to_string(underlineLeft) + " to " +
                                     std::to_string(underlineRight) + ", its letter " +
                                     std::to_string(letterLeft) + " to " + std::to_string(letterRight));
                }
            }
        }
    }
    EXPECT_GT(checked, 1000U);
    ExpectNoFaults(faults);
}
} // namespace
