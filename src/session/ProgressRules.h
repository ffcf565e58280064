// What the progress window shows for a phase and a configuration, free of any window.
#pragma once

#include "session/ProgressPhase.h"
#include "session/SettingRows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The bar runs from 0 to this.
constexpr int kBarEnd = 30000;

/// Where the bar stands at step `done` of `total`; nothing for a total that has no steps.
std::optional<int> GetBarPosition(std::int64_t done, std::int64_t total);

/// What Phase::Scan comes to.
Phase ResolveScanPhase(const CConfiguration& config, bool noUI);

int GetPhaseTitleId(Phase phase);
std::wstring GetPhaseText(Phase phase);
std::wstring FormatPageCount(const CConfiguration& config, int pageCount);
std::wstring FormatRemainingTime(std::optional<double> milliseconds);

/// The rows under "Details", for the area of an image.
SettingRows DescribeImage(const CConfiguration& config, int image);

struct ProgressView
{
    Phase phase = Phase::Starting;
    bool marquee = false; ///< The device does not tell how far it is.
    bool film = false;
    bool details = false;
};

std::vector<int> GetHiddenProgressIds(const ProgressView& view, SettingRows rows);
