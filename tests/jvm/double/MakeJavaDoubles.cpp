// Writes the Java test doubles of the plug-in class and the host activity from the plug-in's
// catalogue, so the classes the JVM tests call can never drift from what the bridge sends:
//   vexo_java_doubles OUT_DIR  ->  OUT_DIR/<package path>/<Class>.java for both classes
// Each method hands its arguments to CallRecord, which writes the call down and answers.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/bridge/JavaSignature.h"
#include "platform/bridge/PluginCatalogue.h"
#include "services/ProductSettings.h"

namespace {

std::string_view Recorder(platform::JavaResultKind kind) {
  switch (kind) {
    case platform::JavaResultKind::Int: return "return CallRecord.answerInt";
    case platform::JavaResultKind::Long: return "return CallRecord.answerLong";
    case platform::JavaResultKind::String: return "return CallRecord.answerString";
    case platform::JavaResultKind::Void: break;
  }
  return "CallRecord.call";
}

std::string Method(const platform::NativeMethod& m) {
  std::string params, values;
  for (size_t i = 0; i < m.args.size(); ++i) {
    const std::string name = "a" + std::to_string(i);
    params += (i ? ", " : "") + std::string(platform::JavaTypeName(m.args[i])) + " " + name;
    values += ", (Object) " + name;  // a lone String[] must stay one argument, not the varargs
  }
  return "  public static " + std::string(platform::JavaTypeName(m.result)) + " " + std::string(m.name) + "(" +
         params + ") {\n    " + std::string(Recorder(m.result)) + "(\"" + std::string(m.name) + "\"" + values +
         ");\n  }\n";
}

bool Write(const std::filesystem::path& dir, std::string_view classPath, std::span<const platform::NativeMethod> methods) {
  const auto dot = classPath.rfind('.');
  const std::string package(classPath.substr(0, dot)), name(classPath.substr(dot + 1));
  std::string folder = package;
  for (char& c : folder)
    if (c == '.') c = '/';
  const auto file = dir / folder / (name + ".java");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file);
  out << "// Written by vexo_java_doubles from the plug-in's catalogue; do not edit.\n"
      << "package " << package << ";\n\n"
      << (package == "com.tolvane.adplugin" ? "" : "import com.tolvane.adplugin.CallRecord;\n\n")
      << "public final class " << name << " {\n  private " << name << "() {}\n\n";
  for (const auto& m : methods) out << Method(m);
  out << "}\n";
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vexo_java_doubles OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  if (!Write(dir, platform::kAdPluginClass, platform::PluginMethods()) ||
      !Write(dir, TolvaneGame::Tools::ProductSettings::HostActivityClass, platform::ActivityMethods())) {
    std::cerr << "vexo_java_doubles: cannot write into " << dir << '\n';
    return 1;
  }
  return 0;
}
