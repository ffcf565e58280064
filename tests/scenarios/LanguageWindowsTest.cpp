// Every window of the library in every display language, message boxes included: each text fits its control
// once the layout has fitted it, a form's texts show their letters whole, controls stay clear of each other
// and inside their dialogs, each drop-down list shows its item whole, and no two controls of a window answer
// to the same Alt key. The 32-bit build has the same templates and texts, and leaves this walk to the 64-bit
// one.
#include "scenarios/MainWindowScenario.h"

#include "ids/Dialogs.h"
#include "source/Installer.h"
#include "support/Accelerators.h"
#include "support/Boxes.h"
#include "support/Watchdog.h"

#include <map>
#include <set>

#ifdef _WIN64
namespace
{
struct Language
{
    const wchar_t* code;
    LANGID id;
};

constexpr Language kLanguages[] = {
    {L"ARA", 0x0401}, {L"BGR", 0x0402}, {L"CHS", 0x0804}, {L"CHT", 0x0404}, {L"HRV", 0x041A},
    {L"CSY", 0x0405}, {L"DAN", 0x0406}, {L"NLD", 0x0413}, {L"ENU", 0x0409}, {L"ETI", 0x0425},
    {L"FAR", 0x0429}, {L"FIN", 0x040B}, {L"FRA", 0x040C}, {L"DEU", 0x0407}, {L"ELL", 0x0408},
    {L"HUN", 0x040E}, {L"IND", 0x0421}, {L"IRE", 0x043C}, {L"ITA", 0x0410}, {L"JPN", 0x0411},
    {L"KOR", 0x0412}, {L"LVI", 0x0426}, {L"LTH", 0x0427}, {L"MLT", 0x043A}, {L"NOR", 0x0414},
    {L"PLK", 0x0415}, {L"PTB", 0x0416}, {L"ROM", 0x0418}, {L"RUS", 0x0419}, {L"SKY", 0x041B},
    {L"SLV", 0x0424}, {L"ESP", 0x0C0A}, {L"SVE", 0x041D}, {L"THA", 0x041E}, {L"TRK", 0x041F},
    {L"UKR", 0x0422},
};

/// Pixels by which a fitted text may come closer to a push button's edges than this before it looks cut.
constexpr int kPushButtonEdges = 6;
/// The same for a default button, which Windows draws with a frame round its raised edge and the focus
/// rectangle inside it: the text needs a pixel clear of that rectangle. Any button of a message box is its
/// default while it has the focus.
constexpr int kDefaultButtonEdges = 10;
/// Beside a check box's or radio button's text: the box and the gap after it.
constexpr int kCheckBoxGap = 4;
/// Dialog units become pixels edge by edge, so neighbours in a template may share a pixel, and two once the
/// layout has widened them.
constexpr int kOverlapSlack = 2;

std::string Narrow(std::wstring_view text)
{
    return test::ToUtf8(text);
}

// --- The templates, as the library's resources hold them ---

struct TemplateItem
{
    int id;
    RECT place; ///< In dialog units.
};

struct Template
{
    int id;
    std::vector<TemplateItem> items;
};

class TemplateReader
{
public:
    explicit TemplateReader(const BYTE* data) : m_at(data) {}

    template <class Value>
    Value Read()
    {
        Value value{};
        std::memcpy(&value, m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }
    void SkipNameOrNumber()
    {
        const auto first = Read<WORD>();
        if (first == 0xFFFF)
            Read<WORD>();
        else if (first != 0)
            SkipText();
    }
    void SkipText()
    {
        while (Read<WORD>() != 0)
        {
        }
    }
    WORD ReadClass()
    {
        const auto first = Read<WORD>();
        if (first == 0xFFFF)
            return Read<WORD>();
        if (first != 0)
            SkipText();
        return 0;
    }
    void Skip(size_t bytes) { m_at += bytes; }
    void AlignTo4() { m_at = reinterpret_cast<const BYTE*>((reinterpret_cast<uintptr_t>(m_at) + 3) & ~3); }

private:
    const BYTE* m_at;
};

Template ParseTemplate(int id, const BYTE* data)
{
    constexpr WORD kComboBoxClass = 0x0085;
    constexpr LONG kClosedComboHeight = 14;
    TemplateReader reader(data);
    Template result{id, {}};
    reader.Read<WORD>();
    if (reader.Read<WORD>() != 0xFFFF)
        return result; // Every template of the library is an extended one.
    reader.Read<DWORD>();
    reader.Read<DWORD>();
    const auto style = reader.Read<DWORD>();
    const auto count = reader.Read<WORD>();
    reader.Skip(4 * sizeof(short));
    reader.SkipNameOrNumber();
    reader.SkipNameOrNumber();
    reader.SkipText();
    if (style & DS_SETFONT)
    {
        reader.Skip(2 * sizeof(WORD) + 2);
        reader.SkipText();
    }
    for (int item = 0; item < count; ++item)
    {
        reader.AlignTo4();
        reader.Skip(3 * sizeof(DWORD));
        const auto x = reader.Read<short>();
        const auto y = reader.Read<short>();
        const auto cx = reader.Read<short>();
        auto cy = reader.Read<short>();
        const auto controlId = reader.Read<DWORD>();
        const WORD controlClass = reader.ReadClass();
        reader.SkipNameOrNumber();
        reader.Skip(reader.Read<WORD>());
        // A combo box's height in a template is that of its open list.
        if (controlClass == kComboBoxClass)
            cy = std::min<short>(cy, kClosedComboHeight);
        result.items.push_back({static_cast<int>(static_cast<short>(controlId)), {x, y, x + cx, y + cy}});
    }
    return result;
}

BOOL CALLBACK CollectTemplate(HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR templates)
{
    if (!IS_INTRESOURCE(name))
        return TRUE;
    const HRSRC found = FindResourceW(module, name, RT_DIALOG);
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    if (data)
        reinterpret_cast<std::vector<Template>*>(templates)->push_back(
            ParseTemplate(static_cast<int>(reinterpret_cast<uintptr_t>(name)), data));
    return TRUE;
}

std::vector<Template> LibraryTemplates()
{
    std::vector<Template> templates;
    EnumResourceNamesW(GetModuleHandleW(L"JXVUI.dll"), RT_DIALOG, CollectTemplate,
                       reinterpret_cast<LONG_PTR>(&templates));
    return templates;
}

std::vector<HWND> Children(HWND window)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

bool IsDialog(HWND window)
{
    return test::ClassOf(window) == L"#32770";
}

/// The template that a dialog was made from: the one whose controls it has most of, and few others. The
/// pages that it holds are made by code.
const Template* TemplateOf(HWND dialog, const std::vector<Template>& templates)
{
    std::multiset<int> ids;
    for (HWND child : Children(dialog))
    {
        if (!IsDialog(child))
            ids.insert(static_cast<short>(GetDlgCtrlID(child)));
    }
    const Template* best = nullptr;
    double bestScore = 0.5;
    for (const Template& candidate : templates)
    {
        std::multiset<int> theirs;
        for (const TemplateItem& item : candidate.items)
            theirs.insert(item.id);
        std::vector<int> shared;
        std::ranges::set_intersection(ids, theirs, std::back_inserter(shared));
        const double score = static_cast<double>(shared.size()) /
                             static_cast<double>(ids.size() + theirs.size() - shared.size());
        if (score > bestScore)
            best = &candidate, bestScore = score;
    }
    return best;
}

// --- What is wrong in a window ---

/// The language, the window's template and the control, for a finding.
class Namer
{
public:
    Namer(const std::vector<Template>& templates) : m_templates(templates) {}

    std::string TemplateName(HWND dialog) const
    {
        const Template* found = TemplateOf(dialog, m_templates);
        return found ? "template " + std::to_string(found->id)
                     : "window \"" + Narrow(test::TextOf(dialog)) + '"';
    }
    bool IsOfTemplate(HWND dialog, int templateId) const
    {
        const Template* found = TemplateOf(dialog, m_templates);
        return found && found->id == templateId;
    }
    std::string ControlName(HWND control) const
    {
        return TemplateName(GetParent(control)) + ", control " + std::to_string(GetDlgCtrlID(control)) +
               " \"" + Narrow(test::TextOf(control)) + '"';
    }

private:
    const std::vector<Template>& m_templates;
};

struct TextRoom
{
    int needed = 0; ///< Pixels, or lines for a text that may wrap.
    int room = 0;
};

/// Whether a static shows its text on one line. One that ends its text with an ellipsis where it runs out of
/// room counts, as does a value that draws itself so: the ellipsis hides the rest.
bool IsOneLineStatic(HWND control, const RECT& client, int lineHeight)
{
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const LONG type = style & SS_TYPEMASK;
    return type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP ||
           (type == SS_OWNERDRAW && (style & SS_ENDELLIPSIS)) ||
           ((type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT) && client.bottom < 2 * lineHeight);
}

int LineHeight(HWND control)
{
    const HDC dc = GetDC(control);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    const HGDIOBJ before = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, before);
    ReleaseDC(control, dc);
    return metrics.tmHeight;
}

/// How wide the text is in the control's font, and how much room the control gives it; nothing for a control
/// whose text is not shown on one line or not drawn by the system.
std::optional<TextRoom> MeasureText(HWND control)
{
    const std::wstring text = test::TextOf(control);
    if (text.empty())
        return std::nullopt;
    const std::wstring kind = test::ClassOf(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    RECT client{};
    GetClientRect(control, &client);

    const HDC dc = GetDC(control);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    const HGDIOBJ before = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const auto width = [&](UINT flags) {
        RECT measured{};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured,
                  flags | DT_CALCRECT | DT_SINGLELINE);
        return static_cast<int>(measured.right);
    };

    std::optional<TextRoom> result;
    if (kind == L"Static")
    {
        if (IsOneLineStatic(control, client, metrics.tmHeight))
            result = TextRoom{width((style & SS_NOPREFIX) ? DT_NOPREFIX : 0), client.right};
    }
    else if (kind == L"Button" && !(style & BS_MULTILINE))
    {
        const LONG type = style & BS_TYPEMASK;
        // An owner-drawn button may show a picture in place of its text, which it keeps for tool tips.
        const bool pushed = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || (style & BS_PUSHLIKE);
        const bool boxed = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                           type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE;
        const bool isDefault = type == BS_DEFPUSHBUTTON || test::IsBox(GetParent(control));
        if (pushed)
            result = TextRoom{width(0), client.right - (isDefault ? kDefaultButtonEdges : kPushButtonEdges)};
        else if (boxed)
            result = TextRoom{width(0), client.right - GetSystemMetrics(SM_CXMENUCHECK) - kCheckBoxGap};
    }
    SelectObject(dc, before);
    ReleaseDC(control, dc);
    return result;
}

bool Visible(HWND window)
{
    return IsWindowVisible(window);
}

std::vector<std::string> FindClippedTexts(HWND window, const Namer& namer)
{
    std::vector<std::string> found;
    for (HWND control : test::Descendants(window))
    {
        if (!Visible(control) || IsDialog(control))
            continue;
        if (const auto text = MeasureText(control); text && text->needed > text->room)
            found.push_back(namer.ControlName(control) + " needs " + std::to_string(text->needed) +
                            " pixels and has " + std::to_string(text->room));
    }
    return found;
}

/// Pixels of a picture that are ink: further from the background than a third of the way to the colour
/// furthest from it.
class Ink
{
public:
    explicit Ink(const test::Picture& picture) : m_picture(picture)
    {
        std::map<COLORREF, int> counts;
        for (const COLORREF pixel : picture.pixels)
            ++counts[pixel];
        m_background = std::ranges::max_element(counts, {}, &std::pair<const COLORREF, int>::second)->first;
        m_text = m_background;
        for (const COLORREF pixel : picture.pixels)
        {
            if (Distance(pixel) > Distance(m_text))
                m_text = pixel;
        }
    }

    COLORREF Background() const { return m_background; }
    COLORREF Text() const { return m_text; }

    /// The number of columns from the first with ink to the last; 0 without ink.
    int Extent() const
    {
        const int threshold = Distance(m_text) / 3;
        int first = m_picture.width;
        int last = -1;
        for (int y = 0; y < m_picture.height; ++y)
        {
            for (int x = 0; x < m_picture.width; ++x)
            {
                if (threshold > 0 && Distance(m_picture.At(x, y)) > threshold)
                    first = std::min(first, x), last = std::max(last, x);
            }
        }
        return last < first ? 0 : last - first + 1;
    }

private:
    int Distance(COLORREF pixel) const
    {
        return std::abs(GetRValue(pixel) - GetRValue(m_background)) +
               std::abs(GetGValue(pixel) - GetGValue(m_background)) +
               std::abs(GetBValue(pixel) - GetBValue(m_background));
    }

    const test::Picture& m_picture;
    COLORREF m_background = 0;
    COLORREF m_text = 0;
};

/// The text drawn whole, with room round it, in the control's font and the colours that it shows.
test::Picture DrawWhole(HWND control, const std::wstring& text, const Ink& shown, int height)
{
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    const HGDIOBJ oldFont = SelectObject(memory, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    constexpr int kRoom = 8;
    const LONG exStyle = GetWindowLongW(control, GWL_EXSTYLE);
    // The system's label reads a mirrored text from the right; one that draws itself says how it reads.
    const bool drawsItself = (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_OWNERDRAW;
    const bool rtl = (exStyle & WS_EX_RTLREADING) || ((exStyle & WS_EX_LAYOUTRTL) && !drawsItself);
    const UINT flags = DT_SINGLELINE | DT_NOPREFIX | (rtl ? DT_RTLREADING : 0);
    RECT measured{};
    DrawTextW(memory, text.c_str(), -1, &measured, flags | DT_CALCRECT);
    test::Picture picture{measured.right + 2 * kRoom, height, {}};
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, picture.width, picture.height);
    const HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    const HBRUSH background = CreateSolidBrush(shown.Background());
    RECT all{0, 0, picture.width, picture.height};
    FillRect(memory, &all, background);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, shown.Text());
    // Smoothed letters fall on other columns in a mirrored context, so the text is drawn in one.
    if (GetWindowLongW(control, GWL_EXSTYLE) & WS_EX_LAYOUTRTL)
        SetLayout(memory, LAYOUT_RTL);
    RECT place{kRoom, 0, picture.width - kRoom, picture.height};
    DrawTextW(memory, text.c_str(), -1, &place, flags | DT_NOCLIP);
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(GetPixel(memory, x, y));
    }
    SelectObject(memory, oldBitmap);
    SelectObject(memory, oldFont);
    DeleteObject(background);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

/// The part of a picture of the screen that a window covers.
test::Picture Crop(const test::Picture& screen, const RECT& screenPlace, HWND control)
{
    RECT place{};
    GetWindowRect(control, &place);
    test::Picture part{place.right - place.left, place.bottom - place.top, {}};
    for (int y = place.top; y < place.bottom; ++y)
    {
        for (int x = place.left; x < place.right; ++x)
        {
            const int inX = x - screenPlace.left;
            const int inY = y - screenPlace.top;
            const bool inside = inX >= 0 && inY >= 0 && inX < screen.width && inY < screen.height;
            part.pixels.push_back(inside ? screen.At(inX, inY) : CLR_INVALID);
        }
    }
    return part;
}

/// One-line texts without a mnemonic, as forms show them, that show fewer columns of ink than the same text
/// drawn whole: a letter at an edge lost part of itself. A mnemonic's underline goes where the system puts
/// it, so labels with one are left to the measures above.
std::vector<std::string> FindCutLetters(HWND window, const Namer& namer)
{
    const test::Picture screen = test::ScreenPixels(window);
    RECT screenPlace{};
    GetWindowRect(window, &screenPlace);
    std::vector<std::string> found;
    for (HWND control : test::Descendants(window))
    {
        const std::wstring text = test::TextOf(control);
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        RECT client{};
        GetClientRect(control, &client);
        if (!Visible(control) || !IsWindowEnabled(control) || text.empty() ||
            test::ClassOf(control) != L"Static" || !IsOneLineStatic(control, client, LineHeight(control)) ||
            !(style & SS_NOPREFIX))
            continue;
        const test::Picture shown = Crop(screen, screenPlace, control);
        const Ink shownInk(shown);
        const int extent = shownInk.Extent();
        const int wholeExtent = Ink(DrawWhole(control, text, shownInk, shown.height)).Extent();
        if (extent > 0 && extent < wholeExtent)
            found.push_back(namer.ControlName(control) + " shows " + std::to_string(extent) +
                            " columns of its text, whose letters take " + std::to_string(wholeExtent));
    }
    return found;
}

RECT PlaceInParent(HWND control)
{
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    // A mirrored parent turns the rectangle round.
    if (place.left > place.right)
        std::swap(place.left, place.right);
    return place;
}

std::string Describe(const RECT& place)
{
    return "(" + std::to_string(place.left) + ", " + std::to_string(place.top) + ")-(" +
           std::to_string(place.right) + ", " + std::to_string(place.bottom) + ")";
}

bool Overlap(const RECT& a, const RECT& b, LONG slack)
{
    return std::min(a.right, b.right) - std::max(a.left, b.left) > slack &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > slack;
}

/// Pairs of visible controls of one dialog that overlap where its template keeps them apart.
std::vector<std::string> FindOverlaps(HWND window, const std::vector<Template>& templates, const Namer& namer)
{
    std::vector<HWND> dialogs = test::Descendants(window);
    dialogs.push_back(window);
    std::erase_if(dialogs, [](HWND dialog) { return !IsDialog(dialog) || !Visible(dialog); });

    std::vector<std::string> found;
    for (HWND dialog : dialogs)
    {
        const Template* source = TemplateOf(dialog, templates);
        if (!source)
            continue;
        // The nth control of an id is the nth item of that id.
        std::map<int, int> seen;
        std::vector<std::pair<HWND, RECT>> placed;
        for (HWND child : Children(dialog))
        {
            const int id = static_cast<short>(GetDlgCtrlID(child));
            int nth = seen[id]++;
            const auto item = std::ranges::find_if(source->items, [&](const TemplateItem& candidate) {
                return candidate.id == id && nth-- == 0;
            });
            if (item != source->items.end() && Visible(child))
                placed.emplace_back(child, item->place);
        }
        for (size_t first = 0; first < placed.size(); ++first)
        {
            for (size_t second = first + 1; second < placed.size(); ++second)
            {
                const auto& [a, aDrawn] = placed[first];
                const auto& [b, bDrawn] = placed[second];
                const RECT aPlace = PlaceInParent(a);
                const RECT bPlace = PlaceInParent(b);
                if (!Overlap(aDrawn, bDrawn, 0) && Overlap(aPlace, bPlace, kOverlapSlack))
                    found.push_back(namer.ControlName(a) + " at " + Describe(aPlace) + " overlaps control " +
                                    std::to_string(GetDlgCtrlID(b)) + " \"" + Narrow(test::TextOf(b)) +
                                    "\" at " + Describe(bPlace));
            }
        }
    }
    return found;
}

/// The part of a parent's client area in which its children are seen: a panel that scrolls shows the
/// rest of its scroll range when scrolled.
RECT SeenArea(HWND parent)
{
    RECT area{};
    GetClientRect(parent, &area);
    SCROLLINFO scroll{.cbSize = sizeof scroll, .fMask = SIF_RANGE | SIF_POS};
    if ((GetWindowLongW(parent, GWL_STYLE) & WS_VSCROLL) && GetScrollInfo(parent, SB_VERT, &scroll))
    {
        area.top = std::min<LONG>(area.top, scroll.nMin - scroll.nPos);
        area.bottom = std::max<LONG>(area.bottom, scroll.nMax + 1 - scroll.nPos);
    }
    return area;
}

/// Visible controls that lie partly outside their dialog, where part of them cannot be seen.
std::vector<std::string> FindControlsOutOfSight(HWND window, const Namer& namer)
{
    std::vector<std::string> found;
    for (HWND control : test::Descendants(window))
    {
        const HWND parent = GetParent(control);
        if (!Visible(control) || !IsDialog(parent))
            continue;
        const RECT place = PlaceInParent(control);
        const RECT area = SeenArea(parent);
        if (place.left < area.left || place.top < area.top || place.right > area.right ||
            place.bottom > area.bottom)
            found.push_back(namer.ControlName(control) + " at " + Describe(place) + " lies outside " +
                            Describe(area));
    }
    return found;
}

/// Drop-down lists whose field cuts the item that it shows. The lists of the image corrections draw every
/// item after the first in bold.
std::vector<std::string> FindCutSelections(HWND window, const Namer& namer)
{
    // The field draws its text this far in from its left edge.
    constexpr int kFieldIndent = 2;
    std::vector<std::string> found;
    for (HWND list : test::Descendants(window))
    {
        const LONG style = GetWindowLongW(list, GWL_STYLE);
        if (!Visible(list) || test::ClassOf(list) != L"ComboBox" || (style & 3) != CBS_DROPDOWNLIST)
            continue;
        const auto selected = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
        const auto length = static_cast<int>(SendMessageW(list, CB_GETLBTEXTLEN, selected, 0));
        COMBOBOXINFO field{.cbSize = sizeof field};
        if (selected < 0 || length <= 0 || !GetComboBoxInfo(list, &field))
            continue;
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        SendMessageW(list, CB_GETLBTEXT, selected, reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<size_t>(length));

        const auto font = reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0));
        LOGFONTW face{};
        GetObjectW(font ? font : GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
        if (selected > 0 && (style & CBS_OWNERDRAWFIXED) &&
            namer.IsOfTemplate(GetParent(list), IDD_CORRECTION_PANEL))
            face.lfWeight = FW_BOLD;
        const HFONT drawn = CreateFontIndirectW(&face);
        const HDC dc = GetDC(list);
        const HGDIOBJ before = SelectObject(dc, drawn);
        RECT measured{};
        DrawTextW(dc, text.c_str(), length, &measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, before);
        ReleaseDC(list, dc);
        DeleteObject(drawn);
        const LONG room = field.rcItem.right - field.rcItem.left - kFieldIndent;
        if (measured.right > room)
            found.push_back(namer.ControlName(list) + " shows \"" + Narrow(text) + "\", which needs " +
                            std::to_string(measured.right) + " pixels and has " + std::to_string(room));
    }
    return found;
}

/// Whose key a control's mnemonic is: its own, or that of the Alt key whose command it does.
std::string KeyOwner(HWND control, wchar_t key, const std::map<int, wchar_t>& accelerators)
{
    const int id = GetDlgCtrlID(control);
    for (const test::Accelerator& accelerator : test::kAccelerators)
    {
        const auto own = accelerators.find(accelerator.stringId);
        if (own != accelerators.end() && own->second == key && std::ranges::count(accelerator.controls, id))
            return "the Alt key of text " + std::to_string(accelerator.stringId);
    }
    return "control " + std::to_string(id) + " \"" + Narrow(test::TextOf(control)) + '"';
}

/// Letters that more than one visible control of the window underlines, counting the Alt keys of the
/// scanning window when they reach it.
std::vector<std::string> FindSharedMnemonics(HWND window, const std::map<int, wchar_t>& accelerators)
{
    std::map<wchar_t, std::set<std::string>> owners;
    for (const auto& [stringId, key] : accelerators)
        owners[key].insert("the Alt key of text " + std::to_string(stringId));
    for (HWND control : test::Descendants(window))
    {
        const std::wstring kind = test::ClassOf(control);
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        if (!Visible(control) || (kind != L"Button" && kind != L"Static") ||
            (kind == L"Static" && (style & SS_NOPREFIX)))
            continue;
        if (const wchar_t key = test::MnemonicOf(test::TextOf(control)))
            owners[key].insert(KeyOwner(control, key, accelerators));
    }
    std::vector<std::string> found;
    for (const auto& [key, who] : owners)
    {
        if (who.size() < 2)
            continue;
        std::string line = "Alt+" + Narrow(std::wstring(1, key)) + " is";
        for (const std::string& owner : who)
            line += (line.ends_with(" is") ? " " : " and ") + owner;
        found.push_back(line);
    }
    return found;
}

// --- The walk ---

enum class Check
{
    Fit,
    Mnemonics,
};

class LanguageWindows : public MainWindowScenario, public testing::WithParamInterface<Language>
{
protected:
    void SetUp() override
    {
        const std::wstring library = std::wstring(L"LD_") + GetParam().code + L".DLL";
        if (SearchPathW(nullptr, library.c_str(), nullptr, 0, nullptr, nullptr) == 0)
            GTEST_SKIP() << "no library for this language";
        for (const sim::DeviceModel& model : {sim::Flatbed(), sim::Office()})
            sim::ChooseLanguage(model, GetParam().id);
        m_texts = LoadLibraryExW(library.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        for (const test::Accelerator& accelerator : test::kAccelerators)
        {
            std::array<wchar_t, 256> text{};
            LoadStringW(m_texts, accelerator.stringId, text.data(), static_cast<int>(text.size()));
            m_accelerators[accelerator.stringId] = test::MnemonicOf(text.data());
        }
    }
    void TearDown() override
    {
        if (m_texts)
            FreeLibrary(m_texts);
    }

    /// Looks at the window as it is now. The scanning window's Alt keys reach it and the windows that
    /// float over it.
    void Look(HWND window, Check check, bool takesAltKeys, const std::string& what)
    {
        if (m_templates.empty())
            m_templates = LibraryTemplates();
        const Namer namer(m_templates);
        SCOPED_TRACE(Narrow(GetParam().code) + ", " + what + ", " + namer.TemplateName(window));
        std::vector<std::string> found;
        if (check == Check::Fit)
        {
            found = FindClippedTexts(window, namer);
            std::ranges::move(FindOverlaps(window, m_templates, namer), std::back_inserter(found));
            std::ranges::move(FindControlsOutOfSight(window, namer), std::back_inserter(found));
            std::ranges::move(FindCutSelections(window, namer), std::back_inserter(found));
            std::ranges::move(FindCutLetters(window, namer), std::back_inserter(found));
        }
        else
        {
            found = FindSharedMnemonics(window, takesAltKeys ? m_accelerators : std::map<int, wchar_t>{});
        }
        for (const std::string& finding : found)
            ADD_FAILURE() << finding;
    }

    /// Whether a control of the scanning window can be used; a finding when it is out of sight.
    HWND Reach(int id)
    {
        const HWND control = test::FindControl(m_window, id);
        if (!IsWindowVisible(control) || !IsWindowEnabled(control))
        {
            ADD_FAILURE() << Narrow(GetParam().code) << ": control " << id << " cannot be reached";
            return nullptr;
        }
        return control;
    }

    /// Has the user open a modal dialog, which shows the control, look at it and cancel it.
    void LookAtModal(const std::function<void()>& open, int controlId, int cancelId, Check check,
                     const std::string& what, const std::function<void(HWND)>& inside = {})
    {
        const test::Script user([&] {
            open();
            const HWND dialog = test::WaitForWindowWith(controlId);
            Look(dialog, check, false, what);
            if (inside)
                inside(dialog);
            test::Click(dialog, cancelId);
            test::WaitUntilGone(dialog);
        });
        user.Join();
        WaitUntilIdle();
    }

    /// The preferences, page by page, and the dialogs that open from them.
    void LookAtPreferences(Check check)
    {
        const HWND opener = Reach(IDC_PREFERENCES);
        if (!opener)
            return;
        const auto pages = [&](HWND dialog) {
            const HWND tabs = test::FindControl(dialog, IDC_PREFERENCE_TABS);
            for (int tab = TabCtrl_GetItemCount(tabs) - 1; tab >= 0; --tab)
            {
                test::ChooseTab(tabs, tab);
                test::Settle(dialog);
                Look(dialog, check, false, "the preferences, page " + std::to_string(tab));
            }
            for (const auto& [button, control] : {std::pair{IDC_PREF_SILENT, IDC_SILENT_SCHEDULED},
                                                  {IDC_PREF_AUTO_POWER, IDC_POWER_OFF},
                                                  {IDC_SELF_TEST, IDC_DIAGNOSTIC_RESULT}})
            {
                const HWND child = test::FindControl(dialog, button);
                if (!IsWindowVisible(child) || !IsWindowEnabled(child))
                    continue;
                test::Click(child);
                const HWND inner = test::WaitForWindowWith(control);
                Look(inner, check, false, "a dialog of the preferences");
                test::Click(inner, IDCANCEL);
                test::WaitUntilGone(inner);
            }
        };
        LookAtModal([&] { test::Click(opener); }, IDC_PREFERENCE_TABS, IDCANCEL, check, "the preferences",
                    pages);
    }

    /// Chooses the item of a list that opens its editor.
    void LookAtListEditor(int listId, int controlId, int cancelId, Check check)
    {
        std::array<wchar_t, 256> edit{};
        LoadStringW(m_texts, IDS_EDIT_LIST, edit.data(), static_cast<int>(edit.size()));
        if (const HWND list = Reach(listId))
            LookAtModal([&] { test::Choose(list, edit.data()); }, controlId, cancelId, check,
                        "a list editor");
    }

    /// The scanning window in each mode, the windows that float over it, and the dialogs that open from it.
    void WalkScanningWindow(Check check)
    {
        Open(UiMode::Basic);
        Look(m_window, check, true, "basic mode");
        const HWND about = m_window;
        LookAtModal([&] { PostMessageW(about, WM_SYSCOMMAND, ID_ABOUT, 0); }, IDC_ABOUT_LANGUAGE,
                    IDC_ABOUT_CANCEL, check, "the about dialog");

        test::ChooseTab(Control(IDC_MODE_TABS), static_cast<int>(UiMode::Advanced));
        WaitUntilIdle();
        Look(m_window, check, true, "advanced mode");
        // Favourites are offered once there is a preview.
        Preview();
        Look(m_window, check, true, "advanced mode with a preview");
        LookAtListEditor(IDC_FAVORITE_CHOICE, IDC_FAVORITES_LIST, IDC_FAVORITES_CANCEL, check);
        LookAtListEditor(IDC_TONE_FAVORITE_CHOICE, IDC_TONE_FAVORITES_LIST, IDC_TONE_FAVORITES_CANCEL, check);
        LookAtListEditor(IDC_OUTPUT_SIZE, IDC_SIZES_LIST, IDC_SIZES_CANCEL, check);
        LookAtPreferences(check);

        test::ChooseTab(Control(IDC_MODE_TABS), static_cast<int>(UiMode::Basic));
        WaitUntilIdle();
        if (const HWND opener = Reach(IDC_BASIC_COLOR_PATTERN))
        {
            LookAtModal([&] { test::Click(opener); }, IDC_PATTERN_CHOSEN, IDCANCEL, check,
                        "the colour patterns");
        }
        LookAtListEditor(IDC_BASIC_OUTPUT_SIZE, IDC_SIZES_LIST, IDC_SIZES_CANCEL, check);
        test::ChooseTab(Control(IDC_MODE_TABS), static_cast<int>(UiMode::Advanced));
        WaitUntilIdle();

        for (const auto& [button, control] : {std::pair{IDC_OPEN_BRIGHTNESS_CONTRAST, IDC_BRIGHTNESS_EDIT},
                                              {IDC_OPEN_TONE_CURVE, IDC_CURVE_PRESET},
                                              {IDC_OPEN_COLOR_BALANCE, IDC_SATURATION_EDIT},
                                              {IDC_OPEN_LEVELS, IDC_LEVELS_CHANNEL},
                                              {IDC_OPEN_FINAL_REVIEW, IDC_REVIEW_MAGNIFIER},
                                              {IDC_TOOL_INFORMATION, IDC_ROW_FIRMWARE}})
        {
            if (const HWND opener = Reach(button))
            {
                test::Click(opener);
                Look(test::WaitForWindowWith(control), check, true, "a floating window");
            }
        }
        // Black and white has a tone dialog of its own.
        test::ChooseData(Control(IDC_COLOR_MODE), IDS_MODE_BLACK_AND_WHITE);
        WaitUntilIdle();
        if (const HWND opener = Reach(IDC_OPEN_THRESHOLD))
        {
            test::Click(opener);
            Look(test::WaitForWindowWith(IDC_THRESHOLD_EDIT), check, true, "a floating window");
        }
    }

    /// The feeder's rows of both pages, the page of page-by-page mode, and what the scanner's own settings
    /// open.
    void WalkFeederWindow(Check check)
    {
        Connect(sim::Office());
        Open(UiMode::Basic);
        test::ChooseData(Control(IDC_BASIC_SOURCE), IDS_SOURCE_TWO_SIDED_GREY);
        WaitUntilIdle();
        Look(m_window, check, true, "basic mode with the feeder");
        test::ChooseTab(Control(IDC_MODE_TABS), static_cast<int>(UiMode::Advanced));
        WaitUntilIdle();
        test::ChooseData(Control(IDC_SOURCE), IDS_SOURCE_FEEDER_TWO_SIDED);
        WaitUntilIdle();
        Look(m_window, check, true, "advanced mode with the feeder");
        if (const HWND opener = Reach(IDC_OPEN_SIDE))
        {
            LookAtModal([&] { test::Click(opener); }, IDC_SHEET_PORTRAIT, IDCANCEL, check,
                        "the sides of a sheet");
        }
        LookAtPreferences(check);

        // No tab leads to page-by-page mode: a session starts in it.
        Settings().m_uiMode = UiMode::Compact;
        Source().Disable();
        m_window = OpenWindow();
        WaitUntilIdle();
        Look(m_window, check, true, "page-by-page mode");
    }

    /// The progress and wait windows, the notices, the questions and the message boxes, as the gallery shows
    /// them. Only two boxes have buttons of their own, whose keys could meet.
    void WalkGallery(Check check)
    {
        using Numbers = std::pair<int, int>;
        const std::vector<Numbers> shown =
            check == Check::Fit ? std::vector<Numbers>{{0, 22}, {28, 93}, {100, 140}}
                                : std::vector<Numbers>{{0, 22}, {28, 38}, {85, 90}, {135, 135}, {138, 138}};
        for (const auto& [first, last] : shown)
        {
            for (int number = first; number <= last; ++number)
            {
                test::RestartTimeLimit();
                const test::Script user([&] {
                    const HWND window = test::WaitForWindow(IsDialog);
                    Look(window, check, false, "gallery number " + std::to_string(number));
                    Leave(window);
                });
                Source().Library().showDialog(number);
                user.Join();
            }
        }
    }

    static void Leave(HWND window)
    {
        constexpr int kCloseButton = 101;
        if (test::IsBox(window))
        {
            test::Click(window, test::FindControl(window, IDOK) ? IDOK : kCloseButton);
            return;
        }
        test::Focus(window);
        test::Press(VK_ESCAPE);
    }

    HMODULE m_texts = nullptr;
    std::map<int, wchar_t> m_accelerators;
    std::vector<Template> m_templates;
};

TEST_P(LanguageWindows, TextsFitTheScanningWindowAndItsDialogs)
{
    WalkScanningWindow(Check::Fit);
}

TEST_P(LanguageWindows, NoTwoControlsOfTheScanningWindowOrItsDialogsShareAnAltKey)
{
    WalkScanningWindow(Check::Mnemonics);
}

TEST_P(LanguageWindows, TextsFitTheFeedersRowsAndTheScannersDialogs)
{
    WalkFeederWindow(Check::Fit);
}

TEST_P(LanguageWindows, NoTwoControlsOfTheFeedersRowsOrTheScannersDialogsShareAnAltKey)
{
    WalkFeederWindow(Check::Mnemonics);
}

TEST_P(LanguageWindows, TextsFitTheProgressWindowsNoticesAndQuestions)
{
    WalkGallery(Check::Fit);
}

TEST_P(LanguageWindows, NoTwoControlsOfTheProgressWindowsNoticesOrQuestionsShareAnAltKey)
{
    WalkGallery(Check::Mnemonics);
}

INSTANTIATE_TEST_SUITE_P(Each, LanguageWindows, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) {
                             return Narrow(info.param.code);
                         });
} // namespace
#endif
