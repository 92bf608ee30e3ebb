/*
 * Forwards sprite look-ups to the scene's art and interface clips to the sound manager, without
 * caching anything itself.
 */
#include "services/context.h"

#include "engine/render/art.h"
#include "presentation/sound_manager.h"

namespace dz {

const Sprite& Context::sprite(std::string_view name) const { return scene.art().sprite(name); }
const Sprite& Context::sprite(std::string_view prefix, int number) const { return scene.art().sprite(prefix, number); }
void Context::play(Clip clip) const { sound.PlayFx3(clip); }

}  // namespace dz
