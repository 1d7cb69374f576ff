#pragma once
// Where frames are drawn: a window, an off-screen target, or nowhere.
#include <filesystem>
#include <string>

namespace platform {

class World;

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Headless runs draw only the frames somebody asked to see.
  virtual bool WantsFrame() const = 0;
  virtual void Render(World& world) = 0;
  // Saves the next drawn frame as a PNG; false (with a reason) when this renderer cannot.
  virtual bool RequestScreenshot(const std::filesystem::path& file, std::string* error) = 0;
};

// Draws nothing: for tests of the core and machines without any video driver.
class NullRenderer : public Renderer {
 public:
  bool WantsFrame() const override { return false; }
  void Render(World&) override {}
  bool RequestScreenshot(const std::filesystem::path&, std::string* error) override {
    if (error) *error = "this renderer draws nothing";
    return false;
  }
};

}  // namespace platform
