// The tone dialogs without a main window: the tests tick them by hand and count the renderings.
#include "dialogs/tone/ToneDialogs.h"

#include "dialogs/PreviewSeam.h"
#include "ids/Controls.h"
#include "support/library/AppTest.h"

#include <array>
#include <string>

namespace
{
// Indexed by ToneDialog, so the order has to match that enumeration. The close button also serves
// to recognise a dialog among the open windows.
constexpr std::array kCloseButtons{IDC_BC_CLOSE,     IDC_BALANCE_CLOSE, IDC_CURVE_CLOSE,
                                   IDC_REVIEW_CLOSE, IDC_LEVELS_CLOSE,  IDC_THRESHOLD_CLOSE};

// Takes the place of the preview: the dialogs ask it for a new rendering, and it merely counts the
// requests. No timer runs, so time passes only when a test calls Tick.
class ToneDialogs : public AppTest, protected PreviewSeam
{
protected:
    ToneDialogs()
    {
        m_stat.m_sourceFlags = kSourcePlaten;
        m_stat.m_areaCount = 2;
        m_tone = m_otherTone = NeutralTone();
        m_config.SelectArea(0);
        m_config.SetColorMode(3, 8);
        // Registered last, when the settings are ready. The destructor takes it back, since
        // otherwise the dialogs would be left with a pointer to a destroyed fixture.
        SetPreviewSeam(this);
    }

    ~ToneDialogs() override { SetPreviewSeam(nullptr); }

    void ReprocessPreview() override { ++m_renderings; }

    // The owner window comes first, because the dialogs are created for it and placed by its
    // rectangle.
    void Create(DWORD exStyle = 0)
    {
        m_owner.CreateEx(exStyle, nullptr, WS_POPUP | WS_VISIBLE, {0, 0, 700, 20}, nullptr);
        m_dialogs.Create(m_owner);
        m_dialogs.Position(m_owner.GetWindowRect());
    }

    // For a dialog that is closed: Toggle would close one that is open. The tick inside also sets
    // the count of renderings back to zero, so a test starts counting after the opening.
    CWindow Open(ToneDialog dialog)
    {
        if (!m_owner)
            Create();
        m_dialogs.Toggle(dialog);
        Tick();
        return test::WaitForWindowWith(kCloseButtons[static_cast<int>(dialog)]);
    }

    /// Gives the renderings that the ticks caused.
    int Tick(int count = 1)
    {
        for (int tick = 0; tick < count; ++tick)
            m_dialogs.OnTimerTick();
        // Reading also clears the counter. The number therefore includes renderings requested
        // since the last call, even before the first of these ticks.
        return std::exchange(m_renderings, 0);
    }

    /// For each dialog: + shown, o hidden but meant to be open, - closed.
    std::string States() const
    {
        std::string states;
        for (int dialog = 0; dialog < kToneDialogCount; ++dialog)
        {
            bool shown = false;
            for (const CWindow window : test::TopLevelWindows())
                shown = shown || window.GetDlgItem(kCloseButtons[dialog]);
            states += shown ? '+' : m_stat.m_toneDialogOpen[dialog] ? 'o' : '-';
        }
        return states;
    }

    // Tab takes the focus out of the field, which is when the dialog reads the text. The messages
    // are pumped so that their effects are in place when this returns.
    static void Enter(CWindow dialog, int editId, const wchar_t* text)
    {
        test::ReplaceText(dialog.GetDlgItem(editId), text);
        test::Press(VK_TAB);
        test::PumpMessages();
    }

    static void DragToRightQuarter(CWindow slider)
    {
        // Begins on the thumb, which is in the middle for a neutral value, and ends at three
        // quarters of the width. On a scale from 0 to 255 that is about 191, hence the checks for
        // more than 180.
        const POINT centre = test::CentreOf(slider);
        test::Drag(slider, centre, {centre.x * 3 / 2, centre.y});
    }

    TONE_SETTING& m_tone = m_config.m_areas[0].m_tone;
    TONE_SETTING& m_otherTone = m_config.m_areas[1].m_tone;
    int m_renderings = 0;
    CWnd m_owner;
    // Declared after the owner window and so destroyed before it.
    CToneDialogs m_dialogs;
};
} // namespace

// Shows which dialogs suit which mode. In colour all but the threshold can be shown, in black and
// white only the threshold, and in grey neither the threshold nor the colour balance. A hidden
// dialog marked "o" is still meant to be open and returns with a suitable mode.
TEST_F(ToneDialogs, HideAndComeBackWithTheColourMode)
{
    Create();
    m_stat.m_toneDialogOpen.fill(TRUE);
    m_dialogs.Restore(false);
    EXPECT_EQ(States(), "+++++o");
    const CWindow channels = test::WaitForControl(IDC_LEVELS_CHANNEL);
    EXPECT_EQ(test::ItemsOf(channels).size(), 4U);

    m_config.SetColorMode(1, 1);
    m_dialogs.Restore(false);
    EXPECT_EQ(States(), "++++++");
    // Restoring alone leaves the unsuitable dialogs on the screen; the tick is what hides them.
    Tick();
    EXPECT_EQ(States(), "ooooo+");

    m_config.SetColorMode(1, 8);
    m_dialogs.Restore(true);
    // The colour balance is only hidden, but the threshold is no longer meant to be open at all.
    EXPECT_EQ(States(), "+o+++-");
    EXPECT_EQ(test::ItemsOf(channels), std::vector<std::wstring>{L"Grey"});

    m_dialogs.CloseAll();
    EXPECT_EQ(States(), "------");
}

TEST_F(ToneDialogs, StayClosedForFilmWithoutAPreview)
{
    m_stat.m_sourceFlags = kSourceFilm;
    m_stat.m_toneDialogOpen.fill(TRUE);
    Create();
    m_dialogs.Restore(false);
    // A minus rather than an "o" means that the wish to have them open was dropped as well.
    EXPECT_EQ(States(), "------");
}

TEST_F(ToneDialogs, EscapeRendersAndHidesAndThePlaceIsKept)
{
    const CWindow dialog = Open(ToneDialog::Curve);
    const CRect moved = dialog.GetWindowRect().Offset(-40, 10);
    dialog.MoveWindow(moved);
    test::Press(VK_RETURN);
    EXPECT_EQ(States(), "--+---");
    test::Press(VK_ESCAPE);
    EXPECT_EQ(States(), "------");
    // Read directly, without a tick, to show that closing itself causes the rendering. Return has
    // neither closed the dialog nor added a rendering.
    EXPECT_EQ(m_renderings, 1);

    m_dialogs.Destroy();
    m_dialogs.Create(m_owner);
    m_dialogs.Position(m_owner.GetWindowRect());
    // The place must outlast the windows: they are destroyed, created and positioned afresh before
    // the dialog is opened again.
    EXPECT_TRUE(Open(ToneDialog::Curve).GetWindowRect() == moved);
}

TEST_F(ToneDialogs, HidingRendersWhatADragStillWaitsFor)
{
    for (const bool byColorMode : {false, true})
    {
        SCOPED_TRACE(byColorMode);
        m_config.SetColorMode(3, 8);
        const CWindow brightness = Open(ToneDialog::BrightnessContrast);
        DragToRightQuarter(brightness.GetDlgItem(IDC_BRIGHTNESS_SLIDER));
        EXPECT_EQ(Tick(3), 0);
        if (byColorMode)
            m_config.SetColorMode(1, 1);
        else
            m_dialogs.Toggle(ToneDialog::BrightnessContrast);
        // The change from the drag was still waiting after three ticks. Hiding the dialog has to
        // render it at once and cancel the wait, or it would be rendered again within these twenty
        // ticks.
        EXPECT_EQ(Tick(20), 1) << "once, as the dialog went";
        // Toggling closes the dialog for good, whereas the change of mode only hides it.
        EXPECT_EQ(States(), byColorMode ? "o-----" : "------");
        m_dialogs.CloseAll();
    }
}

TEST_F(ToneDialogs, BrightnessWaitsAfterADragAndBalanceDoesNot)
{
    const CWindow brightness = Open(ToneDialog::BrightnessContrast);
    test::Choose(brightness.GetDlgItem(IDC_BC_CHANNEL), L"Green");
    DragToRightQuarter(brightness.GetDlgItem(IDC_BRIGHTNESS_SLIDER));
    EXPECT_GT(m_tone.m_brightness[kGreenChannel], 180);
    EXPECT_EQ(m_tone.m_brightness[kMasterChannel], 128);
    EXPECT_EQ(ShownText(brightness, IDC_BRIGHTNESS_EDIT), std::to_wstring(m_tone.m_brightness[2] - 128));
    // The wait lasts 15 ticks in all: these five, nine more after another area is selected, and
    // the one that renders. Selecting the area neither restarts the wait nor loses the rendering,
    // though the field already shows the value of the new area.
    EXPECT_EQ(Tick(5), 0);
    m_config.SelectArea(1);
    EXPECT_EQ(Tick(9), 0);
    EXPECT_EQ(ShownText(brightness, IDC_BRIGHTNESS_EDIT), L"0");
    EXPECT_EQ(Tick(), 1);

    const CWindow balance = Open(ToneDialog::ColorBalance);
    DragToRightQuarter(balance.GetDlgItem(IDC_YELLOW_BLUE_SLIDER));
    // The second area is now the selected one, so the change goes to its tone. Colour balance is
    // rendered at the first tick, without waiting.
    EXPECT_GT(m_otherTone.m_colorBalance[3], 180);
    EXPECT_EQ(Tick(), 1);

    test::Click(balance, IDC_BALANCE_RESET);
    EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(ShownText(balance, IDC_YELLOW_BLUE_EDIT), L"0");
    m_stat.m_selectedToneFavoriteId = kFirstFavoriteId;
    test::Click(balance, IDC_BALANCE_RESET);
    // The values are neutral already, so this reset changes nothing and causes no rendering. It
    // still ends the selection of the tone favourite.
    EXPECT_EQ(Tick(20), 0);
    EXPECT_EQ(m_stat.m_selectedToneFavoriteId, IDS_TONE_FAVORITE_NONE);
}

TEST_F(ToneDialogs, TypingSurvivesTicksAndTheSpinStepsFromIt)
{
    const CWindow dialog = Open(ToneDialog::ColorBalance);
    test::ReplaceText(dialog.GetDlgItem(IDC_CYAN_RED_EDIT), L"-30");
    EXPECT_EQ(Tick(20), 0);
    test::Press(VK_TAB);
    // Stored values are shifted by 128, so -30 becomes 98. Until the focus leaves the field, the
    // ticks neither overwrite the typed text nor apply it.
    EXPECT_EQ(m_tone.m_colorBalance[1], 98);
    EXPECT_EQ(Tick(), 1);

    const CWindow spin = dialog.GetDlgItem(IDC_CYAN_RED_SPIN);
    // Four pixels above the bottom edge is the lower arrow, which steps down from the 98 just
    // entered.
    test::Click(spin, POINT{test::CentreOf(spin).x, spin.GetClientRect().bottom - 4});
    EXPECT_LT(m_tone.m_colorBalance[1], 98);
    EXPECT_EQ(ShownText(dialog, IDC_CYAN_RED_EDIT), std::to_wstring(m_tone.m_colorBalance[1] - 128));
}

// The stored 0 would read as -128, but the field shows no less than -127. If leaving the untouched
// field wrote that back, the value would change, and with all areas selected the second area would
// be altered too. The copy taken beforehand shows that it is not.
TEST_F(ToneDialogs, MerelyLookingChangesNoSelectedArea)
{
    m_tone.m_colorBalance[0] = m_tone.m_brightness[0] = 0;
    m_tone.m_shadow[0] = 30;
    m_config.SelectAllAreas();
    const TONE_SETTING before = m_otherTone;

    const CWindow dialog = Open(ToneDialog::ColorBalance);
    EXPECT_EQ(ShownText(dialog, IDC_SATURATION_EDIT), L"-127");
    test::Press(VK_TAB);
    EXPECT_EQ(Tick(20), 0);
    EXPECT_EQ(m_otherTone, before);
}

TEST_F(ToneDialogs, LevelsHoldEachOtherInPlace)
{
    const CWindow dialog = Open(ToneDialog::Levels);
    EXPECT_FALSE(dialog.GetDlgItem(IDC_LEVELS_PICK_SHADOW).IsWindowEnabled());
    Enter(dialog, IDC_LEVELS_HIGHLIGHT, L"205");
    // The midtone keeps its relative place when the highlight moves: halfway between 0 and 205 is
    // 103.
    EXPECT_EQ(ShownText(dialog, IDC_LEVELS_MIDTONE), L"103");
    EXPECT_EQ(Tick(), 1);

    // Must stand ready before the text is entered, because the message box opens while Enter is
    // still at work.
    const test::ExpectedBox box(IDOK);
    Enter(dialog, IDC_LEVELS_SHADOW, L"200");
    EXPECT_NE(box.Text().find(L"allowed range"), std::wstring::npos);
    // 200 would pass the midtone at 103, so the entry is refused: the old value and the focus
    // return, and nothing is rendered.
    EXPECT_EQ(ShownText(dialog, IDC_LEVELS_SHADOW), L"0");
    EXPECT_EQ(test::FocusedWindow(), dialog.GetDlgItem(IDC_LEVELS_SHADOW).m_hWnd);
    EXPECT_EQ(Tick(20), 0);

    const CWindow slider = dialog.GetDlgItem(IDC_LEVELS_SLIDER);
    const CRect track = slider.GetClientRect();
    // 103 of 255 is about two fifths of the track, so the drag takes hold of the midtone. It is
    // pulled to the far end but stops at 200, short of the highlight at 205.
    test::Drag(slider, {track.right * 2 / 5, 5}, {track.right - 1, 5});
    EXPECT_EQ(m_tone.m_midtone[kMasterChannel], 200);
    EXPECT_EQ(Tick(), 1);
}

TEST_F(ToneDialogs, ACurveIsChosenThenShapedByHand)
{
    const CWindow dialog = Open(ToneDialog::Curve);
    const CWindow presets = dialog.GetDlgItem(IDC_CURVE_PRESET);
    test::Choose(presets, L"Darken");
    EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(m_tone.m_curvePointCount[kMasterChannel], 3);

    // Dragging the last point off the graph deletes it.
    const CWindow graph = dialog.GetDlgItem(IDC_CURVE_GRAPH);
    const int side = graph.GetClientRect().right;
    // Cleared here, after the preset has been chosen, so that only the drag can set it again.
    m_config.GetArea().m_changed = FALSE;
    // The curve ends in the top right corner, where the last point is picked up. Of the three
    // points of the preset, two remain, and the list then names the curve as a custom one.
    test::Drag(graph, {side - 1, 0}, {side + 10, 40});
    EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(m_tone.m_curvePointCount[kMasterChannel], 2);
    EXPECT_TRUE(m_config.GetArea().m_changed);
    EXPECT_EQ(test::SelectionOf(presets), L"Custom curve");

    test::Click(dialog, IDC_CURVE_RESET);
    EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(test::SelectionOf(presets), L"Straight");
}

TEST_F(ToneDialogs, TheBrightnessGraphUnfoldsAtTheNextTick)
{
    const CWindow dialog = Open(ToneDialog::BrightnessContrast);
    const CWindow graph = dialog.GetDlgItem(IDC_BC_GRAPH);
    const int folded = dialog.GetWindowRect().Height();
    EXPECT_EQ(CRect(m_stat.m_infoMinRect).Height(), folded);
    test::Click(dialog, IDC_BC_EXPAND);
    // The click only notes the wish; the window grows at the following tick.
    EXPECT_FALSE(graph.IsWindowVisible());

    Tick();
    const CRect square = graph.GetClientRect();
    EXPECT_TRUE(graph.IsWindowVisible());
    EXPECT_EQ(square.Width(), square.Height());
    // The window gains more than the height of the graph, which leaves room around it.
    EXPECT_GT(dialog.GetWindowRect().Height(), folded + square.Height());
}

TEST_F(ToneDialogs, DarkStaysAtTheLeftInAMirroredWindow)
{
    // Called before Open, which would otherwise create an owner without mirroring.
    Create(WS_EX_LAYOUTRTL);
    const auto leftOf = [](CWindow dialog, int id) { return dialog.GetDlgItem(id).GetWindowRect().left; };

    const CWindow brightness = Open(ToneDialog::BrightnessContrast);
    EXPECT_TRUE(brightness.IsMirrored());
    // Compared in screen coordinates, so this holds for what the user sees: the low end is on the
    // left although the dialog itself is mirrored.
    EXPECT_LT(leftOf(brightness, IDC_BRIGHTNESS_LOW), leftOf(brightness, IDC_BRIGHTNESS_HIGH));
    EXPECT_EQ(ShownText(brightness, IDC_BRIGHTNESS_LOW_LABEL), L"Lighter");
    test::Screenshot(brightness, "ToneBrightnessMirrored");

    const CWindow levels = Open(ToneDialog::Levels);
    EXPECT_LT(leftOf(levels, IDC_LEVELS_SHADOW), leftOf(levels, IDC_LEVELS_HIGHLIGHT));
    test::Screenshot(levels, "ToneLevelsMirrored");
}
