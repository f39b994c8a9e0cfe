#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace huesnap::platform {

// A file's or folder's name as the system knows it. On POSIX systems a name is bytes that
// need not be text in any encoding (a folder copied from another system); Qt's file classes
// take text and would turn such a name into another one. Elsewhere a name is its text.
class LocalPath {
public:
    LocalPath() = default;
    // A name given as text stands for that text's encoding; implicit, as a string is a name.
    LocalPath(const QString& text);  // NOLINT(google-explicit-constructor)
    // A name as the system gave it (POSIX).
    static LocalPath fromNative(const QByteArray& bytes);
    // The local file a file URL names, byte for byte.
    static LocalPath fromUrl(const QUrl& url);

    // This name followed by `tail`, a file's name or a folder's closing separator.
    LocalPath operator+(const QString& tail) const;
    bool operator==(const LocalPath& other) const { return native_ == other.native_; }

    // For the system's calls on POSIX systems.
    const QByteArray& native() const { return native_; }
    // The name as near as text can tell it, with the system's separators: what is no text
    // shows as U+FFFD.
    QString text() const;
    // The file URL that names exactly this file.
    QUrl url() const;
    bool exists() const;

private:
    QByteArray native_;  // POSIX: the name; elsewhere: its text in UTF-8
    QString text_;
};

}  // namespace huesnap::platform
