#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <array>
#include <utility>

#include "Version.h"

namespace huesnap {

namespace {

struct FormatName {
    const char* name;
    PickFormat format;
};

constexpr std::array<FormatName, 6> kFormats{{
    {"html", PickFormat::Html},
    {"delphi", PickFormat::Delphi},
    {"cpp", PickFormat::Cpp},
    {"vb", PickFormat::Vb},
    {"rgb", PickFormat::Rgb},
    {"hsl", PickFormat::Hsl},
}};

QString formatNames() {
    QStringList names;
    for (const FormatName& f : kFormats) names << QString::fromLatin1(f.name);
    return names.join(QLatin1String(", "));
}

CommandLine failure(QString message) {
    CommandLine line;
    line.action = CommandLine::Action::Fail;
    line.error = std::move(message);
    return line;
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-pick" is taken as "--pick", and a stray "-platform" is named as one unknown option
    // rather than as eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, {});
    const QCommandLineOption version({"v", "version"}, {});
    const QCommandLineOption pick("pick", {});
    const QCommandLineOption format("format", {}, "form");
    const QCommandLineOption copy("copy", {});
    parser.addOptions({help, version, pick, format, copy});
    if (!parser.parse(arguments)) return failure(parser.errorText());
    if (!parser.positionalArguments().isEmpty()) {
        return failure(QString("unexpected argument '%1'").arg(parser.positionalArguments()[0]));
    }
    // Asked for help or the version, nothing else runs, whatever else is there.
    CommandLine line;
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::PrintHelp;
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::PrintVersion;
        return line;
    }
    if (parser.isSet(format)) {
        const QString value = parser.value(format);
        const auto* found =
            std::find_if(kFormats.begin(), kFormats.end(),
                         [&](const FormatName& f) { return value == QLatin1String(f.name); });
        if (found == kFormats.end()) {
            return failure(QString("unknown format '%1' (one of %2)").arg(value, formatNames()));
        }
        line.format = found->format;
    }
    line.copy = parser.isSet(copy);
    if (!parser.isSet(pick)) {
        // Without a pick there is nothing to print or copy: say so rather than ignore it.
        if (parser.isSet(format)) return failure("--format works only with --pick");
        if (line.copy) return failure("--copy works only with --pick");
        return line;
    }
    line.action = CommandLine::Action::Pick;
    return line;
}

QString usageText() {
    return QString(
               "Usage: huesnap [--pick [--format FORM] [--copy]]\n"
               "Without options the window opens. With --pick a click prints the colour and\n"
               "ends the program (exit 0); Esc or closing the window ends it with 1.\n"
               "\n"
               "  --pick           pick a colour at once and print it on standard output\n"
               "  --format FORM    how to print it: %1 (default html)\n"
               "  --copy           with --pick: put the printed text on the clipboard too\n"
               "  -h, --help       print this help and end\n"
               "  -v, --version    print the version and end\n")
        .arg(formatNames());
}

QString versionText() { return QString::fromLatin1(kTitle); }

QString usageHint() { return "Try 'huesnap --help' for more information."; }

QString pickedText(PickFormat format, const ReadoutTexts& t) {
    const auto joined = [](const std::string& a, const std::string& b, const std::string& c) {
        return QString::fromStdString(a + "," + b + "," + c);
    };
    switch (format) {
        case PickFormat::Html:
            return QString::fromStdString(t.html);
        case PickFormat::Delphi:
            return QString::fromStdString(t.delphi);
        case PickFormat::Cpp:
            return QString::fromStdString(t.cpp);
        case PickFormat::Vb:
            return QString::fromStdString(t.vb);
        case PickFormat::Rgb:
            return joined(t.r, t.g, t.b);
        case PickFormat::Hsl:
            return joined(t.h, t.s, t.l);
    }
    return {};
}

}  // namespace huesnap
