#include "app/ColorFile.h"

#include <QDir>

#include "platform/SharedReadFile.h"

namespace huesnap {

void loadColorFile(const platform::LocalPath& path, ColorTable& table) {
    table = ColorTable{};
    const std::unique_ptr<platform::SharedReadFile> file = platform::openSharedRead(path);
    if (!file) {
        throw EFOpenError(cannotOpenMessage(path.text().toStdString()));
    }
    fillColorTable(
        [&file](char* buffer, std::size_t capacity) { return file->read(buffer, capacity); },
        table);
}

}  // namespace huesnap
