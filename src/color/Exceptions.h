#pragma once

#include <stdexcept>
#include <string>

namespace huesnap {

// Errors that reach the application's default handler, which shows their message.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

class EStringListError : public Exception {
public:
    using Exception::Exception;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The default handler's rule: a full stop is added when the last character's code is above '.'.
std::string withFullStop(const std::string& message);

}  // namespace huesnap
