/*
 * Reads the tables of monster and boss bodies from `design/templates.json` under the given assets
 * folder.
 */
#include "battle/enemies/monster_template.h"

#include "engine/core/files.h"
#include "platform/json_records.h"

namespace dz {

MonsterTemplates load_monster_templates(const std::string& assets) {
  return json::from_text<MonsterTemplates>(read_file(assets + "/design/templates.json"), {.name = "templates.json"});
}

}  // namespace dz
