#pragma once
// Registration of the Quorbit scene's components: the play (manager, planets, bar, player,
// debris) and the view (camera, scenery, animation cues, playing screen).

namespace Quorbit {

void RegisterQuorbitPlayComponents();
void RegisterQuorbitViewComponents();
void RegisterQuorbitScreenComponents();

}  // namespace Quorbit
