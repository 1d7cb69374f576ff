/*
 * Builds an SDL software renderer over a surface it owns and copies the drawn pixels back out as a
 * texture or a PNG. Creation goes surface, renderer, device, each made on the one before, and
 * teardown runs the other way. Saving goes through the read-back, so a PNG holds what was drawn up
 * to that call.
 */
#include "platform/render/RenderTarget.h"

namespace platform {

std::unique_ptr<RenderTarget> RenderTarget::Create(int width, int height, std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<RenderTarget> {
    if (error) *error = std::move(why) + ": " + SDL_GetError();
    return nullptr;
  };
  if (width <= 0 || height <= 0) return fail("an off-screen target needs a positive size");
  // A failure from here on destroys `t`, and its destructor skips whatever was not made yet.
  std::unique_ptr<RenderTarget> t(new RenderTarget());
  t->width_ = width;
  t->height_ = height;
  t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!t->surface_) return fail("cannot make an off-screen surface");
  t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
  if (!t->renderer_) return fail("cannot make a software renderer");
  t->device_ = std::make_unique<RenderDevice>(t->renderer_);
  return t;
}

RenderTarget::~RenderTarget() {
  // Reset by hand: members are destroyed only after this body, when the renderer the device was
  // built on would be gone.
  device_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> RenderTarget::ReadPixels() const {
  std::vector<Rgba> pixels(static_cast<size_t>(width_) * height_);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                           width_ * static_cast<int>(sizeof(Rgba))) != 0)
    return nullptr;
  return Texture::FromPixels(width_, height_, std::move(pixels));
}

bool RenderTarget::SavePng(const std::filesystem::path& file, std::string* error) const {
  auto pixels = ReadPixels();
  if (!pixels) {
    if (error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  return pixels->SavePng(file.string(), error);
}

}  // namespace platform
