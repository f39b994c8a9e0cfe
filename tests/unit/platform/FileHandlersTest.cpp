// Whether the desktop has a program for a kind of file, from the desktop entries and the
// mimeapps.list files of the freedesktop.org folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/FileHandlers.h"

using huesnap::platform::XdgFolders;
using huesnap::platform::xdgHasApplicationFor;

namespace {

const QStringList kChm{"application/vnd.ms-htmlhelp", "application/x-chm"};

struct File {
    const char* path;  // under the fixture's root: config/..., data/..., system/...
    const char* text;
};

struct Case {
    const char* what;
    std::vector<File> files;
    bool found;
};

const char* const kViewer =
    "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\n"
    "MimeType=text/plain;application/vnd.ms-htmlhelp;\n";

TEST(FileHandlers, ApplicationsForAKindOfFile) {
    const Case cases[] = {
        {"nothing installed", {}, false},
        {"an entry that names the type", {{"system/applications/viewer.desktop", kViewer}}, true},
        {"an entry that names the type's alias",
         {{"data/applications/old.desktop",
           "[Desktop Entry]\nType=Application\nExec=old\nMimeType=application/x-chm\n"}},
         true},
        {"an entry for other types only",
         {{"system/applications/editor.desktop",
           "[Desktop Entry]\nType=Application\nExec=ed\nMimeType=text/plain;\n"}},
         false},
        {"a hidden entry",
         {{"system/applications/viewer.desktop",
           "[Desktop Entry]\nType=Application\nExec=v\nHidden=true\n"
           "MimeType=application/vnd.ms-htmlhelp;\n"}},
         false},
        {"a link, not an application",
         {{"system/applications/link.desktop",
           "[Desktop Entry]\nType=Link\nURL=x\nMimeType=application/vnd.ms-htmlhelp;\n"}},
         false},
        {"the user's own entry hides the system's of the same id",
         {{"system/applications/viewer.desktop", kViewer},
          {"data/applications/viewer.desktop", "[Desktop Entry]\nType=Application\nHidden=true\n"}},
         false},
        {"an entry in a subfolder", {{"system/applications/kde/viewer.desktop", kViewer}}, true},
        {"association removed by the user",
         {{"system/applications/viewer.desktop", kViewer},
          {"config/mimeapps.list",
           "[Removed Associations]\napplication/vnd.ms-htmlhelp=viewer.desktop;\n"}},
         false},
        {"association added for an entry that does not name the type",
         {{"system/applications/browser.desktop",
           "[Desktop Entry]\nType=Application\nExec=b\nMimeType=text/html;\n"},
          {"config/mimeapps.list",
           "[Added Associations]\napplication/vnd.ms-htmlhelp=browser.desktop;\n"}},
         true},
        {"a default that the user's list sets and a system list removes",
         {{"system/applications/browser.desktop", "[Desktop Entry]\nType=Application\nExec=b\n"},
          {"config/mimeapps.list",
           "[Default Applications]\napplication/vnd.ms-htmlhelp=browser.desktop\n"},
          {"system/applications/mimeapps.list",
           "[Removed Associations]\napplication/vnd.ms-htmlhelp=browser.desktop\n"}},
         true},
        {"a default that is not installed",
         {{"config/mimeapps.list",
           "[Default Applications]\napplication/vnd.ms-htmlhelp=gone.desktop;\n"}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        for (const File& f : c.files) {
            const QString path = root.filePath(f.path);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(f.text);
        }
        const XdgFolders folders{{root.filePath("config"), root.filePath("config-system")},
                                 {root.filePath("data"), root.filePath("system")}};
        EXPECT_EQ(xdgHasApplicationFor(kChm, folders), c.found);
    }
}

}  // namespace
