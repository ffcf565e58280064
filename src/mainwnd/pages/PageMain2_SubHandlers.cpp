// What the controls of the image-correction panel do to the settings.
#include "base/Host.h"
#include "base/Strings.h"
#include "ids/Controls.h"
#include "mainwnd/ModeSwitching.h"
#include "mainwnd/PreviewCommands.h"
#include "mainwnd/pages/PageMain2_Sub.h"
#include "mainwnd/pages/PercentSpin.h"
#include "model/Configuration.h"

#include <algorithm>

// For lists whose choice only has to be stored and rendered. Value is deduced from the setter, so
// that the item's number is cast to whatever the setter takes, be it a switch or a level.
template <class Result, class Value>
void CPageMain2_Sub::BindSetter(int controlId, Result (CConfiguration::*setter)(Value))
{
    BindCommand(controlId, CBN_SELCHANGE, [this, controlId, setter] {
        (Config().*setter)(static_cast<Value>(TakeChoice(controlId)));
        m_render.AtNextTick();
    });
}

void CPageMain2_Sub::BindHandlers()
{
    BindSetter(IDC_AUTOMATIC_TONE, &CConfiguration::SetDocumentCategory);
    BindSetter(IDC_SHOW_THROUGH, &CConfiguration::SetSwitchB);
    BindSetter(IDC_DUST_SENSOR, &CConfiguration::SetLevelB);
    BindSetter(IDC_DUST, &CConfiguration::SetLevelB);
    BindSetter(IDC_FADING, &CConfiguration::SetLevelA);
    BindSetter(IDC_GRAIN, &CConfiguration::SetLevelC);
    BindCommand(IDC_SHARPEN, CBN_SELCHANGE, &CPageMain2_Sub::OnSwitchCChange);
    BindCommand(IDC_PRINT_PATTERN, CBN_SELCHANGE, &CPageMain2_Sub::OnSwitchDChange);
    BindCommand(IDC_LIFT_SHADOWS, CBN_SELCHANGE, &CPageMain2_Sub::OnLevelDChange);
    BindCommand(IDC_GUTTER_SHADOW, CBN_SELCHANGE, &CPageMain2_Sub::OnGutterShadowChange);
    BindCommand(IDC_FINE_FILM_SCAN, CBN_SELCHANGE, &CPageMain2_Sub::OnSwitchAChange);
    BindCommand(IDC_EXPOSURE_FOLD, &CPageMain2_Sub::OnFoldButton);
    BindCommand(IDC_EXPOSURE_MANUAL, &CPageMain2_Sub::OnPercentAutoCheck);
    BindCommand(IDC_EXPOSURE, EN_KILLFOCUS, &CPageMain2_Sub::OnPercentKillFocus);
    BindNotify<NMUPDOWN>(IDC_EXPOSURE_SPIN, UDN_DELTAPOS, &CPageMain2_Sub::OnPercentSpin);
    BindCommand(IDC_EXPOSURE_FOR_ALL, &CPageMain2_Sub::OnPercentGlobal);
}

int CPageMain2_Sub::TakeChoice(int controlId)
{
    // A list that is closed without a selection must not put its -1 into the settings.
    return std::max(0, List(controlId).TakeSelection());
}

void CPageMain2_Sub::OnSwitchCChange()
{
    // Must be read before TakeChoice, which makes the list remember the new choice. Afterwards the
    // old and the new state would be the same and no switching on would be noticed.
    const bool wasOn = List(IDC_SHARPEN).GetRememberedData() == TRUE;
    const bool on = TakeChoice(IDC_SHARPEN) != 0;
    Config().SetSwitchC(on);
    // Only a change from off to on counts, so choosing "on" once more does not bring the message
    // up again.
    NoteOpposedSwitches(IDC_SHARPEN, on && !wasOn, Config().GetArea().m_switchD);
    m_render.AtNextTick();
}

void CPageMain2_Sub::OnSwitchDChange()
{
    const bool wasOn = List(IDC_PRINT_PATTERN).GetRememberedData() == TRUE;
    const bool on = TakeChoice(IDC_PRINT_PATTERN) != 0;
    Config().SetSwitchD(on);
    NoteOpposedSwitches(IDC_PRINT_PATTERN, on && !wasOn, Config().GetArea().m_switchC);
    m_render.AtNextTick();
}

/// Sharpening brings back the print pattern. The user is told, and both switches stay on.
void CPageMain2_Sub::NoteOpposedSwitches(int controlId, bool switchedOn, bool otherIsOn)
{
    const STAT_BLOCK& stat = Config().m_stat;
    // Needs all three: a switch just turned on, the other one already on, and a source that is the
    // platen or the feeder.
    if (!switchedOn || !otherIsOn || !(stat.IsPlaten() || stat.IsFeeder()))
        return;
    ShowMainWindowMessage(MessageNumber::SharpenWithDescreen);
    // The message has taken the focus, so it is given back to the list that was being used.
    GotoDlgCtrl(GetDlgItem(controlId));
}

void CPageMain2_Sub::OnLevelDChange()
{
    Config().SetLevelD(static_cast<CorrectionLevel>(TakeChoice(IDC_LIFT_SHADOWS)));
    m_render.AtNextTick();
}

void CPageMain2_Sub::OnGutterShadowChange()
{
    SetGutterShadowCorrection(static_cast<CorrectionLevel>(TakeChoice(IDC_GUTTER_SHADOW)));
    GotoDlgCtrl(GetDlgItem(IDC_GUTTER_SHADOW));
}

void CPageMain2_Sub::OnSwitchAChange()
{
    Config().SetSwitchA(TakeChoice(IDC_FINE_FILM_SCAN) != 0);
}

void CPageMain2_Sub::OnFoldButton()
{
    BOOL& collapsed = Config().m_stat.m_correctionPanelCollapsed;
    // Anything but TRUE counts as unfolded, so the result is a plain TRUE or FALSE. The rows are
    // laid out at once, without waiting for the next tick.
    collapsed = collapsed != TRUE;
    LayoutRows();
}

void CPageMain2_Sub::OnPercentAutoCheck()
{
    CConfiguration& config = Config();
    // The new state is the opposite of the stored one: a stored TRUE gives false here, which means
    // manual, and the area's own percentage is then set again so that it is the one in force.
    const bool automatic = config.GetArea().m_percentAuto != TRUE;
    config.SetPercentAuto(automatic);
    if (!automatic)
        config.SetPercent(config.GetArea().m_percent);

    EnableControls();
    RefreshExposure();
    m_render.AtNextTick();
}

void CPageMain2_Sub::OnPercentKillFocus()
{
    // The field also shows percentages that were not typed, such as the effective one, so merely
    // leaving it must not store what it shows.
    if (!m_percentEdit.IsChanged())
        return;
    const std::optional<int> percent = m_percentEdit.GetInt();
    if (percent && *percent >= kMinPercent && *percent <= kMaxPercent)
    {
        Config().SetPercent(*percent);
        m_render.AtNextTick();
        return;
    }
    // The stored number goes back into both the field and the spin before the refusal is reported.
    const int stored = Config().GetArea().m_percent;
    m_percentEdit.SetWindowText(FormatPercent(stored));
    m_percentSpin.SetPos(stored);
    // Posted, since a message box opened within EN_KILLFOCUS would cut into the change of focus
    // that is still under way.
    PostInvalidEntry(&m_percentEdit);
}

LRESULT CPageMain2_Sub::OnPercentSpin(const NMUPDOWN& step)
{
    const int percent = StepPercent(m_percentEdit, step.iDelta, kMinPercent, kMaxPercent);
    // The text is stored now; an edit that stayed marked as changed would never be refreshed again.
    m_percentEdit.m_changeState = m_percentEdit.HasFocus() ? EditState::Focused : EditState::Idle;
    Config().SetPercent(percent);
    // Holding the arrow down sends one step after another, so the rendering waits instead of
    // following each of them at the next tick.
    m_render.AfterDelay();
    return TRUE; // The spin keeps its own position, which is not used.
}

void CPageMain2_Sub::OnPercentGlobal()
{
    CConfiguration& config = Config();
    config.SetPercentGlobal(config.m_stat.m_percentGlobal != TRUE);
    // Read back after the setter, so that the host gets the new state along with the current area.
    host::SetAreaOption(config.m_stat.m_currentArea, config.m_stat.m_percentGlobal);
    m_render.AtNextTick();
}
