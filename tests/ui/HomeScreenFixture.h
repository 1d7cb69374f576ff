#pragma once
// The home scene as the app has it, in-process: the delayed calls, Canvas/UI, the root with
// StartSceneMono, every home bundle, and a plug-in whose network time the test sets.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/CoroutineManeged.h"
#include "HomeFixture.h"
#include "platform/bridge/AndroidClasses.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/Text.h"
#include "ui/LockHint.h"
#include "ui/StartGameBtn.h"
#include "ui/StartSceneMono.h"
#include "ui/StartUI.h"
#include "ui/UIBaseController.h"
#include "ui/UnlockController.h"
#include "ui/UnlockedUIController.h"

namespace home_test {

// Answers the network-time question with `netTime` and writes down every call.
class NetTimePlugin : public platform::AndroidClasses {
 public:
  platform::JavaResult CallStatic(std::string_view, std::string_view method, const platform::JavaArgs& args,
                                  platform::JavaResultKind kind) override {
    calls.push_back({std::string(method), args});
    if (kind == platform::JavaResultKind::Long) return netTime;
    if (kind == platform::JavaResultKind::Int) return int32_t{0};
    if (kind == platform::JavaResultKind::String) return std::string();
    return std::monostate{};
  }
  // The text argument of every call of `method`, in order.
  std::vector<std::string> Texts(std::string_view method) const {
    std::vector<std::string> found;
    for (const auto& [name, args] : calls)
      if (name == method && !args.empty())
        if (auto* text = std::get_if<std::string>(&args.front())) found.push_back(*text);
    return found;
  }
  int Count(std::string_view method) const {
    int n = 0;
    for (const auto& call : calls) n += call.first == method;
    return n;
  }
  int64_t netTime = 0;
  std::vector<std::pair<std::string, platform::JavaArgs>> calls;
};

class HomeScreenFixture : public HomeFixture {
 protected:
  HomeScreenFixture() {
    auto made = std::make_unique<NetTimePlugin>();
    plugin = made.get();
    previousPlugin = platform::AndroidClasses::Install(std::move(made));
    platform::RegisterComponent<Quorbit::CoroutineManeged>("CoroutineManeged");
    platform::RegisterComponent<Quorbit::StartSceneMono>("StartSceneMono");
    platform::RegisterComponent<Quorbit::UIBaseController>("UIBaseController");
    platform::RegisterComponent<Quorbit::StartGameBtn>("StartGameBtn");
    platform::RegisterComponent<Quorbit::LockHint>("LockHint");
    platform::RegisterComponent<Quorbit::UnlockController>("UnlockController");
    platform::RegisterComponent<Quorbit::UnlockedUIController>("UnlockedUIController");
    for (const char* bundle : {"startui", "hint", "setui", "rateui", "uiload", "unlockedui"}) PackSource(bundle);
    engine.world().CreateObject("Frame")->AddComponent<Quorbit::CoroutineManeged>();
  }
  ~HomeScreenFixture() override { platform::AndroidClasses::Install(std::move(previousPlugin)); }

  // A visit of the home scene: its root appears and the home screen opens on the next frame.
  Quorbit::StartUI& Visit() {
    home = engine.world().CreateObject("Home");
    home->AddComponent<Quorbit::StartSceneMono>();
    Frames(2);
    return *Quorbit::StartSceneMono::Inst()->HomeUIMg().GetUI<Quorbit::StartUI>("StartUI");
  }
  // Leaves the scene: the root and the panels go.
  void Leave() {
    engine.world().Destroy(home);
    for (int i = ui->transform().childCount() - 1; i >= 0; --i) engine.world().Destroy(ui->transform().GetChild(i)->gameObject());
    Frames(1);
  }
  platform::GameObject* At(std::string_view path) {
    auto* t = ui->transform().Find(path);
    return t ? t->gameObject() : nullptr;
  }
  std::string TextAt(std::string_view path) { return At(path)->GetComponent<platform::Text>()->text; }
  void Tap(std::string_view path) {
    platform::GameObject* target = At(path);
    ASSERT_NE(target, nullptr) << path;
    if (auto* button = target->GetComponent<platform::Button>()) button->onClick.Invoke();
    else platform::PointerListener::Get(*target).onClick(*target);
  }
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

  NetTimePlugin* plugin = nullptr;
  std::unique_ptr<platform::AndroidClasses> previousPlugin;
  platform::GameObject* home = nullptr;
};

}  // namespace home_test
