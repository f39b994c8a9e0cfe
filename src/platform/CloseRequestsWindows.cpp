#include "platform/CloseRequests.h"

namespace huesnap::platform {

// Windows asks a GUI program to end through its windows' messages, which reach the close
// query already.
struct CloseRequests::Handling {};

CloseRequests::CloseRequests(QObject* parent) : QObject(parent) {}

CloseRequests::~CloseRequests() = default;

}  // namespace huesnap::platform
