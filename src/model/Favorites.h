// The record of a favourite setting, and the lists in which the user's named entries are kept.
#pragma once

#include "model/AreaSetting.h"

#include <jxvui/Settings.h>

constexpr int kMaxSettingFavorites = 10;
constexpr int kMaxToneFavorites = 20;
constexpr int kMaxUserSizes = 10;
constexpr int kMaxNameLength = 32;

/// Index of CConfiguration::m_settingFavorites.
enum class FavoriteList
{
    Platen = 0,
    NegativeFilm = 1,
    PositiveFilm = 2,
    Feeder = 3,
};

/// Index of CConfiguration::m_toneFavorites.
enum class ToneFavoriteList
{
    BlackAndWhite = 0,
    Other = 1,
};

/// Gives a block the values that it has before any session.
STAT_BLOCK& InitStatBlock(STAT_BLOCK& stat);

/// A named copy of the session's settings and of one area's.
struct FAVORITE_SETTING
{
    FAVORITE_SETTING() { InitStatBlock(m_stat); }
    FAVORITE_SETTING(const FAVORITE_SETTING& other);
    FAVORITE_SETTING& operator=(const FAVORITE_SETTING& other);
    ~FAVORITE_SETTING();

    std::int32_t m_id = 0;
    STAT_BLOCK m_stat;
    CAreaSetting m_area; ///< Holds no images.
    wchar_t m_name[kNameCapacity] = {};
};

void AssignFavoriteSetting(const FAVORITE_SETTING& from, FAVORITE_SETTING& to);
void DestroyFavoriteSetting(FAVORITE_SETTING& favorite);
