#include "platform/audio/AudioDevice.h"

#include <string>

#include "platform/driver/Trace.h"

namespace platform {

void SilentAudioDevice::SoundStarted(std::string_view clipName) {
  Trace::Record("sound", {{"clip", std::string(clipName)}});
}

}  // namespace platform
