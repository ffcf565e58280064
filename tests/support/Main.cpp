// The start of every test program.
#include "support/Input.h"
#include "support/Sandbox.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace
{
class CleanSlate : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        test::RestartTimeLimit();
        // The screen keeps its pointer where the last test left it, which may be over this one's controls.
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
        test::ClearSandbox();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        test::ResetInput();
        test::ClearSandbox();
    }
};
} // namespace

int main(int argc, char** argv)
{
    if (!test::IsSandboxed())
    {
        std::fputs("These tests clear the driver's settings. Run them with ./dev test or ./dev exec.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    // A test may be ended at any moment.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    if (!GTEST_FLAG_GET(list_tests))
        test::StartWatchdog();
    const int result = RUN_ALL_TESTS();
    // The watchdog still minds the input thread as that ends.
    test::EndInput();
    test::StopWatchdog();
    // For tools/wine-run, in case the exit code does not get through.
    std::ofstream("C:\\exit-code.txt") << result;
    return result;
}
