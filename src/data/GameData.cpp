/*
 * Keeps the one shared record in a function-local static, so it exists whenever it is first asked
 * for.
 */
#include "data/GameData.h"

namespace Quorbit {

GameData& GameData::Inst() {
  static GameData record;
  return record;
}

}  // namespace Quorbit
