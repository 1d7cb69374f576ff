/*
 * Serves texts by key from two dictionaries, the current language's and English, which one pass
 * over an XML resource fills together. GetText fills them on demand, so no call has to come first.
 * CreateContent picks entries by the value `language` has at that moment, so after a change of
 * language it must run again for `content` to follow.
 */
#include "data/Localization.h"

#include <pugixml.hpp>

#include "platform/assets/Resources.h"
#include "platform/log/Log.h"

namespace Quorbit {

namespace {

void AddText(std::unordered_map<std::string, std::string>& texts, const std::string& key, std::string text) {
  auto [entry, added] = texts.try_emplace(key, std::move(text));
  // A repeated key loses its text to the alert, so neither text is shown.
  if (!added) entry->second = key + Localization::ALERT_DUMPLACATION;
}

}  // namespace

void Localization::CreateContent() {
  const auto table = platform::Resources::LoadText(CONTENT_FILE_NAME);
  if (!table) return;
  pugi::xml_document document;
  if (const pugi::xml_parse_result parsed = document.load_buffer(table->data(), table->size()); !parsed) {
    platform::Log::Error(std::string(CONTENT_FILE_NAME) + ": " + parsed.description() + " at offset " +
                         std::to_string(parsed.offset));
    return;
  }
  // Without clearing, a second read would find the keys already there and turn them into
  // duplicates.
  content.clear();
  defaultContent.clear();
  // The root element, whether or not a declaration comes before it.
  const pugi::xml_node entries = document.document_element().find_child(
      [](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
  for (const pugi::xml_node entry : entries.children(XML_NODE_KEY)) {
    const std::string key = entry.attribute(XML_ATTRIBUTE_NAME).value();
    for (const pugi::xml_node text : entry.children()) {
      // Two separate tests: with `language` at "EN" the same text goes into both dictionaries.
      if (language == text.name()) AddText(content, key, text.text().get());
      if (std::string_view(LANGUAGE_ENGLISH) == text.name()) AddText(defaultContent, key, text.text().get());
    }
  }
}

std::string Localization::GetText(const std::string& key) {
  if (content.empty()) CreateContent();
  if (auto found = content.find(key); found != content.end()) return found->second;
  if (defaultContent.empty()) CreateContent();
  if (auto found = defaultContent.find(key); found != defaultContent.end()) return found->second;
  return key + ALERT_KEY_MISSING;
}

}  // namespace Quorbit
