/*
 * Runs scanhost.exe as a child process and judges it by its exit code and by what it prints.
 * RunHost does the launching for all the tests and merges the error stream into the output. The
 * tests expect code 2 for a bad option, 1 for a scan that failed and 0 for success, with one line
 * for each saved file or failure.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

struct Outcome
{
    int exitCode;
    std::string output;
};

Outcome RunHost(const std::string& arguments)
{
    std::array<char, MAX_PATH> path{};
    SearchPathA(nullptr, "scanhost.exe", nullptr, MAX_PATH, path.data(), nullptr);
    // The pipe is in text mode, so a line ends in a bare '\n' here, which the tests count and
    // compare.
    std::FILE* pipe = _popen((std::string(path.data()) + ' ' + arguments + " 2>&1").c_str(), "r");
    std::string output;
    // An int, so that EOF stays distinct from the byte 0xFF.
    for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;)
    {
        output += static_cast<char>(letter);
    }
    // The output has been read to its end by now, so the host cannot be stuck on a full pipe while
    // _pclose waits for its exit code.
    return {_pclose(pipe), output};
}

TEST(ScanHost, AnswersABadOptionWithOneLine)
{
    for (const char* arguments : {"--colour", "--dpi", "--dpi 15x", "--dpi 0", "--source duplex",
                                  "--lang XYZ", "--fault jam --source platen"})
    {
        const Outcome outcome = RunHost(arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments;
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST(ScanHost, WithNobodyThereEveryFaultEndsInOneLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"jam", "jam"},   {"misfeed", "failed: "}, {"cover", "cover"},   {"empty", "failed: "},
        {"busy", "busy"}, {"error", "failed: "},   {"refuse", "failed"}, {"self-test", "failed: "},
    };
    const std::string folder = (std::filesystem::temp_directory_path() / "faults").string();
    for (const auto& [fault, word] : cases)
    {
        const Outcome outcome = RunHost("--auto --dpi 30 --out " + folder + " --fault " + fault);
        EXPECT_EQ(outcome.exitCode, 1) << fault;
        // The sheet before the jam has been saved and named.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), fault == "jam" ? 2 : 1) << outcome.output;
        EXPECT_NE(outcome.output.find(word), std::string::npos) << outcome.output;
    }
}

TEST(ScanHost, SavesAndNamesAPng)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "scans";
    // Starts without earlier scans, since the test expects the number 001.
    std::filesystem::remove_all(folder);
    const std::string arguments = "--no-ui --dpi 30 --out " + folder.string();

    const Outcome outcome = RunHost(arguments);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, (folder / "scan-001.png").string() + '\n');
    std::string header(24, '\0');
    std::ifstream(folder / "scan-001.png", std::ios::binary).read(header.data(), std::ssize(header));
    // The first 12 bytes are the PNG signature and the chunk's length. Width and height follow
    // IHDR with the high byte first: 0x015F is 351. The literal needs its length of 12 because it
    // contains zeros.
    EXPECT_EQ(header.substr(12), std::string("IHDR\0\0\0\xFF\0\0\x01\x5F", 12)); // 255 x 351
}

TEST(ScanHost, SavesIntoTheFolderThatItsEnvironmentNames)
{
    // The name has a space in it; it travels through the environment that the child inherits and
    // not through the command line.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "named scans";
    std::filesystem::remove_all(folder);
    SetEnvironmentVariableW(L"SCANHOST_OUT", folder.c_str());
    const Outcome outcome = RunHost("--no-ui --dpi 30");
    // Removed at once, so that later runs of the host do not inherit it.
    SetEnvironmentVariableW(L"SCANHOST_OUT", nullptr);

    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, (folder / "scan-001.png").string() + '\n');
    EXPECT_TRUE(std::filesystem::exists(folder / "scan-001.png"));
}

} // namespace
