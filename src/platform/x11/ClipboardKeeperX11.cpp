#include "platform/x11/ClipboardKeeperX11.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QClipboard>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "platform/ClipboardKeeper.h"
#include "platform/Logging.h"

extern char** environ;

namespace huesnap::platform {

namespace {

struct OwnedText {
    std::string selection;
    QByteArray utf8;
};

std::vector<OwnedText> ownedTexts() {
    std::vector<OwnedText> owned;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto take = [&](QClipboard::Mode mode, const char* selection, bool owns) {
        if (!owns) return;
        const QMimeData* data = clipboard->mimeData(mode);
        if (data != nullptr && data->hasText()) owned.push_back({selection, data->text().toUtf8()});
    };
    take(QClipboard::Clipboard, "CLIPBOARD", clipboard->ownsClipboard());
    take(QClipboard::Selection, "PRIMARY", clipboard->ownsSelection());
    return owned;
}

// Starts the holder with the texts on its standard input, in a session of its own and with
// nothing else of ours: every other descriptor of this process is closed on exec or by the
// holder itself.
std::optional<pid_t> startHolder(const LocalPath& path, const std::vector<OwnedText>& texts) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    // All of it goes into the pipe before the holder starts, so that nothing here can block
    // on a holder that fails; texts too large for the pipe are not kept.
    fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
    bool written = true;
    std::vector<std::string> args{path.native().toStdString()};
    for (const OwnedText& text : texts) {
        args.push_back(text.selection + ':' + std::to_string(text.utf8.size()));
        written = written && write(pipeEnds[1], text.utf8.constData(), text.utf8.size()) ==
                                 static_cast<ssize_t>(text.utf8.size());
    }
    close(pipeEnds[1]);
    std::optional<pid_t> started;
    if (written) {
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attributes;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ) == 0) {
            started = pid;
        }
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    close(pipeEnds[0]);
    return started;
}

bool stillRuns(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

}  // namespace

void keepCopiedTextWithHolder(const LocalPath& programFolder) {
    const std::vector<OwnedText> texts = ownedTexts();
    if (texts.empty()) {
        qCInfo(lcClipboard) << "nothing of ours on the clipboard to keep";
        return;
    }
    const LocalPath holder = programFolder + QString::fromLatin1(kClipboardHolderName);
    if (!holder.exists()) {
        qCInfo(lcClipboard).noquote()
            << "no holder at" << holder.native() << "- copied text goes with the program";
        return;
    }
    const std::optional<pid_t> pid = startHolder(holder, texts);
    if (!pid) {
        qCInfo(lcClipboard) << "the holder could not be started (or the text is too large to "
                               "hand over) - copied text goes with the program";
        return;
    }

    // Waits until the holder has taken the selections over: until then this process must
    // go on serving them, and once Qt sees them gone it does not offer them to a clipboard
    // manager itself on the way out.
    QClipboard* clipboard = QGuiApplication::clipboard();
    QEventLoop loop;
    QTimer tick;
    const QDeadlineTimer deadline(3000);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const bool owned = clipboard->ownsClipboard() || clipboard->ownsSelection();
        if (!owned || !stillRuns(*pid) || deadline.hasExpired()) loop.quit();
    });
    tick.start(5);
    loop.exec();
    const bool handedOver = !clipboard->ownsClipboard() && !clipboard->ownsSelection();
    if (handedOver) {
        qCInfo(lcClipboard) << "the holder" << *pid << "serves the copied text";
    } else {
        qCInfo(lcClipboard) << "the holder" << *pid
                            << "did not take the text over (ended, or 3 s passed)";
    }
}

}  // namespace huesnap::platform
