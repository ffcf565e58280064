// The fixture of the scenarios in which a user works the scanning window.
#pragma once

#include "scenarios/Scenario.h"

#include "ids/Controls.h"
#include "ids/Strings.h"

/// A place on a picture, in parts of its width and height.
struct Spot
{
    double x;
    double y;
};

class MainWindowScenario : public Scenario
{
protected:
    /// Opens the window on the connected scanner. It stays open after a scan, and shows no notice that can be
    /// switched off.
    HWND Open(UiMode mode = UiMode::Basic);

    /// Waits until the control is visible.
    HWND Control(int id) const;
    /// The whole preview, or a thumbnail.
    HWND Picture(int index = 0) const;
    POINT PointAt(Spot spot, int picture = 0) const;

    /// Has the panel bring every part of the window up to date with the settings.
    void Tick() const;
    /// Leaves the ticks to the test, until the panel next starts its timer.
    void StopTicks() const;

    /// Each presses its button and returns when the window can be used again.
    void Preview();
    /// Gives the pages of this scan.
    std::vector<sim::Page> Scan();
    void WaitUntilIdle();

    void DrawFrame(Spot from, Spot to);

    HWND m_window = nullptr;
};
