#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "equilibrium/clsEquilibrium.h"
#include "equilibrium/clsYPRReferencePoints.h"
#include "equilibrium/clsYieldReferencePoints.h"
#include "errors/ErrorLogging.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/model/tests/ModelTestSupport.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRandSeed.h"
#include "stock/clsSeasons.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/NamedPipe.h"
#include "testsupport/Seams.h"
#include "testsupport/SharedFolder.h"

namespace {

namespace fs = std::filesystem;

void WriteAll(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

// The message of a failed save to `file` that gives `reason`.
std::string SaveFailure(const std::string& file, const std::string& reason) {
  return "The parameters could not be saved to:\r" + file + "\r\r" + reason +
         "\r\rAny earlier file of that name was left as it was.";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  return lines;
}

class ModelFile : public ::testing::Test {
 protected:
  // Saves the model through the save dialog answered with `name`.
  SaveOutcome Save(clsSimpleModel& model, const std::string& name) {
    dialogs_.Choose(name);
    std::string proposed = model.ParameterFilename();
    return model.WriteParameters(proposed);
  }
  LoadOutcome Load(clsSimpleModel& model, const std::string& name) {
    std::string file = name;
    return model.ReadParameters(file);
  }
  // What a model saves, as text: equal texts mean equal parameter sets.
  std::string Saved(clsSimpleModel& model) {
    const std::string file = dir_.File("resaved.txt");
    EXPECT_EQ(Save(model, file), SaveOutcome::Saved);
    return testsupport::ReadAll(file);
  }

  // Saves to `name`, which is refused for `why`: the box says so, and the log has one more line.
  void ExpectRefusedSave(clsSimpleModel& model, const std::string& name, const std::string& why) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Save(model, name), SaveOutcome::Failed);
    EXPECT_FALSE(model.ParameterFileSaved());
    EXPECT_EQ(boxes_.Last().title, "Save parameters");
    EXPECT_EQ(boxes_.Last().prompt, SaveFailure(name, why));
    const std::string log = testsupport::ReadAll(ErrorLogging::TodaysLogPath());
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), ++logLines_) << log;
    EXPECT_NE(log.find("The parameters could not be saved to " + name + ": " + why),
              std::string::npos)
        << log;
  }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  testsupport::FileDialogs dialogs_;
  testsupport::TempDir dir_;
  std::ptrdiff_t logLines_ = 0;
};

TEST_F(ModelFile, AFullSetComesBackEqualWithItsLinksIntact) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  model.EqmYieldPerRecruit()->EndF(0.8);
  const std::string file = dir_.File("full.txt");
  ASSERT_EQ(Save(model, file), SaveOutcome::Saved);
  EXPECT_TRUE(model.ParameterFileSaved());
  EXPECT_EQ(model.ParameterFilename(), file);
  const std::string text = testsupport::ReadAll(file);
  EXPECT_EQ(text.rfind("\"Name\",\"clsSimpleModel\"\r\n\"mobjAgesAndLengths\",\"Name = ", 0), 0u);
  EXPECT_NE(text.find("\"mobjYield\",\"Name = Yield\"\r\n"), std::string::npos);
  EXPECT_NE(text.find("\"mobjYieldPerRecruit\",\"Name = Yield-per-recruit\"\r\n"),
            std::string::npos);

  clsSimpleModel loaded;
  modeltest::StartUp(loaded);
  clsDualval* linfinity = loaded.VonBertalanffy()->Linfinity().get();
  loaded.PercentLinfinity()->Value(60);
  ASSERT_EQ(Load(loaded, file), LoadOutcome::Loaded);
  EXPECT_TRUE(loaded.ParameterFileLoaded());
  EXPECT_EQ(loaded.ParameterFilename(), file);
  EXPECT_EQ(loaded.PercentLinfinity()->Value(), 90);  // not in the file
  EXPECT_EQ(loaded.EqmYieldPerRecruit()->EndF(), 0.8);
  EXPECT_EQ(Saved(loaded), text);

  EXPECT_EQ(loaded.VonBertalanffy()->Linfinity().get(), linfinity);
  EXPECT_EQ(loaded.NaturalMortality()->PaulyNaturalMortality()->Linfinity().get(), linfinity);
  EXPECT_EQ(loaded.NaturalMortality()->PaulyNaturalMortality()->K().get(),
            loaded.VonBertalanffy()->K().get());
  EXPECT_EQ(boxes_.Count(), 0u);
}

// Older files and scripts write True as -1, and some spreadsheet programs quote every cell or
// write the words: a truth value written as a number other than 0, or as True, is True, and 0 or
// False is False, quoted or not, so a file with every truth value so written is the same
// parameter set.
TEST_F(ModelFile, TruthValuesWrittenAsNumbersOrWordsReadAsTrueUnlessZeroOrFalse) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  model.RandSeed()->CurrentSeed(12345);  // the session's seed otherwise
  clsDualval& linfinity = *model.VonBertalanffy()->Linfinity();
  linfinity.DistributionType(uncDTLognormal);
  linfinity.CV(0.1);
  linfinity.UseUncertain(true);
  model.RandSeed()->FixedSeed(7);
  model.RandSeed()->UseFixedSeed(true);
  clsYPRReferencePoints& ypr = *model.YPRReferencePoints();
  clsYieldReferencePoints& yield = *model.YieldReferencePoints();
  ypr.DoMaximumYPR(true);
  ypr.DoF0pt1(true);
  ypr.DoF0ptX(true);
  yield.DoMSY(true);
  for (BiomassTargets* targets :
       {static_cast<BiomassTargets*>(&ypr), static_cast<BiomassTargets*>(&yield)}) {
    targets->DoSSBTarget(true);
    targets->DoFishableBiomassTarget(true);
    targets->DoTotalBiomassTarget(true);
  }
  const std::string text = Saved(model);

  const struct {
    const char* name;
    std::string True, False;
    bool everyCellQuoted;
  } writings[] = {
      {"numbers", "-1", "0", false},
      {"every cell quoted", "-1", "0", true},
      {"quoted words", "\"True\"", "\"False\"", false},
      {"the program's own", "#TRUE#", "#FALSE#", false},
  };
  for (const auto& w : writings) {
    std::string written = text;
    for (const auto& [word, by] :
         {std::pair<std::string, std::string>{",#TRUE#\r\n", "," + w.True + "\r\n"},
          std::pair<std::string, std::string>{",#FALSE#\r\n", "," + w.False + "\r\n"}}) {
      for (std::size_t at = written.find(word); at != std::string::npos;
           at = written.find(word, at + by.size())) {
        written.replace(at, word.size(), by);
      }
    }
    if (w.everyCellQuoted) {
      std::string quoted;
      for (const std::string& line : Lines(written)) {
        const std::size_t comma = line.find("\",") + 1;
        const std::string value = line.substr(comma + 1, line.size() - comma - 3);
        quoted += line.substr(0, comma + 1);
        quoted += value.starts_with('"') ? value : '"' + value + '"';
        quoted += "\r\n";
      }
      written = quoted;
    }
    const std::string seed = w.everyCellQuoted ? "\"" + w.True + "\"" : w.True;
    ASSERT_NE(written.find("\"UseFixedSeed\"," + seed + "\r\n"), std::string::npos) << w.name;
    const std::string file = dir_.File("written.txt");
    WriteAll(file, written);

    clsSimpleModel loaded;
    modeltest::StartUp(loaded);
    ASSERT_EQ(Load(loaded, file), LoadOutcome::Loaded) << w.name;
    EXPECT_TRUE(loaded.VonBertalanffy()->Linfinity()->UseUncertain()) << w.name;
    EXPECT_TRUE(loaded.RandSeed()->UseFixedSeed()) << w.name;
    const clsYPRReferencePoints& yprRead = *loaded.YPRReferencePoints();
    const clsYieldReferencePoints& yieldRead = *loaded.YieldReferencePoints();
    EXPECT_TRUE(yprRead.DoMaximumYPR()) << w.name;
    EXPECT_TRUE(yprRead.DoF0pt1()) << w.name;
    EXPECT_TRUE(yprRead.DoF0ptX()) << w.name;
    EXPECT_TRUE(yieldRead.DoMSY()) << w.name;
    for (const BiomassTargets* targets : {static_cast<const BiomassTargets*>(&yprRead),
                                          static_cast<const BiomassTargets*>(&yieldRead)}) {
      EXPECT_TRUE(targets->DoSSBTarget()) << w.name;
      EXPECT_TRUE(targets->DoFishableBiomassTarget()) << w.name;
      EXPECT_TRUE(targets->DoTotalBiomassTarget()) << w.name;
    }
    // Every other truth value too, True or False, reads as the one written.
    EXPECT_EQ(Saved(loaded), text) << w.name;
  }
  EXPECT_EQ(boxes_.Count(), 0u);
}

// The whole file of a known set, byte for byte: the model block's keys and the order of the
// components' blocks are the file format.
TEST_F(ModelFile, AKnownSetIsWrittenAsTheGoldenFileAndReadBackFromIt) {
  const std::string golden =
      testsupport::ReadAll(std::string(ORVANTA_GOLDEN_DIR) + "/ModelFile-consistent.txt");
  ASSERT_FALSE(golden.empty());
  clsSimpleModel model;
  modeltest::Consistent(model);
  model.RandSeed()->CurrentSeed(12345);  // the session's seed otherwise
  EXPECT_EQ(Saved(model), golden);

  const std::string file = dir_.File("golden.txt");
  WriteAll(file, golden);
  clsSimpleModel loaded;
  modeltest::StartUp(loaded);
  ASSERT_EQ(Load(loaded, file), LoadOutcome::Loaded);
  EXPECT_TRUE(loaded.AllPropertiesEntered());
  EXPECT_EQ(Saved(loaded), golden);
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(ModelFile, ReadsTheBlocksInTheOrderOfTheModelBlockWhereverTheyStand) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  const std::string original = Saved(model);

  // The model block with its pairs reversed and an unknown pair, then every other block reversed.
  std::vector<std::string> lines = Lines(original);
  ASSERT_GT(lines.size(), 15u);
  std::vector<std::string> modelBlock(lines.begin(), lines.begin() + 15);
  std::reverse(modelBlock.begin() + 1, modelBlock.end());
  modelBlock.insert(modelBlock.begin() + 3, "\"mobjUnknown\",\"Name = Nothing\"\r\n");
  // The fishery's pair is gone: the fishery stays cleared.
  std::erase_if(modelBlock,
                [](const std::string& line) { return line.rfind("\"mobjFishery\"", 0) == 0; });
  std::vector<std::vector<std::string>> blocks;
  for (auto line = lines.begin() + 15; line != lines.end(); ++line) {
    if (line->rfind("\"Name\",", 0) == 0 || blocks.empty()) blocks.emplace_back();
    blocks.back().push_back(*line);
  }
  std::reverse(blocks.begin(), blocks.end());
  std::string shuffled;
  for (const auto& line : modelBlock) shuffled += line;
  for (const auto& block : blocks) {
    for (const auto& line : block) shuffled += line;
  }
  const std::string file = dir_.File("shuffled.txt");
  WriteAll(file, shuffled);

  clsSimpleModel loaded;
  modeltest::StartUp(loaded);
  loaded.Fishery()->Species("Hake");
  ASSERT_EQ(Load(loaded, file), LoadOutcome::Loaded);
  EXPECT_FALSE(loaded.Fishery()->AllPropertiesEntered());
  loaded.Fishery()->Species("Cod");
  loaded.Fishery()->Description("Trawl");
  EXPECT_EQ(Saved(loaded), original);
}

TEST_F(ModelFile, AComponentReadsTheBlockItsPairNamesAndKeepsThatName) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  model.Seasons()->Name("Spring");
  model.Seasons()->NumDelts(4);
  const std::string file = dir_.File("spring.txt");
  ASSERT_EQ(Save(model, file), SaveOutcome::Saved);
  clsSimpleModel loaded;
  modeltest::StartUp(loaded);
  ASSERT_EQ(Load(loaded, file), LoadOutcome::Loaded);
  EXPECT_EQ(loaded.Seasons()->Name(), "Spring");
  EXPECT_EQ(loaded.Seasons()->NumDelts(), 4);
  EXPECT_NE(Saved(loaded).find("\"mobjSeasons\",\"Name = Spring\""), std::string::npos);
}

TEST_F(ModelFile, AnOldFileWithTwoEquilibriumBlocksGivesEachRangeItsOwn) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  model.EqmYield()->Name("clsEquilibrium");
  model.EqmYieldPerRecruit()->Name("clsEquilibrium");
  model.EqmYield()->EndF(0.7);
  model.EqmYieldPerRecruit()->EndF(1.5);
  const std::string file = dir_.File("old.txt");
  ASSERT_EQ(Save(model, file), SaveOutcome::Saved);

  clsSimpleModel loaded;
  modeltest::StartUp(loaded);
  ASSERT_EQ(Load(loaded, file), LoadOutcome::Loaded);
  EXPECT_EQ(loaded.EqmYield()->EndF(), 0.7);
  EXPECT_EQ(loaded.EqmYieldPerRecruit()->EndF(), 1.5);
  EXPECT_EQ(loaded.EqmYield()->Name(), "Yield");
  EXPECT_EQ(loaded.EqmYieldPerRecruit()->Name(), "Yield-per-recruit");
  const std::string resaved = Saved(loaded);
  EXPECT_NE(resaved.find("\"Name\",\"Yield-per-recruit\""), std::string::npos);
}

TEST_F(ModelFile, AFileWithoutTheModelBlockIsRefusedAndChangesNothing) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  model.ParameterFilename("current.txt");
  const std::string before = Saved(model);
  model.ParameterFilename("current.txt");
  const std::string file = dir_.File("other.txt");
  WriteAll(file, "\"Name\",\"clsSeasons\"\r\n\"NumDelts\",4\r\n");
  EXPECT_EQ(Load(model, file), LoadOutcome::Refused);
  EXPECT_FALSE(model.ParameterFileLoaded());
  EXPECT_EQ(model.ParameterFilename(), "current.txt");
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().title, "Load parameters");
  EXPECT_NE(boxes_.Last().prompt.find(file), std::string::npos);
  EXPECT_EQ(Saved(model), before);
}

// What is no regular file is refused without a byte of it read, so nothing can wait on a pipe or
// a device; nor is a file read that is far larger than any parameter file. A file that cannot be
// read says why, once, and is never taken for a missing one.
TEST_F(ModelFile, AChosenFileThatIsNoRegularFileOrFarTooLargeOrUnreadableIsRefused) {
  const std::string pipe = dir_.File("pipe.txt");
  const std::string device = dir_.File("device.txt");
  const std::string folder = dir_.File("folder.txt");
  const std::string large = dir_.File("large.txt");
  const testsupport::NamedPipe watched(pipe);
  fs::create_symlink("/dev/null", device);
  fs::create_directory(folder);
  WriteAll(large, "\"Name\",\"clsSimpleModel\"\r\n");
  fs::resize_file(large, (std::uintmax_t{16} << 20) + 1);  // one byte over the limit, sparse
  const std::string loop = dir_.File("loop.txt");
  fs::create_symlink("loop-back.txt", loop);
  fs::create_symlink("loop.txt", dir_.File("loop-back.txt"));
  const struct {
    std::string file;
    std::string why;
  } cases[] = {
      {pipe, "is not a regular file but a named pipe"},
      {device, "is not a regular file but a device"},
      {folder, "is not a regular file but a folder"},
      {large, "is too large to be a parameter file (16.1 MB; the limit is 16 MB)"},
      // There, but not to be opened or read: root opens any file whatever its mode, so a loop of
      // links and a file whose reading fails stand for a file of another user.
      {loop, "cannot be read: " + std::generic_category().message(ELOOP)},
      {"/proc/self/mem", "cannot be read: " + std::generic_category().message(EIO)},
  };
  std::ptrdiff_t lines = 0;
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.file);
    clsSimpleModel model;
    modeltest::Consistent(model);
    model.ParameterFilename("current.txt");
    const std::string before = Saved(model);
    model.ParameterFilename("current.txt");
    const std::size_t boxes = boxes_.Count();
    const std::size_t dialogs = dialogs_.Shown().size();
    EXPECT_EQ(Load(model, refused.file), LoadOutcome::Refused);
    EXPECT_FALSE(model.ParameterFileLoaded());
    EXPECT_EQ(model.ParameterFilename(), "current.txt");
    EXPECT_EQ(boxes_.Count(), boxes + 1);
    EXPECT_EQ(boxes_.Last().title, "Load parameters");
    EXPECT_EQ(boxes_.Last().prompt, "The parameters cannot be loaded from:\r" + refused.file +
                                        "\r\rIt " + refused.why +
                                        ".\r\rThe parameters were not changed.");
    EXPECT_EQ(dialogs_.Shown().size(), dialogs);
    const std::string log = testsupport::ReadAll(ErrorLogging::TodaysLogPath());
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), ++lines) << log;
    EXPECT_NE(log.find("Path/File access error: " + refused.file + " " + refused.why),
              std::string::npos)
        << log;
    EXPECT_EQ(Saved(model), before);
  }
  EXPECT_FALSE(watched.Opened());
}

TEST_F(ModelFile, CancelledDialogsChangeNothing) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  model.ParameterFilename("proposed.txt");
  dialogs_.Cancel();
  std::string proposed = model.ParameterFilename();
  EXPECT_EQ(model.WriteParameters(proposed), SaveOutcome::Cancelled);
  EXPECT_FALSE(model.ParameterFileSaved());
  EXPECT_EQ(model.ParameterFilename(), "proposed.txt");
  EXPECT_FALSE(fs::exists("proposed.txt"));

  dialogs_.Cancel();
  std::string none;
  EXPECT_EQ(model.ReadParameters(none), LoadOutcome::Cancelled);
  EXPECT_FALSE(model.ParameterFileLoaded());
  EXPECT_EQ(model.ParameterFilename(), "");
  EXPECT_TRUE(model.AllPropertiesEntered());
}

TEST_F(ModelFile, AFailedSaveLeavesTheOldFileAndSaysSo) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  const std::string file = dir_.File("kept.txt");
  WriteAll(file, "old contents");
  model.Seasons()->Name("Spr\"ing");  // a name the file syntax cannot carry
  EXPECT_EQ(Save(model, file), SaveOutcome::Failed);
  EXPECT_FALSE(model.ParameterFileSaved());
  EXPECT_EQ(testsupport::ReadAll(file), "old contents");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().title, "Save parameters");
  EXPECT_EQ(
      boxes_.Last().prompt,
      SaveFailure(file, "A text that contains a double quote cannot be saved: Name = Spr\"ing"));

  model.Seasons()->Name("clsSeasons");
  const std::string nowhere = dir_.File("no-folder/parms.txt");
  EXPECT_EQ(Save(model, nowhere), SaveOutcome::Failed);
  ASSERT_EQ(boxes_.Count(), 2u);
  EXPECT_EQ(boxes_.Last().prompt, SaveFailure(nowhere, std::generic_category().message(ENOENT)));
}

// The disk fills up during the save: the user learns why, and the one failure is one line in the
// error log, the first error's.
TEST_F(ModelFile, ASaveOnAFullDiskSaysWhyAndLogsOneLine) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  const std::string file = dir_.File("kept.txt");
  WriteAll(file, "old contents");
  {
    testsupport::FileSizeLimit full(2048);  // a whole save takes about 8 KB
    ASSERT_TRUE(full.Set());
    EXPECT_EQ(Save(model, file), SaveOutcome::Failed);
  }
  EXPECT_EQ(testsupport::ReadAll(file), "old contents");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);
  const std::string why = std::generic_category().message(EFBIG);
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt, SaveFailure(file, why));

  const std::string log = testsupport::ReadAll(ErrorLogging::TodaysLogPath());
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_EQ(log.rfind(" 75 System Error", 0), 0u) << log;
  // The file the user chose, never the hidden working file beside it.
  EXPECT_NE(log.find("75 The parameters could not be saved to " + file + ": " + why +
                     " in SUB WriteParameters of clsSimpleModel (Orvanta.exe)"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find(".saving"), std::string::npos) << log;
}

// A name that stands for a pipe, a device or a folder, itself or through a link, is left as it
// is: the user is told why in the words a refused load uses, and the log has one line.
TEST_F(ModelFile, ASaveNeverReplacesWhatIsNoRegularFile) {
  const testsupport::NamedPipe pipe(dir_.File("pipe.txt"));
  fs::create_symlink("pipe.txt", dir_.File("link.txt"));
  fs::create_directory(dir_.File("folder.txt"));
  const struct {
    std::string name;
    std::string why;
  } cases[] = {
      {pipe.Path(), "It is not a regular file but a named pipe."},
      {dir_.File("link.txt"), "It is not a regular file but a named pipe."},
      {dir_.File("folder.txt"), "It is not a regular file but a folder."},
  };
  clsSimpleModel model;
  modeltest::Consistent(model);
  for (const auto& c : cases) ExpectRefusedSave(model, c.name, c.why);
  EXPECT_TRUE(fs::is_fifo(pipe.Path()));
  EXPECT_TRUE(fs::is_symlink(dir_.File("link.txt")));
  EXPECT_TRUE(fs::is_empty(dir_.File("folder.txt")));
  EXPECT_FALSE(pipe.Opened());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 3);
}

// A link another user put in a shared folder such as /tmp is never followed, to a file of ours or
// to a name not made yet, nor is a loop of links: the box says why, the log has one line, and
// every link and file stays as it was. The user's own link there is followed as anywhere.
TEST_F(ModelFile, ASaveFollowsALinkOnlyWhereTheSystemWould) {
  if (!testsupport::SharedFolder::CanHandOver()) GTEST_SKIP() << "handing a link over needs root";
  fs::create_directory(dir_.Path() / "home");
  const std::string mine = dir_.File("home/results.txt");
  WriteAll(mine, "my results");
  const testsupport::SharedFolder shared(dir_.Path() / "shared");
  const std::string notFollowed =
      "It leads through a link that another user put in the shared "
      "folder " +
      shared.Path().string() + ": such a link is not followed.";
  fs::create_symlink("loop-b.txt", dir_.File("loop-a.txt"));
  fs::create_symlink("loop-a.txt", dir_.File("loop-b.txt"));
  const struct {
    std::string name;
    std::string why;
  } cases[] = {
      {shared.OthersLink("params.txt", mine), notFollowed},
      {shared.OthersLink("dangling.txt", dir_.File("home/new.txt")), notFollowed},
      {dir_.File("loop-a.txt"), "Its links cannot be followed: Too many levels of symbolic links."},
  };
  clsSimpleModel model;
  modeltest::Consistent(model);
  for (const auto& c : cases) {
    ExpectRefusedSave(model, c.name, c.why);
    EXPECT_TRUE(fs::is_symlink(c.name));
  }
  EXPECT_EQ(testsupport::ReadAll(mine), "my results");
  EXPECT_FALSE(fs::exists(dir_.File("home/new.txt")));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.File("home")), fs::directory_iterator()), 1);
  EXPECT_EQ(fs::read_symlink(dir_.File("loop-a.txt")), "loop-b.txt");

  const std::string own = shared.OwnLink("own.txt", mine);
  EXPECT_EQ(Save(model, own), SaveOutcome::Saved);
  EXPECT_TRUE(fs::is_symlink(own));
  EXPECT_NE(testsupport::ReadAll(mine), "my results");
}

TEST_F(ModelFile, SavingIntoAReadOnlyFolderFailsWithoutTouchingTheOldFile) {
  const fs::path folder = dir_.Path() / "locked";
  fs::create_directory(folder);
  const std::string file = (folder / "parms.txt").string();
  WriteAll(file, "old contents");
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const bool stillWritable = std::ofstream((folder / "probe").string()).is_open();
  if (stillWritable) {
    fs::remove(folder / "probe");
    fs::permissions(folder, fs::perms::owner_all);
    GTEST_SKIP() << "this user writes into read-only folders (root)";
  }
  clsSimpleModel model;
  modeltest::Consistent(model);
  EXPECT_EQ(Save(model, file), SaveOutcome::Failed);
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(testsupport::ReadAll(file), "old contents");
  EXPECT_FALSE(model.ParameterFileSaved());
  EXPECT_EQ(boxes_.Count(), 1u);
}

}  // namespace
