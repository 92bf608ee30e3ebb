#pragma once

#include "engine/scene/routine.h"
#include "lobby/notice_views.h"

namespace dz {

struct NoticeMarkers;
class TalvornManager;

/// Announces, one after another, what a first clear has opened.
class Notices {
 public:
  explicit Notices(TalvornManager& lobby);

  /// Shows the first that is due, if any.
  void show_first();
  /// The Back key: closes the notice that is open, and tells whether one was.
  bool close();

 private:
  void show_new_chapter_panel();
  void show_new_chipset_drone(int m_type);
  /// The first pet shares the drone's marker.
  void show_new_companion();
  void fill_new_chipset();
  void fill_new_companion(bool pet);
  void fill_new_item(std::string_view kind, TextId headline, TextId name, TextId description);
  void show_new_content_panel();
  /// Shows the panel in place of the main panel. The motion ends with the panel.
  void announce(Widget& panel, Routine motion);

  Routine new_chapter_motion();
  Routine new_chipset_motion();
  Routine new_content_motion();
  void sound_play_anim(int m_target);

  void dismiss(Widget& panel);
  void hide_new_chapter();
  void hide_new_chipset();
  void hide_new_content();

  TalvornManager& lobby_;
  Context& game_;
  NoticeMarkers& due_;
  ChapterNoticeView chapter_;
  ItemNoticeView item_;
  ContentNoticeView content_;
  /// A drone or a pet was announced: a good moment to ask for a review.
  bool review_timing = false;
};

}  // namespace dz
