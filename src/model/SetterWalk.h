// The walk that every per-area setter makes: over which areas, which of them it marks as changed, and which
// favourite selections it drops. For the configuration's own files.
#pragma once

#include "model/Configuration.h"

#include <utility>

enum class Scope
{
    Selected,
    SelectedOrAll, ///< Every area in multi-crop mode.
    Every,
};

enum class Mark
{
    None,
    Tracked,      ///< The areas that changed.
    Accumulating, ///< The first that changed, and all after it.
};

enum class Forget
{
    Nothing,
    FavoriteOnChange,
    FavoriteAlways,
    BothOnChange,
    BothAlways,
};

struct SetterRule
{
    Scope scope;
    Mark mark;
    Forget forget;
};

/// Stores a value; true when it differs from the one before.
template <class Field, class Value>
bool Store(Field& field, const Value& value)
{
    const auto converted = static_cast<Field>(value);
    return std::exchange(field, converted) != converted;
}

/// Calls change, which tells whether it altered its area, for each area in scope. True when any was altered.
template <class Change>
bool WalkAreas(CConfiguration& config, SetterRule rule, Change change)
{
    const bool every =
        rule.scope == Scope::Every || (rule.scope == Scope::SelectedOrAll && config.m_stat.m_applyToAllAreas);
    bool any = false;
    for (CAreaSetting& area : config.Areas())
    {
        if (!every && !area.m_selected)
            continue;
        const bool changed = change(area);
        any = any || changed;
        if ((rule.mark == Mark::Tracked && changed) || (rule.mark == Mark::Accumulating && any))
            area.m_changed = TRUE;
    }

    if (rule.forget == Forget::BothAlways || (rule.forget == Forget::BothOnChange && any))
        config.ForgetFavorites();
    else if (rule.forget == Forget::FavoriteAlways || (rule.forget == Forget::FavoriteOnChange && any))
        config.ForgetFavorite();
    return any;
}

/// The walk for one plain member.
template <class Field, class Value>
bool SetOnAreas(CConfiguration& config, SetterRule rule, Field AREA_RECORD::*field, Value value)
{
    return WalkAreas(config, rule, [&](CAreaSetting& area) { return Store(area.*field, value); });
}
