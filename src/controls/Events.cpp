#include "controls/Events.h"

namespace huesnap {

namespace {
ErrorHandler& errorHandler() {
    static ErrorHandler handler;
    return handler;
}
}  // namespace

void setErrorHandler(ErrorHandler handler) { errorHandler() = std::move(handler); }

void runHandler(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        if (!errorHandler()) throw;
        errorHandler()(error);
    }
}

}  // namespace huesnap
