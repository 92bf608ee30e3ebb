/*
 * Checks which saved versions count as newer than the running one.
 */
#include "data/app_version.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(VersionGate, ComparesMajorThenMinorAndSkipsWhatItCannotRead) {
  // Parts compare as numbers, so 2.10 beats 2.9, and the third part is ignored. A missing part,
  // letters or a number too large to read mean "not newer".
  const struct {
    const char* saved;
    const char* running;
    bool newer;
  } cases[] = {{"2.3", "2.2.9", true},    {"2.10", "2.9", true},
               {"3.0", "2.9", true},      {"2.3", "3.0", false},
               {"2.2.9", "2.2.0", false}, {"", "1.0", false},
               {"9", "1.0", false},       {"9.x", "1.0", false},
               {"9.1", "dev", false},     {"99999999999.0", "1.0", false}};
  for (const auto& [saved, running, newer] : cases) {
    EXPECT_EQ(is_newer_version(saved, running), newer) << saved << " against " << running;
  }
}

}  // namespace
}  // namespace dz
