/*
 * Tests batch reduction: reduceFiles turns a list of files into one ReducedTest row per file, kept
 * in the list's order. The tests compare those rows with reduceTestFile run on each file alone.
 * Most tests share the five-file list that triaxialFiles builds in a scratch folder, and check
 * plot files, progress calls, a stop token and a throwing callback. The last test reduces a
 * uniaxial example.
 */
#include "batch/batch_reduction.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace tobu::batch {
namespace {

using test::fixturePath;
using test::ScratchFolder;

// Both settings are built once, for every test, from each tool's defaults.
const ToolSettings uniaxial = convertSettings(Tool::Uniaxial, defaultSettings(Tool::Uniaxial));
const ToolSettings triaxial = convertSettings(Tool::Triaxial, defaultSettings(Tool::Triaxial));

// Copies of the example files, with a broken one and a missing one among them.
std::vector<std::string> triaxialFiles(const ScratchFolder& folder) {
    std::vector<std::string> files;
    for (const char* name : {"granite_t20.dat", "granite_t05.dat", "granite_t10.dat"}) {
        const auto to = folder.path() / name;
        std::filesystem::copy_file(fixturePath(std::string("../examples/reduce/") + name), to);
        files.push_back(to.string());
    }
    // Inserting at index 1 gives the order t20, three_items, t05, t10, missing.dat, so the broken
    // file sits between good ones. missing.dat comes last and is never written.
    files.insert(files.begin() + 1, folder.write("three_items.dat", "1 2 3\r\n"));
    files.push_back((folder.path() / "missing.dat").string());
    return files;
}

TEST(BatchReduction, RowsComeInTheOrderOfTheFilesWhateverTheThreads) {
    const ScratchFolder folder;
    const std::vector<std::string> files = triaxialFiles(folder);
    std::vector<ReducedTest> alone;
    // Reference rows, each made by reducing one file by itself with the same settings.
    for (const std::string& file : files)
        alone.push_back(reduceTestFile(triaxial, file, false));
    // 5 threads equals the file count and 16 exceeds it; every count must give the reference rows.
    for (const unsigned threads : {1u, 2u, 5u, 16u}) {
        const std::vector<ReducedTest> rows = reduceFiles(triaxial, files, {false, threads});
        ASSERT_EQ(rows.size(), files.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].file, files[i]);
            EXPECT_EQ(rows[i].status, alone[i].status) << files[i];
            EXPECT_EQ(rows[i].message, alone[i].message) << files[i];
            EXPECT_EQ(rows[i].figures, alone[i].figures) << files[i];
        }
    }
    const auto statusOf = [&](std::size_t i) { return alone[i].status; };
    // Index 1 is the three-item file and index 4 the missing one, by the order triaxialFiles
    // builds.
    EXPECT_EQ(statusOf(0), RowStatus::Ok);
    EXPECT_EQ(statusOf(1), RowStatus::Failed);
    EXPECT_EQ(statusOf(4), RowStatus::Failed);
    EXPECT_EQ(alone[4].message.rfind("File not found: ", 0), 0u) << alone[4].message;
}

TEST(BatchReduction, PlotFilesAreWrittenBesideTheirInputs) {
    const ScratchFolder folder;
    const std::vector<ReducedTest> rows = reduceFiles(triaxial, triaxialFiles(folder));
    EXPECT_EQ(rows[0].plotFile, (folder.path() / "granite_t20.plt").string());
    EXPECT_EQ(rows[0].message, "Plot file was created");
    EXPECT_TRUE(std::filesystem::exists(rows[0].plotFile));
    // The three-item file fails, so it gets no plot file and none is written beside it.
    EXPECT_EQ(rows[1].plotFile, "");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "three_items.plt"));
}

TEST(BatchReduction, ProgressCountsEveryFileAndNamesTheOneInHand) {
    const ScratchFolder folder;
    const std::vector<std::string> files = triaxialFiles(folder);
    std::vector<BatchProgress> calls;
    reduceFiles(triaxial, files, {false, 2},
                [&calls](const BatchProgress& p) { calls.push_back(p); });
    // There are two calls per file. The done count never falls and ends at the file count, and
    // current always names a file of the list.
    ASSERT_EQ(calls.size(), 2 * files.size());
    for (std::size_t i = 1; i < calls.size(); ++i)
        EXPECT_GE(calls[i].done, calls[i - 1].done);
    EXPECT_EQ(calls.back().done, files.size());
    for (const BatchProgress& p : calls) {
        EXPECT_EQ(p.total, files.size());
        EXPECT_NE(std::find(files.begin(), files.end(), p.current), files.end());
    }
}

TEST(BatchReduction, AStopLetsTheFileInHandFinishAndStartsNoOther) {
    const ScratchFolder folder;
    const std::vector<std::string> files = triaxialFiles(folder);
    std::stop_source stop;
    const std::vector<ReducedTest> rows = reduceFiles(
        triaxial, files, {false, 1},
        [&stop](const BatchProgress& p) {
            // With one thread, a stop requested once the second file is counted done leaves rows 2
            // onward NotRun, each still carrying its file name.
            if (p.done == 2)
                stop.request_stop();
        },
        stop.get_token());
    EXPECT_NE(rows[0].status, RowStatus::NotRun);
    EXPECT_NE(rows[1].status, RowStatus::NotRun);
    for (std::size_t i = 2; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].status, RowStatus::NotRun) << i;
        EXPECT_EQ(rows[i].file, files[i]);
    }
}

TEST(BatchReduction, AProgressCallbackThatFailsEndsTheBatchWithItsError) {
    const ScratchFolder folder;
    const std::vector<std::string> files = triaxialFiles(folder);
    // The callback's exception reaches the caller of reduceFiles instead of being kept in a row.
    EXPECT_THROW(reduceFiles(triaxial, files, {false, 2},
                             [](const BatchProgress&) { throw std::runtime_error("no terminal"); }),
                 std::runtime_error);
}

TEST(BatchReduction, UniaxialRowsHaveSigma3ZeroAndTheUcsAsSigma1) {
    const std::vector<ReducedTest> rows =
        reduceFiles(uniaxial, {fixturePath("../examples/reduce/granite_u1.raw")}, {false, 1});
    ASSERT_EQ(rows[0].status, RowStatus::Ok) << rows[0].message;
    // A uniaxial row puts zero in the sigma3 figure and the figure at index 2 in sigma1. It has no
    // message and no plot file.
    EXPECT_EQ(rows[0].figures[sigma3Figure], 0.0);
    EXPECT_EQ(rows[0].figures[sigma1Figure], rows[0].figures[2]); // ucs_mpa
    EXPECT_EQ(rows[0].figures.size(), figureColumns(Tool::Uniaxial).size());
    EXPECT_EQ(rows[0].message, "");
    EXPECT_EQ(rows[0].plotFile, "");
}

} // namespace
} // namespace tobu::batch
