#pragma once

#include <QLoggingCategory>

// One category per subsystem. All are quiet unless asked for, so that a user's terminal stays
// clean; QT_LOGGING_RULES='huesnap.*=true' tells which service was chosen and why, and what
// each platform service answered.
namespace huesnap {

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)   // huesnap.platform: services chosen, fallbacks
Q_DECLARE_LOGGING_CATEGORY(lcPortal)     // huesnap.portal: each answer of the desktop portal
Q_DECLARE_LOGGING_CATEGORY(lcKWin)       // huesnap.kwin: each answer of KWin's screenshots
Q_DECLARE_LOGGING_CATEGORY(lcPicking)    // huesnap.picking: grabs and the pointer while picking
Q_DECLARE_LOGGING_CATEGORY(lcClipboard)  // huesnap.clipboard: keeping copied text after exit

}  // namespace huesnap
