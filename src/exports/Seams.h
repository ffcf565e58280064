// Where the upper layers are plugged into the seams that the session calls them through.
#pragma once

/// May be called any number of times.
void ConnectSeams();
