/*
 * Checks that FormatK puts words into numbered places and turns the marker behind each into the
 * Korean particle that suits it.
 */
#include "presentation/eulrlega.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

using Eulrlega::FormatK;

TEST(Eulrlega, ChoosesEachParticleByTheWordBeforeIt) {
  EXPECT_EQ(FormatK("{0}.가 {1}.을 쐈다.", "로봇", "레이저"), "로봇이 레이저를 쐈다.");
  EXPECT_EQ(FormatK("{1}.로부터 {0}.이야말로", "루비", "행성"), "행성으로부터 루비야말로");
  // MK2 ends in no Hangul syllable, and here gets the form used after a final consonant.
  EXPECT_EQ(FormatK("{0}.는", "MK2"), "MK2은");
}

TEST(Eulrlega, LeavesAMarkerThatHasNoWord) {
  EXPECT_EQ(FormatK("{0}.을 {1}.을", 3, "루비"), "3.을 루비를");
  EXPECT_EQ(FormatK(".을 {4}.을", "루비"), ".을 {4}.을");
}

}  // namespace
}  // namespace dz
