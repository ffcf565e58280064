// The six floating tone dialogs as one group, which the settings panel owns and drives.
#pragma once

#include "platform/Window.h"

#include <jxvui/Settings.h>

#include <memory>

class CToneDialog;

class CToneDialogs
{
public:
    CToneDialogs();
    ~CToneDialogs();

    /// Creates the windows, hidden; with `positionedNext`, where Position is to move them.
    void Create(CWindow parent, bool positionedNext = false);
    void Destroy();
    /// Moves each to its stored place; the first time, to a cascade from the panel's top right corner.
    void Position(const CRect& panel);
    /// Either thread.
    void Enable(bool enable) const;

    void OnTimerTick();

    void Toggle(ToneDialog dialog);
    /// Shows those that are flagged open and suit the current area; with `hideOthers`, hides the rest.
    void Restore(bool hideOthers);
    /// Hides all and clears their open flags.
    void CloseAll();
    void ResetChannels();

    /// Tells the final review that the cursor has moved over, or left, a picture.
    void PostPreviewCursor() const;

private:
    CWindow m_parent;
    IndexedArray<ToneDialog, std::unique_ptr<CToneDialog>, kToneDialogCount> m_dialogs;
};
