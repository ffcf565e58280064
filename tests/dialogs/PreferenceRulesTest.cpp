/*
 * Checks the decisions of the preference pages as plain functions: reading and stepping the gamma,
 * hiding rows, and enabling the silent mode.
 */
#include "dialogs/preferences/PreferenceRules.h"

#include "ids/Controls.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

TEST(PreferenceRules, TypedGammaIsRoundedUpToHundredthsOrRefused)
{
    // Gamma is held in thousandths, and an empty text gives 2.20. The range from 0.1 to 10 is
    // checked before rounding: 0.095 and 10.004 are refused although rounding could bring the
    // first into range.
    const std::pair<const wchar_t*, std::optional<int>> cases[] = {
        {L"2.2", 2200}, {L"2.205", 2210}, {L"0.1", 100},  {L"10", 10000}, {L"", 2200},
        {L"0.095", {}}, {L"10.004", {}},  {L"99999", {}}, {L".", {}},
    };
    for (const auto& [text, gamma] : cases)
        EXPECT_EQ(ParseGamma(text), gamma) << text;
}

TEST(PreferenceRules, GammaStepsStopAtTheEndsAndMayLeadBackIntoRange)
{
    // A step is one hundredth. From 10.00 upwards the value stays at the end; 0.09 can step up to
    // 0.10, but 0.05 would reach only 0.06 and gives nothing.
    const std::tuple<const wchar_t*, int, std::optional<int>> cases[] = {
        {L"2.20", 1, 2210}, {L"2.01", -1, 2000}, {L"", 1, 2210},       {L"0.09", 1, 100},
        {L"0.09", -1, {}},  {L"0.10", -1, 100},  {L"10.00", 1, 10000}, {L"10.01", -1, 10000},
        {L"10.01", 1, {}},  {L"0.05", 1, {}},    {L"70", 1, {}},
    };
    for (const auto& [text, steps, gamma] : cases)
        EXPECT_EQ(StepGamma(text, steps), gamma) << text << " by " << steps;
}

TEST(PreferenceRules, CalibrationRowsFollowTheDevice)
{
    DEVICE_INFO device;
    device.m_caps.sources = kSourcePlaten;
    device.m_caps.maintenance = MAINTENANCE_CALIBRATION;
    EXPECT_THAT(HiddenOnScannerPage(device), IsSupersetOf({IDC_CALIBRATE_FILM, IDC_CALIBRATE_ALWAYS}));
    EXPECT_THAT(HiddenOnScannerPage(device), Not(Contains(IDC_CALIBRATE_GLASS)));

    device.m_caps.sources |= kSourceFilm;
    // With this kind of maintenance the film row stays hidden even though the device now has a
    // film source.
    device.m_caps.maintenance = MAINTENANCE_SCANNER_SETTING;
    EXPECT_THAT(HiddenOnScannerPage(device), IsSupersetOf({IDC_CALIBRATE_GLASS, IDC_CALIBRATE_FILM}));
    EXPECT_THAT(HiddenOnScannerPage(device), Not(Contains(IDC_MAINTENANCE_LABEL)));
    EXPECT_THAT(HiddenOnScannerPage(device), Not(Contains(IDC_CALIBRATE_ALWAYS)));
}

TEST(PreferenceRules, OnlyASilentSwitchCanBeSetWithoutAConnection)
{
    DEVICE_INFO device;
    device.m_caps.silent = SilentSupport::Switch;
    EXPECT_TRUE(CanSetSilentMode(device));
    // A schedule needs a connection, whereas a plain switch does not.
    device.m_caps.silent = SilentSupport::Scheduled;
    EXPECT_FALSE(CanSetSilentMode(device));
    device.m_connectionKind = 1;
    EXPECT_TRUE(CanSetSilentMode(device));
}
