// The numeric-table loader in process, against a plain std::from_chars loop over the same
// bytes.
//
//   tobu_loader_bench [--reps=N] [--rules=contour|uniaxial|rma] FILE...
//       For each file, N timed rounds after one warm-up; each round runs, in an order that
//       alternates from round to round:
//         plain  a plain loop over the mapped file: skip blanks, commas and line ends,
//                std::from_chars each item into a float, append it to a vector;
//         parse  parseNumericTable over the same mapped bytes;
//         load   loadNumericTable from the path (reading the file included).
//       Prints the median time and MB/s of each (for parse and load also the processor time
//       of the thread, which on a shared machine leaves out the time others had the core)
//       and the median of the per-round ratios parse/plain and load/plain, as a table and as
//       one JSON line per file.
//   tobu_loader_bench --once [--rules=...] FILE
//       Loads the file once and exits: for timing the whole process and its peak memory.
//   tobu_loader_bench --idle
//       Does nothing: the footprint of the process itself.
//
// The plain loop's values are checked against the loader's, item by item, in the warm-up.

#include "shell/numeric_table.h"
#include "shell/run_time_error.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

using tobu::shell::TableRules;

// A file mapped read-only for the life of the object.
class MappedFile {
public:
    explicit MappedFile(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            std::perror(path.c_str());
            std::exit(1);
        }
        struct stat status {};
        ::fstat(fd, &status);
        size_ = static_cast<std::size_t>(status.st_size);
        if (size_ > 0) {
            void* map = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
            if (map == MAP_FAILED) {
                std::perror("mmap");
                std::exit(1);
            }
            data_ = static_cast<const char*>(map);
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (data_)
            ::munmap(const_cast<char*>(data_), size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {data_, size_}; }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}

// What anyone would write first: no item rules, no line count, just the numbers.
std::vector<float> plainLoop(std::string_view bytes) {
    std::vector<float> values;
    values.reserve(bytes.size() / 2 + 1);
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    for (;;) {
        while (p != end && isSeparator(*p))
            ++p;
        if (p == end)
            break;
        float value = 0.0f;
        const auto [stop, error] = std::from_chars(p, end, value);
        if (error != std::errc{}) {
            value = 0.0f;
            while (p != end && !isSeparator(*p))
                ++p;
        } else {
            p = stop;
        }
        values.push_back(value);
    }
    return values;
}

using Clock = std::chrono::steady_clock;

// The processor time of the calling thread: on a shared machine, what the work itself took
// on its core, without the time other processes had it.
double threadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Timing {
    double wall = 0;
    double thread = 0;
};

template <typename F> Timing seconds(F&& work) {
    const auto start = Clock::now();
    const double startThread = threadSeconds();
    work();
    return {std::chrono::duration<double>(Clock::now() - start).count(),
            threadSeconds() - startThread};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

TableRules rulesNamed(const std::string& name) {
    if (name == "contour")
        return tobu::shell::contourTableRules();
    if (name == "uniaxial")
        return tobu::shell::uniaxialTableRules();
    if (name == "rma")
        return tobu::shell::rmaTableRules();
    std::fprintf(stderr, "unknown rules %s\n", name.c_str());
    std::exit(2);
}

// Keeps a result alive so the work that made it is not optimised away.
volatile float sink;

void benchFile(const std::string& path, const TableRules& rules, int reps) {
    const MappedFile file(path);
    const std::string_view bytes = file.bytes();

    // Warm-up, and the check that both read the same numbers.
    const std::vector<float> plain = plainLoop(bytes);
    const tobu::shell::NumericTable table = tobu::shell::parseNumericTable(bytes, path, rules);
    if (!std::ranges::equal(plain, table.items())) {
        std::fprintf(stderr, "%s: the plain loop and the loader read different items\n",
                     path.c_str());
        std::exit(1);
    }
    (void)tobu::shell::loadNumericTable(path, rules);

    std::vector<double> plainTimes, parseTimes, loadTimes, parseRatios, loadRatios, parseThread,
        loadThread;
    for (int round = 0; round < reps; ++round) {
        Timing tPlain, tParse, tLoad;
        auto runPlain = [&] { tPlain = seconds([&] { sink = plainLoop(bytes).back(); }); };
        auto runParse = [&] {
            tParse = seconds(
                [&] { sink = tobu::shell::parseNumericTable(bytes, path, rules).items().back(); });
        };
        auto runLoad = [&] {
            tLoad =
                seconds([&] { sink = tobu::shell::loadNumericTable(path, rules).items().back(); });
        };
        if (round % 2 == 0) {
            runPlain();
            runParse();
            runLoad();
        } else {
            runLoad();
            runParse();
            runPlain();
        }
        plainTimes.push_back(tPlain.wall);
        parseTimes.push_back(tParse.wall);
        loadTimes.push_back(tLoad.wall);
        parseThread.push_back(tParse.thread);
        loadThread.push_back(tLoad.thread);
        parseRatios.push_back(tParse.wall / tPlain.wall);
        loadRatios.push_back(tLoad.wall / tPlain.wall);
    }

    const double megabytes = static_cast<double>(bytes.size()) / 1e6;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const double plainMedian = median(plainTimes), parseMedian = median(parseTimes),
                 loadMedian = median(loadTimes);
    auto range = [](const std::vector<double>& v) {
        return std::make_pair(*std::min_element(v.begin(), v.end()),
                              *std::max_element(v.begin(), v.end()));
    };
    const auto [parseLow, parseHigh] = range(parseRatios);
    std::printf("%s: %.1f MB, %zu items, %zu lines, %d rounds\n", name.c_str(), megabytes,
                table.itemCount(), table.lineCount(), reps);
    std::printf("  plain from_chars loop  %8.4f s  %6.0f MB/s\n", plainMedian,
                megabytes / plainMedian);
    std::printf("  parseNumericTable      %8.4f s  %6.0f MB/s\n", parseMedian,
                megabytes / parseMedian);
    std::printf("  loadNumericTable       %8.4f s  %6.0f MB/s  (reading the file included)\n",
                loadMedian, megabytes / loadMedian);
    const double parseThreadMedian = median(parseThread), loadThreadMedian = median(loadThread);
    std::printf("  parseNumericTable      %8.4f s  %6.0f MB/s  (processor time of its thread)\n",
                parseThreadMedian, megabytes / parseThreadMedian);
    std::printf("  loadNumericTable       %8.4f s  %6.0f MB/s  (processor time of its thread)\n",
                loadThreadMedian, megabytes / loadThreadMedian);
    std::printf("  parse/plain ratio median %.3f (min %.3f, max %.3f); load/plain %.3f\n",
                median(parseRatios), parseLow, parseHigh, median(loadRatios));
    std::printf("JSON {\"file\": \"%s\", \"bytes\": %zu, \"items\": %zu, \"rounds\": %d, "
                "\"plain_s\": %.6f, \"parse_s\": %.6f, \"load_s\": %.6f, "
                "\"parse_over_plain\": %.4f, \"load_over_plain\": %.4f, "
                "\"parse_over_plain_min\": %.4f, \"parse_over_plain_max\": %.4f, "
                "\"parse_thread_s\": %.6f, \"load_thread_s\": %.6f}\n",
                name.c_str(), bytes.size(), table.itemCount(), reps, plainMedian, parseMedian,
                loadMedian, median(parseRatios), median(loadRatios), parseLow, parseHigh,
                parseThreadMedian, loadThreadMedian);
    std::fflush(stdout);
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

} // namespace

int main(int argc, char** argv) {
    int reps = 15;
    bool once = false;
    std::string rules = "contour";
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--idle")
            return 0;
        if (arg == "--once")
            once = true;
        else if (startsWith(arg, "--reps="))
            reps = std::max(1, std::atoi(arg.c_str() + 7));
        else if (startsWith(arg, "--rules="))
            rules = arg.substr(8);
        else if (startsWith(arg, "-")) {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return 2;
        } else
            files.push_back(arg);
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: tobu_loader_bench [--reps=N] [--rules=contour|uniaxial|rma] "
                             "FILE... | --once FILE | --idle\n");
        return 2;
    }
    try {
        if (once) {
            const auto table = tobu::shell::loadNumericTable(files.front(), rulesNamed(rules));
            std::printf("%zu items, %zu lines\n", table.itemCount(), table.lineCount());
            return 0;
        }
        for (const auto& file : files)
            benchFile(file, rulesNamed(rules), reps);
    } catch (const tobu::shell::RunTimeError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
