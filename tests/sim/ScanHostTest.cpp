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
    std::FILE* pipe = _popen((std::string(path.data()) + ' ' + arguments + " 2>&1").c_str(), "r");
    std::string output;
    for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;)
    {
        output += static_cast<char>(letter);
    }
    return {_pclose(pipe), output};
}

TEST(ScanHost, AnswersABadOptionWithOneLine)
{
    for (const char* arguments :
         {"--colour", "--dpi", "--dpi 15x", "--dpi 0", "--source duplex", "--lang XYZ"})
    {
        const Outcome outcome = RunHost(arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments;
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST(ScanHost, SavesAndNamesAPngOrSaysThatItFailed)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "scans";
    std::filesystem::remove_all(folder);
    const std::string arguments = "--no-ui --dpi 30 --out " + folder.string();
    EXPECT_EQ(RunHost(arguments + " --fault refuse").exitCode, 1);

    const Outcome outcome = RunHost(arguments);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, (folder / "scan-001.png").string() + '\n');
    std::string header(24, '\0');
    std::ifstream(folder / "scan-001.png", std::ios::binary).read(header.data(), std::ssize(header));
    EXPECT_EQ(header.substr(12), std::string("IHDR\0\0\0\xFF\0\0\x01\x5F", 12)); // 255 x 351
}

} // namespace
