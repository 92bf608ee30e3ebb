#pragma once

#include <functional>
#include <memory>

#include "battle/flow/drops.h"
#include "battle/lobby_link.h"
#include "engine/scene/node.h"
#include "services/context.h"

namespace dz {

class Arsenal;
class BattleHud;
class Camera;
class EnemyShots;
class EnemySpawner;
class FarmingPanels;
class Field;
class FloatingText;
class Joystick;
class LevelUps;
class Pickups;
class Player1;
class Rocket;
class RunEnd;

/// The kinds of floating number that `spawnFieldText` shows.
namespace FieldText {
inline constexpr int kDamage = 0;
inline constexpr int kBurn = 1;
inline constexpr int kHeal = 2;
inline constexpr int kMiss = 4;
}  // namespace FieldText

/// In survival, more monsters than this overrun the robot.
inline constexpr int kSurvivalCrowdLimit = 333;

/// The two moments of a battle that move the tutorial on.
enum class TutorialCue { artifact_closed = 4, monster_died = 8 };

/// How far a run has come. It only moves on, but for the revive's way back to `live`; so a run has one result.
enum class RunPhase { none, live, revive_offer, farming_box, won, result };

/// Runs one battle at a time. It owns the battle's world, its panels and everything that lives in them.
class PlayManager : public Component {
 public:
  PlayManager(Node& node, Context& context, LobbyLink& lobby_link);
  ~PlayManager() override;

  Context& game;
  LobbyLink& lobby;
  /// Called only while the tutorial is unfinished.
  std::function<void(TutorialCue)> on_tutorial_cue = [](TutorialCue) {};
  /// A run was given up or its result closed; the lobby takes over next.
  std::function<void()> on_run_closed = [] {};

  // The state of the run

  /// Empty between runs, and from a while after its death until a revive.
  Ref<Player1> _player1;
  RunPhase phase = RunPhase::none;
  int play_type = 0;
  bool play_flag = false;
  /// Only `set_pause` writes it.
  bool pause_flag = false;
  bool clear_flag = false;
  /// Never null: a stage without waves until a run chooses one.
  const chapterInform* current_chapter_i;
  float elapsed_time = 0;
  float bc_elapsed_time = 0;
  /// The experience that a boss challenge started with, which its result does not pay for.
  int bc_start_exp = 0;
  int survival_score = 0;
  bool farming_boss_die = false;

  /// Whether the actors do their frame's work.
  bool running() const { return play_flag && !pause_flag; }
  /// The robot's run record or, once the robot has gone, the copy that it left in the save.
  Player1Data& run_record() const;

  // What it owns

  /// The root of the battle's world and its display; a run's start shows both.
  Node& playWorldObj() const;
  Node& playPanel() const;
  Camera& cvCam() const;
  Joystick& joystick() const;
  FloatingText& floating_text() const;
  Field& field() const;
  BattleHud& hud() const;
  Pickups& pickups() const;
  Arsenal& arsenal() const;
  EnemySpawner& spawner() const;
  EnemyShots& enemy_shots() const;
  LevelUps& level_ups() const;
  FarmingPanels& farming() const;
  RunEnd& run_end() const;
  Rocket& rocket() const;

  // Starting

  /// Confines the camera, and moves the field's walls, for the save's play type.
  void cvCamSetBoundary();
  /// Half the height of the battle's view, which every run starts with; the remote values choose it.
  void set_view_size(float size);
  void initPlay(bool m_load_flag, bool m_revive_flag);
  /// Readies the battle for the tutorial: an empty field and stage, no robot, and the plain display.
  void initPlay_tutorial();
  /// The tutorial's robot, and the hand-over from the tutorial to the first chapter.
  void make_player1(Vec2 m_pos);
  void initPlay_tutend();
  void change_spawn_speed(int m_target);
  void clear_field_objs();

  // While it runs

  void set_pause(bool m_flag);
  /// Ends the pause, unless a panel that needs it is still open.
  void resume();
  /// Does nothing without a robot, or once the run has ended in a panel.
  void showPausePanel();
  /// The Back key while the battle's display is shown. `close_detail` closes an equipment detail if one is open, and
  /// tells whether it did.
  void press_back(const std::function<bool()>& close_detail);
  int getLevel() const;
  bool check_set_arti(int m_target, int add_arti) const;
  void spawnFieldText(int m_text_type, int m_number, bool m_crt_flag, Vec2 target_pos);
  void monster_die(const MonsterInform& m_target_monster_i, Vec2 monster_pos, bool m_boss_flag, bool m_spawn_flag,
                   bool no_exp);
  void new_artifact_event();
  void show_event_panel();
  void show_farming_reward_panel(bool m_chipset_flag);
  /// False once the run has ended, and while another find is open: boxes and event objects then stay as they are.
  bool takes_finds() const;

  /// The registered bosses that are alive; a dying one removes itself.
  RefList<Node> boss_obj;
  void setBoss(Node& m_target);
  void boss_refreshHP();

  // Ending

  void set_got_rd(int m_got_d, int m_got_r, int m_got_o);
  void gameover_event();
  void boss_die();
  void bc_clear();
  void epic_clear();
  void show_gameover_result();
  void quit_confirm_yes();
  /// The grants of the rewarded placements.
  void get_result_reward2x();
  void revive_event();
  void get_farming_reward_complete();
  /// Empties the field, closes every panel, removes the robot and stores a fresh run record, without saving.
  void close_run();

  void update(float dt) override;

 private:
  struct Parts;

  void go_live();
  void make_player1(bool m_load_flag, bool m_revive_flag);
  Player1& replace_robot(const Player1Data& record, bool revive);
  void outfit_new_run(Player1& robot);
  void start_stage();
  void seed_field();
  void tick_survival(Player1& robot);
  void credit_kill(const MonsterInform& monster);
  void drop_loot(const MonsterInform& monster, Vec2 position, Fallen fallen);

  std::unique_ptr<Parts> parts_;
  DropOdds odds_;
  float view_size_;
};

}  // namespace dz
