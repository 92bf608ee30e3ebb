#pragma once

#include "engine/render/drawable.h"
#include "services/context.h"
#include "services/rewarded_buttons.h"
#include "services/services.h"

namespace dz {

class AudioOutput;
class EndingManager;
class IntroManager;
class PlayManager;
class TalvornManager;
class TutorialManager;
class Ui;

/// The whole game: the one place that builds the scene and connects its parts. The window, the tools and the tests all
/// run this, and differ only in the platform, the sound output and the frame times that they hand it.
class Game {
 public:
  /// `platform` and `audio` must outlive it. Throws `ContentError` for bad assets.
  Game(Platform& platform, AudioOutput& audio, const std::string& assets, uint64_t seed, Vec2 screen_size);

  /// One frame, drawn if there is a canvas. Does nothing in the background.
  void step(float real_dt, Canvas* canvas = nullptr);
  /// Draws the current frame, which changes nothing.
  void draw(Canvas& canvas);

  void set_background(bool background);
  bool in_background() const { return background_; }

  Scene& scene() { return scene_; }
  Context& context() { return context_; }
  Ui& ui() { return ui_; }
  TalvornManager& lobby() { return lobby_; }
  PlayManager& battle();

 private:
  void connect();
  void apply_remote_values(const AbValues& values);

  Platform& platform_;
  AudioOutput& audio_;
  Art art_;
  Scene scene_;
  DataManager data_;
  Services services_;
  RewardedButtons rewarded_buttons_;
  Ui& ui_;
  Context context_;
  TalvornManager& lobby_;
  TutorialManager& tutorial_;
  IntroManager& intro_;
  EndingManager& ending_;
  WorldRenderer world_renderer_;
  bool background_ = false;
};

}  // namespace dz
