#pragma once
// The player's progress on disk: one XML file, root "Planet", one element "Data" whose 46
// attributes hold GameData and the five switches kept by the audio controller, the shop and
// the item manager. Every save rewrites the whole file; a copy of the previous good file
// stays beside it so a damaged file never resets the player.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/DateTime.h"

namespace Quorbit {

class ConfigHelper {
 public:
  // Fills GameData and the other holders from the file, or from the backup when the file
  // is missing or not well-formed XML. Values the file lacks keep what they had.
  static void LoadConfig();
  // Writes memory to the file (temporary file, flush, rename). A failure is logged and
  // leaves the previous file whole; memory is untouched.
  static void SeveConfig();

  // <persistent data>/Resources/Data/Config.xml and its folder.
  static std::string GetConfigFilePath();
  static std::string GetConfigFileDirectory();
  // The previous good file, "Config.xml.bak" beside the main one.
  static std::string GetBackupFilePath();

  // Value codecs. An absent text (nullopt) is the default without a log; a text that
  // does not convert is logged ("Conversion errors:") and gives the default.
  static int StringToInt32(std::optional<std::string_view> text);
  // "True"/"False" in any case, white space around allowed; anything else is false.
  static bool StringToBool(std::optional<std::string_view> text);
  static std::vector<int> String2IntList(std::optional<std::string_view> text);
  // An empty list gives nullopt, written as an empty attribute.
  static std::optional<std::string> IntList2String(const std::vector<int>& list);
  // Dates are written "MM/dd/yyyy HH:mm:ss"; read in that form, "M/d/yyyy h:mm:ss tt" or
  // ISO 8601. Nothing else reads: nullopt, and the caller keeps its value.
  static std::string DateToString(platform::DateTime date);
  static std::optional<platform::DateTime> StringToDate(std::string_view text);
};

}  // namespace Quorbit
