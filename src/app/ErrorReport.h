#pragma once

#include <exception>

#include "platform/Platform.h"

class QWidget;

namespace huesnap {

// Shows an error that escaped a handler: one modal box, captioned with the application title.
void reportException(platform::ErrorBox& box, QWidget* parent, const std::exception& error);

}  // namespace huesnap
