/*
 * Reads and writes the lists of quads, output sizes, tone favourites and favourite settings
 * through one loop that serves both directions. Each list brings a rule, asked only when reading;
 * an entry that fails it is reported to the stream and noted as a Renumbering. The ids are then
 * dealt out afresh, so that an id is again the first id plus the position. Favourite settings pass
 * through a struct without pointers. Their size and tone ids are mended by what reading left out
 * of the other lists, so those lists have to be read first.
 */
#include "model/SettingsItems.h"

#include "base/Paths.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "model/SettingsRules.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace
{
constexpr size_t kMaxListLength = 64;

/// A favourite as the file holds it, which is as a 32-bit process does, but without pointers.
struct StoredFavorite
{
    struct Image
    {
        // Stops where the pixel pointer starts, so that no address gets into the file; noPixels
        // fills the four bytes that a 32-bit pointer takes.
        std::array<std::byte, offsetof(DIB_IMAGE, m_bits)> description;
        uint32_t noPixels;
    };

    int32_t m_id;
    STAT_BLOCK m_stat;
    AREA_RECORD m_area;
    std::array<Image, 3> m_images;
    uint32_t m_unused;
    wchar_t m_name[kNameCapacity];
};
// An entry is written as its raw bytes, so a moved member would make existing files be misread. A
// full list of 64 entries takes 64 * 13776 = 881664 bytes.
static_assert(offsetof(StoredFavorite, m_area) == 4712 && offsetof(StoredFavorite, m_name) == 13648);
static_assert(sizeof(StoredFavorite) == 13776);

// Gaps between fields would carry stray memory into the file, as entries are written byte for
// byte. A byte before a 32-bit field, for instance, can leave three such bytes. Each pair must
// stay neighbours in its struct, or what lies between them is cleared too.
void ClearPadding(StoredFavorite& favorite)
{
    STAT_BLOCK& stat = favorite.m_stat;
    ClearBetween(stat.m_silentOn, stat.m_noUiShrinkFrames);
    ClearBetween(stat.m_hostFeedPolling, stat.m_monitorGamma);
    ClearBetween(stat.m_colorOption, stat.m_profilePaths);
    ClearBetween(stat.m_profilePaths, stat.m_previewDone);
    ClearBetween(stat.m_optionByte, stat.m_scanPageCheck);
    ClearBetween(stat.m_toolMode, stat.m_selectedFavoriteId);
    ClearBetween(stat.m_percentGlobalValue, stat.m_correctionPanelCollapsed);
    ClearBetween(stat.m_continuousRun2, stat.m_hostMaxHeight);
    ClearBetween(stat.m_askTemplateAfterScan, stat.m_areaCount);
    ClearBetween(stat.m_showProgressNoUi, stat.m_modalLoop);
    ClearBetween(favorite.m_area.m_modeE, favorite.m_area.m_tone);
    ::ClearPadding(favorite.m_area.m_tone);
}

StoredFavorite ToStored(const FAVORITE_SETTING& favorite)
{
    const CAreaSetting& area = favorite.m_area;
    // Members not named here start as zero, noPixels and m_unused among them. The cast takes the
    // plain record alone, without the images that the area owns.
    StoredFavorite stored{favorite.m_id, favorite.m_stat, static_cast<const AREA_RECORD&>(area)};
    // The file's order of the images. SerializeAreaSetting has another one, with the thumbnail
    // first.
    const std::array images{&area.m_frameImage, &area.m_thumbImage, &area.m_frameInputImage};
    for (size_t i = 0; i < images.size(); ++i)
    {
        auto& description = stored.m_images[i].description;
        std::memcpy(description.data(), static_cast<const void*>(images[i]), description.size());
    }
    std::ranges::copy(favorite.m_name, stored.m_name);
    ClearPadding(stored);
    return stored;
}

// The image descriptions are not read back, so the favourite comes out with the images of a new
// area.
FAVORITE_SETTING FromStored(const StoredFavorite& stored)
{
    FAVORITE_SETTING favorite;
    favorite.m_id = stored.m_id;
    favorite.m_stat = stored.m_stat;
    static_cast<AREA_RECORD&>(favorite.m_area) = stored.m_area;
    NeutraliseUnsetTone(favorite.m_area.m_tone);
    std::ranges::copy(stored.m_name, favorite.m_name);
    return favorite;
}

bool IsTerminated(std::span<const wchar_t> text)
{
    // The text has to end before the array does: in an array of four, "abc" passes with 3 < 4, and
    // "abcd" fails with 4 < 4.
    return TextIn(text).size() < text.size();
}

/// The editors find an entry's position from its id.
template <class Entry>
bool IsNamedEntry(const Entry& entry, int id)
{
    return entry.m_id == id && IsTerminated(entry.m_name);
}

/// Applying a favourite puts its values in force, so they obey the same rules as the stored ones.
bool IsPossibleFavorite(const StoredFavorite& stored, int position)
{
    // The serialisers take their records by reference and may change them, so they get a copy.
    FAVORITE_SETTING favorite = FromStored(stored);
    // With a stream of its own, a broken rule spoils this check and not the reading of the file.
    DAT_STREAM check;
    SerializePreferences(check, favorite.m_stat);
    SerializeWindowPreferences(check, favorite.m_stat);
    SerializeScanState(check, favorite.m_stat);
    SerializeAreaSetting(check, favorite.m_area, 0, false);
    // The settings folder is in none of the runs above, so its end is checked here.
    return check.IsGood() && IsTerminated(stored.m_stat.m_settingsFolder) &&
           IsNamedEntry(stored, kFirstFavoriteId + position);
}

/// False when memory is short; the entry is then left out as an impossible one is.
template <class Entry>
bool Append(std::vector<Entry>& list, const Entry& entry) noexcept
{
    try
    {
        list.push_back(entry);
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

/// The rule is given each entry with its position in the file, and may mend it. Gives what leaving entries
/// out did to the ids, which start at the first id.
template <class Entry, class Rule>
std::vector<Renumbering> SerializeList(DAT_STREAM& stream, uint32_t tag, std::vector<Entry>& list, Rule rule,
                                       int firstId = 0)
{
    std::vector<Renumbering> leftOut;
    // Of 70 entries in memory the first 64 are written. A count of 65 in a file is refused before
    // the list is cleared, so the old entries stay.
    const size_t count = stream.Header(tag, std::min(list.size(), kMaxListLength));
    if (!stream.Require(count <= kMaxListLength))
        return leftOut;
    if (stream.IsLoading())
        list.clear();
    for (size_t position = 0; position < count && stream.IsGood(); ++position)
    {
        Entry entry = stream.IsLoading() ? Entry{} : list[position];
        stream.Bytes(std::as_writable_bytes(std::span(&entry, 1)));
        if (!stream.IsLoading() || !stream.IsGood())
            continue;
        // The position counts refused entries too, since the ids were given before any was
        // dropped: the third entry must have the first id plus 2, even if the second was left out.
        if (rule(entry, static_cast<int>(position)) && Append(list, entry))
            continue;
        stream.Refuse();
        // Each step describes the list as the steps before it left it, so they only work in this
        // order. With five entries of which positions 1 and 3 fail, the steps are 1 out of 5, then
        // 3 - 1 = 2 out of 4.
        const int remaining = static_cast<int>(count - leftOut.size());
        leftOut.push_back({firstId, remaining, static_cast<int>(position - leftOut.size())});
    }
    return leftOut;
}

/// The entries after one that was left out move up, and their ids with them.
template <class Entry>
void Renumber(std::vector<Entry>& list, int firstId)
{
    // Without this, the next reading would refuse each entry behind a gap, because its id would no
    // longer match its position.
    int id = firstId;
    for (Entry& entry : list)
        entry.m_id = id++;
}
} // namespace

void SerializeQuadList(DAT_STREAM& stream, uint32_t tag, std::vector<QUAD>& list)
{
    SerializeList(stream, tag, list, [](const QUAD& quad, int) { return IsPossibleQuad(quad); });
}

std::vector<Renumbering> SerializeOutputSizeList(DAT_STREAM& stream, uint32_t tag,
                                                 std::vector<OUTPUT_SIZE>& list, int firstId)
{
    const auto rule = [=](const OUTPUT_SIZE& size, int position) {
        return IsNamedEntry(size, firstId + position) && kUnitRule(size.m_unit) &&
               std::min(size.m_width, size.m_height) >= 0 &&
               kCoordinateRule(std::max(size.m_width, size.m_height));
    };
    std::vector<Renumbering> leftOut = SerializeList(stream, tag, list, rule, firstId);
    if (stream.IsLoading())
        Renumber(list, firstId);
    return leftOut;
}

std::vector<Renumbering> SerializeToneFavoriteList(DAT_STREAM& stream, uint32_t tag,
                                                   std::vector<FAVORITE_TONE>& list)
{
    // Tones are written with their padding, which must not vary between equal ones.
    for (FAVORITE_TONE& favorite : list)
        ClearPadding(favorite.m_tone);
    const auto rule = [](const FAVORITE_TONE& favorite, int position) {
        return IsNamedEntry(favorite, kFirstFavoriteId + position) && IsPossibleTone(favorite.m_tone);
    };
    std::vector<Renumbering> leftOut = SerializeList(stream, tag, list, rule, kFirstFavoriteId);
    if (stream.IsLoading())
    {
        Renumber(list, kFirstFavoriteId);
        // The rule lets an all-zero tone pass as unset; here it becomes the neutral one.
        for (FAVORITE_TONE& favorite : list)
            NeutraliseUnsetTone(favorite.m_tone);
    }
    return leftOut;
}

void SerializeFavoriteSettingList(DAT_STREAM& stream, uint32_t tag, std::vector<FAVORITE_SETTING>& list,
                                  const LeftOutToneFavorites& leftOutTones)
{
    std::vector<StoredFavorite> stored(list.size());
    std::ranges::transform(list, stored.begin(), ToStored);
    // What the favourite names keeps its meaning when entries before it were left out of their lists.
    const auto follow = [&](StoredFavorite& favorite) {
        // Mended before the check, which looks the size up among the present ones.
        int32_t& size = favorite.m_area.m_outputSizeId;
        size = Config().FollowStoredSizeId(size);
        int32_t& tone = favorite.m_stat.m_selectedToneFavoriteId;
        // Both tone lists number from the same first id, so only the area's kind tells which list
        // is meant. An id that cannot be followed becomes none, and the favourite itself is kept.
        const auto toneList =
            favorite.m_area.IsBlackAndWhite() ? ToneFavoriteList::BlackAndWhite : ToneFavoriteList::Other;
        tone = FollowAll(leftOutTones[toneList], tone).value_or(IDS_TONE_FAVORITE_NONE);
    };
    SerializeList(stream, tag, stored, [&](StoredFavorite& favorite, int position) {
        follow(favorite);
        return IsPossibleFavorite(favorite, position);
    });
    if (stream.IsLoading())
    {
        Renumber(stored, kFirstFavoriteId);
        list.clear();
        for (const StoredFavorite& favorite : stored)
        {
            // Stopping at the first failure keeps the ids without gaps.
            if (!Append(list, FromStored(favorite)))
                break;
        }
    }
}
