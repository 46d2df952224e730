// SIGTERM and SIGINT become a request to close the window: the back end's loop sees it and asks the
// exit function, like a click on the window's close button.
#pragma once

namespace platform {

void InstallCloseSignalHandlers();
// True once for each signal received since the last call.
bool TakeCloseSignal();

}  // namespace platform
