// Both programs run as their callers run them, on roads where a careless or
// hostile command line, an odd file in the place of an output, or a full disk
// could cost a file or pass a failure off as a success. Each row names what
// must have changed on disk after the run; every other file of the program
// directory and the current directory (the data file, the support files, the
// program itself, links, devices and FIFOs) must be as it was, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "tests/support/filing_records.h"
#include "tests/support/key_messages.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kSuccess = "Validaci\xF3n realizada satisfactoriamente";
const auto Line = EchoLine;

// A printmod message box without a display: one UTF-8 line on standard error.
std::string Box(const std::string& utf8Text) { return "M\xC3\xB3" "dulo de prevalidaci\xC3\xB3n: " + utf8Text + "\n"; }
const std::string kFallbackBox =
    Box("Error, No se puede crear el fichero de errores, se usar\xC3\xA1 el fichero ERRORES.TXT");
std::string ListingLost(const std::string& name) { return "Error, No se puede escribir el fichero de errores: " + name; }

struct Prep {
  enum Kind { kFile, kDir, kFifo, kDevice, kSymlink, kHardLink } kind;
  std::string path;
  std::string content = {};  // the bytes of a file, the target of a link
};

struct Outcome {
  std::string path;
  std::optional<std::string> content;  // nullopt: the name must not exist
};

struct Road {
  std::string name;
  std::string program;
  std::vector<std::string> args;
  std::vector<Prep> before;
  int exitCode;
  std::string standardError;
  std::vector<Outcome> after;  // what differs from the state before the run
  bool fullDisk = false;       // the directory "full/" of the current directory is full
  std::vector<std::string> env = {};
};

// The sandbox of one row, with the files every row starts from.
class RoadSandbox : public ProgramSandbox {
 public:
  explicit RoadSandbox(const std::string& program) : ProgramSandbox(program) {
    WriteFile(prog / "ERROR847.TXT", EchoMessages({"90011", "90018", "ERRINT", "RESULT0", "RESULT1", "RESULT2",
                                                   "WIN131", "WIN182", "WIN200", "ERRBAND", "ERRTAM"}));
    WriteFile(cwd / "filing.txt", FilingBytes(CleanFiling(3)));
    WriteFile(cwd / "bad.txt", FilingBytes(CleanFiling(3)).substr(3));
    WriteFile(cwd / "other.txt", "someone else's file");
  }

  // Lays out the files of the row; false when the machine cannot (a device
  // node needs the right to make one).
  bool Prepare(const std::vector<Prep>& preps) const {
    for (const Prep& p : preps) {
      const std::string path = Path(p.path);
      bool ok = true;
      switch (p.kind) {
        case Prep::kFile:
          WriteFile(path, p.content);
          break;
        case Prep::kDir:
          ok = fs::create_directory(path);
          break;
        case Prep::kFifo:
          ok = mkfifo(path.c_str(), 0600) == 0;
          break;
        case Prep::kDevice:  // the same node as /dev/null
          ok = mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
          break;
        case Prep::kSymlink:
          ok = symlink(Path(p.content).c_str(), path.c_str()) == 0;
          break;
        case Prep::kHardLink:
          ok = link(Path(p.content).c_str(), path.c_str()) == 0;
          break;
      }
      if (!ok) return false;
    }
    return true;
  }

  // Every name below the two directories, with what stands there: a file's
  // bytes (a digest for large files such as the program), a link's target,
  // or the kind of a special file.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> state;
    for (auto [prefix, dir] : {std::pair{"P/", &prog}, std::pair{"", &cwd}}) {
      for (const auto& entry : fs::recursive_directory_iterator(dir->path())) {
        const std::string name = prefix + fs::relative(entry.path(), dir->path()).string();
        const fs::file_status st = entry.symlink_status();
        if (fs::is_symlink(st)) {
          state[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_regular_file(st)) {
          std::string bytes = ReadFile(entry.path());
          state[name] = bytes.size() <= 4096 ? bytes
                                             : std::to_string(bytes.size()) + " bytes, digest " +
                                                   std::to_string(std::hash<std::string>{}(bytes));
        } else {
          state[name] = fs::is_directory(st) ? "<directory>" : fs::is_fifo(st) ? "<fifo>" : "<special file>";
        }
      }
    }
    return state;
  }

  TempDir runtime;
};

void RunRoad(const Road& road) {
  SCOPED_TRACE(road.program + ": " + road.name);
  RoadSandbox box(road.program);
  if (!box.Prepare(road.before)) {
    std::cout << "[ SKIPPED  ] " << road.name << ": cannot lay out its files here\n";
    return;
  }
  std::map<std::string, std::string> expected = box.Snapshot();
  for (const Outcome& o : road.after) {
    if (o.content)
      expected[o.path] = *o.content;
    else
      expected.erase(o.path);
  }

  std::vector<std::string> env = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8",
                                  "XDG_RUNTIME_DIR=" + box.runtime.path()};
  if (road.fullDisk) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back("LD_PRELOAD=" FORM847_FULL_DISK_SHIM);
    env.push_back("FORM847_FULL_DISK=" + box.cwd / "full/");
    // The shim comes before the sanitizer's runtime in a sanitizer build.
    env.push_back("ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":verify_asan_link_order=0");
  }
  env.insert(env.end(), road.env.begin(), road.env.end());
  std::vector<std::string> args;
  for (const std::string& a : road.args) args.push_back(box.Expand(a));

  ProgramResult r = RunProgram(box.Program(), args, box.cwd.path(), 60, env);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, road.exitCode);
  EXPECT_EQ(r.standardError, road.standardError);

  const std::map<std::string, std::string> actual = box.Snapshot();
  auto at = [](const std::map<std::string, std::string>& state, const std::string& name) {
    auto it = state.find(name);
    return it == state.end() ? std::string("<absent>") : it->second;
  };
  std::map<std::string, std::string> names = expected;
  names.insert(actual.begin(), actual.end());
  for (const auto& [name, _] : names) EXPECT_EQ(at(actual, name), at(expected, name)) << name;
}

const std::string C = "checkmod", P = "printmod";
const Prep kFullDir{Prep::kDir, "full"};

TEST(FaultRoads, WhatStaysOnDisk) {
  const Road roads[] = {
      // An output name that is a device node: the named listing falls back to
      // the default one, the flag file to FLAG.TXT; the node stays.
      {"listing is a device node", C, {"/E:filing.txt", "/R:node"}, {{Prep::kDevice, "node"}}, 1, "",
       {{"P/ERRORES.RST", kSuccess}}},
      {"flag file is a device node", C, {"/E:filing.txt", "/F:node"}, {{Prep::kDevice, "node"}}, 1, "",
       {{"P/ERRORES.RST", kSuccess}}},
      {"listing is a device node", P, {"/E:filing.txt", "/R:node"}, {{Prep::kDevice, "node"}}, 0, kFallbackBox,
       {{"P/ERRORES.RST", ""}}},
      {"flag file is a device node", P, {"/E:filing.txt", "/F:node"}, {{Prep::kDevice, "node"}}, 0, "",
       {{"P/ERRORES.RST", ""}}},

      // Outputs named like the files beside the program.
      {"flag file is a code table", C, {"/E:filing.txt", "/F:{P}ADMON.TAB"}, {}, 0, "",
       {{"P/ERRORES.TXT", Line("WIN200")}}},
      {"listing is a code table", C, {"/E:filing.txt", "/R:{P}CCLAVE.TAB"}, {}, 1, "",
       {{"P/ERRORES.TXT", Line("WIN182")}}},
      {"listing is the message file", P, {"/E:filing.txt", "/R:{P}ERROR847.TXT"}, {}, 0, "",
       {{"P/ERRORES.TXT", Line("WIN182")}}},
      {"listing is the program", C, {"/E:filing.txt", "/R:{P}checkmod"}, {}, 1, "",
       {{"P/ERRORES.TXT", Line("WIN182")}}},
      {"flag file is the program", P, {"/E:filing.txt", "/F:{P}printmod"}, {}, 0, "",
       {{"P/ERRORES.TXT", Line("WIN200")}}},
      {"listing is the compression plug-in", P, {"/E:filing.txt", "/R:{P}libkompra.so"}, {}, 0, "",
       {{"P/ERRORES.TXT", Line("WIN182")}}},
      {"status file is a code table under another name", C, {"/E:filing.txt", "/R:list.txt"},
       {{Prep::kHardLink, "list.RST", "P/SIGLAS.TAB"}}, 0, "", {{"list.txt", Line("RESULT1")}}},
      {"status file is a code table under another name", P, {"/E:filing.txt", "/R:list.txt"},
       {{Prep::kHardLink, "list.RST", "P/SIGLAS.TAB"}}, 0, "", {{"list.txt", Line("RESULT1")}}},

      // Symbolic links in the place of an output are never written through.
      {"FLAG.TXT is a link", C, {"/E:filing.txt"}, {{Prep::kSymlink, "FLAG.TXT", "other.txt"}}, 0, "",
       {{"P/ERRORES.TXT", Line("ERRBAND")}}},
      {"FLAG.TXT is a link to nothing yet", P, {"/E:filing.txt"}, {{Prep::kSymlink, "FLAG.TXT", "victim.txt"}}, 0,
       "", {{"P/ERRORES.TXT", Line("ERRBAND")}}},
      {"listing is a link", C, {"/E:filing.txt", "/R:link.txt"}, {{Prep::kSymlink, "link.txt", "other.txt"}}, 1, "",
       {{"P/ERRORES.RST", kSuccess}}},
      {"listing is a link", P, {"/E:filing.txt", "/R:link.txt"}, {{Prep::kSymlink, "link.txt", "other.txt"}}, 0,
       kFallbackBox, {{"P/ERRORES.RST", ""}}},
      {"status file is a link", C, {"/E:filing.txt", "/R:list.txt"}, {{Prep::kSymlink, "list.RST", "other.txt"}}, 1,
       "", {{"list.txt", Line("RESULT2")}}},
      {"status file is a link", P, {"/E:filing.txt", "/R:list.txt"}, {{Prep::kSymlink, "list.RST", "other.txt"}}, 0,
       "", {{"list.txt", Line("RESULT2")}}},

      // A full disk: no status file claims a success, and a listing that
      // cannot take its reports is named on standard error.
      {"clean filing, listing on a full disk", C, {"/E:filing.txt", "/R:full/list.txt"}, {kFullDir}, 1,
       ListingLost("full/list.txt") + "\n", {{"full/list.txt", ""}}, true},
      {"findings, listing on a full disk", C, {"/E:bad.txt", "/R:full/list.txt"}, {kFullDir}, 1,
       ListingLost("full/list.txt") + "\n", {{"full/list.txt", ""}}, true},
      {"findings, listing on a full disk", P, {"/E:bad.txt", "/R:full/list.txt"}, {kFullDir}, 0,
       Box(ListingLost("full/list.txt")), {{"full/list.txt", ""}}, true},
      {"flag file on a full disk", C, {"/E:filing.txt", "/F:full/flag.txt"}, {kFullDir}, 1, "",
       {{"P/ERRORES.RST", kSuccess}}, true},
      {"flag file on a full disk", P, {"/E:filing.txt", "/F:full/flag.txt"}, {kFullDir}, 0, "",
       {{"P/ERRORES.RST", ""}}, true},

      // A named listing that cannot be created after a clean run with that
      // name: the old success beside it goes.
      {"listing is a FIFO after a clean run", C, {"/E:bad.txt", "/R:list.txt"},
       {{Prep::kFifo, "list.txt"}, {Prep::kFile, "list.RST", kSuccess}}, 1, "",
       {{"P/ERRORES.TXT", Line("ERRTAM")}, {"list.RST", std::nullopt}}},
      {"listing is a directory after a clean run", P, {"/E:bad.txt", "/R:list.txt"},
       {{Prep::kDir, "list.txt"}, {Prep::kFile, "list.RST", "7351000000001"}}, 0, kFallbackBox,
       {{"P/ERRORES.TXT", Line("ERRTAM")}, {"list.RST", std::nullopt}}},

      // printmod deletes the barcode source at its exit: it is never the listing.
      {"listing is the barcode source", P, {"/E:filing.txt", "/R:F_PDF.Txt"}, {}, 0, "",
       {{"P/ERRORES.TXT", Line("WIN200")}}},

      // Standard error holds only the lines of printmod's message boxes.
      {"no runtime directory in the environment", P, {"/E:filing.txt"}, {}, 0, "", {{"P/ERRORES.RST", ""}}, false,
       {"XDG_RUNTIME_DIR"}},
  };
  for (const Road& road : roads) RunRoad(road);
}

}  // namespace
