#pragma once
// The crack patterns. A pattern for a planet of size n lives under the name for n
// ("TearTwo" … "TearTwelve") and has n segment templates, top to bottom, plus the names of
// the two "Shade" masks showing the halves split along it.
#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace Quorbit {

// A segment template. Its children, in order: 0 the piece on the right half, 1 the piece on
// the left half, 2 the glowing crack line (the crack routine takes them by that order).
class Tear : public platform::Component {
 public:
  platform::Ref<platform::GameObject> m_Right;
  platform::Ref<platform::GameObject> m_Left;
  platform::Ref<platform::GameObject> m_Elec;

  static void Reflect(platform::ClassBuilder<Tear>& c) {
    c.Field("m_Right", &Tear::m_Right).Field("m_Left", &Tear::m_Left).Field("m_Elec", &Tear::m_Elec);
  }
};

// One crack pattern, written in the scene as {"m_Tear": [paths of Tear objects],
// "m_ShadeLeft": "...", "m_ShadeRight": "..."}.
struct TearGroup {
  std::vector<platform::Ref<Tear>> m_Tear;
  std::string m_ShadeLeft;
  std::string m_ShadeRight;

  static void Reflect(platform::ClassBuilder<TearGroup>& c) {
    c.Field("m_Tear", &TearGroup::m_Tear)
        .Field("m_ShadeLeft", &TearGroup::m_ShadeLeft)
        .Field("m_ShadeRight", &TearGroup::m_ShadeRight);
  }
};

class TearData : public platform::Component {
 public:
  // Set before its first frame; nullptr / empty outside the Quorbit scene.
  static TearData* Inst();
  static std::map<std::string, std::vector<TearGroup>>& Tear();

  std::vector<TearGroup> m_TearTwo, m_TearThree, m_TearFour, m_TearFive, m_TearSix, m_TearSeven, m_TearEight,
      m_TearNine, m_TearTen, m_TearEleven, m_TearTwelve;
  // Crack-tip templates: child 0 the tip on the cusp holder, child 1 the tip on the planet.
  std::vector<platform::Ref<platform::GameObject>> m_Cusp;

  // The pattern name for a planet of `tearCount` segments ("TearThree" outside 2..12).
  static std::string PatternName(int tearCount);
  // This component's patterns for `tearCount` segments (those of "TearThree" outside 2..12),
  // readable before its first frame fills Tear().
  const std::vector<TearGroup>& PatternsFor(int tearCount) const;

  void Start() override;
  void OnDestroy() override;
  static void Reflect(platform::ClassBuilder<TearData>& c);
};

}  // namespace Quorbit
