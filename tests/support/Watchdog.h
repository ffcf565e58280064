// Ends a test that hangs, crashes or leaves a message box unanswered, and says where it stood.
#pragma once

#include <windows.h>

#include <functional>

namespace test
{
/// Call once, on the thread that runs the tests.
void StartWatchdog();
/// Ends the watching thread and waits for it. A test program exits with no thread of its own left running:
/// Wine ends such a thread only as the process runs its exit handlers, which would then run beside it.
void StopWatchdog();

/// Gives the running test that long from now, in place of the usual time.
void SetTimeLimit(DWORD seconds);
void RestartTimeLimit();

/// Runs on the failing thread before the process is ended, to print what the test knows. Empty for none.
void SetLastWords(std::function<void()> lastWords);
} // namespace test
