/*
 * Fills a map of file contents keyed by asset name, which loads then empty one entry at a time.
 * Read works through a list that grows as parsed data files name more pictures, while Take moves
 * entries out and Forget drops the rest. One mutex guards the map and the generation counter; a
 * caller gets the number from Generation first and hands it to Read, whose results count only
 * while it still matches.
 */
#include "platform/files/AssetReadAhead.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <unordered_map>

#include "platform/files/Files.h"

namespace platform {

namespace {
std::mutex gMutex;
std::unordered_map<std::string, AssetReadAhead::File> gRead;
uint64_t gGeneration = 0;

// Only `s` is lowercased, so `tail` must be given in lower case: "Hero.PNG" ends with ".png".
bool EndsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), s.rbegin(), [](char a, char b) {
           return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
         });
}
}  // namespace

bool AssetReadAhead::IsSvg(const std::string& name) { return EndsWith(name, ".svg"); }
bool AssetReadAhead::IsPicture(const std::string& name) { return EndsWith(name, ".png") || IsSvg(name); }

uint64_t AssetReadAhead::Generation() {
  std::lock_guard lock(gMutex);
  return gGeneration;
}

void AssetReadAhead::Read(const std::vector<std::string>& names, uint64_t since) {
  const std::filesystem::path& assets = Files::AssetsPath();
  std::vector<std::string> queue = names;
  for (size_t i = 0; i < queue.size(); ++i) {
    // A copy, since the push_back below may reallocate the queue.
    const std::string name = queue[i];
    {
      std::lock_guard lock(gMutex);
      if (gGeneration != since) return;
      if (gRead.contains(name)) continue;
    }
    // Names from data stay inside the assets folder.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) continue;
    if (auto bytes = Files::ReadAll(assets / name)) {
      File file{std::move(*bytes), std::nullopt, std::nullopt};
      if (IsSvg(name)) file.svgSize = ReadSvgSize(file.bytes);
      if (EndsWith(name, ".json")) {
        file.json = Json::parse(file.bytes, nullptr, false);
        if (file.json->is_discarded()) {
          file.json.reset();  // its load reads it again and says what is wrong
          continue;
        }
        file.bytes.clear();
        for (std::string& picture : PicturesNamedIn(*file.json)) queue.push_back(std::move(picture));
      }
      std::lock_guard lock(gMutex);
      // The disk read ran without the lock, so a Forget may have come in between; checking again
      // keeps stale bytes out.
      if (gGeneration == since) gRead.emplace(name, std::move(file));
    }
  }
}

std::optional<AssetReadAhead::File> AssetReadAhead::Take(const std::string& name) {
  std::lock_guard lock(gMutex);
  auto it = gRead.find(name);
  if (it == gRead.end()) return std::nullopt;
  File file = std::move(it->second);
  gRead.erase(it);
  return file;
}

void AssetReadAhead::Forget() {
  // Declared before the lock, so it is destroyed after the unlock and freeing many files holds
  // nobody up.
  std::unordered_map<std::string, File> dropped;
  std::lock_guard lock(gMutex);
  ++gGeneration;
  dropped.swap(gRead);
}

}  // namespace platform
