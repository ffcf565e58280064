/*
 * Checks that the settings files are read into the model and written back byte for byte, and that
 * damaged ones leave a usable model. A test builds a file as a list of items, changes bytes, tags
 * or counts, writes it with Put and loads it through the configuration. It then compares the
 * fields with the items by way of IsInForce. Restart replaces the configuration, so items hold
 * addresses into the old one afterwards and have to be built again. The last tests deal with
 * images too large for memory and with writes that fail.
 */
#include "HandMadeFiles.h"
#include "base/AppState.h"
#include "base/Paths.h"
#include "model/AreaLength.h"
#include "model/DatStream.h"
#include "model/Geometry.h"
#include "model/PreviewImage.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <random>
#include <sstream>
#include <vector>

namespace
{
constexpr const wchar_t* kMain = L"JXVUI.DAT";
constexpr const wchar_t* kNoWindow = L"JXVUI2.DAT";
constexpr const wchar_t* kUser = L"USER.DAT";

std::wstring PathOf(const wchar_t* name)
{
    // No separator is put in between, so the folder's path has to end in one.
    return test::TempFolder() + name;
}

void Put(const wchar_t* name, const std::string& bytes)
{
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before anything reads it. Binary mode keeps line feed bytes as they are.
    std::ofstream(PathOf(name).c_str(), std::ios::binary) << bytes;
}

std::string Get(const wchar_t* name)
{
    std::ostringstream bytes;
    // A file that is missing or empty gives an empty string, not an error.
    bytes << std::ifstream(PathOf(name).c_str(), std::ios::binary).rdbuf();
    return bytes.str();
}

/// Says where a file differs, instead of printing it.
testing::AssertionResult Holds(const wchar_t* name, const std::string& expected)
{
    const std::string actual = Get(name);
    if (actual == expected)
        return testing::AssertionSuccess();
    // The comparison stops at the end of the shorter string. If one is the beginning of the other,
    // the byte named is the length of the shorter.
    return testing::AssertionFailure()
           << "differs at byte " << std::ranges::mismatch(actual, expected).in1 - actual.begin();
}

FileItem& Find(FileItems& items, uint32_t tag)
{
    // The tag must be in the list, as the result is used without a check. The reference is good
    // until the list grows or loses items.
    return *std::ranges::find(items, tag, &FileItem::tag);
}

bool IsInForce(const FileItem& item)
{
    // An item without a fixed place always counts as in force, so such items need checks of their
    // own. Otherwise as many bytes as the item has are compared in memory.
    return !item.field || std::memcmp(item.field, item.bytes.data(), item.bytes.size()) == 0;
}

class SettingsFiles : public testing::Test
{
protected:
    SettingsFiles()
    {
        // The configuration must exist before MainFile is called, because the items take the
        // addresses of its fields.
        Restart();
        Put(kUser, Encode(UserFile()));
        Put(kMain, Encode(MainFile(Config())));
    }

    /// As if the library were loaded anew.
    void Restart()
    {
        // Destroys the old configuration before the new one is built. Assigning alone would have
        // both alive for a moment.
        m_config.reset();
        m_config = std::make_unique<CConfiguration>();
        CopyText(Config().m_stat.m_settingsFolder, test::TempFolder());
        Config().m_deviceInfo.m_baseResolution = 75;
        Config().m_deviceInfo.m_filmPreviewResolution = 150;
        // Every source gets the same rectangle, 8.5 by 11.7 inches at 75 dpi times 256 units.
        Config().m_deviceInfo.m_sourceRects.fill({0, 0, 163200, 224640});
        Config().InitializeSettings(false);
    }

    // The first argument chooses between reading and writing. The second stands for a session with
    // the window, which uses the main file and the user's lists.
    static bool Load() { return Config().SerializeSettingsFiles(false, true); }
    static bool Save() { return Config().SerializeSettingsFiles(true, true); }

    /// Works the model as a session would. The test build traps on what is undefined.
    static void Exercise()
    {
        CConfiguration& config = Config();
        // The count and the current area come first, since the calls below index the areas by
        // them. A failed ASSERT leaves this function only; the calling test goes on.
        ASSERT_TRUE(config.m_stat.m_areaCount >= 1 && config.m_stat.m_areaCount <= kMaxAreas);
        ASSERT_LT(config.m_stat.m_currentArea, config.m_stat.m_areaCount);
        ASSERT_GT(config.GetPreviewResolution(), 0);
        for (int n = 0; n < config.AreaCount(); ++n)
        {
            EXPECT_TRUE(std::isfinite(config.GetAreaDataSize(n)));
            EXPECT_FALSE(FormatLength(config.GetArea(n).m_unit, false, n, 19200).empty());
            GetColorGrid({21, 21}, config, {2000, 2000}, n);
            config.FitAreaToOutputSize(n);
        }
        config.CountScan();
        config.CheckOutputLimits();
        config.SetRate(300, 1000);
        config.SetLevels(LevelKind::Midtone, kMasterChannel, 90);
        config.SetAreaInputSize(false, 9600, 9600);
        config.SwapAspect();
        config.RotateAreas(OrientationStep::RotateLeft);
        config.ApplyFavorite(kFirstFavoriteId);
        config.ApplyToneFavorite(kFirstFavoriteId);
        ComputeZoomRect(config);
        config.RebuildAreas(true, true);
        // Deleting comes last, so the calls before it work on the areas as they were loaded.
        config.DeleteSelectedAreas();
    }

    // Declared before the configuration and therefore destroyed after it.
    AppState m_app;
    std::unique_ptr<CConfiguration> m_config;
};

TEST_F(SettingsFiles, HandMadeFilesAreReadIntoTheirFieldsAndWrittenBackAlike)
{
    ASSERT_TRUE(Load());
    const CConfiguration& config = Config();
    for (const FileItem& item : MainFile(config))
        EXPECT_TRUE(IsInForce(item)) << item.tag;
    // Images, lists and names have no fixed place, for which IsInForce says nothing. They are
    // checked one by one from here on.
    EXPECT_EQ(config.m_areas[1].m_thumbImage.Row(0)[0], 1);
    EXPECT_EQ(config.m_areas[1].m_frameInputImage.Row(1)[0], 2);
    EXPECT_EQ(config.m_areas[1].m_frameImage.m_top, 6);
    EXPECT_EQ(config.m_previewImage.m_linesDone, 4);
    EXPECT_EQ(config.m_detectedFilmQuads.at(0).m_topLeft.x, 39);
    EXPECT_STREQ(config.m_pixelOutputSizes.at(0).m_name, L"Icon");
    EXPECT_EQ(config.m_toneFavorites[ToneFavoriteList::Other].at(0).m_tone.m_threshold, 32);
    // The names differ in their first character, which shows that no list was read into another.
    for (int list = 0; list < 4; ++list)
        EXPECT_EQ(config.m_settingFavorites[list].at(0).m_name, std::to_wstring(list + 1) + L"lides");

    // Both files are emptied first, so that what is compared below can only come from saving.
    Put(kMain, "");
    Put(kUser, "");
    ASSERT_TRUE(Save());
    EXPECT_TRUE(Holds(kMain, Encode(MainFile(config))));
    EXPECT_TRUE(Holds(kUser, Encode(UserFile())));
    // Saving may leave nothing but the two files behind.
    EXPECT_EQ(ListFiles(test::TempFolder(), L"*").size(), 2U);
}

TEST_F(SettingsFiles, ASessionWithoutTheWindowReadsTheStartAndWritesOnlyItsOwnFile)
{
    CConfiguration& config = Config();
    // The main file and the user's file are there, but the one for sessions without the window is
    // not, and so reading fails. The user's file has a paper size, yet none arrives, as this
    // session does not read that file.
    EXPECT_FALSE(config.SerializeSettingsFiles(false, false));
    EXPECT_TRUE(config.m_paperOutputSizes.empty());

    Put(kNoWindow, Encode(NoWindowFile(config)));
    ASSERT_TRUE(config.SerializeSettings2(false));
    for (const FileItem& item : NoWindowFile(config))
        EXPECT_TRUE(IsInForce(item)) << item.tag;
    Put(kNoWindow, "");
    ASSERT_TRUE(config.SerializeSettingsFiles(true, false));
    EXPECT_TRUE(Holds(kNoWindow, Encode(NoWindowFile(config))));

    // The same call as at the top now succeeds, because the missing file has been written
    // meanwhile.
    ASSERT_TRUE(config.SerializeSettingsFiles(false, false));
    EXPECT_EQ(config.m_stat.m_scanRateExtra, 144);
    EXPECT_EQ(config.m_stat.m_uiMode, UiMode::Basic);
}

TEST_F(SettingsFiles, TheDefaultsOfEverySourceComeBack)
{
    for (const uint16_t source : {kSourcePlaten, kSourceFilm, kSourceFeederOneSided, kSourceFeederTwoSided})
    {
        // Starts each source from a fresh configuration, so that none inherits sizes from the one
        // before.
        Restart();
        Config().m_stat.m_sourceFlags = source;
        Config().SetOutputSize(IDS_SIZE_A5);
        Config().ClearPreview();
        ASSERT_TRUE(Save());
        Restart();
        EXPECT_TRUE(Load()) << source;
    }
    Restart();
    // The entry has nothing set but its id. What the program itself stores as a default has to
    // pass the checks made on reading.
    Config().m_settingFavorites[FavoriteList::Platen].emplace_back().m_id = kFirstFavoriteId;
    EXPECT_TRUE(Save() && Load());
}

TEST_F(SettingsFiles, OddValuesFromTheDeviceTheHostAndTheSettersComeBack)
{
    Config().RestoreDefaults();
    Config().SetRate(300, INT_MAX);
    // The points go beyond 0 to 255 on purpose. What the setter lets through must not make the
    // file unreadable.
    Config().SetToneCurve(kRedChannel, std::vector<POINT>{{0, 0}, {90, -256}, {256, 255}});
    // No area has this index. It is written all the same and comes back as 0.
    Config().m_stat.m_currentArea = -1;
    ASSERT_TRUE(Save());

    ENABLE_PARAM request{};
    // A host may pass a number that is no mode. It ends up in the file written next, which still
    // has to be readable.
    request.m_colorMatchMode = ColorMatchMode{7};
    Config().ApplyHostSettings(request);
    ASSERT_TRUE(Config().SerializeSettingsFiles(true, false));

    Restart();
    EXPECT_TRUE(Config().SerializeSettingsFiles(false, false));
    EXPECT_TRUE(Load());
    EXPECT_EQ(Config().GetRate(300), INT_MAX);
    EXPECT_EQ(Config().m_stat.m_currentArea, 0);
}

TEST_F(SettingsFiles, AFileCutAtAnyItemKeepsTheItemsBeforeIt)
{
    // The first item is the one every file starts with; the others are lists without entries, so
    // the user's file is whole and any failure comes from the main file.
    Put(kUser, Encode({{0, BytesOf(3)}, {1}, {2}, {16}, {32}, {256}, {512}, {768}, {1024}}));
    // Starts at 1, so at least the first item stays whole in front of the cut.
    for (size_t count = 1; count < MainFile(Config()).size(); ++count)
    {
        Restart();
        FileItems items = MainFile(Config());
        items.resize(count + 1);
        const std::string whole = Encode(items);
        // In turn before the next item, inside its header and just short of its end.
        const std::array<size_t, 3> lost{items.back().bytes.size() + 8, items.back().bytes.size() + 3, 1};
        Put(kMain, whole.substr(0, whole.size() - lost[count % lost.size()]));
        SCOPED_TRACE(items.back().tag);
        // The item that was cut is taken off, since the loop below may expect only those before
        // it.
        items.pop_back();
        EXPECT_FALSE(Load());
        for (const FileItem& item : items)
        {
            const bool zoomFlag = item.field == &Config().m_stat.m_zoomed; // Counts only with its rectangle.
            ASSERT_TRUE(zoomFlag || IsInForce(item)) << item.tag;
        }
        Exercise();
    }
}

TEST_F(SettingsFiles, AnImpossibleValueTakesItsDefaultAndReadingGoesOn)
{
    // The bytes go over the item's own at the offset and its length stays right. So the reader can
    // find the next item, and just the value is bad.
    const struct
    {
        uint32_t tag;
        size_t offset;
        std::string bytes;
    } cases[] = {
        {6, 0, std::string(520, 'x')},
        {12, 0, std::string(2, '\0')},
        {256, 0, BytesOf(3)},
        {257, 0, BytesOf(7)},
        {259, 0, std::string(2, '\0')},
        {519, 0, BytesOf(0)},
        {1026, 0, BytesOf(INT_MAX)},
        {1281, 0, BytesOf(2)},
        {1282, 8, BytesOf(0)},
        {4096 + 1, 0, BytesOf(3)},
        {4096 + 7, 0, BytesOf(-1)},
        {4096 + 13, 0, BytesOf(0)},
        {4096 + 14, 0, BytesOf(0.0)},
        {4096 + 14, 0, BytesOf(std::nan(""))},
        {4096 + 15, 0, "\x08"},
        {4096 + 18, 0, "\x13"},
        {4096 + 34, 4, BytesOf(INT_MIN)},
        {4096 + 47, 76, "\x11"},
        {4096 + 47, 74, std::string(1, '\0')},
        {4096 + 51, 0, BytesOf(2)},
        {65536 + 4, 0, BytesOf(5)},
        {65536 + 7, 8, BytesOf(4000)},
        {1537, 32, BytesOf(INT_MAX)},
        {1792, 0, "\x08"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tag);
        Restart();
        FileItems items = MainFile(Config());
        FileItem& damaged = Find(items, c.tag);
        damaged.bytes.replace(c.offset, c.bytes.size(), c.bytes);
        Put(kMain, Encode(items));
        EXPECT_TRUE(Load());
        // The damaged value must not have reached its field. Items without a fixed place are
        // covered by the counts below.
        EXPECT_FALSE(damaged.field && IsInForce(damaged));
        for (const FileItem& item : items)
        {
            const bool zoomFlag = item.field == &Config().m_stat.m_zoomed; // Counts only with its rectangle.
            EXPECT_TRUE(&item == &damaged || zoomFlag || IsInForce(item)) << item.tag;
        }
        // The preview has the tags 65536 to 65546. Damage to one of them costs its pixels but not
        // those of the areas.
        EXPECT_EQ(Config().m_previewImage.HasPixels(), c.tag < 65536 || c.tag > 65546);
        EXPECT_EQ(Config().m_detectedQuads.size(), c.tag == 1537 ? 1U : 2U);
        EXPECT_TRUE(Config().m_areas[1].m_frameImage.HasPixels());
        Exercise();
    }
}

TEST_F(SettingsFiles, RefusedValuesOfTheStateAndTheAreasTakeTheirDefaults)
{
    FileItems items = MainFile(Config());
    Find(items, 12).bytes = std::string(2, '\0');
    Find(items, 259).bytes = BytesOf(kSourceFeederOneSided);
    Find(items, 4096 + 7).bytes = BytesOf(-1);
    Find(items, 4096 + 13).bytes = BytesOf(0);
    Find(items, 4096 + 34).bytes.replace(4, 4, BytesOf(INT_MIN));
    Find(items, 4096 + 47).bytes.replace(76, 1, "\x11");
    // The serial falls back to the area's index in the list, which is 1 here.
    Find(items, 4096 + 51).bytes = BytesOf(-1);
    Put(kMain, Encode(items));
    ASSERT_TRUE(Load());
    const CConfiguration& config = Config();
    const CAreaSetting& area = config.m_areas[1];
    EXPECT_EQ(config.m_stat.m_monitorGamma, kDefaultGamma);
    EXPECT_EQ(config.m_stat.m_sourceFlags, kSourcePlaten) << "the scanner has no feeder";
    EXPECT_EQ(area.m_outputSizeId, IDS_SIZE_FREE);
    EXPECT_GT(area.m_resolution, 0);
    EXPECT_EQ(area.m_quad, config.GetDocumentQuad());
    CAreaSetting reset;
    // A freshly reset area supplies the expected tone. One impossible count makes the reader
    // replace the whole tone setting, not just that curve.
    Config().ResetArea(reset);
    EXPECT_EQ(area.m_tone, reset.m_tone);
    EXPECT_EQ(area.m_frameSerial, 1) << "its place in the list";

    const struct
    {
        uint16_t source;
        uint8_t scannerSources;
        int sizeId;
        uint16_t sourceRead;
        int sizeIdRead;
    } cases[] = {
        {kSourceFeederOneSided, kSourcePlaten | kSourceFeederOneSided, 1000, kSourceFeederOneSided, 1000},
        {kSourceFeederTwoSided, kSourcePlaten | kSourceFeederOneSided, 1001, kSourcePlaten, IDS_SIZE_FREE},
        {kSourceFeederTwoSided, kSourcePlaten | kSourceFeederTwoSided, 2000, kSourceFeederTwoSided, 2000},
        {kSourceFilm, kSourcePlaten, IDS_SIZE_A4, kSourcePlaten, IDS_SIZE_A4},
        {kSourcePlaten | kSourceFilm, 0xFF, 5000, kSourcePlaten, IDS_SIZE_FREE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sizeId);
        Restart();
        // Set after Restart, which makes new device data, and before loading, which compares the
        // source with it.
        Config().m_deviceInfo.m_caps.sources = c.scannerSources;
        FileItems file = MainFile(Config());
        Find(file, 259).bytes = BytesOf(c.source);
        Find(file, 4096 + 7).bytes = BytesOf(c.sizeId);
        Put(kMain, Encode(file));
        ASSERT_TRUE(Load());
        EXPECT_EQ(Config().m_stat.m_sourceFlags, c.sourceRead);
        EXPECT_EQ(Config().m_areas[1].m_outputSizeId, c.sizeIdRead);
    }
}

TEST_F(SettingsFiles, AWrongTagLengthOrCountStillEndsTheFile)
{
    // Here it is the frame of the file that is wrong, not a value, and the reader cannot trust
    // what follows. One area more than the 30 allowed and an image one byte over 25 MiB (26214400)
    // count as such.
    const struct
    {
        uint32_t tag;
        std::string bytes;
        std::optional<uint32_t> count;
    } cases[] = {
        {0, BytesOf(2), {}},     {1, std::string(522, '\0'), {}}, {257, BytesOf(uint16_t{2301}), {}},
        {1280, BytesOf(31), {}}, {1280, BytesOf(-1), {}},         {65536, BytesOf(26214401), {}},
        {1537, {}, 65},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tag);
        Restart();
        FileItems items = MainFile(Config());
        FileItem& damaged = Find(items, c.tag);
        if (!c.bytes.empty())
            damaged.bytes = c.bytes;
        // A case with a count replaces that alone; the others keep the item's own, which is empty
        // unless the item is a list.
        damaged.count = c.count.has_value() ? c.count : damaged.count;
        Put(kMain, Encode(items));
        EXPECT_FALSE(Load());
        Exercise();
    }
    Restart();
    FileItems items = MainFile(Config());
    // The tag no longer matches the one due at this place. What was read before it stays in force,
    // what comes after is not read.
    Find(items, 4096 + 9).tag = 4096 + 10;
    Put(kMain, Encode(items));
    EXPECT_FALSE(Load());
    EXPECT_TRUE(IsInForce(Find(items, 4096 + 8)));
    EXPECT_FALSE(IsInForce(Find(items, 4096 + 11)));
}

TEST_F(SettingsFiles, AnImpossibleEntryIsLeftOutOfItsListAndTheFilesAreReadOn)
{
    // Offsets are within one entry of the list: the id at 0, the preferences from 4 and the area
    // from 4712.
    const std::pair<size_t, std::string> damages[] = {{0, BytesOf(1005)},
                                                      {4 + 0x208, std::string(520, 'x')},
                                                      {4 + 0x10D0, BytesOf(9)},
                                                      {4712 + 52, BytesOf(0)},
                                                      {4712 + 120 + 74, "\x11"},
                                                      {13648, std::string(128, 'x')},
                                                      {4 + 0x844, BytesOf(uint16_t{kSourceFeederTwoSided})},
                                                      {4712 + 28, BytesOf(-1)}};
    for (const auto& [offset, bytes] : damages)
    {
        SCOPED_TRACE(offset);
        Restart();
        FileItems items = UserFile();
        FileItem& favorites = Find(items, 512);
        favorites.bytes.replace(offset, bytes.size(), bytes);
        // An entry as good as the first follows it.
        std::string second = Find(items, 256).bytes;
        // The second entry is a copy from another list with the next id, 1001.
        favorites.bytes += second.replace(0, 4, BytesOf(1001));
        favorites.count = 2;
        Put(kUser, Encode(items));
        EXPECT_TRUE(Load());
        EXPECT_EQ(Config().m_settingFavorites[FavoriteList::Platen].size(), 1U);
        ASSERT_EQ(Config().m_settingFavorites[FavoriteList::NegativeFilm].size(), 1U);
        // The entry that is left moves up and takes the first id, so ids always follow the place
        // in the list.
        EXPECT_EQ(Config().m_settingFavorites[FavoriteList::NegativeFilm][0].m_id, kFirstFavoriteId);
        EXPECT_EQ(Config().m_settingFavorites[FavoriteList::Feeder].size(), 1U);
        FileItems main = MainFile(Config());
        EXPECT_TRUE(IsInForce(Find(main, 1))) << "the other file was read";
    }

    Restart();
    FileItems items = UserFile();
    // An entry is id, width, height and unit of four bytes each, so the unit is at 12 and the name
    // starts at 16.
    Find(items, 1).bytes.replace(12, 4, BytesOf(9));
    Find(items, 32).bytes.replace(4 + 76, 1, "\x11");
    Put(kUser, Encode(items));
    EXPECT_TRUE(Load());
    EXPECT_TRUE(Config().m_paperOutputSizes.empty()) << "a unit that is none";
    EXPECT_TRUE(Config().m_toneFavorites[ToneFavoriteList::Other].empty()) << "17 points on a curve";
    EXPECT_EQ(Config().m_toneFavorites[ToneFavoriteList::BlackAndWhite].size(), 1U);
    EXPECT_EQ(Config().m_pixelOutputSizes.size(), 1U);
    FileItems main = MainFile(Config());
    EXPECT_TRUE(IsInForce(Find(main, 1)));

    // A count that cannot be true is not treated as one bad entry. It makes reading fail.
    Find(items, 1024).count = UINT_MAX;
    Put(kUser, Encode(items));
    EXPECT_FALSE(Load());
}

TEST_F(SettingsFiles, WhatNamesAUserSizeOrToneFavoriteKeepsItWhenAnEarlierEntryIsLeftOut)
{
    // Three paper sizes, of which the middle one has a unit that is none; the last one moves up to 1001.
    FileItems user = UserFile();
    FileItem& sizes = Find(user, 1);
    const std::string name = sizes.bytes.substr(16);
    sizes.bytes += BytesOf(std::array{1001, 9600, 9600, 9}) + name;
    sizes.bytes += BytesOf(std::array{1002, 38400, 28800, 1}) + name;
    sizes.count = 3;
    // Three favourites name a size each: one that moves, the one that is left out, and a pixel
    // size from a list that is untouched.
    Find(user, 256).bytes.replace(4712 + 28, 4, BytesOf(1002));
    Find(user, 512).bytes.replace(4712 + 28, 4, BytesOf(1001));
    Find(user, 1024).bytes.replace(4712 + 28, 4, BytesOf(2000));
    // Likewise three colour tone favourites, the middle one with 17 points on a curve.
    FileItem& tones = Find(user, 32);
    // Kept as a copy, since the loop of additions below changes the item's own bytes.
    const std::string tone = tones.bytes;
    tones.bytes += std::string(tone).replace(0, 4, BytesOf(1001)).replace(4 + 76, 1, "\x11");
    tones.bytes += std::string(tone).replace(0, 4, BytesOf(1002));
    tones.count = 3;
    // The same three cases for tones: 1002 has to become 1001, 1001 has to become none, and the
    // third favourite keeps 1000.
    Find(user, 256).bytes.replace(4 + 0x1108, 4, BytesOf(1002));
    Find(user, 512).bytes.replace(4 + 0x1108, 4, BytesOf(1001));
    Put(kUser, Encode(user));
    FileItems main = MainFile(Config());
    // The main file names sizes by the old numbers too, in an area and in the defaults of a group.
    // They must be moved by the same rule although they are in another file.
    Find(main, 4096 + 7).bytes = BytesOf(1002);
    Find(main, 0x1000000 + 7).bytes = BytesOf(1001);
    Put(kMain, Encode(main));

    ASSERT_TRUE(Load());
    const CConfiguration& config = Config();
    ASSERT_EQ(config.m_paperOutputSizes.size(), 2U);
    // The width shows that the entry now second is the former third one.
    EXPECT_EQ(config.m_paperOutputSizes[1].m_width, 38400);
    EXPECT_EQ(config.m_areas[1].m_outputSizeId, 1001) << "the size it had";
    EXPECT_EQ(config.m_groupDefaults[0].m_outputSizeId, IDS_SIZE_FREE) << "its size was left out";
    // An empty result means that the favourite itself is gone, which differs from a favourite
    // whose size became the free one.
    const auto favoriteSize = [&](FavoriteList list) {
        const auto& favorites = config.m_settingFavorites[list];
        return favorites.size() == 1 ? std::optional(favorites[0].m_area.m_outputSizeId) : std::nullopt;
    };
    EXPECT_EQ(favoriteSize(FavoriteList::Platen), 1001) << "the favourite is not lost";
    EXPECT_EQ(favoriteSize(FavoriteList::NegativeFilm), IDS_SIZE_FREE);
    EXPECT_EQ(favoriteSize(FavoriteList::Feeder), 2000) << "the other list lost nothing";
    ASSERT_EQ(config.m_toneFavorites[ToneFavoriteList::Other].size(), 2U);
    EXPECT_EQ(config.m_settingFavorites[FavoriteList::Platen][0].m_stat.m_selectedToneFavoriteId, 1001);
    EXPECT_EQ(config.m_settingFavorites[FavoriteList::NegativeFilm][0].m_stat.m_selectedToneFavoriteId,
              IDS_TONE_FAVORITE_NONE);
    EXPECT_EQ(config.m_settingFavorites[FavoriteList::Feeder][0].m_stat.m_selectedToneFavoriteId, 1000);

    // Written back in the new numbering, the files read the same without anything left to move.
    ASSERT_TRUE(Save());
    Restart();
    ASSERT_TRUE(Load());
    EXPECT_EQ(Config().m_areas[1].m_outputSizeId, 1001);
    EXPECT_EQ(favoriteSize(FavoriteList::Platen), 1001);
}

TEST_F(SettingsFiles, TheModelIsUsableAfterRandomDamage)
{
    const int extremes[] = {0, -1, 1, 2, 30, 255, 65536, 1 << 24, INT_MAX, INT_MIN};
    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 random(20140301);
    int accepted = 0;
    for (int round = 0; round < 400; ++round)
    {
        SCOPED_TRACE(round);
        Restart();
        FileItems main = MainFile(Config());
        FileItems user = UserFile();
        // These two items go through their four combinations over the rounds, whatever the random
        // hits do.
        Find(main, 515).bytes = BytesOf(round % 2);
        Find(main, 517).bytes = BytesOf(round / 2 % 2);
        for (int hit = 0; hit < 3; ++hit)
        {
            FileItems& items = random() % 4 == 0 ? user : main;
            std::string& bytes = items[random() % items.size()].bytes;
            // Rounds down to a multiple of four, so that a hit covers a whole number rather than
            // parts of two.
            const size_t at = random() % bytes.size() & ~size_t{3};
            // An item may be shorter than four bytes or end unevenly, as with one of two bytes.
            // Taking the same length out and in keeps its size, so the items after it are still
            // found.
            const size_t length = std::min<size_t>(4, bytes.size() - at);
            bytes.replace(at, length, BytesOf(extremes[random() % std::size(extremes)]), 0, length);
        }
        Put(kMain, Encode(main));
        Put(kUser, Encode(user));
        accepted += Load();
        Exercise();
    }
    // If nearly all files were refused or accepted, the rounds would test one path only.
    EXPECT_TRUE(accepted > 20 && accepted < 380) << "the run must meet both outcomes: " << accepted;
}

TEST_F(SettingsFiles, NoAreasBecomeOneOverTheWholeDocument)
{
    FileItems items = MainFile(Config());
    // The count and the index after it are zeroed, and the items of the areas are taken out below.
    // What remains is a well-formed file for no areas at all.
    Find(items, 1280).bytes = BytesOf(0);
    Find(items, 1281).bytes = BytesOf(0);
    items.erase(std::ranges::find(items, 1282U, &FileItem::tag) + 1,
                std::ranges::find(items, 65536U, &FileItem::tag));
    Put(kMain, Encode(items));
    ASSERT_TRUE(Load());
    EXPECT_EQ(Config().m_stat.m_areaCount, 1);
    EXPECT_EQ(Config().GetArea().m_quad, Config().GetDocumentQuad());
}

TEST_F(SettingsFiles, APreviewThatIsNotKeptOrTooLargeIsLeftOutButNotTheSettings)
{
    for (const bool tooLarge : {false, true})
    {
        // Written anew for each case, because saving in the first one leaves a file without the
        // preview.
        Put(kMain, Encode(MainFile(Config())));
        ASSERT_TRUE(Load());
        if (tooLarge)
            ASSERT_TRUE(Config().m_areas[1].m_frameImage.Allocate(3000, 3000));
        else
            Config().m_stat.m_previewPageRadio = PreviewAtStart::Automatic;
        ASSERT_TRUE(Save());
        // Leaving the preview out of the file must not take it from the running session.
        EXPECT_TRUE(Config().m_stat.m_previewDone);

        Restart();
        ASSERT_TRUE(Load());
        // The zoom goes with the preview, as it would otherwise point at pixels that are not
        // there.
        EXPECT_FALSE(Config().m_stat.m_previewDone || Config().m_stat.m_zoomed ||
                     Config().m_previewImage.HasPixels());
        EXPECT_EQ(Config().m_areas[1].m_resolution, 600);
    }
}

TEST_F(SettingsFiles, LargeAndFreedImagesComeBackAsTheyWere)
{
    ASSERT_TRUE(Load());
    FreeDibImage(Config().m_areas[0].m_frameImage);
    // The preview is larger than the stream's buffer; the others together run over its end.
    const auto images = [] {
        CAreaSetting& area = Config().m_areas[1];
        return std::array{&Config().m_previewImage, &area.m_thumbImage, &area.m_frameInputImage,
                          &area.m_frameImage};
    };
    std::vector<DIB_IMAGE> saved;
    for (DIB_IMAGE* image : images())
    {
        // 1911 bytes a row, padded to 1912, make about 1.7 MB for the first image and 191200 bytes
        // for each of the others.
        ASSERT_TRUE(image->Allocate(637, saved.empty() ? 877 : 100));
        // Rows differ from each other and between images, so that a shifted or exchanged image
        // would show.
        for (int y = 0; y < image->m_height; ++y)
            std::ranges::fill(image->Row(y), static_cast<uint8_t>(y + saved.size()));
        saved.push_back(*image);
    }
    ASSERT_TRUE(Save());

    Restart();
    ASSERT_TRUE(Load());
    EXPECT_FALSE(Config().m_areas[0].m_frameImage.HasPixels());
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(std::memcmp(images()[i]->m_bits, saved[i].m_bits, saved[i].m_dataSize), 0) << i;
}

TEST_F(SettingsFiles, NeitherPointersNorPaddingReachTheFile)
{
    ASSERT_TRUE(Load());
    FAVORITE_SETTING& favorite = Config().m_settingFavorites[FavoriteList::Platen].at(0);
    ASSERT_TRUE(favorite.m_area.m_frameImage.Allocate(1, 1));
    // Writes into a byte between the fields, which no member covers and which must come out as 0.
    reinterpret_cast<char*>(&favorite.m_stat)[0x412] = 'x';
    ASSERT_TRUE(Save());
    // Skips to the first favourite: the opening item of 12 bytes, two lists with one size of 144,
    // two with one tone of 516, and the header of the favourites' own list.
    const std::string stored = Get(kUser).substr(12 + 2 * (8 + 144) + 2 * (8 + 516) + 8);
    EXPECT_EQ(stored[4 + 0x412], 0);
    // The image was given memory above, so its pointer is not null in the model. In the file the
    // place must hold zeros.
    EXPECT_EQ(stored.substr(4712 + 8680 + 80, 4), BytesOf(0));
}

TEST_F(SettingsFiles, PixelsPassedOverMustStillBeInTheFile)
{
    for (const bool cut : {false, true})
    {
        Restart();
        FileItems items = MainFile(Config());
        Find(items, 65536 + 4).bytes = BytesOf(5); // The height no longer fits the pixels.
        const auto pixels = std::ranges::find(items, 65536U + 10, &FileItem::tag);
        // The cut file ends one byte before the end of the pixels. They are not wanted any more,
        // but passing over them must still notice that they are incomplete.
        const std::string file = Encode(cut ? FileItems(items.begin(), pixels + 1) : items);
        Put(kMain, file.substr(0, file.size() - (cut ? 1 : 0)));
        EXPECT_EQ(Load(), !cut);
        EXPECT_FALSE(Config().m_previewImage.HasPixels());
        // The rectangles come after the pixels. They show that the reader landed in the right
        // place, or that it stopped.
        EXPECT_EQ(Config().m_detectedQuads.size(), cut ? 0U : 2U);
    }
}

/// A settings file whose pixels are holes: it claims gigabytes and takes no room on the disk.
class SparseFile
{
public:
    // Opened without sharing, so the object has to be gone before the file can be loaded.
    explicit SparseFile(const wchar_t* name)
        : m_file(CreateFileW(PathOf(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr))
    {
    }

    void Add(const FileItems& items) { Write(Encode(items)); }

    /// Black, as far as the reader can tell.
    void AddImage(uint32_t base, int width, int height)
    {
        // The size must agree with the width and height given below, or the reader would refuse
        // the image. 2900 by 3000 gives 26100000 bytes, just within the limit.
        const int32_t size = static_cast<int32_t>(DibRowSize(width) * height);
        BITMAPINFO bmi{};
        bmi.bmiHeader = DibHeader(width, height);
        Add({{base, BytesOf(size)},
             {base + 1, BytesOf(uint16_t{3})},
             {base + 2, BytesOf(uint16_t{8})},
             {base + 3, BytesOf(width)},
             {base + 4, BytesOf(height)},
             {base + 5, BytesOf(0)},
             {base + 6, BytesOf(0)},
             {base + 7, BytesOf(bmi)},
             {base + 8, BytesOf(height)},
             {base + 9, BytesOf(0)}});
        // The header of the pixel item is written by hand, because Encode would need the pixels
        // themselves.
        Write(BytesOf(base + 10) + BytesOf(size));
        LARGE_INTEGER pixels{};
        pixels.QuadPart = size;
        // Moves past the pixels without writing them. The file does not grow until something is
        // written after, so an image may not be the last thing added.
        EXPECT_TRUE(SetFilePointerEx(m_file, pixels, nullptr, FILE_CURRENT));
    }

private:
    void Write(const std::string& bytes)
    {
        DWORD written = 0;
        EXPECT_TRUE(WriteFile(m_file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    }

    CHandle m_file;
};

/// Reserves all the free address space of the process but one block, as the host's own modules and data
/// would in a 32-bit process. Whatever needs more than the block finds no room.
class ScarceAddressSpace
{
public:
    explicit ScarceAddressSpace(size_t room)
    {
        constexpr size_t kLeast = size_t{64} << 10;
        // Room for the list is taken before the address space runs out. The loop stops at this
        // capacity, so adding a block never allocates.
        m_blocks.reserve(4096);
        // Set aside first and given back last, which leaves one connected block of the wanted
        // size.
        void* const kept = VirtualAlloc(nullptr, room, MEM_RESERVE, PAGE_NOACCESS);
        // From 1 GiB down by halves to 64 KiB: each size is reserved until it no longer fits, then
        // the next fills the smaller gaps. Reserving takes addresses but no memory.
        for (size_t size = size_t{1} << 30; size >= kLeast; size /= 2)
        {
            while (m_blocks.size() < m_blocks.capacity())
            {
                void* const block = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
                if (!block)
                    break;
                m_blocks.push_back(block);
            }
        }
        VirtualFree(kept, 0, MEM_RELEASE);
    }
    ~ScarceAddressSpace()
    {
        for (void* block : m_blocks)
            VirtualFree(block, 0, MEM_RELEASE);
    }
    // A copy would release the same blocks a second time.
    ScarceAddressSpace(const ScarceAddressSpace&) = delete;
    ScarceAddressSpace& operator=(const ScarceAddressSpace&) = delete;

private:
    std::vector<void*> m_blocks;
};

/// Thirty areas, each with three images just under the limit, and the preview: up to 2.4 GB of pixels.
void PutLargeImages(const CConfiguration& config, SIZE areaImage, SIZE preview)
{
    const FileItems file = MainFile(config);
    const auto areasStart = std::ranges::find(file, 1282U, &FileItem::tag) + 1;
    // Item 1536 comes after the preview, so this range has the preview's items in it as well. The
    // test on the tag below leaves them out.
    const auto areasEnd = std::ranges::find(file, 1536U, &FileItem::tag);
    SparseFile sparse(kMain);
    FileItems settings(file.begin(), areasStart);
    Find(settings, 1280).bytes = BytesOf(kMaxAreas);
    sparse.Add(settings);
    for (uint32_t n = 0; n < kMaxAreas; ++n)
    {
        FileItems area;
        for (auto item = areasStart; item != areasEnd; ++item)
        {
            // Takes the plain settings of area 1 and renumbers them for area n, whose tags start
            // at n times 4096. Tag 4103 becomes 7 for area 0 and 8199 for area 2.
            if (item->tag > 4096 && item->tag < 4096 + 256)
                area.push_back({item->tag - 4096 + n * 4096, item->bytes});
        }
        Find(area, n * 4096 + 4).bytes = BytesOf(FALSE); // Its images were fetched.
        sparse.Add(area);
        for (const uint32_t image : {256, 512, 768})
            sparse.AddImage(n * 4096 + image, areaImage.cx, areaImage.cy);
    }
    sparse.AddImage(65536, preview.cx, preview.cy);
    // The items behind the images close the file and show later that reading got past them.
    sparse.Add(FileItems(areasEnd, file.end()));
}

TEST_F(SettingsFiles, KeptImagesBeyondWhatTheProcessCanHoldAreLeftOutAndTheSettingsStay)
{
    if (sizeof(void*) > 4)
        GTEST_SKIP() << "A 64-bit process holds every image that a file may have.";
    constexpr SIZE kLarge{2900, 3000};
    constexpr SIZE kSmall{637, 877};
    // The areas' images make way for a large preview; beside a small one, some of them fit.
    for (const SIZE preview : {kLarge, kSmall})
    {
        SCOPED_TRACE(preview.cx);
        Restart();
        PutLargeImages(Config(), kLarge, preview);
        {
            // Covers the loading only. Its end gives the addresses back for saving and for the
            // second load.
            const ScarceAddressSpace scarce(size_t{400} << 20);
            ASSERT_TRUE(Load());
            // The session still has room for its work.
            EXPECT_TRUE(std::unique_ptr<std::byte[]>(new (std::nothrow) std::byte[size_t{100} << 20]));
        }
        const auto heldImages = [](const CAreaSetting& area) {
            return std::array{area.m_thumbImage.HasPixels(), area.m_frameInputImage.HasPixels(),
                              area.m_frameImage.HasPixels()};
        };
        // Which images were kept is noted rather than fixed, as it depends on the room. The first
        // and last area alone have a set outcome.
        std::vector<std::array<bool, 3>> held;
        for (const CAreaSetting& area : Config().Areas())
            held.push_back(heldImages(area));
        EXPECT_EQ(held.front()[0], preview.cx == kSmall.cx);
        EXPECT_FALSE(held.back()[0]);

        const auto readAlike = [&] {
            EXPECT_EQ(Config().m_stat.m_areaCount, kMaxAreas);
            EXPECT_EQ(Config().m_previewImage.m_width, preview.cx);
            EXPECT_TRUE(Config().m_previewImage.HasPixels() && Config().m_stat.m_previewDone);
            for (int n = 0; n < kMaxAreas; ++n)
            {
                const CAreaSetting& area = Config().m_areas[n];
                EXPECT_EQ(area.m_resolution, 600);
                // An area whose images were left out has them made again.
                EXPECT_EQ(heldImages(area), held[n]) << n;
                // The two must be opposites: an area is marked as changed exactly if one or more
                // of its three images are missing.
                EXPECT_NE(area.m_changed, std::ranges::count(held[n], true) == 3) << n;
            }
            // What follows the images is read too.
            EXPECT_EQ(Config().m_detectedQuads.size(), 2U);
            EXPECT_EQ(Config().m_thumbnailViewBySource[2], 50);
        };
        readAlike();
        // The file saved now has just the images that were held, so the second load, with room to
        // spare, must end with the same ones.
        ASSERT_TRUE(Save());
        Restart();
        ASSERT_TRUE(Load());
        readAlike();
    }
}

// Full writes still to come before the short one.
int g_writesLeft = 0;

BOOL WINAPI WriteUntilFull(HANDLE file, LPCVOID bytes, DWORD size, LPDWORD written, LPOVERLAPPED overlapped)
{
    // The short write stores half and still reports success, as a full disk may do, so only the
    // number of bytes written tells. The counter goes negative afterwards and later writes are
    // full again.
    return WriteFile(file, bytes, g_writesLeft-- == 0 ? size / 2 : size, written, overlapped);
}

TEST_F(SettingsFiles, AFailedWriteLeavesTheOldFileWhole)
{
    const std::string old = Get(kMain);
    // The first, second and third write fail in turn. Each time closing must report it, even if
    // the writes after it went well.
    for (int failing = 0; failing < 3; ++failing)
    {
        g_writesLeft = failing;
        std::vector<std::byte> pixels(1000000);
        DAT_STREAM stream(PathOf(kMain), true, WriteUntilFull);
        stream.Item(1, pixels);
        stream.SerializeInt(2, failing);
        EXPECT_FALSE(stream.Close()) << failing;
    }
    {
        // Held open without sharing, so the file cannot be replaced. The block ends before the
        // contents are compared, because they could not be read otherwise.
        const CHandle inUse(
            CreateFileW(PathOf(kMain).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(Save());
    }
    EXPECT_TRUE(Holds(kMain, old));
    // A write that failed may not leave a half-written file beside the old ones.
    EXPECT_EQ(ListFiles(test::TempFolder(), L"*").size(), 2U);
}
} // namespace
