#include "data/ConfigHelper.h"

#include <filesystem>
#include <sstream>

#include <pugixml.hpp>

#include "data/ConfigAttributes.h"
#include "frame/Consts.h"
#include "platform/driver/Trace.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace Quorbit {

namespace {

// Reads and parses `file`; on failure `why` says what went wrong and `document` is empty.
bool ReadDocument(const std::string& file, pugi::xml_document& document, std::string& why) {
  document.reset();
  const auto bytes = platform::Files::ReadAll(file);
  if (!bytes) {
    std::error_code ec;
    why = (std::filesystem::exists(file, ec) ? "Could not read file \"" : "Could not find file \"") + file + "\".";
    return false;
  }
  const pugi::xml_parse_result parsed = document.load_buffer(bytes->data(), bytes->size());
  if (!parsed) {
    why = "Error parsing \"" + file + "\" at offset " + std::to_string(parsed.offset) + ": " + parsed.description();
    document.reset();
    return false;
  }
  return true;
}

std::string BuildDocumentText() {
  pugi::xml_document document;
  auto declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  auto data = document.append_child("Planet").append_child("Data");
  for (const ConfigAttribute& attribute : ConfigAttributes()) {
    data.append_attribute(attribute.name) = attribute.write().c_str();
  }
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  return text.str();
}

// Before the file is replaced, the copy beside it takes the current file, but only a
// well-formed one: a damaged file must never push out the last good copy.
void KeepBackup() {
  const std::string file = ConfigHelper::GetConfigFilePath();
  const auto bytes = platform::Files::ReadAll(file);
  if (!bytes) return;
  pugi::xml_document document;
  if (!document.load_buffer(bytes->data(), bytes->size())) return;
  std::string error;
  if (!platform::Files::WriteAtomically(ConfigHelper::GetBackupFilePath(), *bytes, &error)) {
    platform::Log::Error("Saving Config:" + error);
  }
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

void ConfigHelper::LoadConfig() {
  pugi::xml_document document;
  std::string why;
  if (!ReadDocument(GetConfigFilePath(), document, why)) {
    platform::Log::Info("Loading Config:" + why);
    // A fresh install has no copy either; only a damaged copy is worth a line.
    std::error_code ec;
    const std::string backup = GetBackupFilePath();
    if (!ReadDocument(backup, document, why) && std::filesystem::exists(backup, ec)) {
      platform::Log::Info("Loading Config:" + why);
    }
  }
  const pugi::xml_node data = document.child("Planet").child("Data");
  if (!data) return;
  for (const ConfigAttribute& attribute : ConfigAttributes()) {
    if (const pugi::xml_attribute stored = data.attribute(attribute.name)) attribute.read(stored.value());
  }
}

void ConfigHelper::SeveConfig() {
  const std::string file = GetConfigFilePath();
  const std::string text = BuildDocumentText();
  KeepBackup();
  std::string error;
  if (!platform::Files::WriteAtomically(file, text, &error)) {
    platform::Log::Error("Saving Config:" + error);
    return;
  }
  platform::Trace::Record("save", {{"path", file}});
}

}  // namespace Quorbit
