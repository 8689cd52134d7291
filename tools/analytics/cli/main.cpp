// lumora-analytics: the report a game designer reads from the players' analytics records.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/file/atomic_file.hpp"
#include "event_log.hpp"
#include "funnel_chart.hpp"
#include "report.hpp"
#include "report_text.hpp"

namespace {

// Goes to stdout with status 0 when help is asked for, and to stderr after a problem line from
// Usage. The options and exit statuses it lists are those main implements, so a change to either
// belongs in both places.
constexpr const char* kUsage =
    "Usage: lumora-analytics report [DATA_DIR...] [--svg FILE] [--all-levels]\n"
    "\n"
    "Reads analytics.jsonl of each data folder (one player each; a path to a .jsonl file also does) and\n"
    "prints, per mode and pack, the level funnel (players who started and ended each level, the\n"
    "completion rate, hints and rewarded videos per level, the levels where most players stop), then\n"
    "the interstitials per session, the session-length milestones reached, the ad revenue and the\n"
    "rewards. Without a folder it reads the game's own ($XDG_DATA_HOME/lumora, else\n"
    "~/.local/share/lumora).\n"
    "\n"
    "  --svg FILE     also draws the funnels as a chart: a bar per level, the players who stopped marked\n"
    "  --all-levels   lists every level of a funnel (else a long one shows the first ten, every tenth,\n"
    "                 its last and each level where something happened)\n"
    "\n"
    "A line that cannot be read (one a crash tore) is counted and skipped. Exit status 0; 1 when a\n"
    "log cannot be read or the chart cannot be written; 2 for a usage error.\n";

// The program never sets the environment, so reading it cannot race.
const char* Environment(const char* name) { return std::getenv(name); }  // NOLINT(concurrency-mt-unsafe)

std::filesystem::path GameDataFolder() {
  // A variable that is set but empty counts as unset, so the path never starts from an empty base
  // folder.
  if (const char* xdg = Environment("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "lumora";
  }
  // Without HOME the path becomes relative to the working directory: ./.local/share/lumora.
  const char* home = Environment("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "lumora";
}

// Writes to stderr, so stdout carries nothing but help or the report, and returns the usage status
// so that main can return the call itself.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "lumora-analytics: %s\n\n%s", problem.c_str(), kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("a command is needed");
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (args[0] != "report") return Usage("unknown command \"" + args[0] + "\"");

  std::vector<std::filesystem::path> folders;
  std::string svgFile;
  analytics_report::TextOptions options;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--svg") {
      // The next argument is taken as the file whatever it looks like, even with leading dashes.
      // An empty name is refused here because an empty svgFile later means that no chart was asked
      // for.
      if (i + 1 >= args.size() || args[i + 1].empty()) return Usage("--svg needs a file");
      svgFile = args[++i];
    } else if (arg == "--all-levels") {
      options.allLevels = true;
    } else if (arg.rfind("--", 0) == 0) {
      // Two leading dashes make an option; anything else that reaches the last branch is a path.
      return Usage("unknown option \"" + arg + "\"");
    } else {
      folders.emplace_back(arg);
    }
  }
  if (folders.empty()) folders.push_back(GameDataFolder());

  std::vector<analytics_report::PlayerLog> logs;
  for (const std::filesystem::path& folder : folders) {
    std::string error;
    // The first log that cannot be read ends the run before anything is printed, so no report
    // covers only some of the players asked for.
    std::optional<analytics_report::PlayerLog> log = analytics_report::ReadPlayerLog(folder, error);
    if (!log) {
      std::fprintf(stderr, "lumora-analytics: %s\n", error.c_str());
      return 1;
    }
    logs.push_back(std::move(*log));
  }
  const analytics_report::Report report = analytics_report::BuildReport(logs);
  // The report is printed before the chart is written, so a chart that fails still leaves the full
  // text on stdout, with status 1.
  std::fputs(analytics_report::FormatReport(report, options).c_str(), stdout);
  if (!svgFile.empty()) {
    std::string error;
    if (!base::WriteFileAtomically(svgFile, analytics_report::FunnelChartSvg(report), &error)) {
      std::fprintf(stderr, "lumora-analytics: %s\n", error.c_str());
      return 1;
    }
    std::printf("\nThe funnel chart is in %s\n", svgFile.c_str());
  }
  return 0;
}
