// The SVG size scanner: any text gives a size in range, an error, or neither.
#include <cmath>

#include "FuzzSupport.h"
#include "platform/render/SvgSize.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto read = platform::ReadSvgSize(fuzz::Bytes(data, size));
  fuzz::Require(!(read.size && !read.error.empty()), "a size or an error, not both");
  if (read.size)
    for (const float side : {read.size->width, read.size->height})
      fuzz::Require(std::isfinite(side) && side > 0 && side <= 1e6f, "a size is above 0 and at most 1000000");
  return 0;
}
