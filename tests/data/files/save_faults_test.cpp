// Every system call of a save made to fail in turn: for the gear-set file, the
// configuration file and the recent-file list, saved as a new file, over an
// existing one, and in place (where the folder takes no temporary file), the
// n-th call of each kind fails with ENOSPC, EIO, EACCES and EDQUOT, for every
// n that a save makes. After a failure the file holds its old bytes (or does
// not exist) and the error carries the program's message; after a success it
// holds the new bytes; no temporary file is ever left.
//
// SAVE_FAULTS_GEARS (default 1000) sets the size of the new gear set; the
// old one is larger by 13 000 gears, so that reading it back for the in-place
// path takes more than one call.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "core/errors.h"
#include "data/config/config_file.h"
#include "data/files/file_error.h"
#include "data/gear_set/gear_set.h"
#include "data/recent_files/recent_files.h"
#include "support/injected_faults.h"
#include "support/temp_dir.h"

namespace shesteran {
namespace {

using data_test::Call;
using data_test::Describe;
using data_test::Fault;
using data_test::InjectedFaults;
using data_test::kCallKinds;
using testing::TempDir;
namespace fs = std::filesystem;

constexpr int kErrors[] = {ENOSPC, EIO, EACCES, EDQUOT};
constexpr mode_t kOldMode = 0640;
constexpr uid_t kOtherOwner = 65534;  // so that keeping the owner takes a call of its own

int GearsOfNewSet() {
  const char* text = std::getenv("SAVE_FAULTS_GEARS");
  return text ? std::atoi(text) : 1000;
}

GearSet GearSetOf(int gears, const std::string& model) {
  GearSet set;
  set.machineModel = model;
  set.trainType = "гитара";
  set.meshingSum = "120";
  std::vector<std::string> entries;
  for (int i = 0; i < gears; ++i) entries.push_back(std::to_string(100 + i % 150));
  set.gears.Assign(std::move(entries));
  return set;
}

// A file kind and the two versions of it that a save replaces one by the other.
struct FileKind {
  std::string name;
  std::string fileName;
  std::function<void(const std::string& file, bool newVersion)> save;
};

std::vector<FileKind> FileKinds() {
  const int gears = GearsOfNewSet();
  const GearSet oldSet = GearSetOf(gears + 13000, "1К62");
  const GearSet newSet = GearSetOf(gears, "16К20");
  CalcSettings oldSettings;
  CalcSettings newSettings;
  newSettings.SetSumABMin(95);
  newSettings.SetAccuracy("0,001");
  newSettings.SetSearchMode(1);
  RecentFiles oldRecent;
  oldRecent.PushRecentFile("/home/setter/a.pmz");
  RecentFiles newRecent = oldRecent;
  newRecent.PushRecentFile("/home/setter/b.pmz");
  newRecent.PushRecentFile("/home/setter/наборы/c.pmz");
  return {
      {"gear set", "lathe.pmz", [=](const std::string& file, bool v) { SaveGearSet(file, v ? newSet : oldSet); }},
      {"configuration file", kConfigFileName,
       [=](const std::string& file, bool v) { SaveConfigFile(v ? newSettings : oldSettings, file); }},
      {"recent-file list", kRecentFileName,
       [=](const std::string& file, bool v) { SaveRecentFiles(v ? newRecent : oldRecent, file); }},
  };
}

// How the file stands before the save.
enum class Start { NewFile, ExistingFile, InPlace };

const char* StartName(Start s) {
  return s == Start::NewFile ? "new file" : s == Start::ExistingFile ? "existing file" : "in place";
}

struct Outcome {
  std::optional<FileError> error;
  std::array<int, kCallKinds> counts{};
  std::vector<bool> hit;
};

// Saves one kind of file under faults, in a folder of its own.
class SaveUnderFaults {
 public:
  SaveUnderFaults(const FileKind& kind, Start start) : kind_(kind), start_(start), file_(dir_.Path(kind.fileName)) {
    TempDir reference;
    kind.save(reference.Path("old"), false);
    kind.save(reference.Path("new"), true);
    oldBytes_ = reference.Read("old");
    newBytes_ = reference.Read("new");
  }

  // The folder refusing the temporary file sends the save in place.
  std::vector<Fault> BasePlan() const {
    if (start_ == Start::InPlace) return {{Call::Open, 1, EACCES}};
    return {};
  }

  bool InBasePlan(const Fault& f) const {
    for (const Fault& base : BasePlan())
      if (base.call == f.call && base.nth == f.nth) return true;
    return false;
  }

  Outcome Run(const std::vector<Fault>& faults) {
    Prepare();
    std::vector<Fault> plan = BasePlan();
    plan.insert(plan.end(), faults.begin(), faults.end());
    Outcome outcome;
    {
      InjectedFaults injected(plan);
      try {
        kind_.save(file_, true);
      } catch (const FileError& e) {
        outcome.error = e;
      }
      for (std::size_t k = 0; k < kCallKinds; ++k) outcome.counts[k] = injected.Count(static_cast<Call>(k));
      for (std::size_t i = BasePlan().size(); i < plan.size(); ++i) outcome.hit.push_back(injected.Hit(i));
    }
    return outcome;
  }

  bool Exists() const { return fs::exists(file_); }
  std::string Bytes() const { return dir_.Read(kind_.fileName); }
  bool HoldsOldBytes() const { return start_ == Start::NewFile ? !Exists() : Exists() && Bytes() == oldBytes_; }
  bool HoldsNewBytes() const { return Exists() && Bytes() == newBytes_; }
  bool KeptItsMode() const {
    return start_ == Start::NewFile || static_cast<mode_t>(fs::status(file_).permissions()) == kOldMode;
  }
  // Anything in the folder but the file itself: a temporary file left behind.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    for (const std::string& name : dir_.Names())
      if (name != kind_.fileName) names.push_back(name);
    return names;
  }
  void RemoveLeftovers() const {
    for (const std::string& name : Leftovers()) fs::remove(dir_.Path(name));
  }

  std::string Case(const Fault& f) const { return kind_.name + ", " + StartName(start_) + ", " + Describe(f); }

 private:
  void Prepare() {
    fs::remove(file_);
    if (start_ == Start::NewFile) return;
    dir_.Write(kind_.fileName, oldBytes_);
    fs::permissions(file_, static_cast<fs::perms>(kOldMode));
    if (::geteuid() == 0) (void)::chown(file_.c_str(), kOtherOwner, kOtherOwner);
  }

  const FileKind& kind_;
  Start start_;
  TempDir dir_;
  std::string file_;
  std::string oldBytes_;
  std::string newBytes_;
};

// Failures injected, reported with the old file kept, and saves that went
// through all the same (a failure that loses nothing: keeping the owner, or
// the folder refusing the temporary file of an existing file).
struct Figures {
  int injected = 0;
  int reported = 0;
  int saved = 0;
};

// What is wrong after one save under `fault`; empty when nothing is.
std::string Problems(const SaveUnderFaults& save, const Fault& fault, const Outcome& o) {
  std::string problems;
  const auto expect = [&problems](bool holds, const std::string& what) {
    if (!holds) problems += (problems.empty() ? "" : "; ") + what;
  };
  expect(o.hit[0], "the call never failed");
  expect(save.Leftovers().empty(), "a temporary file was left");
  expect(save.KeptItsMode(), "the file lost its permissions");
  if (o.error) {
    expect(o.error->what() == std::string(FileErrorFromErrno(fault.error).what()),
           std::string("reported \"") + o.error->what() + "\"");
    expect(save.HoldsOldBytes(), "the old file was not kept");
  } else {
    expect(save.HoldsNewBytes(), "saved without an error, but the file does not hold the new bytes");
    // A write or a flush that failed unreported may leave the content off the disk.
    expect(fault.call != Call::Write && fault.call != Call::Fsync, "the failure went unreported");
  }
  return problems;
}

class SaveFaults : public ::testing::TestWithParam<std::size_t> {
 protected:
  const FileKind kind_ = FileKinds()[GetParam()];
};

TEST_P(SaveFaults, EveryFailingCallLeavesTheOldFileOrTheNewOne) {
  Figures figures;
  int wrong = 0;
  for (const Start start : {Start::NewFile, Start::ExistingFile, Start::InPlace}) {
    SaveUnderFaults save(kind_, start);
    const Outcome clean = save.Run({});
    ASSERT_FALSE(clean.error) << kind_.name << ", " << StartName(start) << ": " << clean.error->what();
    ASSERT_TRUE(save.HoldsNewBytes());
    for (std::size_t k = 0; k < kCallKinds; ++k) {
      for (int n = 1; n <= clean.counts[k]; ++n) {
        for (const int error : kErrors) {
          const Fault fault{static_cast<Call>(k), n, error};
          if (save.InBasePlan(fault)) continue;
          const Outcome o = save.Run({fault});
          ++figures.injected;
          ++(o.error ? figures.reported : figures.saved);
          if (const std::string problems = Problems(save, fault, o); !problems.empty()) {
            ADD_FAILURE() << save.Case(fault) << ": " << problems;
            if (++wrong == 20) return;
          }
          save.RemoveLeftovers();
        }
      }
    }
  }
  std::printf("%s: %d injected failures, %d reported with the old file kept, %d saved all the same\n",
              kind_.name.c_str(), figures.injected, figures.reported, figures.saved);
}

// Two failures in one save: the first one's error is reported, and the way
// back is tried. Where the way back itself fails, nothing can keep the old
// bytes: the temporary file stays when removing it fails, and the in-place
// path leaves the file part-written when writing the old bytes back fails.
// Those cases are counted, not required to keep the file.
TEST_P(SaveFaults, WhereTheWayBackFailsToo) {
  int leftTemporaries = 0, restored = 0, notRestored = 0;
  {
    SaveUnderFaults save(kind_, Start::ExistingFile);
    for (const Fault primary : {Fault{Call::Write, 1, ENOSPC}, Fault{Call::Fsync, 1, EIO}, Fault{Call::Close, 1, EIO},
                                Fault{Call::Rename, 1, EIO}}) {
      const Outcome o = save.Run({primary, {Call::Unlink, 1, EIO}});
      ASSERT_TRUE(o.error) << save.Case(primary);
      EXPECT_STREQ(o.error->what(), FileErrorFromErrno(primary.error).what()) << save.Case(primary);
      EXPECT_TRUE(save.HoldsOldBytes()) << save.Case(primary) << " and unlink #1 EIO";
      leftTemporaries += !save.Leftovers().empty();
      save.RemoveLeftovers();
    }
  }
  SaveUnderFaults save(kind_, Start::InPlace);
  const int writes = save.Run({}).counts[static_cast<std::size_t>(Call::Write)];
  for (const Fault primary :
       {Fault{Call::Lseek, 1, EIO}, Fault{Call::Write, 1, ENOSPC}, Fault{Call::Write, writes, EDQUOT},
        Fault{Call::Ftruncate, 1, EIO}, Fault{Call::Fsync, 1, EIO}}) {
    // The old content could not be read first: nothing may be written then.
    const Outcome unread = save.Run({{Call::Pread, 1, EIO}, primary});
    EXPECT_TRUE(unread.error && save.HoldsOldBytes()) << save.Case(primary) << " after pread #1 EIO";

    const auto& counts = save.Run({primary}).counts;
    const auto last = [&counts](Call call) { return counts[static_cast<std::size_t>(call)]; };
    for (const Fault back :
         {Fault{Call::Pwrite, 1, EIO}, Fault{Call::Pwrite, last(Call::Pwrite), EIO},
          Fault{Call::Ftruncate, last(Call::Ftruncate), EIO}, Fault{Call::Fsync, last(Call::Fsync), EIO}}) {
      const Outcome o = save.Run({primary, back});
      const std::string what = save.Case(primary) + " and " + Describe(back);
      ASSERT_TRUE(o.error) << what;
      EXPECT_STREQ(o.error->what(), FileErrorFromErrno(primary.error).what()) << what;
      EXPECT_TRUE(save.Leftovers().empty()) << what;
      const bool kept = save.HoldsOldBytes();
      // An unflushed way back still shows the old bytes.
      if (back.call == Call::Fsync) {
        EXPECT_TRUE(kept) << what;
      }
      ++(kept ? restored : notRestored);
    }
  }
  std::printf(
      "%s: temporary left where removing it failed: %d of 4; in place, old bytes back after a failed "
      "way back: %d, not back: %d\n",
      kind_.name.c_str(), leftTemporaries, restored, notRestored);
}

std::string KindName(const ::testing::TestParamInfo<std::size_t>& info) {
  static const char* const names[] = {"GearSet", "Config", "Recent"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(FileKinds, SaveFaults, ::testing::Range<std::size_t>(0, 3), KindName);

}  // namespace
}  // namespace shesteran
