#pragma once
// What differs between the desktop and a web browser, behind one set of calls. The build
// picks one implementation: src/platform/desktop/ or src/platform/web/.
#include <functional>
#include <memory>

namespace platform {

class UrlLauncher;

namespace host {

// Runs the window's frames: `frame` runs one and says whether to go on; `rate` is the frame
// rate to hold, or 0 when the next frame is due at once (the last one showed nothing). A desktop paces the frames itself and returns once `frame` says stop; a
// browser runs one frame per animation frame and this call never returns.
// noexcept: see app::RunApp, whose state stays on the stack below it.
void RunWindowFrames(const std::function<bool()>& frame, const std::function<int()>& rate) noexcept;

// The open-URL handler: the desktop's (xdg-open), or a new browser tab.
std::unique_ptr<UrlLauncher> SystemUrlLauncher();

// Runs `work` on the main thread and waits for it: a browser's sound lives there only. A
// desktop runs it where it is called.
bool OnMainThread(const std::function<bool()>& work);

// Called from any thread once a file has been replaced whole; a browser then copies the
// data folder to its persistent storage after the frame.
void FileReplaced();

}  // namespace host
}  // namespace platform
