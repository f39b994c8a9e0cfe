#pragma once

namespace huesnap::platform {

// Makes standard output and error reach the terminal the program was started from, where a
// window program is not given them by itself (on Windows, a program without a console of its
// own writes nowhere unless it joins its parent's). Output already redirected to a file or
// pipe stays where it goes. Call before anything is printed.
void useParentConsole();

}  // namespace huesnap::platform
