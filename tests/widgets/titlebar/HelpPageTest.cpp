// Which help the help image opens: the compiled help where the desktop can show it, the web
// page where it cannot; always from the program's folder and through the desktop's opener.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "MainFormFixture.h"

using huesnap::testing::MainFormFixture;

namespace {

struct Case {
    const char* what;
    bool chm, html, chmViewer;
    const char* opened;
};

TEST(HelpPage, CompiledHelpWhereItCanBeShownElseTheWebPage) {
    const Case cases[] = {
        {"both, and a viewer for compiled help", true, true, true, "help.chm"},
        {"both, no viewer", true, true, false, "help.html"},
        {"only the web page", false, true, true, "help.html"},
        {"only the compiled help, no viewer", true, false, false, "help.chm"},
        {"neither: the missing file, which fails quietly", false, false, false, "help.chm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainFormFixture fx;
        for (const auto& [present, name] : {std::pair{c.chm, "help.chm"}, {c.html, "help.html"}}) {
            QFile file(fx.dir->filePath(name));
            if (present) {
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            }
        }
        if (c.chmViewer) fx.fakes.opener->handledSuffixes << "chm";
        fx.form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fx.form.get()));

        QTest::mouseClick(fx.control("bHelp"), Qt::LeftButton, {}, QPoint(9, 9));

        ASSERT_EQ(fx.fakes.opener->opened.size(), 1u);
        EXPECT_EQ(fx.fakes.opener->opened.front(), QUrl::fromLocalFile(fx.dir->filePath(c.opened)));
        EXPECT_TRUE(fx.fakes.errorBox->shown.empty());
    }
}

}  // namespace
