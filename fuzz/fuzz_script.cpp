// The script parser: any text parses or fails with "file:line: ...", and each command read
// reads the same again from its own source line.
#include "FuzzSupport.h"
#include "platform/driver/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parsed = platform::ParseScript(fuzz::Bytes(data, size), "fuzz");
  if (!parsed.Ok()) {
    fuzz::Require(parsed.error.starts_with("fuzz:"), "an error names the file and line");
    return 0;
  }
  for (const auto& command : parsed.script->commands) {
    const auto again = platform::ParseScript(command.source, "again");
    fuzz::Require(again.Ok() && again.script->commands.size() == 1, "a command's source line parses alone");
    const auto& same = again.script->commands.front();
    fuzz::Require(same.op == command.op && same.numbers == command.numbers && same.text == command.text &&
                      same.value == command.value,
                  "a command's source line reads the same command");
  }
  return 0;
}
