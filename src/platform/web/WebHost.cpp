#include <emscripten.h>
#include <emscripten/threading.h>

#include <atomic>

#include "platform/bridge/UrlOpener.h"
#include "platform/host/Host.h"

// The page's script (pre.js) does the work on the JavaScript side.
EM_JS(void, vexo_persist_data, (), {
  if (Module.vexoPersist) Module.vexoPersist();
});
EM_JS(int, vexo_open_tab, (const char* url), {
  var tab = window.open(UTF8ToString(url), '_blank');
  if (!tab) return 0;
  tab.opener = null;
  return 1;
});

namespace platform::host {

namespace {

std::atomic<bool> filesChanged{false};
const std::function<bool()>* windowFrame = nullptr;

// The data folder lives in memory and is copied to IndexedDB by the page's script
// (Module.vexoPersist): all changed files in one database transaction, so a reload finds
// the old record or the new one, whole. A temporary of a save still in progress may go
// along; the next start clears it away as on a desktop.
void PersistChangedFiles() {
  if (!filesChanged.exchange(false)) return;
  vexo_persist_data();
}

void AnimationFrame(void*) {
  const bool goOn = (*windowFrame)();
  PersistChangedFiles();
  if (!goOn) emscripten_cancel_main_loop();
}

// window.open after the player's tap: the browser allows a tab shortly after a gesture.
class BrowserTab : public UrlLauncher {
 public:
  bool Launch(const std::vector<std::string>& argv, std::string* error) override {
    // The URL is the handler's last argument ("xdg-open URL" on a desktop).
    const int opened = vexo_open_tab(argv.back().c_str());
    if (!opened && error) *error = "the browser did not open a tab";
    return opened != 0;
  }
};

}  // namespace

void RunWindowFrames(const std::function<bool()>& frame, const std::function<int()>&) noexcept {
  windowFrame = &frame;
  // Rate 0: the browser's animation frames set the pace. The call never returns, and the
  // caller's frame (with `frame` in it) stays in place while the page lives.
  emscripten_set_main_loop_arg(AnimationFrame, nullptr, 0, 1);
}

std::unique_ptr<UrlLauncher> SystemUrlLauncher() { return std::make_unique<BrowserTab>(); }

bool OnMainThread(const std::function<bool()>& work) {
  if (emscripten_is_main_runtime_thread()) return work();
  // The main thread takes it up between animation frames; it never waits for this thread.
  int (*call)(const std::function<bool()>*) = [](const std::function<bool()>* w) { return (*w)() ? 1 : 0; };
  return emscripten_sync_run_in_main_runtime_thread(EM_FUNC_SIG_II, reinterpret_cast<void*>(call),
                                                    const_cast<std::function<bool()>*>(&work)) != 0;
}

void FileReplaced() { filesChanged = true; }

}  // namespace platform::host
