/*
 * Checks how the device description is built from the parameter database, and the help address and
 * error texts that are made from it. The database is global, so the fixture empties it and puts in
 * a small basic set. Tests add the parameters they need and call Load, which fills the description
 * inside the configuration. Loading again must start afresh, and several tests load twice to show
 * it.
 */
#include "model/DeviceInfo.h"

#include "base/AppState.h"
#include "base/Paths.h"
#include "base/Strings.h"
#include "model/Configuration.h"
#include "model/Geometry.h"
#include "platform/Module.h"
#include "support/Sandbox.h"

#include <jxvui/JXVDB.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The length is passed as a number of elements, not of bytes.
void SetList(uint16_t id, const std::vector<uint32_t>& values)
{
    g_ParamDB.SetParam(id, values.data(), static_cast<int>(values.size()));
}

class DeviceInfo : public testing::Test
{
protected:
    DeviceInfo()
    {
        // The error texts are read from this library, so it has to be in place before a test asks
        // for one.
        m_app.m_hLangDll = CLibrary(JoinPath(GetModuleFolder(), L"LD_ENU.DLL"));
        // Removes what an earlier test put into the shared database.
        g_ParamDB.Clear();
        g_ParamDB.SetParam(PARAM_UNIT_RESOLUTION, 300);
        SetList(PARAM_PLATEN_AREA, {7, 7, 2550, 3510});
        SetList(PARAM_FILM_AREA, {100, 200, 600, 2400});
    }

    // Returns a reference into the configuration, so a result held from an earlier call shows the
    // values of the latest one.
    const DEVICE_INFO& Load()
    {
        ENABLE_PARAM param{};
        CopyText(param.m_deviceText, L"C:\\Drivers\\Desk\\");
        m_config->m_deviceInfo.Load(param);
        return m_config->m_deviceInfo;
    }

    AppState m_app;
    std::unique_ptr<CConfiguration> m_config = std::make_unique<CConfiguration>();
};

TEST_F(DeviceInfo, AreasAndHoldersBecomeLengths)
{
    g_ParamDB.SetParam(62, 2);
    // Two frames, each as left, top, width and height in units of 1/300 inch, or 64 lengths.
    // Positions are counted from the film area's corner at 100, 200: the second frame starts at
    // (110 - 100) * 64 = 640 and (300 - 200) * 64 = 6400 and ends at 2560 and 8960.
    SetList(64, {110, 220, 30, 40, 110, 300, 30, 40});
    g_ParamDB.SetParam(63, 3);
    const DEVICE_INFO& device = Load();
    // 2550 * 64 = 163200 and 3510 * 64 = 224640; the platen's own offset of 7 is dropped.
    EXPECT_EQ(QuadFromRect(device.m_sourceRects[SourceArea::SecondPlaten]),
              QuadFromRect({0, 0, 163200, 224640}));
    EXPECT_TRUE(IsRectEmpty(&device.m_sourceRects[SourceArea::Feeder]));
    ASSERT_EQ(device.m_holderFrames[8].size(), 2U);
    EXPECT_EQ(QuadFromRect(device.m_holderFrames[8][1]), QuadFromRect({640, 6400, 2560, 8960}));
    EXPECT_EQ(device.m_holderOrientation[8], ORIENTATION_LEFT);
    EXPECT_TRUE(device.HasHolder(HolderFamily::LargeFormat));
    EXPECT_FALSE(device.HasHolder(HolderFamily::Strip));

    // A unit of zero must lead to empty areas and not to a division by zero.
    g_ParamDB.SetParam(PARAM_UNIT_RESOLUTION, 0U);
    EXPECT_TRUE(IsRectEmpty(&Load().m_sourceRects[SourceArea::Platen]));
}

TEST_F(DeviceInfo, ASecondSessionStartsAfreshButKeepsTheDeviceName)
{
    m_config->m_deviceInfo.m_deviceName = L"Desk";
    g_ParamDB.SetParam(PARAM_SOURCES, kSourcePlaten | kSourceFeederTwoSided);
    g_ParamDB.SetParam(PARAM_RESOLUTION_LIMIT, 9600);
    SetList(PARAM_FEEDER_RESOLUTIONS, {600, 300});
    // The zero is no resolution and has to be left out.
    SetList(PARAM_FILM_RESOLUTIONS, {300, 0, 2400});
    // Loaded once in advance: if the lists were appended to and not replaced, the next call would
    // hold them twice.
    Load();
    const DEVICE_INFO& device = Load();
    EXPECT_EQ(device.m_resolutions, (std::vector{300, 2400}));
    // The limit of 9600 lies above what is offered, so the highest listed film resolution wins.
    EXPECT_EQ(device.m_maxResolutionLimited, 2400);
    EXPECT_EQ(device.m_maxResolutionSecond, 600);
    EXPECT_TRUE(device.OffersFeederOptionB());

    // With nothing in the database the flags return to 0, but the name set by hand is not touched
    // by loading.
    g_ParamDB.Clear();
    EXPECT_EQ(Load().m_feederFlags, 0U);
    EXPECT_EQ(device.m_deviceName.View(), L"Desk");
}

TEST_F(DeviceInfo, CapabilityBytesLieInTheSharedOrder)
{
    const std::array<uint8_t, 15> ids{3, 24, 25, 8, 19, 13, 9, 14, 27, 28, 30, 32, 31, 34, 35};
    // Giving a parameter its own id as value makes the bytes tell where they came from, so one
    // comparison checks the order of all fifteen.
    for (const uint8_t id : ids)
        g_ParamDB.SetParam(id, id);
    EXPECT_EQ(memcmp(&Load().m_caps, ids.data(), ids.size()), 0);

    g_ParamDB.SetParam(PARAM_SILENT_MODES, 1);
    EXPECT_FALSE(Load().HasSilentMode());
    g_ParamDB.SetParam(PARAM_SILENT_MODES, 3);
    EXPECT_TRUE(Load().HasSilentSchedule());
}

TEST_F(DeviceInfo, TheHelpAddressEncodesItsValues)
{
    test::SetRegistryText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Vexel\\Lumidrop\\Desk", L"DriverVersion",
                          L"1.2.3.4");
    // The name holds characters that would otherwise split the query: unencoded, its "&CTN=" would
    // read as a further field. The é becomes two UTF-8 bytes, and the version is cut to three
    // parts.
    g_ParamDB.SetParam(PARAM_HELP_DEVICE, L"A 1&CTN=#é");
    g_ParamDB.SetParam(PARAM_HELP_TYPE, L"flat-bed");
    const std::wstring url = Load().BuildHelpUrl(HelpPage::Manual);
    EXPECT_NE(url.find(L"/rd2.cgi?FNC=LUMI_D&OSV=W"), url.npos);
    EXPECT_EQ(url.substr(url.find(L"&DEV=")),
              L"&DEV=A%201%26CTN%3D%23%C3%A9&TYP=flat-bed&SFV=1.2.3&CTV=20.0&LNG=EN&CTN=LD%2FSOURCE.html");
    EXPECT_TRUE(Load().BuildHelpUrl(HelpPage::Compact).ends_with(L"&LNG=EN&"));
}

TEST_F(DeviceInfo, ErrorCodesChooseTheirTextAndForm)
{
    // The three low bytes are printed in decimal: 0xFF02CB10 gives 2,203,16 and the top byte is
    // ignored. The mode chooses between a separate line, brackets on the same line and no code at
    // all; the first row shows that some errors never print theirs.
    const std::tuple<uint32_t, int, int, const wchar_t*> cases[] = {
        {0x0168A5, 0, 2687, L""},
        {0xFF02CB10, 0, 2665, L"\n\n  Code:2,203,16"},
        {0x0197FF, 0, 2668, L"\n\n  Code:1,151,255"},
        {0x019765, 0, 2697, L"\n\n  Code:1,151,101"},
        {0x009C00, 0, 2700, L"\n\n  Code:0,156,0"},
        {0x00B300, 1, 2671, L" (Code:0,179,0)"},
        {0x006700, 1, 2675, L" (Code:0,103,0)"},
        {0, 1, 2415, L""},
        {0x00B300, 2, 2671, L""},
        {0x00B300, 3, 2671, L"\n\n  Code:0,179,0"}};
    for (const auto& [code, mode, textId, ending] : cases)
        EXPECT_EQ(m_config->FormatDeviceError(code, mode), LoadResString(textId) + ending) << code;

    // The same code gave text 2700 above; the model name switches it to 2702.
    m_config->m_deviceInfo.m_modelName = L"Marine 3";
    EXPECT_TRUE(m_config->FormatDeviceError(0x009C00, kErrorForBox).starts_with(LoadResString(2702)));
    EXPECT_NE(m_config->FormatDeviceError(0x00D000, kErrorForBox).find(L"Wendlepick"), std::wstring::npos);
}

TEST_F(DeviceInfo, EveryErrorHasAText)
{
    // Shifted by eight, the number lands in the middle byte, which chose the text in the table
    // above. A percent sign left in the result would be a placeholder that was not filled in, and
    // the diagnosis form has to stay on one line.
    for (uint32_t number = 0; number <= 255; ++number)
    {
        const std::wstring text = m_config->FormatDeviceError(number << 8, kErrorForBox);
        EXPECT_TRUE(!text.empty() && iswupper(text[0]) && text.find(L'%') == text.npos) << number;
        EXPECT_EQ(m_config->FormatDeviceError(number << 8, kErrorForDiagnosis).find(L'\n'), text.npos)
            << number;
    }
}
} // namespace
