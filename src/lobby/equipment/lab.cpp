#include "lobby/equipment/lab.h"

namespace dz {

Lab::Lab(Node& node, TalvornManager&) : Component(node) {}
void Lab::lab_tab_event(int) {}
void Lab::hide_stat_inform() {}
void Lab::refresh_hardware() {}

}  // namespace dz
