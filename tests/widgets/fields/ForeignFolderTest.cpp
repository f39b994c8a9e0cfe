// The program in a folder whose name is no text (a byte that is no UTF-8): the files beside
// it are found by the folder's bytes, and a message names the folder as near as it can.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "FakeServices.h"
#include "MainFormFixture.h"
#include "app/MainForm.h"

using namespace huesnap;
using platform::LocalPath;

namespace {

class ForeignFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_EQ(::mkdir(folder.native().constData(), 0700), 0);
    }
    void TearDown() override {
        form.reset();
        for (const char* name : {"color16.txt", "help.html"}) {
            ::unlink((folder + name).native().constData());
        }
        ::rmdir(folder.native().constData());  // Qt could not name it to remove it
    }
    void put(const char* name, const QByteArray& content) {
        const int fd = ::open((folder + name).native().constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, content.constData(), content.size()), content.size());
        ::close(fd);
    }
    TMainForm& create() {
        form = std::make_unique<TMainForm>(std::move(fakes.owned), folder);
        return *form;
    }

    QTemporaryDir tmp;
    LocalPath folder = LocalPath::fromNative(QFile::encodeName(tmp.path()) + "/caf\xe9/");
    fakes::FakeServices fakes;
    std::unique_ptr<TMainForm> form;
};

TEST_F(ForeignFolder, TheColourFileIsRead) {
    put("color16.txt", huesnap::testing::MainFormFixture::kStandardColors);
    create();
    EXPECT_TRUE(fakes.errorBox->shown.empty());
    EXPECT_EQ(huesnap::testing::MainFormProbe(*form).colorTable()[11], (RGB{0xFF, 0, 0}))
        << "red, line 12";
}

TEST_F(ForeignFolder, AMissingColourFileIsNamedAsNearAsTextCan) {
    create();
    ASSERT_EQ(fakes.errorBox->shown.size(), 1u);
    EXPECT_EQ(
        fakes.errorBox->shown[0].text,
        "Cannot open file " + tmp.path() + QString::fromUtf8("/caf\xef\xbf\xbd/color16.txt."));
}

// Found there by its bytes, the web page is the help that opens, by a URL of those bytes.
TEST_F(ForeignFolder, TheHelpFileIsFoundAndOpenedByItsBytes) {
    put("color16.txt", huesnap::testing::MainFormFixture::kStandardColors);
    put("help.html", "");
    create();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(huesnap::testing::control(*form, "bHelp"), Qt::LeftButton, {}, QPoint(9, 9));
    ASSERT_EQ(fakes.opener->opened.size(), 1u);
    EXPECT_EQ(fakes.opener->opened.front().toEncoded(),
              QUrl::fromLocalFile(tmp.path()).toEncoded() + "/caf%E9/help.html");
}

}  // namespace
