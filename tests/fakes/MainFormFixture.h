#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "FakeServices.h"
#include "MainFormProbe.h"
#include "app/MainForm.h"

namespace huesnap::testing {

// The main window built with fake services, its executable folder a fresh temporary one
// holding `colorFile` as color16.txt (no file for nullopt). With Build::Later a test may
// replace a fake first and then call create().
class MainFormFixture {
public:
    enum class Build { Now, Later };

    std::unique_ptr<QTemporaryDir> dir;
    fakes::FakeServices fakes;
    std::unique_ptr<TMainForm> form;

    explicit MainFormFixture(const std::optional<QByteArray>& colorFile = kStandardColors,
                             Build build = Build::Now, const QString& dirTemplate = QString())
        : dir(dirTemplate.isEmpty() ? std::make_unique<QTemporaryDir>()
                                    : std::make_unique<QTemporaryDir>(dirTemplate)) {
        if (colorFile) {
            QFile f(dir->filePath("color16.txt"));
            if (f.open(QIODevice::WriteOnly)) f.write(*colorFile);
        }
        if (build == Build::Now) create();
    }

    TMainForm& create() {
        form = std::make_unique<TMainForm>(std::move(fakes.owned), folder());
        return *form;
    }

    // Built, shown and active, so that its shortcuts reach it.
    TMainForm& createShown() {
        if (!form) create();
        form->show();
        form->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }

    // The built window's state past its controls, and its control of that name.
    MainFormProbe probe() const { return MainFormProbe(*form); }
    template <class T = QWidget>
    T* control(const char* name) const {
        return testing::control<T>(*form, name);
    }

    // The executable folder as the program is told it: native separators, a separator last.
    QString folder() const { return QDir::toNativeSeparators(dir->path() + "/"); }
    QString colorFilePath() const { return QDir::toNativeSeparators(dir->filePath("color16.txt")); }

    // The sixteen values of the shipped colour file.
    static inline const QByteArray kStandardColors =
        "00FFFF\n000000\n0000FF\nFF00FF\n808080\n008000\n00FF00\n800000\n"
        "000080\n808000\n800080\nFF0000\nC0C0C0\n008080\nFFFFFF\nFFFF00\n";
};

}  // namespace huesnap::testing
