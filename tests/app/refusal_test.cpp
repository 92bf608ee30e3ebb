/*
 * Checks how refusal_message turns the exceptions that keep a game from starting into translated
 * text, and that it has no message for other exceptions.
 */
#include "app/refusal.h"

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/core/files.h"
#include "platform/key_value_store.h"
#include "support/temp_dir.h"

namespace dz {
namespace {

using testing::HasSubstr;

TEST(Refusal, ASecondCopySpeaksTheLanguageOfTheFirst) {
  const std::string assets = find_assets();
  // An empty or unknown language code falls back to the system's locale, so "xx" on es_ES gives
  // Spanish. A known code wins over the locale: "ja" on de_DE gives Japanese.
  const struct {
    const char* first;
    const char* system;
    const char* words;
  } kCases[] = {{"de", "en_US", "läuft schon"},
                {"", "fr_FR", "tourne déjà"},
                {"xx", "es_ES", "ya está en marcha"},
                {"ja", "de_DE", "起動中"}};
  for (const auto& test : kCases) {
    EXPECT_THAT(refusal_message(FolderTaken("taken", test.first), assets, test.system),
                testing::Optional(HasSubstr(test.words)))
        << test.first << " on " << test.system;
  }
}

TEST(Refusal, ASecondCopyHearsTheLanguageThatTheGameIsShowing) {
  TempDir dir;
  Driver game({.data_dir = dir.path, .save = R"({"tut_state":1,"current_novice_quest":0,"language_code":"de"})"});
  // The running game holds the folder, so opening a second store on it throws. "nothing" comes
  // back only if it opens after all.
  const auto second_copy_is_told = [&] {
    try {
      KeyValueStore second(dir.path);
    } catch (const std::exception& error) {
      return refusal_message(error, find_assets(), "en_US").value_or("");
    }
    return std::string("nothing");
  };
  EXPECT_THAT(second_copy_is_told(), HasSubstr("läuft schon"));
  game.save().language_code = "ko";
  // Loads the language just set, so that the next refusal is in Korean and no longer in German.
  game.context().data.LoadLanguageData();
  EXPECT_THAT(second_copy_is_told(), HasSubstr("이미 실행 중"));
}

TEST(Refusal, AFolderThatCannotBeWrittenIsNamed) {
  const std::string assets = find_assets();
  const std::optional<std::string> english = refusal_message(FolderReadOnly("/mnt/saves/dazevez"), assets, "en_GB");
  EXPECT_THAT(english,
              testing::Optional(testing::AllOf(HasSubstr("cannot write"), HasSubstr("\n/mnt/saves/dazevez\n"))));
  EXPECT_THAT(refusal_message(FolderReadOnly("/mnt/saves/dazevez"), assets, "ko_KR"),
              testing::Optional(testing::AllOf(HasSubstr("저장 폴더"), HasSubstr("/mnt/saves/dazevez"))));
  // An unrelated exception yields no text at all, not a general message.
  EXPECT_EQ(refusal_message(std::runtime_error("no window"), assets, "en_GB"), std::nullopt);
}

}  // namespace
}  // namespace dz
