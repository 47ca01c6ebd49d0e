// Starts the built program with various command lines, with and without a display, and checks what
// it prints and how it ends.
#include "ZelmorVersion.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <ostream>

namespace {

enum class Screen {
    None,        // neither DISPLAY nor WAYLAND_DISPLAY
    Unreachable, // DISPLAY names an X server that is not there
    Offscreen,   // Qt's offscreen platform
};

using Outcome = ProgramOutcome;

Outcome RunProgram(const QStringList& arguments, Screen screen) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (screen == Screen::Unreachable) environment.insert("DISPLAY", ":4321");
    if (screen == Screen::Offscreen) environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LC_ALL", "en_US.UTF-8"); // the messages looked for are the English ones
    // A started window would wait for a player; everything tested here ends before one opens.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZELMOR_PROGRAM), arguments);
    return FinishProgram(process);
}

struct Case {
    const char* name;
    QStringList arguments;
    Screen screen;
    int exitCode;
    const char* errorLine; // the one line expected on standard error ("" for none)
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CommandLine : public testing::TestWithParam<Case> {};

TEST_P(CommandLine, EndsWithOneClearLine) {
    const Case& c = GetParam();
    const Outcome outcome = RunProgram(c.arguments, c.screen);
    EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err.toStdString();
    // Qt may add a warning of its own about the environment (XDG_RUNTIME_DIR) once a display is open.
    const QStringList lines =
        outcome.err.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^zelmor: "));
    if (*c.errorLine == 0) {
        EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
        return;
    }
    ASSERT_EQ(lines.size(), 1) << outcome.err.toStdString();
    EXPECT_TRUE(lines.front().contains(QString::fromUtf8(c.errorLine))) << outcome.err.toStdString();
    if (c.screen != Screen::Offscreen) {
        EXPECT_EQ(outcome.err.count('\n'), 1) << outcome.err.toStdString();
    }
    EXPECT_FALSE(outcome.err.contains("Reinstalling")) << outcome.err.toStdString();
}

const Case Cases[] = {
    {"NoDisplay", {}, Screen::None, 1, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
    {"UnreachableDisplay", {}, Screen::Unreachable, 1, "cannot open the display :4321"},
    {"PortZeroWithoutDisplay", {"--port", "0"}, Screen::None, 2, "invalid port '0'"},
    {"PortTooLargeWithoutDisplay", {"--port", "65536"}, Screen::None, 2, "invalid port '65536'"},
    {"PortNotANumber", {"--port", "abc"}, Screen::Offscreen, 2, "invalid port 'abc'"},
    {"PortNegative", {"--port=-5"}, Screen::Offscreen, 2, "invalid port '-5'"},
    {"PortWithoutValue", {"--port"}, Screen::None, 2, "Missing value after '--port'"},
    {"UnknownOption", {"--colour", "red"}, Screen::Offscreen, 2, "Unknown option 'colour'"},
    {"VersionWithoutDisplay", {"--version"}, Screen::None, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Program, CommandLine, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(Program, HelpNamesTheProgramAndNeedsNoDisplay) {
    const Outcome outcome = RunProgram({"--help"}, Screen::None);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.out.startsWith("Usage: zelmor [options]\n")) << outcome.out.toStdString();
    EXPECT_TRUE(outcome.out.contains("--port <N>")) << outcome.out.toStdString();
    EXPECT_FALSE(outcome.out.contains(ZELMOR_PROGRAM)) << outcome.out.toStdString();
}

TEST(Program, VersionPrintsNameAndNumber) {
    const Outcome outcome = RunProgram({"--version"}, Screen::None);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, "zelmor " ZELMOR_VERSION "\n");
}

} // namespace
