/*
 * Publishes the scene's crack patterns for lookup by name. Start makes this component the current
 * instance and copies its eleven lists into one shared map; OnDestroy withdraws both. PatternName
 * and PatternsFor index their tables with the same offset, so the two tables must keep the same
 * order.
 */
#include "quorbit/TearData.h"

namespace Quorbit {

namespace {
TearData* gInst = nullptr;
}

TearData* TearData::Inst() { return gInst; }

std::map<std::string, std::vector<TearGroup>>& TearData::Tear() {
  static std::map<std::string, std::vector<TearGroup>> patterns;
  return patterns;
}

std::string TearData::PatternName(int tearCount) {
  static const char* const kNames[] = {"TearTwo",   "TearThree", "TearFour",   "TearFive",
                                       "TearSix",   "TearSeven", "TearEight",  "TearNine",
                                       "TearTen",   "TearEleven", "TearTwelve"};
  if (tearCount < 2 || tearCount > 12) return "TearThree";
  // The tables begin at size 2, so size 5 reads index 3, "TearFive".
  return kNames[tearCount - 2];
}

const std::vector<TearGroup>& TearData::PatternsFor(int tearCount) const {
  const std::vector<TearGroup>* const bySize[] = {&m_TearTwo,   &m_TearThree, &m_TearFour,  &m_TearFive,
                                                  &m_TearSix,   &m_TearSeven, &m_TearEight, &m_TearNine,
                                                  &m_TearTen,   &m_TearEleven, &m_TearTwelve};
  // The same range and fallback as PatternName, so a name and its list agree for sizes outside the
  // range too.
  if (tearCount < 2 || tearCount > 12) return m_TearThree;
  return *bySize[tearCount - 2];
}

void TearData::Start() {
  gInst = this;
  Tear().clear();
  // The lists are copied, so later changes to the fields do not reach the map. A size without
  // patterns still gets an entry, holding an empty list.
  for (int n = 2; n <= 12; ++n) Tear()[PatternName(n)] = PatternsFor(n);
}

void TearData::OnDestroy() {
  // If another TearData has started since, the map holds that one's patterns and must survive this
  // one's end.
  if (gInst != this) return;
  gInst = nullptr;
  Tear().clear();
}

void TearData::Reflect(platform::ClassBuilder<TearData>& c) {
  c.Field("m_TearTwo", &TearData::m_TearTwo)
      .Field("m_TearThree", &TearData::m_TearThree)
      .Field("m_TearFour", &TearData::m_TearFour)
      .Field("m_TearFive", &TearData::m_TearFive)
      .Field("m_TearSix", &TearData::m_TearSix)
      .Field("m_TearSeven", &TearData::m_TearSeven)
      .Field("m_TearEight", &TearData::m_TearEight)
      .Field("m_TearNine", &TearData::m_TearNine)
      .Field("m_TearTen", &TearData::m_TearTen)
      .Field("m_TearEleven", &TearData::m_TearEleven)
      .Field("m_TearTwelve", &TearData::m_TearTwelve)
      .Field("m_Cusp", &TearData::m_Cusp);
}

}  // namespace Quorbit
