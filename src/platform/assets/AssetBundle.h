#pragma once
// Asset bundles: one file per bundle under the streaming-assets folder "Data/", holding
// prefabs, pictures and sounds by name. See BundleFormat.h for the file's layout.
//
// A bundle keeps what was loaded from it alive until it is unloaded. Unload(true) also
// destroys every object instantiated from its prefabs, and the pictures and sounds it
// handed out read as empty from then on.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/render/SvgSize.h"

namespace platform {

class AudioClip;
class GameObject;
class Sprite;
class Transform;
class AssetBundle;

// A prefab handed out by a bundle: instantiate it to get objects.
class Prefab {
 public:
  const std::string& name() const { return name_; }
  // A new "<name>(Clone)" under `parent` (or a root of the active scene), awake; its
  // picture and sound names resolve inside the bundle first.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  const Json& data() const { return data_; }

 private:
  friend class AssetBundle;
  std::string name_;
  Json data_;
  std::weak_ptr<AssetBundle> bundle_;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  // Reads a bundle file; nullptr (and a logged error) when missing or malformed.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
  // Reads, parses and checks these files on the workers, for a scene expected soon: the next
  // LoadFromFile of each takes that work (waiting for it if need be) instead of parsing in
  // its frame. Main thread only, as are LoadFromFile and ForgetReadAhead.
  static void ReadAhead(const std::vector<std::filesystem::path>& files);
  // Drops what no load took.
  static void ForgetReadAhead();
  // How often a bundle file was read in this process, ahead or not (tests tell caching from
  // reloading).
  static int LoadCount(const std::filesystem::path& file);

  ~AssetBundle();
  const std::string& name() const { return name_; }
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(const std::string& name) const { return entries_.count(name) > 0; }

  // nullptr (and a logged error) when the bundle has no such asset of that type.
  std::shared_ptr<Prefab> LoadPrefab(const std::string& name);
  std::shared_ptr<Sprite> LoadSprite(const std::string& name);
  std::shared_ptr<AudioClip> LoadAudioClip(const std::string& name);
  std::vector<std::shared_ptr<Prefab>> LoadAllPrefabs();
  std::vector<std::shared_ptr<Sprite>> LoadAllSprites();
  std::vector<std::shared_ptr<AudioClip>> LoadAllAudioClips();

  void Unload(bool unloadAllLoadedObjects);
  bool unloaded() const { return unloaded_; }

 private:
  friend class Prefab;
  struct Entry {
    std::string type;  // "GameObject", "Sprite", "AudioClip"
    Json json;         // prefab data, or the packed file (a picture's without its data)
    std::shared_ptr<void> loaded;
    // A picture's file, decoded when the bundle is read (empty: its data is not base64), and
    // an SVG's declared size: work a load's frame need not do.
    std::optional<std::string> bytes;
    std::optional<SvgSizeResult> svgSize;
  };
  // A bundle file read and checked: its entries, or the message its load logs. On any thread.
  struct Contents {
    std::string name;
    std::map<std::string, Entry> entries;
    std::string error;
  };
  static Contents Read(const std::filesystem::path& file);
  struct Ahead;
  static std::map<std::string, Ahead>& ReadsAhead();
  Entry* Find(const std::string& name, const char* type);
  std::shared_ptr<void> AssetFor(std::type_index type, const std::string& name);

  std::string name_;
  std::filesystem::path file_;
  std::map<std::string, Entry> entries_;
  std::vector<Ref<GameObject>> made_;  // objects instantiated from this bundle's prefabs
  bool unloaded_ = false;
};

}  // namespace platform
