#include <shlwapi.h>
#include <windows.h>

#include <QFileInfo>

#include "platform/FileHandlers.h"

namespace huesnap::platform {

bool desktopHasHandlerFor(const QString& filePath) {
    const QString suffix = '.' + QFileInfo(filePath).suffix();
    DWORD size = 0;
    // With no buffer the call only tells whether, and how long, the program's path is.
    const HRESULT result =
        AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, ASSOCSTR_EXECUTABLE,
                          reinterpret_cast<LPCWSTR>(suffix.utf16()), L"open", nullptr, &size);
    return (result == S_OK || result == S_FALSE) && size > 1;
}

}  // namespace huesnap::platform
