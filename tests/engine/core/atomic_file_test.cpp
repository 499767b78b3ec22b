// Cache folders and the start-up sweep in a data folder where someone planted links.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/AtomicFile.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Looks at the entry itself and not at what it points to. A dangling link counts as existing here,
// where plain fs::exists would follow it and answer false.
bool Exists(const fs::path& p) { return fs::exists(fs::symlink_status(p)); }

// A stale temporary name: a process id that cannot be running.
constexpr const char* kStale = "abc.png.tmp999999999-0";

TEST(AtomicFolderTest, AFolderThatIsALinkIsMadeAFolderOfItsOwnAndWhatItPointedAtIsLeftAlone) {
  TempDir data, outside;
  std::ofstream(outside.Path() / "keep.txt") << "outside";
  // One row is one thing that may already sit at the folder's path. Links are swapped for a real
  // folder; a plain file or a FIFO is refused with a reason and not replaced.
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool usable;
    bool replaced;
  } cases[] = {
      {"missing", [](const fs::path&) {}, true, false},
      {"a folder", [](const fs::path& d) { fs::create_directory(d); }, true, false},
      {"a link to a folder elsewhere", [&](const fs::path& d) { fs::create_directory_symlink(outside.Path(), d); }, true, true},
      {"a dangling link", [&](const fs::path& d) { fs::create_symlink(outside.Path() / "gone", d); }, true, true},
      {"a file", [](const fs::path& d) { std::ofstream(d) << "x"; }, false, false},
      {"a FIFO", [](const fs::path& d) { ASSERT_EQ(mkfifo(d.c_str(), 0600), 0); }, false, false},
  };
  int i = 0;
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh name for each row, cache0 to cache5, keeps one case from finding what another left.
    const fs::path dir = data.Path() / ("cache" + std::to_string(i++));
    c.make(dir);
    std::string why;
    bool replaced = false;
    EXPECT_EQ(EnsureOwnFolder(dir, &why, &replaced), c.usable) << why;
    EXPECT_EQ(replaced, c.replaced);
    if (c.usable) {
      // symlink_status again: a link to a folder would pass a plain is_directory check.
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir)));
      EXPECT_TRUE(WriteFileAtomic(dir / "a.bin", "body"));
    } else {
      EXPECT_FALSE(why.empty());
    }
  }
  EXPECT_FALSE(Exists(outside.Path() / "a.bin")) << "nothing was written through a link";
  EXPECT_FALSE(Exists(outside.Path() / "gone"));
  EXPECT_TRUE(Exists(outside.Path() / "keep.txt"));
}

TEST(AtomicFolderTest, TheSweepNeverFollowsALinkedFolder) {
  TempDir data, outside;
  std::ofstream(outside.Path() / kStale) << "someone else's";
  fs::create_directory_symlink(outside.Path(), data.Path() / "Iconstexcache");
  // The path handed over is itself the link, so nothing is removed, though the folder behind it
  // holds a name that would match.
  EXPECT_EQ(RemoveStaleTempFiles(data.Path() / "Iconstexcache"), 0);
  EXPECT_TRUE(Exists(outside.Path() / kStale));
  // In a folder of our own the same name is swept, and a link named like one is removed as a link.
  fs::create_directory(data.Path() / "own");
  std::ofstream(data.Path() / "own" / kStale) << "ours";
  fs::create_symlink(outside.Path() / kStale, data.Path() / "own" / "b.png.tmp999999999-1");
  // The two removed are the regular file and the link. Removing a link leaves its target, so the
  // outside file must still be there.
  EXPECT_EQ(RemoveStaleTempFiles(data.Path() / "own"), 2);
  EXPECT_TRUE(Exists(outside.Path() / kStale));
}

}  // namespace
}  // namespace engine::test
