// The items of the settings files, record by record: their tags, their order and the values that are
// possible. The rules refuse only what the library never stores, and all that it could not work with.
#pragma once

#include "model/AreaSetting.h"
#include "model/DatStream.h"
#include "model/Favorites.h"
#include "model/Renumbering.h"

#include <jxvui/Settings.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

/// The most pixel bytes that one image may have in a file.
constexpr int kMaxStoredImageSize = 25 * 1024 * 1024;

// The settings block, in the runs in which the files hold it.
void SerializePreferences(DAT_STREAM& stream, STAT_BLOCK& stat);
void SerializeColorMatching(DAT_STREAM& stream, STAT_BLOCK& stat);
void SerializeScanRates(DAT_STREAM& stream, STAT_BLOCK& stat);
void SerializeWindowPreferences(DAT_STREAM& stream, STAT_BLOCK& stat);
void SerializeScanState(DAT_STREAM& stream, STAT_BLOCK& stat);
void SerializeWindows(DAT_STREAM& stream, STAT_BLOCK& stat);
void SerializeZoomRect(DAT_STREAM& stream, STAT_BLOCK& stat);

void SerializeQuad(DAT_STREAM& stream, uint32_t tag, QUAD& quad);
/// Serials are the frame serials possible: one for each area of the file, as they order the areas' frames.
void SerializeAreaSetting(DAT_STREAM& stream, CAreaSetting& area, uint32_t base, bool withImages,
                          Within<int> serials = {INT_MIN, INT_MAX});

/// An image is taken whole or not at all, so that its size always fits its pixels. Gives true when reading
/// left out pixels that the file held. When memory is short, makeRoom is called once before giving up.
bool SerializeDibImage(DAT_STREAM& stream, DIB_IMAGE& image, uint32_t base,
                       const std::function<void()>& makeRoom = {});

// A list is a tag, a count of at most 64 and the entries. An entry with an impossible value is left out, and
// those after it move up.
void SerializeQuadList(DAT_STREAM& stream, uint32_t tag, std::vector<QUAD>& list);
/// Gives what leaving entries out did to the ids of the later ones.
std::vector<Renumbering> SerializeOutputSizeList(DAT_STREAM& stream, uint32_t tag,
                                                 std::vector<OUTPUT_SIZE>& list, int firstId);
std::vector<Renumbering> SerializeToneFavoriteList(DAT_STREAM& stream, uint32_t tag,
                                                   std::vector<FAVORITE_TONE>& list);
/// What reading left out of the two tone-favourite lists, whose entries the favourite settings name.
using LeftOutToneFavorites = IndexedArray<ToneFavoriteList, std::vector<Renumbering>, 2>;
void SerializeFavoriteSettingList(DAT_STREAM& stream, uint32_t tag, std::vector<FAVORITE_SETTING>& list,
                                  const LeftOutToneFavorites& leftOutTones);
