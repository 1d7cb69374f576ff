// Base64: any bytes encode and decode back; any text decodes or is refused, and what it
// decodes to encodes to a text that decodes the same.
#include "FuzzSupport.h"
#include "platform/assets/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::string encoded = platform::Base64Encode(bytes);
  fuzz::Require(encoded.size() % 4 == 0, "an encoding is whole quads");
  const auto back = platform::Base64Decode(encoded);
  fuzz::Require(back && *back == bytes, "bytes encode and decode back");
  if (const auto decoded = platform::Base64Decode(bytes)) {
    fuzz::Require(decoded->size() <= size / 4 * 3, "decoding never grows");
    fuzz::Require(platform::Base64Decode(platform::Base64Encode(*decoded)) == decoded, "decoded bytes round-trip");
  }
  return 0;
}
