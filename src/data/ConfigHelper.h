#pragma once
// The player's progress on disk: one XML file, root "Planet", one element "Data" whose 46
// attributes hold GameData and the five switches kept by the audio controller, the shop and
// the item manager. Every save rewrites the whole file; a copy of the previous good file
// stays beside it so a damaged file never resets the player, and a file that is not a
// record is moved aside, never overwritten.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/DateTime.h"

namespace Quorbit {

class ConfigHelper {
 public:
  // Once at start: fills GameData and the other holders from the file. A missing file is a
  // fresh start. A file that exists but is not a record (unreadable, malformed, another
  // root, no values) is logged as an error, moved aside with the time appended, and the
  // backup is loaded if it is a record. Values the file lacks keep what they had. Also
  // removes temporaries left by a save that was killed.
  static void LoadConfig();
  // LoadConfig's file reading (and its clearing of temporaries) done now, ahead of it: the
  // start scene's load does it, not its first frame. A save in between drops it.
  static void ReadAhead();
  // Writes memory to the file (temporary file, flush, rename). The file it replaces becomes
  // the backup if it is a record. A failure is logged and leaves the previous file whole;
  // memory is untouched. The values are taken at once; the writing happens in order on the
  // background writer while the app runs it (platform::BackgroundWrites), at once otherwise.
  static void SeveConfig();
  // Logs the failures of saves written in the background since the last call.
  static void ReportFailedSaves();

  // The same two steps without the files: fills memory from a document's text (false, with
  // `why`, when the text is not a record: memory is then untouched), and the text a save writes.
  static bool LoadConfigText(std::string_view text, std::string* why = nullptr);
  static std::string ConfigText();

  // <persistent data>/Resources/Data/Config.xml and its folder.
  static std::string GetConfigFilePath();
  static std::string GetConfigFileDirectory();
  // The previous good file, "Config.xml.bak" beside the main one.
  static std::string GetBackupFilePath();

  // Value codecs. An absent text (nullopt) is the default without a log; a text that
  // does not convert is logged ("Conversion errors:") and gives the default.
  static int StringToInt32(std::optional<std::string_view> text);
  // The same for seconds since 1970, which outgrow 32 bits in 2038.
  static int64_t StringToInt64(std::optional<std::string_view> text);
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
