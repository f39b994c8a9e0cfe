// The command line: what each option asks for, and every mistake refused with a message.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "color/Readout.h"

namespace huesnap {
namespace {

using Action = CommandLine::Action;

struct Case {
    QStringList args;  // after the program's name
    Action action;
    PickFormat format;
    bool copy;
    const char* errorPart;  // what the message names, for a mistake
};

class CommandLineCases : public testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, AsksForWhatItSays) {
    const Case& c = GetParam();
    const CommandLine line = parseCommandLine(QStringList{"huesnap"} + c.args);
    EXPECT_EQ(line.action, c.action);
    if (c.action == Action::Fail) {
        EXPECT_TRUE(line.error.contains(QString::fromLatin1(c.errorPart)))
            << line.error.toStdString();
        EXPECT_FALSE(line.error.contains('\n')) << "one line: " << line.error.toStdString();
        return;
    }
    EXPECT_TRUE(line.error.isEmpty());
    EXPECT_EQ(line.format, c.format);
    EXPECT_EQ(line.copy, c.copy);
}

constexpr auto H = PickFormat::Html;

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineCases,
    testing::Values(
        Case{{}, Action::OpenWindow, H, false, ""},
        Case{{"--version"}, Action::PrintVersion, H, false, ""},
        Case{{"-v"}, Action::PrintVersion, H, false, ""},
        Case{{"--help"}, Action::PrintHelp, H, false, ""},
        Case{{"-h"}, Action::PrintHelp, H, false, ""},
        // Help wins over everything else, as it would for a user unsure of the rest.
        Case{{"--pick", "--help"}, Action::PrintHelp, H, false, ""},
        Case{{"--version", "--help"}, Action::PrintHelp, H, false, ""},
        Case{{"--pick"}, Action::Pick, H, false, ""},
        Case{{"--pick", "--copy"}, Action::Pick, H, true, ""},
        Case{{"--copy", "--pick"}, Action::Pick, H, true, ""},
        Case{{"--pick", "--format", "html"}, Action::Pick, H, false, ""},
        Case{{"--pick", "--format", "delphi"}, Action::Pick, PickFormat::Delphi, false, ""},
        Case{{"--pick", "--format=cpp"}, Action::Pick, PickFormat::Cpp, false, ""},
        Case{{"--pick", "--format", "vb"}, Action::Pick, PickFormat::Vb, false, ""},
        Case{{"--pick", "--format", "rgb", "--copy"}, Action::Pick, PickFormat::Rgb, true, ""},
        Case{{"--format", "hsl", "--pick"}, Action::Pick, PickFormat::Hsl, false, ""},
        // The last of a repeated option counts.
        Case{{"--pick", "--format", "rgb", "--format", "vb"},
             Action::Pick,
             PickFormat::Vb,
             false,
             ""},
        // Mistakes.
        Case{{"--frobnicate"}, Action::Fail, H, false, "frobnicate"},
        Case{{"-x"}, Action::Fail, H, false, "x"}, Case{{"-pick"}, Action::Pick, H, false, ""},
        Case{{"--pick", "--format", "HTML"}, Action::Fail, H, false, "HTML"},
        Case{{"--pick", "--format", "hex"}, Action::Fail, H, false, "hex"},
        Case{{"--pick", "--format="}, Action::Fail, H, false, "format"},
        Case{{"--pick", "--format"}, Action::Fail, H, false, "format"},
        Case{{"--format", "rgb"}, Action::Fail, H, false, "--pick"},
        Case{{"--copy"}, Action::Fail, H, false, "--pick"},
        Case{{"picture.png"}, Action::Fail, H, false, "picture.png"},
        // The toolkit's own options are not taken on the program's behalf.
        Case{{"-platform", "offscreen"}, Action::Fail, H, false, "platform"},
        // After "--" nothing is an option any more, and the program takes no arguments.
        Case{{"--", "--pick"}, Action::Fail, H, false, "--pick"},
        Case{{"--pick", "--"}, Action::Pick, H, false, ""}));

TEST(CommandLineTexts, VersionAndUsage) {
    EXPECT_EQ(versionText(), "Huesnap 1.1");
    const QString usage = usageText();
    for (const char* option : {"--pick", "--format FORM", "--copy", "--help", "--version"}) {
        EXPECT_TRUE(usage.contains(QString::fromLatin1(option))) << option;
    }
    for (const char* form : {"html", "delphi", "cpp", "vb", "rgb", "hsl"}) {
        EXPECT_TRUE(usage.contains(QString::fromLatin1(form))) << form;
    }
    EXPECT_TRUE(usageHint().contains("--help"));
}

// Each form is the text of the window's field for the same colour: #1074C0 throughout.
TEST(PickedText, EveryFormAsTheFieldsShowIt) {
    const ReadoutTexts texts = readoutOf(makeColor(0x10, 0x74, 0xC0));
    const struct {
        PickFormat format;
        const char* text;
    } cases[] = {
        {PickFormat::Html, "#1074C0"},   {PickFormat::Delphi, "$00C07410"},
        {PickFormat::Cpp, "0xC07410"},   {PickFormat::Vb, "&H00C07410&"},
        {PickFormat::Rgb, "16,116,192"}, {PickFormat::Hsl, "57,85,41"},
    };
    for (const auto& c : cases) EXPECT_EQ(pickedText(c.format, texts), c.text);
}

}  // namespace
}  // namespace huesnap
