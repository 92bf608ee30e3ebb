#include "lobby/equipment/equipment.h"

namespace dz {

Equipment::Equipment(Node& node, TalvornManager&) : Component(node) {}
void Equipment::open_tab(int) {}
void Equipment::show_run_chipset_detail(int) {}
bool Equipment::close_detail() { return false; }
bool Equipment::close_extraction_result() { return false; }

}  // namespace dz
