#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "data/language.h"
#include "data/save_record.h"
#include "engine/text/format.h"
#include "platform/date_time.h"

namespace dz {

class Device;
class KeyValueStore;
class Random;

/// The key under which the store holds the save record's JSON text.
inline constexpr char kSaveKey[] = "VESKLive";

/// The scores of made-up players, ascending.
struct RankingData {
  std::vector<int> scores;
};

/// Owns the save record, the design data and the current language. Nothing is saved unless a caller saves it.
class DataManager {
 public:
  struct Hooks {
    /// Show this to the player: a save failed. Not called again until a save has succeeded.
    std::function<void(const std::string&)> show_alert = [](const std::string&) {};
    /// The cloud read has ended; with true, its record waits in `serverPlayerData`.
    std::function<void(bool)> loaded_server_data = [](bool) {};
    /// These two are connected by `Services`.
    std::function<void()> adopted_server_data = [] {};
    std::function<void()> sign_out = [] {};
  };

  /// Reads the design data and every language from the baked `assets`; throws `ContentError`.
  DataManager(KeyValueStore& store, Device& device, Random& random, std::string assets);
  DataManager(const DataManager&) = delete;

  Hooks hooks;
  /// Always the same object: loading assigns to it.
  PlayerData myPlayerData;
  std::optional<PlayerData> serverPlayerData;
  /// Set while `serverPlayerData` holds only what this version can read of a newer version's record: the text as that
  /// version wrote it, which is what taking the copy keeps.
  std::optional<std::string> serverPlayerText;
  ScoreClass score_class;
  DataSO data_so;
  std::vector<LanguageSO> lan_so;
  /// The current language.
  UILanguageData uILanguageData;

  /// The text of a file among the assets, if there is one.
  std::optional<std::string> getJsonData(const std::string& resources_path) const;

  // Saving

  /// The stored record, made safe; else the previous good save; else a new record.
  void loadPlayerData();
  void savePlayerData() { playerDataWrite(myPlayerData); }
  void playerDataWrite(const PlayerData& writePlayerData);
  std::string GetPlayerDataString() const;
  std::string GetScoreDataString() const;
  /// Takes the result of the cloud read, whatever its size, and calls `loaded_server_data`. A text that is not a save
  /// record, nor one of a newer version, is a failed read instead: it calls nothing and returns false.
  bool SetServerData(const std::optional<std::string>& server_json_data);
  /// Adopts `serverPlayerData` and saves it as it came; the record in play is then cut of what no save holds, as a
  /// stored save is when it is loaded.
  void ChangeLocalData();
  /// Whether a cloud copy holds nothing that the player would lose to this device's record: it holds what the live
  /// record holds, or what the record held when this launch loaded it (`hold_the_same`). Such a copy is this device's
  /// own, written before the device kept what it had seen of the cloud, or a copy that another device left unchanged.
  bool holds_nothing_new(const std::string& copy) const;
  /// Removes the stored record and its previous save, and starts a new record.
  void erase_player();
  /// Signs out, erases the player and quits.
  void resetData();

  // Texts

  void LoadStaticData() { LoadLanguageData(); }
  /// Applies the record's language, which a first start takes from the system, and refills the bound labels.
  void LoadLanguageData();
  /// Valid until the language changes. Throws `ContentError` when there is no such text.
  const std::string& text(TextId id) const { return uILanguageData.at(id); }
  const std::string& text(TextList list, int index) const { return text({list, index}); }
  /// Fills a fixed label now, if a language is loaded, and after every change of language. There is no unbinding.
  void bind_label(TextId id, std::function<void(const std::string&)> fill);
  /// How the current language writes numbers. Valid until the language changes.
  NumberMarks number_marks() const;
  /// The text with its numbered placeholders filled, the numbers written as the current language writes them.
  template <class First, class... Rest>
  std::string text(TextId id, const First& first, const Rest&... rest) const {
    return format(number_marks(), text(id), first, rest...);
  }
  /// The word for a weapon that fires every `m_atk_speed` seconds.
  const std::string& m_atk_speed_str(float m_atk_speed) const;

  // Draws

  /// The next number, 0 to 99, of a queue that refills itself.
  int get_gacha_num();
  int get_gacha_num2();
  void create_gacha_num();
  void create_gacha_num2();
  void init_daily_shop();

  // Progress

  /// An empty text is the day before `rtnDate`; one that cannot be read is the start of year 1.
  static DateTime ConvertStrToDateTime(const std::string& target_date_str, DateTime rtnDate);
  /// The best waves of the open chapters, added up.
  int get_my_score() const;
  /// The score's place in a fixed table of made-up players, and the percentage of them it beats.
  int get_my_rank() const;
  float win_others_per() const;
  /// Counts a defeat, from chapter 5 on and while online; the count goes round after `ab_gr_cnt`.
  void add_fail_cnt(bool offline, int ab_gr_cnt);
  /// Never beyond the last chapter of the design data.
  int get_latest_opened_chapter() const;
  int get_latest_opened_epic() const;
  int get_stat_up_cnt() const;

  // Equipment

  /// The lowest owned id that the loadout lacks, or `kNone`.
  int get_ready_chipset(int m_placed_chipset_index) const;
  int get_ready_hchipset(int m_placed_chipset_index) const;
  bool is_chipset_placed(int m_placed_group_index, int m_target) const;
  /// In the selected loadout.
  bool is_chipset_placed(int m_target) const;
  bool is_hchipset_placed(int m_target) const;
  bool is_drone_placed(int m_target) const;
  bool is_pet_placed(int m_target) const { return myPlayerData.current_pet() == m_target; }

 private:
  struct FixedLabel {
    TextId id;
    std::function<void(const std::string&)> fill;
  };

  void note_write(bool succeeded);
  /// For the text of a newer version's record, which this one cannot read whole: the fields that it can read. Nothing
  /// for any other text.
  std::optional<PlayerData> read_newer_record(const std::string& text, std::string_view source) const;

  KeyValueStore& store_;
  Device& device_;
  Random& random_;
  std::string assets_;
  std::vector<FixedLabel> labels_;
  /// Built on first use.
  mutable RankingData local_ranking_data;
  /// The record as loaded or adopted, made safe.
  PlayerData loaded_;
  bool language_loaded_ = false;
  bool told_of_failed_save_ = false;
};

}  // namespace dz
