// A configuration with its session defaults, on a device with a platen, a film unit and a feeder, and a
// data-source module that records what it is asked.
#pragma once

#include "base/AppState.h"
#include "base/Host.h"
#include "model/Configuration.h"
#include "model/Geometry.h"
#include "platform/Rect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using Edges = std::array<LONG, 4>;

// RECT has no equality operator; an array can be compared in one expectation and prints its four
// numbers when that fails.
inline Edges EdgesOf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// Compares by the bounding rectangle, so a tilted quad and its upright bounds give the same edges.
inline Edges EdgesOf(const QUAD& quad)
{
    return EdgesOf(QuadBoundingRect(quad));
}

inline QUAD Frame(LONG left, LONG top, LONG right, LONG bottom)
{
    return QuadFromRect({left, top, right, bottom});
}

// The references below alias parts of the configuration, so a test that writes to stat, device or
// first changes the object under test directly.
class ConfigurationFixture : public testing::Test
{
protected:
    // Lengths are in 19200ths of an inch: 163200 by 224640 is 8.5 by 11.7 inches.
    static constexpr RECT kPlaten{0, 0, 163200, 224640};
    static constexpr RECT kFilmArea{0, 0, 51200, 179200};

    ConfigurationFixture()
    {
        device.m_baseResolution = 75;
        device.m_sourceRects = {{{kPlaten, kPlaten, kFilmArea, {0, 0, 163200, 268800}}}};
        device.m_holderFrames[0] = {{256, 256, 18432, 27392}, {256, 28160, 18432, 55296}};
        device.m_pageLoopResolutions = {300, 1200, 300};
        device.m_maxDataGiB = {1.8, 4.0};
        device.m_maxWidthPixels = {21000, 50000};
        device.m_maxHeightPixels = {30000, 50000};
        device.m_hostMaxWidth = device.m_hostMaxHeight = kNoHostLimit;
        device.m_caps.platenProcessing = PROCESSING_DIRECT;
        // Comes after the device fields, because defaults such as the first area's frame are taken
        // from them.
        config.RestoreDefaults();
        stat.m_thumbnailView = FALSE;

        // Set before connecting, since the callback dereferences this pointer.
        s_current = this;
        host::Connect(Callback, nullptr);
    }

    // Ends the connection while the fixture still exists, so that no request reaches a destroyed
    // object.
    ~ConfigurationFixture() override { host::Disconnect(); }

    /// That many selected, unchanged areas, one below the other, with a favourite of each kind applied.
    void MakeAreas(int count)
    {
        stat.m_areaCount = count;
        for (int n = 0; n < count; ++n)
        {
            CAreaSetting& area = config.m_areas[n];
            config.ResetArea(area);
            // Strips two inches wide and one inch high; area 2 runs from 38400 to 57600.
            config.SetAreaQuad(Frame(0, n * 19200, 38400, (n + 1) * 19200), n);
            area.m_hasFrame = TRUE;
            area.m_frameSerial = n;
            // Cleared after the reset and the placing, so that neither can leave the area marked
            // as changed.
            area.m_changed = FALSE;
        }
        stat.m_selectedFavoriteId = stat.m_selectedToneFavoriteId = kFirstFavoriteId;
    }

    /// One member of each area in use.
    template <class Field>
    std::vector<int> Each(Field AREA_RECORD::*field) const
    {
        // Converting to int lets enumerations be compared with plain numbers. The length of the
        // result also checks how many areas are in use.
        std::vector<int> values;
        for (const CAreaSetting& area : config.Areas())
            values.push_back(static_cast<int>(area.*field));
        return values;
    }

    AppState app;
    // Members are initialised in the order of declaration: the owner has to precede the references
    // into it, and the application state precedes both and so outlives them.
    std::unique_ptr<CConfiguration> owner = std::make_unique<CConfiguration>();
    CConfiguration& config = *owner;
    STAT_BLOCK& stat = config.m_stat;
    DEVICE_INFO& device = config.m_deviceInfo;
    CAreaSetting& first = config.m_areas[0];

    std::vector<std::uint32_t> codes;
    std::vector<int> indices; ///< Of released areas and applied favourites.
    // The request with this code is answered with 0; others get 1.
    std::uint32_t failingCode = 0;
    QUAD searched{};
    QUAD content{}; ///< What an edge search finds.

private:
    // The module interface takes a plain function, so this is static and finds the running test
    // through s_current. It logs the code first, which means that a request made to fail is
    // recorded too.
    static std::uint32_t __stdcall Callback(std::uint32_t code, const void* in, void* out)
    {
        ConfigurationFixture& self = *s_current;
        self.codes.push_back(code);
        // For these two codes the input points to an int; other inputs must not be read as one.
        if (code == HOST_RELEASE_AREA || code == HOST_FAVORITE_APPLIED)
            self.indices.push_back(*static_cast<const int*>(in));
        // An edge search hands over a device frame and expects one back, so a test sets content
        // beforehand and reads searched afterwards.
        if (code == HOST_SEARCH_EDGES)
        {
            self.searched = host::ToQuad(*static_cast<const DEVICE_FRAME*>(in));
            *static_cast<DEVICE_FRAME*>(out) = host::ToDeviceFrame(self.content);
        }
        return code != self.failingCode;
    }

    static inline ConfigurationFixture* s_current = nullptr;
};
