#include "ui/application_title.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationTitle, FileNameCutBeforeItsFirstPointAndLowerCasedAfterItsFirstLetter) {
  struct TCase {
    const char* path;
    const char* title;
  } cases[] = {
      {"/opt/brennick/brennick", "brennick"},
      {"/opt/a.b.exe", "a"},
      {"/home/u/BrenNICK.Tool", "Brennick"},
      {"brennick.exe", "brennick"},
      {"/opt/.hidden", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(ApplicationTitle(c.path).toStdString(), c.title) << c.path;
}

}  // namespace
