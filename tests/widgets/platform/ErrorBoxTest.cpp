#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/QtServices.h"

namespace huesnap::platform {
namespace {

struct SeenBox {
    bool found = false;
    QString caption;
    QStringList plainLabels;  // texts of the labels that show their text as it stands
    QString copied;
};

// Shows the box, looks at it from inside its modal loop, copies it with Ctrl+C and closes it.
SeenBox showAndInspect(const QString& caption, const QString& text) {
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen.found = true;
        seen.caption = box->windowTitle();
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->textFormat() == Qt::PlainText) seen.plainLabels << label->text();
        }
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        seen.copied = QGuiApplication::clipboard()->text();
        box->accept();
    });
    QtErrorBox().show(nullptr, caption, text);
    return seen;
}

TEST(ErrorBox, ShowsTheMessageAsTextEvenWhereItLooksLikeMarkup) {
    const QString message = QStringLiteral("Cannot open file /tmp/<b>x</b>/color16.txt.");
    const SeenBox seen = showAndInspect(QStringLiteral("Huesnap 1.1"), message);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.caption, QStringLiteral("Huesnap 1.1"));
    EXPECT_TRUE(seen.plainLabels.contains(message)) << seen.plainLabels.join('|').toStdString();
    EXPECT_TRUE(seen.copied.contains(message)) << seen.copied.toStdString();
}

}  // namespace
}  // namespace huesnap::platform
