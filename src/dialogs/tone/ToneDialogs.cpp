/*
 * Keeps the six dialog objects for as long as the group lives, while their windows come and go
 * with Create and Destroy. What outlasts a window, its place and whether it is meant to be open,
 * is kept in Config().m_stat, where Position and Restore find it. Loops in which stacking or
 * cascading matters follow kOrder; the others run through the array.
 */
#include "dialogs/tone/ToneDialogs.h"

#include "dialogs/tone/DlgToneBC.h"
#include "dialogs/tone/DlgToneCB.h"
#include "dialogs/tone/DlgToneCV.h"
#include "dialogs/tone/DlgToneFH.h"
#include "dialogs/tone/DlgToneHS.h"
#include "dialogs/tone/DlgToneTH.h"

#include <array>

namespace
{
/// From the back of the cascade to its front. The final review comes last, as it sums up the others.
constexpr std::array kOrder{ToneDialog::ColorBalance, ToneDialog::BrightnessContrast,
                            ToneDialog::Levels,       ToneDialog::Curve,
                            ToneDialog::Threshold,    ToneDialog::FinalReview};
} // namespace

CToneDialogs::CToneDialogs()
{
    m_dialogs[ToneDialog::BrightnessContrast] = std::make_unique<CDlgToneBC>();
    m_dialogs[ToneDialog::ColorBalance] = std::make_unique<CDlgToneCB>();
    m_dialogs[ToneDialog::Curve] = std::make_unique<CDlgToneCV>();
    m_dialogs[ToneDialog::FinalReview] = std::make_unique<CDlgToneFH>();
    // Levels is given a reference to the final review, which therefore has to be made first.
    m_dialogs[ToneDialog::Levels] = std::make_unique<CDlgToneHS>(*m_dialogs[ToneDialog::FinalReview]);
    m_dialogs[ToneDialog::Threshold] = std::make_unique<CDlgToneTH>();
}

CToneDialogs::~CToneDialogs()
{
    Destroy();
}

void CToneDialogs::Create(CWindow parent, bool positionedNext)
{
    m_parent = parent;
    for (const ToneDialog dialog : kOrder)
    {
        if (positionedNext)
            m_dialogs[dialog]->LeavePlacingToOwner();
        m_dialogs[dialog]->Create(parent);
    }
}

void CToneDialogs::Destroy()
{
    // Without a parent, Toggle makes no new window until Create has been called again.
    m_parent = nullptr;
    for (const auto& dialog : m_dialogs)
        dialog->DestroyWindow();
}

void CToneDialogs::Position(const CRect& panel)
{
    auto& stored = Config().m_stat.m_toneDialogRects;
    // The colour balance answers for all six: if it has never been placed, the whole cascade is
    // laid out afresh and overwrites every stored rectangle.
    const bool afresh = stored[ToneDialog::ColorBalance].left == kNeverPlaced;
    for (const ToneDialog dialog : kOrder)
    {
        const CToneDialog& window = *m_dialogs[dialog];
        const CSize size = window.GetWindowRect().Size();
        if (afresh)
            stored[dialog] = CascadedToneDialogRect(dialog, size, panel, ::GetSystemMetrics(SM_CYCAPTION));
        // Only the corner of the stored rectangle counts, as the size is always that of the
        // present window. The corrected place is stored in turn, so a corner off the screen does
        // not stay in the settings.
        const CRect place = ToneDialogRect(CRect(stored[dialog]).TopLeft(), size, GetWorkArea());
        stored[dialog] = place;
        window.SetWindowPos(nullptr, place, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CToneDialogs::Enable(bool enable) const
{
    for (const auto& dialog : m_dialogs)
        dialog->EnableWindow(enable);
}

void CToneDialogs::OnTimerTick()
{
    for (const ToneDialog dialog : kOrder)
        m_dialogs[dialog]->OnTimerTick();
}

void CToneDialogs::Toggle(ToneDialog dialog)
{
    CToneDialog& window = *m_dialogs[dialog];
    // A dialog whose window is gone gets a new one here, provided that the group still has a
    // parent for it.
    if (!window && m_parent)
        window.Create(m_parent);
    if (window.IsWindowVisible())
    {
        window.Dismiss();
        return;
    }
    window.ShowAndRefresh();
    window.UpdateWindow();
}

void CToneDialogs::Restore(bool hideOthers)
{
    const int colorKind = Config().GetArea().BitsPerPixel();
    for (const ToneDialog dialog : kOrder)
    {
        CToneDialog& window = *m_dialogs[dialog];
        // For an unknown depth, such as 32, the rules give no answer and the open flag alone
        // decides.
        const bool wanted =
            Config().m_stat.m_toneDialogOpen[dialog] && IsToneDialogOffered(dialog, colorKind).value_or(true);
        if (wanted && !window.IsWindowVisible())
            window.ShowAndRefresh();
        else if (!wanted && hideOthers && window.IsWindowVisible())
            window.Dismiss();
    }
}

void CToneDialogs::CloseAll()
{
    for (const auto& dialog : m_dialogs)
        dialog->Dismiss();
}

void CToneDialogs::ResetChannels()
{
    for (const auto& dialog : m_dialogs)
        dialog->ResetChannel();
}

void CToneDialogs::PostPreviewCursor() const
{
    // Posted, not sent, so the caller does not wait for the dialog to handle it.
    m_dialogs[ToneDialog::FinalReview]->PostMessage(WM_PREVIEW_CURSOR);
}
