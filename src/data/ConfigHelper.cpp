#include "data/ConfigHelper.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "data/ConfigAttributes.h"
#include "frame/Consts.h"
#include "platform/driver/Trace.h"
#include "platform/files/BackgroundWrites.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/time/DateTime.h"

namespace Quorbit {

namespace {

// Each value in the table's order, as a save takes it from memory.
std::vector<std::string> RecordValues() {
  std::vector<std::string> values;
  values.reserve(ConfigAttributes().size());
  for (const ConfigAttribute& attribute : ConfigAttributes()) values.push_back(attribute.write());
  return values;
}

// The record's text for values taken by RecordValues (the table never changes).
std::string RecordText(const std::vector<std::string>& values) {
  pugi::xml_document document;
  auto declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  auto data = document.append_child("Planet").append_child("Data");
  for (size_t i = 0; i < values.size(); ++i) data.append_attribute(ConfigAttributes()[i].name) = values[i].c_str();
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  return text.str();
}

// The "Data" element of a record: under the root "Planet", holding at least one of our
// values. Anything else, however well-formed, is not a record.
pugi::xml_node RecordData(const pugi::xml_document& document) {
  const pugi::xml_node data = document.child("Planet").child("Data");
  if (data.type() != pugi::node_element) return {};
  for (const ConfigAttribute& attribute : ConfigAttributes()) {
    if (data.attribute(attribute.name)) return data;
  }
  return {};
}

bool ParseRecord(std::string_view text, pugi::xml_document& document, const std::string& source, std::string& why) {
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    why = "Error parsing \"" + source + "\" at offset " + std::to_string(parsed.offset) + ": " + parsed.description();
    return false;
  }
  if (!RecordData(document)) {
    why = "\"" + source + "\" is XML but not a saved record (no \"Planet\" holding a \"Data\" with values)";
    return false;
  }
  return true;
}

void Apply(const pugi::xml_node data) {
  for (const ConfigAttribute& attribute : ConfigAttributes()) {
    if (const pugi::xml_attribute stored = data.attribute(attribute.name)) attribute.read(stored.value());
  }
}

enum class Found { Nothing, Record, NotARecord };

// What lies at `file`. Only a path that is not there at all is Nothing: a folder, a file
// without permission or one that cannot be told apart is NotARecord, with `why`.
Found Inspect(const std::string& file, pugi::xml_document& document, std::string* bytes, std::string& why) {
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(file, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    why = "Could not find file \"" + file + "\".";
    return Found::Nothing;
  }
  std::string error;
  auto text = platform::Files::ReadAll(file, &error);
  if (!text) {
    why = error;
    return Found::NotARecord;
  }
  if (!ParseRecord(*text, document, file, why)) return Found::NotARecord;
  if (bytes) *bytes = std::move(*text);
  return Found::Record;
}

// A file that exists but is not a record may still be all the player has: it is kept under
// a new name, never overwritten. False when it could not be moved (then nothing may replace it).
using Report = std::function<void(std::string)>;

std::string Stamp(platform::DateTime at) { return at.Format("yyyyMMdd-HHmmss"); }

bool SetAside(const std::string& file, const std::string& why, const char* prefix, const std::string& stamp,
              const Report& error) {
  std::string failure;
  const auto aside = platform::Files::MoveAside(file, stamp, &failure);
  if (aside) {
    error(std::string(prefix) + why + "; kept as \"" + aside->string() + "\"");
    return true;
  }
  error(std::string(prefix) + why + "; it could not be kept aside (" + failure + ") and is left as it is");
  return false;
}

void LogError(std::string text) { platform::Log::Error(text); }

// The record's file and its backup in the data folder in force: the start's load and save,
// and a save at every end, would otherwise join the same paths again.
const std::pair<std::string, std::string>& RecordFiles() {
  static std::string folder;
  static std::pair<std::string, std::string> files;
  if (const std::string& now = platform::Files::PersistentDataPath().native(); files.first.empty() || folder != now) {
    folder = now;
    files = {ConfigHelper::GetConfigFilePath(), ConfigHelper::GetBackupFilePath()};
  }
  return files;
}

// LoadConfig's reading of the main file, done while the start scene loads (ReadAhead). A save
// since then, or another data folder, makes it stale.
struct FileReadAhead {
  std::string file;
  int stale = 0;
  Found found = Found::Nothing;
  pugi::xml_document document;
  std::string why;
};
std::unique_ptr<FileReadAhead> gReadAhead;

// What saves on the writer's thread had to say, handed to the log on the main thread.
std::mutex gFailuresMutex;
std::vector<std::string> gFailures;

void ReportLater(std::string text) {
  std::lock_guard lock(gFailuresMutex);
  gFailures.push_back(std::move(text));
}

// The one place the record's file is replaced. The file there now becomes the backup if it
// is a record; one that is not a record is set aside first. Runs on the writer's thread:
// everything it needs comes in as copies.
bool ReplaceRecord(const std::string& file, const std::string& backup, const std::string& text,
                   platform::DateTime askedAt, const Report& error) {
  pugi::xml_document current;
  std::string bytes, why, failure;
  switch (Inspect(file, current, &bytes, why)) {
    case Found::Nothing:
      break;
    case Found::Record:
      if (!platform::Files::WriteAtomically(backup, bytes, &failure)) error("Saving Config:" + failure);
      break;
    case Found::NotARecord:
      if (!SetAside(file, why, "Saving Config:", Stamp(askedAt), error)) return false;
      break;
  }
  if (!platform::Files::WriteAtomically(file, text, &failure)) {
    error("Saving Config:" + failure);
    return false;
  }
  return true;
}

}  // namespace

std::string ConfigHelper::GetConfigFileDirectory() {
  return (platform::Files::PersistentDataPath() / Consts::DATA_DIRECTORY).string();
}

std::string ConfigHelper::GetConfigFilePath() {
  return (std::filesystem::path(GetConfigFileDirectory()) / Consts::CONFIG_FILE).string();
}

std::string ConfigHelper::GetBackupFilePath() {
  return (std::filesystem::path(GetConfigFileDirectory()) / (std::string(Consts::CONFIG_FILE) + ".bak")).string();
}

void ConfigHelper::ReadAhead() {
  ConfigAttributes();  // the table is built at its first use, the first frame's save otherwise
  auto ahead = std::make_unique<FileReadAhead>();
  ahead->file = RecordFiles().first;
  // Nothing saves yet, so any temporary here was left by a save that was killed.
  ahead->stale = platform::Files::RemoveStaleTemporaries(ahead->file) +
                 platform::Files::RemoveStaleTemporaries(RecordFiles().second);
  ahead->found = Inspect(ahead->file, ahead->document, nullptr, ahead->why);
  gReadAhead = std::move(ahead);
}

void ConfigHelper::LoadConfig() {
  const std::string file = RecordFiles().first, backup = RecordFiles().second;
  std::unique_ptr<FileReadAhead> ahead = std::move(gReadAhead);
  if (!ahead || ahead->file != file) {
    ReadAhead();
    ahead = std::move(gReadAhead);
  }
  if (ahead->stale > 0)
    platform::Log::Info("Loading Config:removed " + std::to_string(ahead->stale) + " unfinished save(s)");

  pugi::xml_document& document = ahead->document;
  std::string& why = ahead->why;
  switch (ahead->found) {
    case Found::Record:
      break;
    case Found::Nothing:
      // A fresh start, even with a backup left: deleting the file resets the player.
      platform::Log::Info("Loading Config:" + why);
      return;
    case Found::NotARecord:
      SetAside(file, why, "Loading Config:", Stamp(platform::DateTime::UtcNow()), LogError);
      switch (Inspect(backup, document, nullptr, why)) {
        case Found::Record:
          platform::Log::Info("Loading Config:using the backup \"" + backup + "\"");
          break;
        case Found::Nothing:
          platform::Log::Error("Loading Config:no backup either; starting from the defaults");
          return;
        case Found::NotARecord:
          SetAside(backup, why, "Loading Config:", Stamp(platform::DateTime::UtcNow()), LogError);
          platform::Log::Error("Loading Config:starting from the defaults");
          return;
      }
  }
  Apply(RecordData(document));
}

void ConfigHelper::SeveConfig() {
  gReadAhead.reset();
  ReportFailedSaves();
  const auto& files = RecordFiles();
  // Recorded when asked for, not when the disk is done, so two runs write the same trace.
  platform::Trace::RecordStrings("save", {{"path", files.first}});
  // The values are taken now; the writer makes the text, which costs the frame more.
  platform::BackgroundWrites::Post([file = files.first, backup = files.second, values = RecordValues(),
                                    at = platform::DateTime::UtcNow()] {
    ReplaceRecord(file, backup, RecordText(values), at, ReportLater);
  });
  ReportFailedSaves();  // a save written at once has its failure logged at once
}

void ConfigHelper::ReportFailedSaves() {
  std::vector<std::string> failures;
  {
    std::lock_guard lock(gFailuresMutex);
    failures.swap(gFailures);
  }
  for (const std::string& text : failures) platform::Log::Error(text);
}

bool ConfigHelper::LoadConfigText(std::string_view text, std::string* why) {
  pugi::xml_document document;
  std::string reason;
  if (!ParseRecord(text, document, "the text", reason)) {
    if (why) *why = reason;
    return false;
  }
  Apply(RecordData(document));
  return true;
}

std::string ConfigHelper::ConfigText() { return RecordText(RecordValues()); }

}  // namespace Quorbit
