// Keeps serving the text Huesnap copied after Huesnap has ended, as an X11 selection is
// served by its owner and dies with it.
//
//   huesnap-clipboard-holder SELECTION:BYTES...
//
// The texts come on standard input, one after another, in the order of the arguments. Once
// they are read the holder keeps no descriptor but its display connection.
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/x11/holder/SelectionHolder.h"

namespace {

constexpr std::size_t kMaxTextBytes = 1 << 16;

bool parse(int argc, char** argv, std::vector<huesnap::holder::HeldText>& texts,
           std::vector<std::size_t>& sizes) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const std::size_t colon = arg.rfind(':');
        if (colon == std::string_view::npos || colon == 0) return false;
        const std::string_view name = arg.substr(0, colon);
        if (name != "CLIPBOARD" && name != "PRIMARY") return false;
        char* end = nullptr;
        const std::string digits(arg.substr(colon + 1));
        const unsigned long long bytes = std::strtoull(digits.c_str(), &end, 10);
        if (digits.empty() || *end != '\0' || bytes > kMaxTextBytes) return false;
        texts.push_back({std::string(name), {}});
        sizes.push_back(bytes);
    }
    return !texts.empty();
}

bool readExactly(int fd, std::string& out, std::size_t bytes) {
    out.resize(bytes);
    std::size_t got = 0;
    while (got < bytes) {
        const ssize_t n = read(fd, out.data() + got, bytes - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

void closeEveryDescriptor() {
    if (syscall(SYS_close_range, 0U, ~0U, 0U) == 0) return;
    for (long fd = sysconf(_SC_OPEN_MAX) - 1; fd >= 0; --fd) close(static_cast<int>(fd));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<huesnap::holder::HeldText> texts;
    std::vector<std::size_t> sizes;
    if (!parse(argc, argv, texts, sizes)) return 2;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!readExactly(STDIN_FILENO, texts[i].utf8, sizes[i])) return 2;
    }
    // Nothing of the starter's is kept: not its terminal, its files, its folder or its
    // session, so that the holder neither keeps them busy nor ends with them.
    closeEveryDescriptor();
    if (chdir("/") != 0) return 2;
    setsid();
    std::signal(SIGPIPE, SIG_IGN);  // a closed display shows as a connection error instead
    std::signal(SIGHUP, SIG_IGN);
    huesnap::holder::SelectionHolder holder(std::move(texts));
    return holder.run() ? 0 : 1;
}
