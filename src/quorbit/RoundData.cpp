#include "quorbit/RoundData.h"

namespace Quorbit {

RoundData& RoundData::Inst() {
  static RoundData instance;
  return instance;
}

}  // namespace Quorbit
