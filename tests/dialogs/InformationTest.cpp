/*
 * Checks the information window: which rows it shows for glass and film, how it scrolls, and how
 * it is sized, closed and destroyed. The fixture fills in device, state and area before it creates
 * the window. The row tests then change that shared state and call ExpectRows, which refreshes the
 * window and compares the texts.
 */
#include "dialogs/DlgInformation.h"

#include "ids/Controls.h"
#include "source/DeviceModel.h"
#include "support/library/AppTest.h"

#include <initializer_list>
#include <utility>

namespace
{
// What ShownText gives for a control that is not visible. A visible row without text gives an
// empty string instead, as the connection does for kind 3.
constexpr wchar_t kHidden[] = L"(hidden)";

class InformationWindow : public AppTest
{
protected:
    InformationWindow()
    {
        m_device.m_registryStrings[DriverValue::Version] = L"1.0.0";
        m_device.m_param2Text = L"2.10";
        m_device.m_connectionKind = sim::Flatbed().connection;
        m_stat.m_uiMode = UiMode::Advanced;
        m_stat.m_thumbnailView = FALSE;
        m_area.m_unit = UNIT_INCH;
        m_area.m_quad = m_config.GetDocumentQuad();
        // Derives the output size from the quad, so it has to follow the assignment above.
        m_area.UpdateOutputSize();
        m_window.Create(nullptr);
        m_window.ShowWindow(SW_SHOW);
    }

    void ExpectRows(std::initializer_list<std::pair<int, std::wstring>> rows)
    {
        m_window.UpdateContents();
        for (const auto& [id, text] : rows)
            EXPECT_EQ(ShownText(m_window, id), text) << "control " << id;
    }

    // Relative to the parent, so the result changes as the rows scroll.
    CRect RectOf(int id) const { return m_window.GetDlgItem(id).GetRectInParent(); }

    CAreaSetting& m_area = m_config.GetArea();
    CDlgInformation m_window;
};
} // namespace

TEST_F(InformationWindow, FollowsTheAreaOnTheGlass)
{
    ExpectRows({{IDC_ROW_CONNECTION, L"USB (high speed)"},
                {IDC_ROW_FRAME_WIDTH, L"8.00 inches"},
                {IDC_ROW_OUTPUT_WIDTH, L"8.00 inches"},
                {IDC_ROW_FRAME_COUNT, L"1"},
                {IDC_ROW_HOLDER, kHidden},
                {IDC_ROW_MANUAL_EXPOSURE, kHidden}});
    test::Screenshot(m_window, "InformationGlass");

    m_device.m_connectionKind = sim::Office().connection;
    ExpectRows({{IDC_ROW_CONNECTION, L"Wired network"}});

    m_device.m_connectionKind = 3;
    // A quarter turn swaps the sides of the output: the width goes from 8 to 11 inches.
    m_area.m_orientation = kOrientationQuarterTurn;
    m_area.m_channels = m_area.m_bitsPerChannel = 1;
    ExpectRows({{IDC_ROW_CONNECTION, L""},
                {IDC_ROW_OUTPUT_WIDTH, L"11.00 inches"},
                {IDC_ROW_COLOR_MODE, L"Black and white"},
                {IDC_ROW_SHARPEN, kHidden}});

    // A named output size replaces the measured one, so frame width and scale give way to it.
    m_area.m_outputSizeId = IDS_SIZE_A4;
    ExpectRows({{IDC_ROW_OUTPUT_SIZE, L"A4"}, {IDC_ROW_FRAME_WIDTH, kHidden}, {IDC_ROW_SCALE, kHidden}});
}

TEST_F(InformationWindow, FilmBringsItsOwnRows)
{
    m_stat.m_sourceFlags = kSourceFilm;
    ExpectRows({{IDC_ROW_PAPER_SIZE, kHidden},
                {IDC_ROW_OUTPUT_WIDTH, kHidden},
                {IDC_ROW_MANUAL_EXPOSURE, L"Off"},
                {IDC_ROW_EXPOSURE, kHidden},
                {IDC_ROW_FRAME_COUNT, L"-"}});

    m_stat.m_previewDone = m_stat.m_detectionValid = m_stat.m_thumbnailView = TRUE;
    // An exposure that is not automatic counts as manual, which turns that row on and brings up
    // the percentage.
    m_area.m_percentAuto = FALSE;
    m_area.m_percent = 150;
    ExpectRows({{IDC_ROW_MANUAL_EXPOSURE, L"On"},
                {IDC_ROW_EXPOSURE, L"150%"},
                {IDC_ROW_EXPOSURE_ALL_FILM_FRAMES, L"Off"},
                {IDC_ROW_EXPOSURE_ALL_CROP_FRAMES, kHidden},
                {IDC_ROW_FRAME_COUNT, kHidden}});
    test::Screenshot(m_window, "InformationFilm");
}

TEST_F(InformationWindow, ScrollsWhenShortAndKeepsItsPlaceWhenRowsChange)
{
    const CRect tall = m_window.GetWindowRect();
    const int top = RectOf(IDC_ROW_DRIVER_VERSION).top;
    // At a height of 150 the rows no longer fit, which makes scrolling possible.
    m_window.MoveWindow({tall.TopLeft(), CSize(tall.Width(), 150)});
    test::Wheel(m_window, -1);
    const int scrolled = RectOf(IDC_ROW_DRIVER_VERSION).top;
    EXPECT_LT(scrolled, top);

    m_stat.m_sourceFlags = kSourceFilm;
    m_window.UpdateContents();
    // Film swaps rows in and out, but the refresh must not jump back to the top.
    EXPECT_EQ(RectOf(IDC_ROW_DRIVER_VERSION).top, scrolled);

    m_window.SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_LE(RectOf(IDC_ROW_FRAME_COUNT).bottom, m_window.GetClientRect().bottom);
    test::Screenshot(m_window, "InformationScrolled");
    // At full height nothing is left to scroll, so the first offset has to return.
    m_window.MoveWindow(tall);
    EXPECT_EQ(RectOf(IDC_ROW_DRIVER_VERSION).top, top);
}

TEST_F(InformationWindow, KeepsItsWidthAndOnlyHidesWhenClosed)
{
    const CRect place = m_window.GetWindowRect();
    // Only the height of this rectangle counts: 210 - 10 = 200. Its width of 0 is ignored, and
    // both limits take the present width, so the window can be resized in height alone.
    m_stat.m_infoMinRect = {0, 10, 0, 210};
    MINMAXINFO limits{};
    m_window.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(CPoint(limits.ptMinTrackSize), CPoint(place.Width(), 200));
    EXPECT_EQ(limits.ptMaxTrackSize.x, place.Width());

    m_window.PostMessage(WM_CLOSE);
    test::WaitUntilGone(m_window);
    // Has to exist before the message is sent, as SendMessage does not return until the box is
    // answered. That the window answers at all shows that closing merely hid it.
    const test::ExpectedBox box(IDOK);
    EXPECT_EQ(m_window.SendMessage(WM_POWERBROADCAST, PBT_APMQUERYSUSPEND), BROADCAST_QUERY_DENY);
    EXPECT_FALSE(box.Text().empty());

    m_window.DestroyWindow();
    // Destroying the window stores its place, even though it was hidden by then.
    EXPECT_EQ(CRect(m_stat.m_infoWindowRect), place);
}
