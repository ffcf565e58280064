#include "support/Driver.h"
#include "ui/controls/CustomGammaWindow.h"
#include "ui/controls/CustomToneCurveWindow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

void PrintTo(const ControlPoint& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

namespace
{
using Points = std::vector<ControlPoint>;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(0x77, 0x77, 0x77);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

/// A window around one graph, which notes what the graph tells it.
class GraphHost : public CWnd
{
public:
    GraphHost(CCustomControl& graph, int side, bool mirrored = false)
    {
        BindMessage(WM_CURVE_CHANGED, [this](WPARAM stage, LPARAM) { m_stages.push_back(stage); });
        CreateEx(mirrored ? WS_EX_LAYOUTRTL : 0, nullptr, WS_POPUP | WS_VISIBLE,
                 {CPoint(100, 100), CSize(side + 60, side + 60)}, nullptr);
        graph.Create({CPoint(30, 30), CSize(side, side)}, this, 1);
    }

    std::vector<WPARAM> m_stages;
};

TONE_SETTING ToneWith(const Points& points, int channel = kMasterChannel)
{
    TONE_SETTING tone{};
    tone.m_curvePointCount.fill(2);
    tone.m_curvePoints.fill({{{0, 0}, {255, 255}}});
    tone.m_curvePointCount[channel] = static_cast<std::uint16_t>(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        tone.m_curvePoints[channel][i] = {static_cast<WORD>(points[i].x), static_cast<WORD>(points[i].y)};
    return tone;
}

/// An editor of one pixel a level; the parameter mirrors it.
class ToneCurveWindow : public testing::TestWithParam<bool>
{
protected:
    static POINT At(int x, int y) { return {GetParam() ? 256 - x : x, 255 - y}; }

    void Grab(int x, int y)
    {
        test::Focus(m_host);
        test::MoveMouse(m_editor, At(x, y));
        test::MouseDown();
    }

    void DragTo(int x, int y) { test::MoveMouse(m_editor, At(x, y)); }

    Points Shown(int channel = kMasterChannel) const
    {
        Points points;
        for (const POINT point : m_editor.GetPoints(channel))
            points.push_back({point.x, point.y});
        return points;
    }

    const Points m_diagonal{{0, 0}, {255, 255}};
    const Points m_four{{0, 0}, {80, 40}, {170, 220}, {255, 255}};
    CCustomToneCurveWindow m_editor;
    GraphHost m_host{m_editor, 256, GetParam()};
};

CurveTable Flat(int level)
{
    return BuildCurveTable(Points{{0, level}});
}

/// A graph whose plot has one pixel a level.
class GammaWindow : public testing::Test
{
protected:
    COLORREF ColorAt(int input, int output) const
    {
        return test::PixelAt(m_graph, {2 + input, 257 - output});
    }

    const COLORREF m_face = ::GetSysColor(COLOR_BTNFACE);
    CCustomGammaWindow m_graph;
    GraphHost m_host{m_graph, 260};
};
} // namespace

INSTANTIATE_TEST_SUITE_P(, ToneCurveWindow, testing::Bool(),
                         [](const auto& mirrored) { return mirrored.param ? "Mirrored" : "Plain"; });

TEST_P(ToneCurveWindow, AClickAddsAPointToTheCurrentChannelUnderTheCursor)
{
    m_editor.SetChannel(kRedChannel);
    test::Click(m_editor, At(100, 180));

    EXPECT_EQ(Shown(kRedChannel), (Points{{0, 0}, {100, 180}, {255, 255}}));
    EXPECT_EQ(Shown(kMasterChannel), m_diagonal);
    ASSERT_GE(m_host.m_stages.size(), 2U);
    EXPECT_EQ(m_host.m_stages.front(), kCurvePointMoving);
    EXPECT_EQ(m_host.m_stages.back(), kCurveEditEnded);
    EXPECT_EQ(test::PixelAt(m_editor, At(100, 180)), kBlack);
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_SIZEALL));
    test::Screenshot(m_host, GetParam() ? "tone-curve-mirrored" : "tone-curve");
}

TEST_P(ToneCurveWindow, TheLastTwoPointsStayInOrderAndOnTheCurve)
{
    Grab(254, 250);
    DragTo(100, 270);
    EXPECT_EQ(Shown(), (Points{{0, 0}, {100, 255}}));
    DragTo(-20, -20);
    test::MouseUp();
    EXPECT_EQ(Shown(), (Points{{0, 0}, {1, 0}}));
}

TEST_P(ToneCurveWindow, APointDraggedOutOrOntoAnotherLeavesTheCurveUntilItComesBack)
{
    const Points without{{0, 0}, {170, 220}, {255, 255}};
    m_editor.LoadPoints(ToneWith(m_four));
    Grab(83, 200); // The height does not matter for taking hold.
    DragTo(80, 270);
    EXPECT_EQ(Shown(), without);

    // The dialog stores what it is told and loads it back, which must not disturb the drag.
    EXPECT_FALSE(m_editor.DiffersFrom(ToneWith(without)));
    m_editor.LoadPoints(ToneWith(without));
    DragTo(200, 30);
    EXPECT_EQ(Shown(), (Points{{0, 0}, {170, 220}, {200, 30}, {255, 255}}));

    DragTo(170, 30);
    test::MouseUp();
    DragTo(120, 30);
    EXPECT_EQ(Shown(), without);
}

TEST_P(ToneCurveWindow, ARightClickDeletesOnlyInnerPoints)
{
    m_editor.LoadPoints(ToneWith(m_four));
    for (const int x : {1, 254, 84})
        test::RightClick(m_editor, At(x, 100));
    EXPECT_TRUE(m_host.m_stages.empty());

    test::RightClick(m_editor, At(168, 100));
    EXPECT_EQ(Shown(), (Points{{0, 0}, {80, 40}, {255, 255}}));
    EXPECT_EQ(m_host.m_stages, std::vector{kCurveEditEnded});
}

TEST_P(ToneCurveWindow, AChannelHoldsFifteenPoints)
{
    Points points;
    for (int i = 0; i < kMaxCurvePoints; ++i)
        points.push_back({i * 16, i * 16});
    const TONE_SETTING sixteen = ToneWith(points);
    points.pop_back();
    m_editor.LoadPoints(sixteen);
    EXPECT_TRUE(m_editor.DiffersFrom(sixteen));

    Grab(40, 200);
    DragTo(56, 200);
    EXPECT_EQ(Shown(), points);
    EXPECT_TRUE(m_host.m_stages.empty());
    test::MouseUp();
}

TEST_P(ToneCurveWindow, ADragRestsWhileLockedAndEndsWhenTheCaptureIsTaken)
{
    const Points grabbed{{0, 0}, {100, 180}, {255, 255}};
    Grab(100, 180);
    m_editor.m_trackingLock = true;
    DragTo(50, 50);
    EXPECT_EQ(Shown(), grabbed);

    ::SetCapture(m_host);
    ::ReleaseCapture();
    m_editor.m_trackingLock = false;
    DragTo(60, 60);
    EXPECT_EQ(Shown(), grabbed);
    EXPECT_EQ(m_host.m_stages.back(), kCurveEditEnded);
    test::MouseUp();
}

TEST_P(ToneCurveWindow, WithoutWidthOrHeightNothingMoves)
{
    for (const CSize size : {CSize(0, 100), CSize(100, 0)})
    {
        m_editor.MoveWindow({CPoint(), size});
        for (const UINT message : {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_RBUTTONDOWN, WM_SETCURSOR, WM_PAINT})
            m_editor.SendMessage(message);
    }
    EXPECT_EQ(Shown(), m_diagonal);
}

TEST_F(GammaWindow, EachModeShowsItsCurves)
{
    const struct
    {
        GraphMode mode;
        int channel;
        std::array<COLORREF, kToneChannels> colors;
    } cases[] = {
        {GraphMode::Curves, kMasterChannel, {kGrey, m_face, m_face, m_face}},
        {GraphMode::Curves, kBlueChannel, {m_face, kRed, kGreen, kBlue}},
        {GraphMode::ColorCurves, kMasterChannel, {m_face, kRed, kGreen, kBlue}},
        {GraphMode::GreyCurve, kMasterChannel, {m_face, m_face, kGrey, m_face}},
        {GraphMode::Threshold, kRedChannel, {m_face, m_face, m_face, m_face}},
    };
    m_graph.SetCurves({Flat(10), Flat(20), Flat(30), Flat(40)});
    for (const auto& [mode, channel, colors] : cases)
    {
        m_graph.SetMode(mode);
        m_graph.SetChannel(channel);
        EXPECT_EQ((std::array{ColorAt(100, 10), ColorAt(100, 20), ColorAt(100, 30), ColorAt(100, 40)}),
                  colors)
            << "mode " << static_cast<int>(mode) << ", channel " << channel;
    }

    m_graph.SetMode(GraphMode::Curves);
    m_graph.SetCurves({Flat(10), Flat(10), Flat(10), Flat(10)});
    EXPECT_EQ(ColorAt(100, 10), kRed) << "the current channel lies on top";
}

TEST_F(GammaWindow, BarsAreScaledToTheLargestCountOfAllChannels)
{
    m_graph.SetMode(GraphMode::Threshold);
    Histogram histogram{};
    histogram[kMasterChannel][100] = 1'000'000'000;
    histogram[kBlueChannel][7] = 2'500'000'000;
    m_graph.SetHistogram(histogram);
    EXPECT_EQ(ColorAt(100, 101), kBlack);
    EXPECT_EQ(ColorAt(100, 102), m_face);
    EXPECT_EQ(ColorAt(7, 0), m_face);

    m_graph.ShowHistogram(false);
    EXPECT_EQ(ColorAt(100, 0), m_face);
}

TEST_F(GammaWindow, TheThresholdDarkensTheLevelsBelowIt)
{
    m_graph.SetMode(GraphMode::Threshold);
    m_graph.SetThreshold(100);
    EXPECT_EQ(ColorAt(99, 50), ::GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(ColorAt(100, 50), kRed);
    EXPECT_EQ(ColorAt(101, 50), m_face);
}

TEST(SmallGammaWindow, ASteepCurveHasNoGapsAndIsNotMirrored)
{
    constexpr int kPlot = 128;
    CCustomGammaWindow graph;
    const GraphHost host(graph, kPlot + 4, true);
    graph.SetCurves({BuildCurveTable(Points{{20, 0}, {26, 255}})});
    test::Screenshot(host, "graph-small-mirrored");

    // The curve climbs through the plot's columns 10 to 13, counted from the left of the screen.
    for (int y = 2; y < 2 + kPlot; ++y)
    {
        int pixels = 0;
        for (int column = 10; column <= 13; ++column)
            pixels += test::PixelAt(graph, {kPlot + 1 - column, y}) == kGrey;
        EXPECT_GE(pixels, 1) << "row " << y;
    }
}
