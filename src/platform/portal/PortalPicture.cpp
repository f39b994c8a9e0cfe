#include "platform/portal/PortalPicture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QUrl>
#include <cerrno>
#include <optional>

#include "platform/LocalPath.h"
#include "platform/Logging.h"

namespace huesnap::platform {

namespace {

// Far above any screen's picture (7680 × 4320 uncompressed is 133 MB), well below what would
// exhaust memory.
constexpr qint64 kMaxPictureBytes = qint64(512) * 1024 * 1024;

// file:///abs/path only: no host, no query or fragment that the path would silently drop, and
// no relative path, which would name a file of the working folder.
std::optional<LocalPath> absoluteLocalPath(const QString& uri) {
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QStringLiteral("file") || !url.host().isEmpty() ||
        url.hasQuery() || url.hasFragment()) {
        return std::nullopt;
    }
    LocalPath path = LocalPath::fromUrl(url);
    if (!path.native().startsWith('/')) return std::nullopt;
    return path;
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool readAll(int fd, qint64 size, QByteArray& bytes) {
    bytes.resize(size);
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes.data() + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // an error, or the file shrank
        done += n;
    }
    bytes.truncate(done);
    return done > 0;
}

}  // namespace

QImage takePortalPicture(const QString& uri) {
    const std::optional<LocalPath> path = absoluteLocalPath(uri);
    if (!path) {
        qCInfo(lcPortal) << "the answer names no absolute local file:" << uri;
        return {};
    }
    const QByteArray& name = path->native();
    // Non-blocking, so that a named pipe cannot stall the open; anything but a regular file is
    // refused before a byte is read.
    const Fd fd(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) return {};
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_size > kMaxPictureBytes) {
        qCInfo(lcPortal) << "the answer's file is no regular file of a picture's size:" << uri;
        return {};
    }
    QByteArray bytes;
    if (!readAll(fd.get(), opened.st_size, bytes)) return {};
    QImage image = QImage::fromData(bytes);
    if (image.isNull()) return {};
    // The name itself, not what it may link to, and only while it is still the file read.
    struct stat named {};
    if (::lstat(name.constData(), &named) == 0 && S_ISREG(named.st_mode) &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        ::unlink(name.constData());
    }
    return image;
}

}  // namespace huesnap::platform
