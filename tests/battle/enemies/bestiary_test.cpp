/*
 * Puts monster types, skill types and bullet kinds into a battle one at a time and checks the
 * effect that sets each apart. The table tests hand codes and checks to a shared runner, which
 * resets the battle before each entry and then lets an arranging step place the monster that the
 * check works on. Many expected numbers are read from the design records instead of being written
 * out. The remaining tests send the whole roster through its skills and probe the limits of
 * bullets and dashes.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/actors/robot_damage.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/hazards.h"
#include "battle/enemies/telegraphs.h"

namespace dz {
namespace {

using testing::ElementsAre;

/// Puts one monster type, skill type or bullet kind into a battle and looks for its own effect.
class Bestiary : public EnemyTest {
 protected:
  // `code` labels failures and is handed to the arranging step; `check` runs after it.
  struct Case {
    int code;
    std::function<void()> check;
  };

  /// The first of the roster that `fits`; it is left with no skill but `skill_id`.
  int cast(const std::function<bool(const MonsterInform&)>& fits, int skill_id = kNone) {
    // Ordinary monsters are searched before bosses, so a boss is taken only if no monster fits.
    for (const auto* table : {&roster_.monsters, &roster_.bosses}) {
      const auto found = std::ranges::find_if(*table, fits);
      if (found == table->end()) continue;
      // Copies the untouched entry back before changing it, which undoes what an earlier case did
      // to the same record. The reference then edits the live record, so this has to happen before
      // the monster is spawned.
      MonsterInform& changed = record(found->id) = *found;
      changed.skill_id1 = skill_id;
      changed.skill_id2 = changed.skill_id3 = kNone;
      return found->id;
    }
    throw std::runtime_error("nobody in the roster has it");
  }

  void bring_type(int type, Vec2 position) {
    monster = spawn(cast([&](const MonsterInform& inform) { return inform.type == type; }), position);
  }

  /// Brings the first owner of a skill of that type, with the skill due at once and no other way to hurt.
  void bring_skill(int type) {
    // Takes the first skill of the type and then looks for an owner that has it in one of three
    // places. A failed assertion leaves only this method, not the test.
    const auto found = std::ranges::find(design().monster_skills, type, &MonsterSkillInform::type);
    ASSERT_NE(found, design().monster_skills.end());
    skill = *found;
    const int id = cast(
        [&](const MonsterInform& inform) {
          return inform.skill_id1 == skill.id || inform.skill_id2 == skill.id || inform.skill_id3 == skill.id;
        },
        skill.id);
    // Comes after cast, which would otherwise overwrite these changes with the roster's entry. The
    // basic type and the long collision interval keep other attacks out of the harm that the
    // checks add up.
    record(id).type = MONSTER_TYPE::BASIC;
    record(id).collision_interval = 9999;
    monster = spawn(id);
    // A slot is due when its timer has reached the skill's interval.
    monster->skills.my_skills[0].timer = skill.interval;
  }

  // Gives the bullet 10 damage, the number the bullet checks expect, and leaves it unlaunched so
  // that the caller decides how it moves.
  Bullet_e& shoot(int kind, Vec2 from = {-3, 0}) {
    Bullet_e& bullet = *shots().get_ebullet(kind, from);
    bullet.init_bullet(kind, 10);
    return bullet;
  }

  // True only if the telegraph appears and no harm follows for `seconds`. That time has passed
  // when it returns, so later waits count from the end of the warning.
  bool warned(const Drawable* telegraph, float seconds) {
    return soon([&] { return telegraph->node().active_in_hierarchy(); }) && !hurt_soon(seconds);
  }
  // For shooters this field holds the bullet kind. Its meaning depends on the type: the DEVIDER
  // case reads the same field as the id of the offspring.
  int basic_shot() const { return monster->my_monster_inform.etc_value; }
  float gap() { return distance(monster->position(), robot().position()); }

  // The reset comes before `arrange`, as it would otherwise remove the monster just placed.
  // Without `arrange`, the check has to set the scene itself.
  void run(const std::vector<Case>& cases, const std::function<void(int)>& arrange = {}) {
    for (const Case& entry : cases) {
      SCOPED_TRACE(testing::Message() << "code " << entry.code);
      reset();
      if (arrange) arrange(entry.code);
      entry.check();
    }
  }

  Ref<EnemyMonster> monster;
  MonsterSkillInform skill;

 private:
  // A copy taken at construction, so searches see the original types and skills even after records
  // have been edited.
  const DataSO roster_ = design();
};

TEST_F(Bestiary, EveryMonsterTypeBehavesInItsOwnWay) {
  using namespace MONSTER_TYPE;
  // The monster stands at x = 9 and must stay put for 2 seconds. Moving the robot to x = 5 brings
  // it within 4 units, which wakes the monster.
  const auto sleeps_until_near = [&] {
    EXPECT_FALSE(soon([&] { return monster->position() != Vec2{9, 0}; }, 2));
    robot().node().set_position({5, 0});
    EXPECT_TRUE(hurt_soon());
  };
  run({{BASIC,
        [&] {
          EXPECT_TRUE(hurt_soon());
          // Another 0.9 seconds of contact must not add a second hit, so the total is still one
          // collision's damage.
          driver.wait(0.9f);
          EXPECT_EQ(harm(), monster->my_monster_inform.collision_dmg);
        }},
       {SHOOTER,
        [&] {
          EXPECT_EQ(next_volley(basic_shot()).size(), 1u);
          driver.wait(3);
          EXPECT_NEAR(gap(), monster->my_monster_inform.bullet_range, 0.2f);
        }},
       {TRI_SHOOTER, [&] { EXPECT_EQ(next_volley(basic_shot()).size(), 3u); }},
       {RANDOM_SHOOTER,
        [&] {
          std::set<size_t> counts;
          // Twenty volleys give each size a chance to appear. The ordered set must then hold
          // exactly 3, 4 and 5, so a missing size fails as well as a foreign one.
          for (int shot = 0; shot < 20; ++shot) counts.insert(next_volley(basic_shot()).size());
          EXPECT_THAT(counts, ElementsAre(3, 4, 5));
        }},
       {SUITSIDE_BOMB,
        [&] {
          // The monster is already dying when it is cleared and touched again. Neither call may
          // add a second explosion or a second kill.
          const int kills = save().achieve_current_cnt[ACHIEVE_ID::KILL_ENEMY_CNT];
          EXPECT_TRUE(soon([&] { return monster->die_flag; }));
          monster->clear_monster();
          monster->explode_on_contact();
          driver.wait(1);
          EXPECT_EQ(harm(), monster->my_monster_inform.bullet_dmg);
          EXPECT_EQ(save().achieve_current_cnt[ACHIEVE_ID::KILL_ENEMY_CNT], kills + 1);
        }},
       {DEVIDER,
        [&] {
          monster->clear_monster();
          driver.wait(0.5f);
          // The parent has left the list by now, so the count is that of its offspring alone.
          ASSERT_EQ(spawner().spawned_enemy.size(), monster->traits.split_count);
          EXPECT_EQ(spawner().spawned_enemy.first()->my_monster_inform.id, monster->my_monster_inform.etc_value);
        }},
       {FLOWER, sleeps_until_near},
       {HIDE_SUPER_ARMOR, sleeps_until_near},
       {HEALER, [&] { EXPECT_TRUE(hurt_soon()); }},
       {SUPER_ARMOR,
        [&] {
          monster->dmg_event({.m_damage = 1});
          EXPECT_EQ(monster->status.stop_timer, 0);
        }},
       {NEAR_HIDE_SHOOTER,
        [&] {
          EXPECT_TRUE(soon([&] { return monster->hide_flag; }));
          // Once it is fully hidden, damage has no effect. With the robot 5.9 units away it must
          // come out and shoot.
          driver.wait(0.6f);
          EXPECT_EQ(monster->dmg_event({.m_damage = 5}), 0);
          robot().node().set_position(monster->position() + Vec2{0, 5.9f});
          EXPECT_EQ(next_volley(basic_shot()).size(), 1u);
        }},
       {FAR_STONE_SHOOTER,
        [&] {
          driver.wait(3);
          // At a distance even a head shot of 500 takes just 1 point and nothing is fired. It
          // shoots once the robot comes close.
          EXPECT_EQ(monster->dmg_event({.m_damage = 500, .m_head_shot = true}), 1);
          EXPECT_TRUE(headings(basic_shot()).empty());
          robot().node().set_position({3, 0});
          EXPECT_EQ(next_volley(basic_shot()).size(), 1u);
        }},
       {OBELISK,
        [&] {
          // The robot starts at 1.6 times the aura's radius, so the first seconds are harmless.
          // Once harm has begun it repeats within a second, and it must end with the obelisk.
          robot().node().set_position({9 - monster->traits.aura_radius * 1.6f, 0});
          EXPECT_FALSE(hurt_soon(6));
          EXPECT_TRUE(hurt_soon(60));
          EXPECT_TRUE(hurt_soon(1));
          monster->clear_monster();
          EXPECT_FALSE(hurt_soon(1.5f));
        }},
       {ETURRET,
        [&] {
          EXPECT_EQ(next_volley(basic_shot()).size(), 1u);
          monster->clear_monster();
          EXPECT_TRUE(next_volley(basic_shot()).empty());
        }},
       {FAIRY, [&] { EXPECT_TRUE(soon([&] { return gap() > 12; }, 40)); }}},
      [&](int type) {
        bring_type(type, {9, 0});
      });
}

TEST_F(Bestiary, EverySkillTypeHasItsOwnEffect) {
  using namespace MONSTER_SKILL_TYPE;
  const auto volley = [&] { return next_volley(skill.value1); };
  const auto dashes_after_a_warning = [&] {
    EXPECT_TRUE(warned(monster->gear.dash_lane, 0.5f));
    EXPECT_TRUE(soon([&] { return monster->dash.charge_flag; }));
  };
  // With the skills cleared after the first volley, only bullets already in flight can hurt. The
  // robot steps aside, so a hit means that they follow it.
  const auto is_hunted = [&] {
    EXPECT_FALSE(volley().empty());
    monster->skills.my_skills.clear();
    robot().node().set_position({-2, 3});
    EXPECT_TRUE(hurt_soon());
  };
  // Exactly one bullet, within 5 degrees of straight left.
  run({{0, [&] { EXPECT_THAT(volley(), ElementsAre(testing::AllOf(testing::Ge(-180), testing::Le(-175)))); }},
       {1,
        [&] {
          EXPECT_THAT(volley(), testing::IsSupersetOf({0, 45, 90, 135}));
        }},
       {2,
        [&] {
          EXPECT_THAT(volley(), testing::Contains(-78));
          EXPECT_THAT(volley(), testing::Contains(78));
        }},
       {3, [&] { EXPECT_NE(volley(), volley()); }},
       {4, [&] { EXPECT_EQ(count_of(volley()), 4 * skill.value2); }},
       {CHARGE,
        [&] {
          dashes_after_a_warning();
          // The robot leaves the lane once the dash has begun. The dash must hold its course past
          // x = 0 and miss, whereas CHARGE_CHASE has to turn and hit.
          robot().node().set_position({0, 4});
          EXPECT_TRUE(soon([&] { return !monster->dash.charge_flag; }));
          EXPECT_LT(monster->position().x, 0);
          EXPECT_EQ(harm(), 0);
        }},
       {CHARGE_CHASE,
        [&] {
          dashes_after_a_warning();
          robot().node().set_position({3, 3});
          EXPECT_TRUE(hurt_soon(2));
          EXPECT_EQ(harm(), skill.dmg);
        }},
       {CHARGE_TORNADO,
        [&] {
          EXPECT_EQ(next_volley(EnemyBullet::kTornado).size(), 5u);
          shots().clear();
          dashes_after_a_warning();
          EXPECT_TRUE(soon([&] { return harm() == skill.dmg + skill.value2; }));
        }},
       {BEAM,
        [&] {
          EXPECT_FALSE(hurt_soon(0.8f));
          driver.wait(1.5f);
          EXPECT_EQ(harm(), skill.dmg);
        }},
       {THROW, [&] { EXPECT_TRUE(soon([&] { return robot()._pMove.slow_timer > 0; }, 40)); }},
       {SPAWN_BULLET,
        [&] {
          driver.wait(0.5f);
          // With the caster gone and the robot on its spot, the harm can only come from what was
          // left behind. It must arrive between 2 and 3 seconds later, with value2 as the damage.
          monster->clear_monster();
          robot().node().set_position(monster->position());
          EXPECT_FALSE(hurt_soon(2));
          EXPECT_TRUE(hurt_soon(1));
          EXPECT_EQ(harm(), skill.value2);
        }},
       {TORNADO_SINGE, is_hunted},
       {TORNADO_MULTI, is_hunted},
       {LIGHTNING_SHOT,
        [&] {
          EXPECT_FALSE(volley().empty());
          // The strike lands between 0.7 and 1.2 seconds after the volley, which leaves time to
          // step away.
          EXPECT_FALSE(hurt_soon(0.7f));
          EXPECT_TRUE(hurt_soon(0.5f));
          EXPECT_EQ(harm(), skill.dmg);
        }},
       {SPAWN,
        [&] {
          driver.wait(2);
          // The 1 is the caster itself; value2 times value3 are the monsters it called.
          EXPECT_EQ(spawner().spawned_enemy.size(), 1 + skill.value2 * skill.value3);
        }},
       {JUMP_ATTACK,
        [&] {
          EXPECT_TRUE(soon([&] { return monster->gear.ring->node().active(); }));
          // The collider is off during the jump and has to be back on after the landing, or the
          // monster would stay out of reach.
          EXPECT_FALSE(monster->collider_enabled());
          robot().node().set_position(monster->position());
          EXPECT_FALSE(hurt_soon(0.7f));
          EXPECT_TRUE(hurt_soon(1));
          EXPECT_EQ(harm(), skill.dmg);
          EXPECT_TRUE(monster->collider_enabled());
        }},
       {MY_HEAL,
        [&] {
          monster->current_hp -= 3;
          driver.wait(2);
          EXPECT_EQ(monster->current_hp, monster->max_hp);
        }},
       {OTHER_HEAL,
        [&] {
          // The skill's `dmg` is the amount healed here: the maimed one goes from 2 to 2 + dmg.
          // The far one has even less health but stays at 1, being out of range.
          EnemyMonster &scratched = spawn(6, {6, 2}), &maimed = spawn(6, {6, -2}), &far = spawn(6, {-20, 0});
          scratched.current_hp -= 1;
          maimed.current_hp = 2;
          far.current_hp = 1;
          driver.wait(1);
          EXPECT_EQ(maimed.current_hp, 2 + skill.dmg);
          EXPECT_EQ(far.current_hp, 1);
        }},
       {VACCUM,
        [&] {
          EXPECT_TRUE(soon([&] { return robot().position().x > 0.3f; }));
          // The robot keeps a reference to whatever pulls it, and this must be dropped when the
          // monster goes.
          monster->clear_monster();
          EXPECT_FALSE(robot()._pMove.vacuum_tr);
        }},
       {TELEPORT,
        [&] {
          EXPECT_TRUE(warned(monster->gear.ring, 0.5f));
          EXPECT_TRUE(monster->hide_flag);
          // The robot moves after the warning has begun, so a landing right in front of it shows
          // that the destination was not fixed when the ring appeared.
          robot().node().set_position({-12, 8});
          EXPECT_TRUE(soon([&] { return !monster->hide_flag; }));
          EXPECT_LT(distance(monster->position(), robot().front_position()), 0.1f);
        }},
       {INVINCIBLE,
        [&] {
          driver.wait(0.5f);
          // Clearing must not cost any health while the protection lasts. After fvalue1 more
          // seconds an ordinary hit counts again.
          monster->clear_monster();
          EXPECT_EQ(monster->current_hp, monster->max_hp);
          driver.wait(skill.fvalue1);
          EXPECT_GT(monster->dmg_event({.m_damage = 1}), 0);
        }}},
      [&](int type) { bring_skill(type); });
}

TEST_F(Bestiary, EveryBulletKindHasItsOwnEffect) {
  using namespace EnemyBullet;
  // `bullets_left` tells whether the bullet survives its hit: 0 for those that are used up, 1 for
  // the blade, which flies on.
  const auto hit_by = [&](int kind, int bullets_left = 0) {
    shoot(kind).launch(6);
    EXPECT_TRUE(hurt_soon(1));
    EXPECT_EQ(harm(), 10);
    EXPECT_EQ(count_of(headings(kind)), bullets_left);
  };
  const auto homes = [&](int kind) {
    // The cast to a reference throws if the kind is not a guided bullet, which fails the case at
    // once. The bullet must then hold still for 0.45 seconds before it follows the robot.
    auto& bullet = dynamic_cast<GuideBullet_e&>(shoot(kind, {3, 3}));
    bullet.init_guided(4);
    driver.wait(0.45f);
    EXPECT_EQ(bullet.node().position(), (Vec2{3, 3}));
    EXPECT_TRUE(hurt_soon(4));
  };
  const auto thrown = [&](int kind, float speed) {
    Bullet_e& bullet = *shots().get_ebullet(kind, {8, 8});
    bullet.init_bullet(kind, 10, speed, 25, {8, -8});
    // Waits until the bullet has vanished and then puts the robot on that spot, so the harm comes
    // from what the bullet leaves there. That is the 25, not the 10 of the bullet itself.
    soon([&] { return !bullet.node().active(); });
    robot().node().set_position(bullet.node().position());
    driver.wait(4);
  };
  run({{kOrb, [&] { hit_by(kOrb); }},
       {kNeedle, [&] { hit_by(kNeedle); }},
       {kFireball, [&] { hit_by(kFireball); }},
       {kDoom, [&] { hit_by(kDoom); }},
       {kBlade, [&] { hit_by(kBlade, 1); }},
       {kIce,
        [&] {
          hit_by(kIce);
          EXPECT_GT(robot()._pMove.slow_timer, 1.4f);
        }},
       {kRock,
        [&] {
          hit_by(kRock);
          EXPECT_GT(robot()._pMove.stun_timer, 0.2f);
        }},
       {kInk,
        [&] {
          hit_by(kInk);
          EXPECT_GT(robot().damage().blind_timer, 0);
        }},
       {kAcid,
        [&] {
          hit_by(kAcid);
          EXPECT_GT(robot().damage().def_minus_timer, 0);
        }},
       {kTornado,
        [&] {
          homes(kTornado);
          // Unlike the bullets in hit_by, the tornado may outlast its hit, but it has to disappear
          // within 10 seconds.
          EXPECT_TRUE(soon([&] { return headings(kTornado).empty(); }, 10));
        }},
       // The second is the first one again, and must start afresh.
       {kMissile,
        [&] {
          homes(kMissile);
          homes(kMissile);
        }},
       {kBomb,
        [&] {
          thrown(kBomb, 20);
          EXPECT_EQ(harm(), 25);
        }},
       {kMine,
        [&] {
          thrown(kMine, 0);
          EXPECT_EQ(harm(), 25);
        }},
       {kSlime,
        [&] {
          thrown(kSlime, 20);
          // The puddle hurts repeatedly: four times 25, or 100, while the robot stands in it for 4
          // seconds.
          EXPECT_EQ(harm(), 4 * 25);
        }},
       {kLightning, [&] {
          // It is never launched, as it strikes where it is placed. Two seconds must bring one hit
          // of 10 and no more.
          shoot(kLightning, {0, 0});
          driver.wait(2);
          EXPECT_EQ(harm(), 10);
        }}});
}

TEST_F(Bestiary, EveryMonsterAndBossFightsWithAllItsSkills) {
  // The ids are gathered first, so the loop below holds nothing from the design tables while
  // reset() rebuilds the battle.
  std::vector<int> ids;
  for (const auto* table : {&design().monsters, &design().bosses}) {
    for (const MonsterInform& inform : *table) ids.push_back(inform.id);
  }
  for (const int id : ids) {
    SCOPED_TRACE(testing::Message() << "id " << id);
    reset();
    monster = spawn(id, {3, 0});
    // Makes all skills due at once. A timer below its interval then shows that the skill has been
    // used and its wait has started over.
    for (MonsterSkills::Slot& slot : monster->skills.my_skills) slot.timer = slot.skill.interval;
    EXPECT_TRUE(soon(
        [&] {
          return std::ranges::all_of(monster->skills.my_skills,
                                     [](auto& slot) { return slot.timer < slot.skill.interval; });
        },
        30));
    // Lets the last skill finish and its after-effects play for a second before the next monster
    // replaces this one.
    EXPECT_TRUE(soon([&] { return !monster->skills.skill_ing; }, 15));
    driver.wait(1);
  }
}

TEST_F(Bestiary, BulletsEndAtWallsAndTheirPoolsGrowOnlySoFast) {
  int made = 0;
  // Null ends the loop. No frame passes inside it, so 31 is what can be had of one kind within a
  // single frame.
  while (Bullet_e* bullet = shots().get_ebullet(EnemyBullet::kBlade, {18, 0})) {
    bullet->launch(10);
    ++made;
  }
  EXPECT_EQ(made, 31);
  driver.frame();
  EXPECT_NE(shots().get_ebullet(EnemyBullet::kOrb, {9, 9}), nullptr);
  // The blades start at x = 18 and must be gone within a second, which shows that the wall stops
  // them.
  EXPECT_TRUE(soon([&] { return headings(EnemyBullet::kBlade).empty(); }, 1));
}

TEST_F(Bestiary, ADashEndsEvenIfItsTargetGoesAndChainsAsOftenAsItsSkillSays) {
  bring_skill(MONSTER_SKILL_TYPE::CHARGE);
  MonsterSkills::Slot& slot = monster->skills.my_skills[0];
  // The value counts the dashes that follow the first, so 2 makes 3 in all.
  slot.skill.value3 = 2;
  int dashes = 0;
  driver.wait(0.1f);
  while (soon([&] { return monster->dash.charge_flag; }, 1.5f)) {
    ++dashes;
    // Moves the target by a right angle each time: after the first dash it is 6 units above the
    // monster, after the second 6 units to its right. Each dash thus has to aim anew.
    robot().node().set_position(monster->position() + Vec2{dashes % 2 ? 0 : 6, dashes % 2 ? 6 : 0});
    soon([&] { return !monster->dash.charge_flag; });
  }
  EXPECT_EQ(dashes, 3);

  slot.timer = slot.skill.interval;
  EXPECT_TRUE(soon([&] { return monster->skills.skill_ing; }));
  // Removes the robot while the skill is running. The skill and the dash must both end without a
  // target, or the monster would be stuck in them.
  robot().node().destroy();
  EXPECT_TRUE(soon([&] { return !monster->skills.skill_ing && !monster->dash.charge_flag; }));
}

}  // namespace
}  // namespace dz
