#pragma once
// Texts by key from the text table resource "LocalizationText": an XML root whose first
// element holds <TextKey name="..."> entries, one child per language code with the text.
// The table is read on the first lookup and again whenever a dictionary is found empty.
#include <string>
#include <unordered_map>

namespace Quorbit {

class Localization {
 public:
  static constexpr const char* LANGUAGE_ENGLISH = "EN";
  static constexpr const char* LANGUAGE_SIMPLIFIED_CHINESE = "CN";
  static constexpr const char* LANGUAGE_JAPANESE = "JP";
  static constexpr const char* LANGUAGE_FRENCH = "FR";
  static constexpr const char* LANGUAGE_GERMAN = "GE";
  static constexpr const char* LANGUAGE_ITALY = "IT";
  static constexpr const char* LANGUAGE_KOREA = "KR";
  static constexpr const char* LANGUAGE_RUSSIA = "RU";
  static constexpr const char* LANGUAGE_SPANISH = "SP";

  static constexpr const char* XML_NODE_KEY = "TextKey";
  static constexpr const char* XML_ATTRIBUTE_NAME = "name";
  static constexpr const char* CONTENT_FILE_NAME = "LocalizationText";
  static constexpr const char* ALERT_DUMPLACATION = " has been found multiple times in the XML allowed only once!";
  static constexpr const char* ALERT_KEY_MISSING = " No Text defined";

  // Texts of the current language, and English as the fallback.
  static inline std::unordered_map<std::string, std::string> content;
  static inline std::unordered_map<std::string, std::string> defaultContent;
  static inline std::string language = LANGUAGE_ENGLISH;

  // The text for `key`: the current language's, else English, else the key followed by
  // " No Text defined". A key listed twice reads as the key with the duplication alert.
  static std::string GetText(const std::string& key);

  // Reads the table into both dictionaries. A table that is missing or not XML is logged
  // and the dictionaries stay as they were.
  static void CreateContent();
};

}  // namespace Quorbit
