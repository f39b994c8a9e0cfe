#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <QDir>
#include <algorithm>

#include "platform/SharedReadFile.h"

namespace huesnap::platform {

namespace {

class WindowsSharedReadFile : public SharedReadFile {
public:
    explicit WindowsSharedReadFile(HANDLE handle) : handle_(handle) {}
    ~WindowsSharedReadFile() override { ::CloseHandle(handle_); }
    WindowsSharedReadFile(const WindowsSharedReadFile&) = delete;
    WindowsSharedReadFile& operator=(const WindowsSharedReadFile&) = delete;

    std::size_t read(char* buffer, std::size_t capacity) override {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(capacity, 1u << 30));
        DWORD got = 0;
        if (!::ReadFile(handle_, buffer, wanted, &got, nullptr)) return 0;
        return got;
    }

private:
    HANDLE handle_;
};

}  // namespace

std::unique_ptr<SharedReadFile> openSharedRead(const LocalPath& path) {
    const std::wstring name = path.text().toStdWString();
    // Read sharing only: fails while a writer has the file open, and keeps writers out.
    const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        return nullptr;
    }
    return std::make_unique<WindowsSharedReadFile>(handle);
}

}  // namespace huesnap::platform
