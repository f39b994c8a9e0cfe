#include "platform/LocalPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace huesnap::platform {

#ifdef Q_OS_WIN

LocalPath::LocalPath(const QString& text) : native_(text.toUtf8()), text_(text) {}

LocalPath LocalPath::fromNative(const QByteArray& bytes) {
    return LocalPath(QString::fromUtf8(bytes));
}

LocalPath LocalPath::fromUrl(const QUrl& url) { return LocalPath(url.toLocalFile()); }

QUrl LocalPath::url() const { return QUrl::fromLocalFile(text_); }

bool LocalPath::exists() const { return QFileInfo::exists(text_); }

#else

LocalPath::LocalPath(const QString& text) : native_(QFile::encodeName(text)), text_(text) {}

LocalPath LocalPath::fromNative(const QByteArray& bytes) {
    LocalPath path;
    path.native_ = bytes;
    path.text_ = QFile::decodeName(bytes);
    return path;
}

LocalPath LocalPath::fromUrl(const QUrl& url) {
    // The encoded path keeps bytes that are no UTF-8 as they were; decoding it to text would
    // not.
    return fromNative(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QUrl LocalPath::url() const {
    // A name that is text gives Qt's own URL for it; another keeps its bytes encoded.
    if (QFile::encodeName(text_) == native_) return QUrl::fromLocalFile(text_);
    return QUrl::fromEncoded("file://" + native_.toPercentEncoding("/"));
}

bool LocalPath::exists() const {
    struct stat info {};
    return ::stat(native_.constData(), &info) == 0;
}

#endif

LocalPath LocalPath::operator+(const QString& tail) const {
    LocalPath joined = fromNative(native_ + LocalPath(tail).native_);
    joined.text_ = text_ + tail;
    return joined;
}

QString LocalPath::text() const { return QDir::toNativeSeparators(text_); }

}  // namespace huesnap::platform
