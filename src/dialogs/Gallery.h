// Shows the progress windows, notices and messages with sample data, without a device or a session, so that
// each can be looked at, as when a translation is checked.
#pragma once

/// Resets the configuration, then shows the window with that number, if there is one, until it is closed.
/// Gives the answer to a notice or a message.
int ShowSampleDialog(int number);
