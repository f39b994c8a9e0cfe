#include "platform/Logging.h"

namespace huesnap {

// Warnings and worse only by default: what is logged here is a story for whoever asks.
Q_LOGGING_CATEGORY(lcPlatform, "huesnap.platform", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPortal, "huesnap.portal", QtWarningMsg)
Q_LOGGING_CATEGORY(lcKWin, "huesnap.kwin", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPicking, "huesnap.picking", QtWarningMsg)
Q_LOGGING_CATEGORY(lcClipboard, "huesnap.clipboard", QtWarningMsg)

}  // namespace huesnap
