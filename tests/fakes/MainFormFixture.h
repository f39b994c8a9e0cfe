#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "FakeServices.h"
#include "Main.h"

namespace huesnap::testing {

// A main window built with fake services, its executable folder a fresh temporary one
// holding `colorFile` as color16.txt (none when empty).
struct MainFormFixture {
    QTemporaryDir dir;
    fakes::FakeServices fakes;
    std::unique_ptr<TMainForm> form;

    explicit MainFormFixture(const QByteArray& colorFile = kStandardColors) {
        if (!colorFile.isEmpty()) {
            QFile f(dir.filePath("color16.txt"));
            if (f.open(QIODevice::WriteOnly)) f.write(colorFile);
        }
        form = std::make_unique<TMainForm>(std::move(fakes.owned), dir.path() + "/");
    }

    static inline const QByteArray kStandardColors =
        "00FFFF\n000000\n0000FF\nFF00FF\n808080\n008000\n00FF00\n800000\n"
        "000080\n808000\n800080\nFF0000\nC0C0C0\n008080\nFFFFFF\nFFFF00\n";
};

}  // namespace huesnap::testing
