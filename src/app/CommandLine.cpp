/*
 * Answers --help and --version through a short-lived core application, created only when one of
 * those words appears, and later reads the scheme file named on the command line once the real
 * application object exists. Both paths describe the parser through Describe, so the help text
 * matches what the window's parse accepts. AnswerWithoutWindow has to run before the window's
 * application object is made, and FileToOpen after.
 */
#include "CommandLine.h"

#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

namespace lumetrix {

namespace {

void Describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Style-sheet generator for scrollbars, buttons, text boxes and links"));
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A scheme file (.QVN) to open at start."),
                                 QStringLiteral("[file]"));
}

// Only these words make the answer worth an application object before the window's.
bool AsksForHelpOrVersion(int argc, char** argv)
{
    // Scanning stops at "--" because later words are files, so "lumetrix -- -h" asks for no help.
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (std::strcmp(word, "--") == 0)
            return false;
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(word, option) == 0)
                return true;
        }
    }
    return false;
}

void Print(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

std::optional<int> CommandLine::AnswerWithoutWindow(int& argc, char** argv)
{
    if (!AsksForHelpOrVersion(argc, argv))
        return std::nullopt;
    // Local, so it is destroyed on return and the window's application object can be created
    // afterwards.
    const QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lumetrix"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(kVersion));
    QCommandLineParser parser;
    Describe(parser);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Qt's own options (-platform, -display) are unknown here and change nothing.
    static_cast<void>(parser.parse(QCoreApplication::arguments()));
    // help-all is checked by name because addHelpOption returns only the -h/--help option.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        Print(parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(QCoreApplication::applicationName() + QLatin1Char(' ') +
              QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    }
    // Nothing was answered, so the caller goes on to open the window.
    return std::nullopt;
}

QString CommandLine::FileToOpen(const QCoreApplication& app)
{
    QCommandLineParser parser;
    Describe(parser);
    parser.addHelpOption();
    parser.addVersionOption();
    // process itself prints and exits on --help, --version or an unknown option.
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        const QByteArray first = files.constFirst().toLocal8Bit();
        std::fprintf(stderr,
                     "lumetrix: one scheme file is opened at a time: %s (%lld more not opened)\n",
                     first.constData(), static_cast<long long>(files.size() - 1));
    }
    // An empty string means no file was named.
    return files.isEmpty() ? QString() : files.constFirst();
}

} // namespace lumetrix
