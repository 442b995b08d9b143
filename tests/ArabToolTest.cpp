#include "TestSupport.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace {

struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

std::string Quote(const std::string& argument)
{
    std::string quoted = "'";
    for (const char ch : argument)
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

// Runs arabtool with the arguments and returns its exit status and both outputs.
class ArabToolTest : public ::testing::Test {
protected:
    ArabToolTest()
    {
        const std::string data = ARAB_DATA_DIR;
        FSettings = FFolder.Write("Arab.ini", "[general]\nAlphabetIniFile=" + data + "/alphabet.ini\nfont=0\n"
                                              "[fonts]\n0=" + data + "/ArabFont.ini\n");
    }

    TRun Run(const std::vector<std::string>& arguments) const
    {
        std::string command = Quote(ARABTOOL);
        for (const std::string& argument : arguments)
            command.append(" ").append(Quote(argument));
        command.append(" 2>").append(Quote(FFolder.File("stderr.txt")));
        TRun run;
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 4096> buffer;
        while (size_t got = fread(buffer.data(), 1, buffer.size(), pipe))
            run.Out.append(buffer.data(), got);
        const int status = pclose(pipe);
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.Err = FFolder.Read("stderr.txt");
        return run;
    }

    TTempFolder FFolder;
    std::string FSettings;
};

} // namespace

TEST_F(ArabToolTest, ConvertsIdText)
{
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--settings", FSettings, "unicode", "vPcPbP"}, "\u0643\u064E\u062A\u064E\u0628\u064E\n"},
        {{"sortkey", "vPacQb", "--settings", FSettings}, "VACB\n"}, // options wherever they stand
        {{"--settings=" + FSettings, "font", "bPc"}, "40 201 37\n"},
        {{"--settings", FSettings, "font", "--", "-b"}, "35 194\n"}, // id text starting with the dash
    };
    for (const auto& [arguments, output] : cases) {
        const TRun run = Run(arguments);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, output);
    }
}

TEST_F(ArabToolTest, HelpAndFailures)
{
    const TRun help = Run({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Out.find("unicode ID_TEXT"), std::string::npos);

    const TRun missing = Run({"--settings", FFolder.File("none.ini"), "sortkey", "b"});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_TRUE(missing.Out.empty());
    EXPECT_TRUE(missing.Err.starts_with("Settings file not found: " + FFolder.File("none.ini"))) << missing.Err;

    FFolder.Write("bad.ini", "[general]\nAlphabetIniFile=" + FFolder.File("nothing.ini") + "\n");
    const TRun badAlphabet = Run({"--settings", FFolder.File("bad.ini"), "font", "b"});
    EXPECT_EQ(badAlphabet.Status, 1);
    EXPECT_TRUE(badAlphabet.Err.starts_with("AlphabetIniFile not found: " + FFolder.File("nothing.ini")))
        << badAlphabet.Err;

    EXPECT_EQ(Run({"--settings", FSettings, "translate", "b"}).Status, 2);
    EXPECT_EQ(Run({"--settings", FSettings, "font"}).Status, 2);
    EXPECT_EQ(Run({"--settings", FSettings, "--bogus", "font", "b"}).Status, 2);
}
