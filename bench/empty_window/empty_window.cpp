// The bare peer of the timed start-up run: an SDL window and renderer made as the game makes
// them, cleared and presented at 60 Hz for the seconds given (0: the first frame only). It
// prints when its first frame was presented, on the clock the launcher reads.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
  const char* w = std::getenv("PEER_WIDTH");
  const char* h = std::getenv("PEER_HEIGHT");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("peer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w ? std::atoi(w) : 540,
                                        h ? std::atoi(h) : 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) return 1;
  const Uint64 start = SDL_GetTicks64();
  for (bool first = true;; first = false) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) return 0;
    SDL_SetRenderDrawColor(renderer, 10, 20, 51, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (first) {
      timespec at{};
      clock_gettime(CLOCK_MONOTONIC_RAW, &at);
      std::fprintf(stderr, "first frame presented at %.6f s\n", at.tv_sec + at.tv_nsec * 1e-9);
    }
    if (SDL_GetTicks64() - start >= seconds * 1000) break;
    SDL_Delay(16);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
