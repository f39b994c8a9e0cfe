// A name is kept byte for byte, whether or not it is text: joined with a file's name, turned
// into a file URL and back, and shown as near as text can tell it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/LocalPath.h"

using huesnap::platform::LocalPath;

namespace {

struct Case {
    const char* what;
    QByteArray folder;
    QString shown;
    QByteArray encodedUrl;
};

const Case kCases[] = {
    {"plain", "/tmp/plain/", "/tmp/plain/", "file:///tmp/plain/"},
    {"UTF-8 text", "/tmp/Farbt\xc3\xb6ne \xc3\x9f/",
     QString::fromUtf8("/tmp/Farbt\xc3\xb6ne \xc3\x9f/"), "file:///tmp/Farbt%C3%B6ne%20%C3%9F/"},
    {"a byte that is no UTF-8", "/tmp/caf\xe9/", QString::fromUtf8("/tmp/caf\xef\xbf\xbd/"),
     "file:///tmp/caf%E9/"},
    {"URL characters", "/tmp/a#b?c%d/", "/tmp/a#b?c%d/", "file:///tmp/a%23b%3Fc%25d/"},
};

TEST(LocalPath, KeepsTheBytesOfAnyName) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const LocalPath folder = LocalPath::fromNative(c.folder);
        const LocalPath file = folder + "color16.txt";
        EXPECT_EQ(file.native(), c.folder + "color16.txt");
        EXPECT_EQ(file.text(), c.shown + "color16.txt");
        EXPECT_EQ(folder.url().toEncoded(), c.encodedUrl);
        EXPECT_EQ(LocalPath::fromUrl(file.url()), file);
    }
}

TEST(LocalPath, ANameGivenAsTextIsItsEncoding) {
    const LocalPath path(QString::fromUtf8("/tmp/Farbt\xc3\xb6ne/help.chm"));
    EXPECT_EQ(path.native(), "/tmp/Farbt\xc3\xb6ne/help.chm");
    EXPECT_EQ(path.url(), QUrl::fromLocalFile(QString::fromUtf8("/tmp/Farbt\xc3\xb6ne/help.chm")));
}

TEST(LocalPath, ExistsByItsBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const LocalPath folder = LocalPath::fromNative(QFile::encodeName(dir.path()) + "/caf\xe9");
    EXPECT_FALSE(folder.exists());
    ASSERT_EQ(::mkdir(folder.native().constData(), 0700), 0);
    EXPECT_TRUE(folder.exists());
    EXPECT_FALSE(LocalPath(folder.text()).exists()) << "the name's text is another name";
    ::rmdir(folder.native().constData());  // Qt could not name it to remove it
}

}  // namespace
