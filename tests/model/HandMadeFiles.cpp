/*
 * Composes settings files from numbers and plain bytes, so that tests have files whose layout is
 * written down independently of the code that reads or saves them. Tables give the tag, place and
 * size of the fields in a record; Add expands them into items that hold the bytes and point to the
 * field they belong to. MainFile, NoWindowFile and UserFile gather the items of one kind of file,
 * and Encode strings them together. The configuration passed in only provides addresses, so it
 * must outlive the use of the items' field pointers.
 */
#include "HandMadeFiles.h"

#include <span>

namespace
{
/// Items with consecutive tags, for fields that follow one another. Their values count up.
struct Run
{
    uint32_t tag;
    // In bytes from the start of the record that is handed to Add.
    size_t offset;
    // Of one item; it also selects the kind of value that is written.
    size_t size;
    int value;
    // With {2, 0x410, 1, 2, 2} tag 2 gets the value 2 at 0x410 and tag 3 gets 3 at 0x411.
    int count = 1;
};

// clang-format off
constexpr Run kCommonPart[] = {
    {1, 0x208, 520, 1}, {2, 0x410, 1, 2, 2}, {4, 0x414, 4, 4, 2}, {6, 0x41C, 520, 6}, {7, 0x624, 4, 7},
    {8, 0x628, 520, 8}, {9, 0x10BD, 1, 9}, {10, 0x830, 4, 10, 2}, {12, 0x84E, 2, 1800}, {13, 0x850, 1, 13},
    {14, 0x852, 520, 14, 4}, {18, 0x10E0, 2, 1, 2}, {20, 0x847, 1, 6}};
// Separate from the other tables because a favourite, which has the common and the window part, is
// built without these.
constexpr Run kScanRates[] = {{128, 0x1094, 4, 128, 8}, {144, 0x10B4, 4, 144}};
constexpr Run kWindowPart[] = {
    {21, 0x10BC, 1, 3}, {22, 0x10C0, 4, 22}, {23, 0x10C4, 4, 1}, {24, 0x10C8, 4, 24}, {25, 0x10CC, 4, 2811},
    {26, 0x10D8, 4, 2}, {27, 0x10D0, 4, 0}, {28, 0x10D4, 4, 2}, {29, 0x10DC, 4, 29}, {256, 0x838, 4, 1},
    {257, 0x83C, 4, 2301}, {258, 0x840, 4, 2052}, {259, 0x844, 2, 1}, {260, 0x846, 1, 3},
    {262, 0x1108, 4, 1000}, {263, 0x110C, 1, 63, 3}, {512, 0x1074, 4, 512, 7}, {519, 0x1090, 4, 150},
    {768, 0x1110, 4, 768, 3}, {771, 0x10B8, 4, 771}, {772, 0x10E4, 4, 772, 6}, {1024, 0x111C, 4, 1024},
    {1025, 0x1120, 44, 25}, {1026, 0x114C, 16, 26, 8}, {1040, 0x1224, 4, 1040, 16}, {1280, 0x11E0, 4, 2},
    {1281, 0x11E4, 4, 1}, {1282, 0x11E8, 16, 82}};
// Tags have their own meaning in this file: tag 1 lies at 0x1230 here and at 0x208 in the common
// part. Tag 14 names the same field in both but starts at 34, so the two sources can be told
// apart.
constexpr Run kNoWindowPart[] = {
    {1, 0x1230, 4, 31}, {2, 0x1254, 4, 32, 2}, {14, 0x852, 520, 34, 4}, {18, 0x10E0, 2, 1, 2}};
// Offsets count from the start of an area, and the base passed to Add moves the tags, so one table
// serves several areas.
constexpr Run kArea[] = {
    {1, 0, 4, 1, 5}, {6, 24, 4, 2294}, {7, 28, 4, 2308}, {8, 32, 4, 1}, {9, 36, 4, 9000, 4}, {13, 52, 4, 600},
    {14, 56, 8, 2}, {15, 64, 1, 2, 4}, {32, 68, 2, 1}, {33, 70, 2, 16}, {34, 72, 32, 34}, {35, 104, 1, 3, 2},
    {37, 107, 1, 120}, {38, 108, 1, 5, 4}, {42, 112, 1, 1, 3}, {45, 115, 1, 0, 2}, {52, 117, 1, 2},
    {47, 120, 356, 47}, {48, 106, 1, 48}, {49, 8676, 4, 8192}, {50, 476, 8200, 50}, {51, 20, 4, 1}};
// clang-format on

std::string Padded(std::wstring text, size_t size)
{
    // The size is in bytes: 520 makes 260 characters. Resizing fills up with zero characters,
    // which also end the text.
    text.resize(size / sizeof(wchar_t));
    return {reinterpret_cast<const char*>(text.data()), size};
}

std::string Tone(int threshold)
{
    // The parts add up to the 356 bytes by which Value recognises a tone: 2 for the threshold, 80
    // for ten values in four channels, 256 for the curves, 2 of padding and 16 for the gammas.
    std::string bytes = BytesOf(static_cast<uint16_t>(threshold));
    for (const uint16_t value : {10, 100, 240, 390, 120, 130, 140, 150, 1800, 2})
        bytes += BytesOf(std::array{value, value, value, value});
    for (int channel = 0; channel < 4; ++channel)
        bytes += BytesOf(std::array<uint16_t, 32>{0, 5, 255, 250});
    // The two zero bytes move the integers from offset 338 to 340, a multiple of four.
    return bytes + std::string(2, '\0') + BytesOf(std::array{1125, 1125, 1125, 1125});
}

/// The size tells the kind of item.
std::string Value(size_t size, int value)
{
    // Keeps rectangles and quads from being empty whatever the value, at 12800 units or two thirds
    // of an inch.
    const int end = value + 12800;
    switch (size)
    {
    case 8:
        return BytesOf(value + 0.5);
    case 16:
        return BytesOf(RECT{value, value + 1, end, end + 1});
    case 32:
        // Corners run from top left to top right, bottom right and bottom left.
        return BytesOf(std::array{value, 0, end, 0, end, end, value, end});
    case 44:
        return BytesOf(WINDOWPLACEMENT{44, 0, SW_SHOW, {}, {}, {value, value, 900, 700}});
    case 356:
        return Tone(value);
    case 520:
        return Padded(L"C:\\" + std::to_wstring(value), size);
    case 8200:
        // Two integers and then 8192 bytes of one value, 8200 in all.
        return BytesOf(std::array{1, 1}) + std::string(size - 8, static_cast<char>(value));
    default:
        // An int is stored with its low byte first, so cutting it off keeps the value: 1800 in two
        // bytes is 08 07. A size above four needs a case of its own, as no more than four bytes
        // come out here.
        return BytesOf(value).substr(0, size);
    }
}

void Add(FileItems& items, const void* record, std::span<const Run> runs, uint32_t base = 0)
{
    for (const Run& run : runs)
    {
        for (int i = 0; i < run.count; ++i)
        {
            // Tag, value and address advance together, so neighbouring fields get different
            // contents and a mix-up between them shows.
            items.push_back({base + run.tag + i, Value(run.size, run.value + i),
                             static_cast<const char*>(record) + run.offset + i * run.size});
        }
    }
}

void Add(FileItems& items, const void* record, std::initializer_list<Run> runs, uint32_t base = 0)
{
    // Lets a caller write its runs in braces. The explicit span selects the overload above and
    // keeps this one from calling itself.
    Add(items, record, std::span(runs), base);
}

/// Three pixels wide, so that its rows are padded.
void AddImage(FileItems& items, uint32_t base, int height)
{
    // Three pixels of three bytes make 9, padded to rows of 12. These ten items take the tags from
    // base onwards, so the pixels follow at base + 10.
    const std::string fields[] = {
        BytesOf(12 * height), Value(2, 3), Value(2, 8), BytesOf(3),
        BytesOf(height),      BytesOf(5),  BytesOf(6),  BytesOf(BITMAPINFO{{40, 3, height, 1, 24}}),
        BytesOf(height),      BytesOf(1)};
    for (const std::string& bytes : fields)
        items.push_back({base++, bytes});
    // An image of height 0 has its fields but no item for pixels. Otherwise the bytes all hold the
    // height, which tells the images apart.
    if (height > 0)
        items.push_back({base, std::string(size_t{12} * height, static_cast<char>(height))});
}

void Overlay(std::string& record, const FileItems& items)
{
    // The field pointers must point into this very record, as they are turned back into offsets.
    // Replacing bytes by as many others keeps the string's size, so the pointers of the later
    // items stay valid.
    for (const FileItem& item : items)
        record.replace(static_cast<const char*>(item.field) - record.data(), item.bytes.size(), item.bytes);
}

std::string Favorite()
{
    // An id of 4 bytes, the settings, and the name at 4 + 13644 = 13648.
    std::string record = BytesOf(1000) + std::string(13644, '\0') + Padded(L"Slides", 128);
    FileItems items;
    // Here the items serve only as a list of bytes and places; Overlay ignores their tags.
    Add(items, &record[4], kCommonPart);
    Add(items, &record[4], kWindowPart);
    Add(items, &record[4712], kArea);
    // Three image headers lie 84 bytes apart within the area, and the same three fields are filled
    // in each.
    for (const size_t image : {8680, 8764, 8848})
        Add(items, &record[4712 + image], {{0, 0, 2, 3}, {0, 2, 2, 8}, {0, 4, 4, 1}});
    Overlay(record, items);
    return record;
}

FileItems EmptyFile()
{
    // Each of the file builders starts with this item.
    return {{0, BytesOf(3)}};
}
} // namespace

std::string Encode(const FileItems& items)
{
    std::string file;
    // The count is the number of bytes unless an item brings its own, as those made of whole
    // records do: two quads are written with a count of 2 and 64 bytes.
    for (const FileItem& item : items)
        file += BytesOf(item.tag) + BytesOf(item.count.value_or(item.bytes.size())) + item.bytes;
    return file;
}

FileItems MainFile(const CConfiguration& config)
{
    FileItems items = EmptyFile();
    Add(items, &config.m_stat, kCommonPart);
    Add(items, &config.m_deviceInfo.m_defaultProfiles, {{21, 0, 520, 21, 3}});
    Add(items, &config.m_stat, kScanRates);
    Add(items, &config.m_stat, kWindowPart);
    for (int n = 0; n < 2; ++n)
    {
        // The second area's tags are moved up by 4096, so its tag 6 becomes 4102. Its images
        // follow at 256, 512 and 768 above the same base.
        Add(items, &config.m_areas[n], kArea, n * 4096);
        // The height is the area's number, so the first area covers the case of an image without
        // pixels.
        AddImage(items, n * 4096 + 256, n);
        AddImage(items, n * 4096 + 512, 2);
        AddImage(items, n * 4096 + 768, 3);
    }
    AddImage(items, 65536, 4);
    Add(items, &config.m_detectedQuad, {{1536, 0, 32, 36}});
    // A list of two quads, given by hand because it has no fixed place in the configuration to
    // point to.
    items.push_back({1537, Value(32, 37) + Value(32, 38), nullptr, 2});
    Add(items, &config.m_detectedSizeId, {{1538, 0, 4, 2054}});
    items.push_back({1539, Value(32, 39), nullptr, 1});
    Add(items, &config.m_savedAreaOrientation, {{1792, 0, 1, 2, 2}});
    for (int group = 0; group < 4; ++group)
        Add(items, &config.m_groupDefaults[group], kArea, 0x1000000 + group);
    Add(items, &config.m_thumbnailViewBySource, {{2048, 0, 4, 48, 3}});
    return items;
}

FileItems NoWindowFile(const CConfiguration& config)
{
    FileItems items = EmptyFile();
    // Fills the same status block as the main file, but from its own table.
    Add(items, &config.m_stat, kNoWindowPart);
    return items;
}

FileItems UserFile()
{
    FileItems items = EmptyFile();
    // Sixteen bytes of numbers and a name of 128 bytes, counted as one record.
    items.push_back({1, BytesOf(std::array{1000, 9600, 19200, 1}) + Padded(L"Card", 128), nullptr, 1});
    items.push_back({2, BytesOf(std::array{2000, 6400, 12800, 2}) + Padded(L"Icon", 128), nullptr, 1});
    for (const uint32_t tag : {16, 32})
    {
        const std::string dialogs = BytesOf(std::array{1, 0, 1, 0, 0, 1, 1});
        items.push_back(
            {tag, BytesOf(1000) + Tone(static_cast<int>(tag)) + dialogs + Padded(L"Warm", 128), nullptr, 1});
    }
    for (const uint32_t tag : {256, 512, 768, 1024})
        items.push_back(
            {tag, Favorite().replace(13648, 1, 1, static_cast<char>('0' + tag / 256)), nullptr, 1});
    return items;
}
