#include "ColorFile.h"

#include <QDir>
#include <QFile>

namespace huesnap {

void loadColorFile(const QString& path, ColorTable& table) {
    table = ColorTable{};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(cannotOpenMessage(QDir::toNativeSeparators(path).toStdString()));
    }
    fillColorTable([&file](char* buffer, std::size_t capacity) -> std::size_t {
        const qint64 n = file.read(buffer, static_cast<qint64>(capacity));
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }, table);
}

}  // namespace huesnap
