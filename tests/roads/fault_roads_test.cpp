// Both programs run as their callers run them, on roads where a careless or
// hostile command line, an odd file in the place of an output, a full disk,
// a failing read or a line longer than memory allows could cost a file or
// pass a failure off as a success. Each row names what must have changed on
// disk after the run; every other file of the program directory and the
// current directory (the data file, the support files, the program itself,
// links, devices and FIFOs) must be as it was, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "tests/support/filing_records.h"
#include "tests/support/key_messages.h"
#include "tests/support/print_queue.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kSuccess = "Validaci\xF3n realizada satisfactoriamente";
const auto Line = EchoLine;

// A printmod message box without a display: one UTF-8 line on standard error.
std::string Box(const std::string& utf8Text) {
  return "M\xC3\xB3"
         "dulo de prevalidaci\xC3\xB3n: " +
         utf8Text + "\n";
}
const std::string kFallbackBox =
    Box("Error, No se puede crear el fichero de errores, se usar\xC3\xA1 el fichero ERRORES.TXT");
std::string ListingLost(const std::string& name) {
  return "Error, No se puede escribir el fichero de errores: " + name;
}

struct Prep {
  enum Kind { kFile, kSparseFile, kDir, kFifo, kDevice, kSymlink, kHardLink } kind;
  std::string path;
  std::string content = {};  // the bytes of a file, the target of a link
  off_t length = 0;          // of a sparse file: all zero bytes, no line end
};

// A fault the preloaded shim injects into the run, or a limit it runs under.
struct Fault {
  enum Kind { kNone, kFullDisk, kFailedRead, kMemoryLimit } kind = kNone;
  // A failed read: the file, by the end of its path; a full disk: the file
  // or directory below the current directory that is full ("full/" when empty).
  const char* file = "";
  int sweep = 1;       // a failed read: the sweep over the file (a read at offset 0 starts one)
  std::size_t at = 0;  // and the first offset whose read fails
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
  Fault fault = {};            // a full disk is the directory "full/" of the current directory
  std::vector<std::string> env = {};
  bool printer = false;  // the run needs the test queue to get as far as the row shows
};

// The sandbox of one row, with the files every row starts from.
class RoadSandbox : public ProgramSandbox {
 public:
  explicit RoadSandbox(const std::string& program) : ProgramSandbox(program) {
    WriteFile(prog / "ERROR847.TXT",
              EchoMessages({"90011", "90018", "ERRINT", "RESULT0", "RESULT1", "RESULT2", "WIN131", "WIN182", "WIN200",
                            "ERRBAND", "ERRTAM", "DAT001", "90007", "ERRFPDF", "90012"}));
    WriteFile(cwd / "filing.txt", FilingBytes(CleanFiling(3)));
    WriteFile(cwd / "bad.txt", FilingBytes(CleanFiling(3)).substr(3));
    WriteFile(cwd / "other.txt", "someone else's file");
  }

  // Lays out the files of the row; false when the machine cannot (a device
  // node needs the right to make one).
  bool Prepare(const std::vector<Prep>& preps) const {
    for (const Prep& p : preps) {
      const std::string path = Path(p.path);
      // What stands at the name goes first (the plug-in beside the program).
      if (p.kind != Prep::kFile && p.kind != Prep::kSparseFile) ::unlink(path.c_str());
      bool ok = true;
      switch (p.kind) {
        case Prep::kFile:
          WriteFile(path, p.content);
          break;
        case Prep::kSparseFile:
          WriteFile(path, "");
          ok = truncate(path.c_str(), p.length) == 0;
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
          state[name] = fs::file_size(entry.path()) <= 4096 ? ReadFile(entry.path()) : Digest(entry.path());
        } else {
          state[name] = fs::is_directory(st) ? "<directory>" : fs::is_fifo(st) ? "<fifo>" : "<special file>";
        }
      }
    }
    return state;
  }

  TempDir runtime;

 private:
  // A large file's length and a digest of its bytes, read a block at a time.
  static std::string Digest(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string block(1 << 20, '\0');
    std::size_t digest = 0, length = 0;
    while (in.read(block.data(), block.size()) || in.gcount() > 0) {
      const std::string_view got(block.data(), static_cast<std::size_t>(in.gcount()));
      digest = digest * 1000003 ^ std::hash<std::string_view>{}(got);
      length += got.size();
    }
    return std::to_string(length) + " bytes, digest " + std::to_string(digest);
  }
};

// One run of a road: the files laid out, the state before, what the program did.
class RoadRun {
 public:
  explicit RoadRun(const Road& road) : m_box(road.program) {
    m_laidOut = m_box.Prepare(road.before);
    if (!m_laidOut) {
      std::cout << "[ SKIPPED  ] " << road.name << ": cannot lay out its files here\n";
      return;
    }
    m_before = m_box.Snapshot();

    std::string program = m_box.Program();
    std::vector<std::string> args;
    for (const std::string& a : road.args) args.push_back(m_box.Expand(a));
    std::vector<std::string> env = {"DISPLAY",
                                    "WAYLAND_DISPLAY",
                                    "QT_QPA_PLATFORM=offscreen",
                                    "LC_ALL=C.UTF-8",
                                    "XDG_RUNTIME_DIR=" + m_box.runtime.path(),
                                    TestQueueAsDefault()};
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string asanOptions = asan ? asan : "";
    switch (road.fault.kind) {
      case Fault::kNone:
        break;
      case Fault::kFullDisk:
        env.push_back("FORM847_FULL_DISK=" + m_box.cwd / (*road.fault.file ? road.fault.file : "full/"));
        break;
      case Fault::kFailedRead:
        env.push_back(std::string("FORM847_FAIL_FILE=") + road.fault.file);
        env.push_back("FORM847_FAIL_SWEEP=" + std::to_string(road.fault.sweep));
        env.push_back("FORM847_FAIL_AT=" + std::to_string(road.fault.at));
        env.push_back("FORM847_FAIL_MARK=" + MarkPath());
        break;
      case Fault::kMemoryLimit:
        // Far less memory than a line of the data file takes. A sanitizer
        // build reserves more address space than any limit allows, so its
        // allocator is told the limit instead.
#if defined(__SANITIZE_ADDRESS__)
        asanOptions += ":allocator_may_return_null=1:max_allocation_size_mb=256";
#else
        args.insert(args.begin(), {"-c", "ulimit -v 262144 && exec \"$0\" \"$@\"", program});
        program = "/bin/sh";
#endif
        break;
    }
    if (road.fault.kind == Fault::kFullDisk || road.fault.kind == Fault::kFailedRead) {
      env.push_back("LD_PRELOAD=" FORM847_FAULT_SHIM);
      // The shim comes before the sanitizer's runtime in a sanitizer build.
      asanOptions += ":verify_asan_link_order=0";
    }
    env.push_back("ASAN_OPTIONS=" + asanOptions);
    env.insert(env.end(), road.env.begin(), road.env.end());

    m_result = RunProgram(program, args, m_box.cwd.path(), 60, env);
    EXPECT_FALSE(m_result.timedOut);
  }

  bool LaidOut() const { return m_laidOut; }
  bool FaultInjected() const { return FileExists(MarkPath()); }

  // The run ended with this code and standard error, and the directories
  // hold what they held before but for `after`.
  void Expect(int exitCode, const std::string& standardError, const std::vector<Outcome>& after) const {
    EXPECT_EQ(m_result.exitCode, exitCode);
    EXPECT_EQ(m_result.standardError, standardError);
    std::map<std::string, std::string> expected = m_before;
    for (const Outcome& o : after) {
      if (o.content)
        expected[o.path] = *o.content;
      else
        expected.erase(o.path);
    }
    const std::map<std::string, std::string> actual = m_box.Snapshot();
    auto at = [](const std::map<std::string, std::string>& state, const std::string& name) {
      auto it = state.find(name);
      return it == state.end() ? std::string("<absent>") : it->second;
    };
    std::map<std::string, std::string> names = expected;
    names.insert(actual.begin(), actual.end());
    for (const auto& [name, _] : names)
      EXPECT_TRUE(IsExpectedContent(at(actual, name), at(expected, name)))
          << name << ": " << at(actual, name) << " instead of " << at(expected, name);
  }

 private:
  std::string MarkPath() const { return m_marks / "fault-injected"; }

  RoadSandbox m_box;
  TempDir m_marks;  // outside the two directories, which must not change
  bool m_laidOut = false;
  std::map<std::string, std::string> m_before;
  ProgramResult m_result;
};

// A printmod run that ends in success prints the filing; its status file stays.
bool Prints(const Road& road) {
  return road.printer ||
         (road.program == "printmod" && std::any_of(road.after.begin(), road.after.end(), [](const Outcome& o) {
            return o.path.ends_with(".RST") && o.content == kPrintedId;
          }));
}

void RunRoad(const Road& road) {
  if (!IsProgramBuilt(road.program)) return;
  SCOPED_TRACE(road.program + ": " + road.name);
  if (Prints(road) && !TestQueueReady()) GTEST_SKIP() << road.name << ": " << NoTestQueueMessage();
  RoadRun run(road);
  if (run.LaidOut()) run.Expect(road.exitCode, road.standardError, road.after);
}

const std::string C = "checkmod", P = "printmod";
const Prep kFullDir{Prep::kDir, "full"};
const Fault kFullDisk{Fault::kFullDisk};
// An earlier clean run's status beside the listing of the row.
const Prep kEarlierSuccess{Prep::kFile, "list.RST", kSuccess};

TEST(FaultRoads, WhatStaysOnDisk) {
  const Road roads[] = {
      // An output name that is a device node: the named listing falls back to
      // the default one, the flag file to FLAG.TXT; the node stays.
      {"listing is a device node",
       C,
       {"/E:filing.txt", "/R:node"},
       {{Prep::kDevice, "node"}},
       1,
       "",
       {{"P/ERRORES.RST", kSuccess}}},
      {"flag file is a device node",
       C,
       {"/E:filing.txt", "/F:node"},
       {{Prep::kDevice, "node"}},
       1,
       "",
       {{"P/ERRORES.RST", kSuccess}}},
      {"listing is a device node",
       P,
       {"/E:filing.txt", "/R:node"},
       {{Prep::kDevice, "node"}},
       0,
       kFallbackBox,
       {{"P/ERRORES.RST", kPrintedId}}},
      {"flag file is a device node",
       P,
       {"/E:filing.txt", "/F:node"},
       {{Prep::kDevice, "node"}},
       0,
       "",
       {{"P/ERRORES.RST", kPrintedId}}},

      // Outputs named like the files beside the program.
      {"flag file is a code table",
       C,
       {"/E:filing.txt", "/F:{P}ADMON.TAB"},
       {},
       0,
       "",
       {{"P/ERRORES.TXT", Line("WIN200")}}},
      {"listing is a code table",
       C,
       {"/E:filing.txt", "/R:{P}CCLAVE.TAB"},
       {},
       1,
       "",
       {{"P/ERRORES.TXT", Line("WIN182")}}},
      {"listing is the message file",
       P,
       {"/E:filing.txt", "/R:{P}ERROR847.TXT"},
       {},
       0,
       "",
       {{"P/ERRORES.TXT", Line("WIN182")}}},
      {"listing is the program",
       C,
       {"/E:filing.txt", "/R:{P}checkmod"},
       {},
       1,
       "",
       {{"P/ERRORES.TXT", Line("WIN182")}}},
      {"flag file is the program",
       P,
       {"/E:filing.txt", "/F:{P}printmod"},
       {},
       0,
       "",
       {{"P/ERRORES.TXT", Line("WIN200")}}},
      {"listing is the compression plug-in",
       P,
       {"/E:filing.txt", "/R:{P}libkompra.so"},
       {},
       0,
       "",
       {{"P/ERRORES.TXT", Line("WIN182")}}},
      {"flag file is a form background",
       P,
       {"/E:filing.txt", "/F:{P}QF84701.WMF"},
       {},
       0,
       "",
       {{"P/ERRORES.TXT", Line("WIN200")}}},
      {"listing is a form background",
       P,
       {"/E:filing.txt", "/R:{P}QF84702.WMF"},
       {},
       0,
       "",
       {{"P/ERRORES.TXT", Line("WIN182")}}},
      {"status file is a code table under another name",
       C,
       {"/E:filing.txt", "/R:list.txt"},
       {{Prep::kHardLink, "list.RST", "P/SIGLAS.TAB"}},
       0,
       "",
       {{"list.txt", Line("RESULT1")}}},
      {"status file is a code table under another name",
       P,
       {"/E:filing.txt", "/R:list.txt"},
       {{Prep::kHardLink, "list.RST", "P/SIGLAS.TAB"}},
       0,
       "",
       {{"list.txt", Line("RESULT1")}}},
      {"listing is a code table under another name",
       C,
       {"/E:filing.txt", "/R:list.txt"},
       {{Prep::kHardLink, "list.txt", "P/CCLAVE.TAB"}},
       1,
       "",
       {{"P/ERRORES.TXT", Line("WIN182")}}},
      {"listing is a form background under another name",
       P,
       {"/E:filing.txt", "/R:list.txt"},
       {{Prep::kHardLink, "list.txt", "P/QF84702.WMF"}},
       0,
       "",
       {{"P/ERRORES.TXT", Line("WIN182")}}},
      {"listing is the compression plug-in under another name",
       P,
       {"/E:filing.txt", "/R:list.txt"},
       {{Prep::kHardLink, "list.txt", "P/libkompra.so"}},
       0,
       "",
       {{"P/ERRORES.TXT", Line("WIN182")}}},
      {"FLAG.TXT is a code table under another name",
       C,
       {"/E:filing.txt"},
       {{Prep::kHardLink, "FLAG.TXT", "P/ADMON.TAB"}},
       0,
       "",
       {{"P/ERRORES.TXT", Line("WIN200")}}},
      {"FLAG.TXT is the compression plug-in under another name",
       P,
       {"/E:filing.txt"},
       {{Prep::kHardLink, "FLAG.TXT", "P/libkompra.so"}},
       0,
       "",
       {{"P/ERRORES.TXT", Line("WIN200")}}},
      {"barcode source is the data file under another name",
       P,
       {"/E:filing.txt"},
       {{Prep::kHardLink, "F_PDF.Txt", "filing.txt"}},
       0,
       "",
       {{"P/ERRORES.TXT", Line("WIN200")}}},
      // The barcode source is made anew in place of a hard link to a file
      // beside the program: that file keeps its bytes, the run prints.
      {"barcode source is a code table under another name",
       P,
       {"/E:filing.txt"},
       {{Prep::kHardLink, "F_PDF.Txt", "P/PROVIN.TAB"}},
       0,
       "",
       {{"P/ERRORES.RST", kPrintedId}, {"F_PDF.Txt", std::nullopt}}},
      {"barcode source is a form background under another name",
       P,
       {"/E:filing.txt"},
       {{Prep::kHardLink, "F_PDF.Txt", "P/QF84701.WMF"}},
       0,
       "",
       {{"P/ERRORES.RST", kPrintedId}, {"F_PDF.Txt", std::nullopt}}},
      {"barcode source is the compression plug-in under another name",
       P,
       {"/E:filing.txt"},
       {{Prep::kHardLink, "F_PDF.Txt", "P/libkompra.so"}},
       0,
       "",
       {{"P/ERRORES.RST", kPrintedId}, {"F_PDF.Txt", std::nullopt}}},

      // An output that is a hard link to a file of the user's is made anew in
      // its place: the user's file keeps its bytes under its own name.
      {"barcode source is someone else's file under another name",
       P,
       {"/E:filing.txt"},
       {{Prep::kHardLink, "F_PDF.Txt", "other.txt"}},
       0,
       "",
       {{"P/ERRORES.RST", kPrintedId}, {"F_PDF.Txt", std::nullopt}}},
      {"FLAG.TXT is someone else's file under another name",
       C,
       {"/E:filing.txt"},
       {{Prep::kHardLink, "FLAG.TXT", "other.txt"}},
       1,
       "",
       {{"P/ERRORES.RST", kSuccess}, {"FLAG.TXT", std::nullopt}}},
      {"FLAG.TXT is someone else's file under another name",
       P,
       {"/E:filing.txt"},
       {{Prep::kHardLink, "FLAG.TXT", "other.txt"}},
       0,
       "",
       {{"P/ERRORES.RST", kPrintedId}, {"FLAG.TXT", std::nullopt}}},
      {"listing is someone else's file under another name",
       C,
       {"/E:bad.txt", "/R:list.txt"},
       {{Prep::kHardLink, "list.txt", "other.txt"}},
       1,
       "",
       {{"list.txt", Line("ERRTAM")}}},
      {"listing is someone else's file under another name",
       P,
       {"/E:bad.txt", "/R:list.txt"},
       {{Prep::kHardLink, "list.txt", "other.txt"}},
       0,
       "",
       {{"list.txt", Line("ERRTAM")}}},
      {"status file is someone else's file under another name",
       C,
       {"/E:filing.txt", "/R:list.txt"},
       {{Prep::kHardLink, "list.RST", "other.txt"}},
       1,
       "",
       {{"list.RST", kSuccess}}},
      {"status file is someone else's file under another name",
       P,
       {"/E:filing.txt", "/R:list.txt"},
       {{Prep::kHardLink, "list.RST", "other.txt"}},
       0,
       "",
       {{"list.RST", kPrintedId}}},

      // A compression plug-in that is no regular file is never opened: the
      // run reports it at once instead of waiting on it, and nothing prints.
      {"compression plug-in is a FIFO",
       P,
       {"/E:filing.txt"},
       {{Prep::kFifo, "P/libkompra.so"}},
       0,
       "",
       {{"P/ERRORES.TXT", Line("90012")}},
       {},
       {},
       true},
      {"compression plug-in is a directory",
       P,
       {"/E:filing.txt"},
       {{Prep::kDir, "P/libkompra.so"}},
       0,
       "",
       {{"P/ERRORES.TXT", Line("90012")}},
       {},
       {},
       true},
      {"compression plug-in is a device node",
       P,
       {"/E:filing.txt"},
       {{Prep::kDevice, "P/libkompra.so"}},
       0,
       "",
       {{"P/ERRORES.TXT", Line("90012")}},
       {},
       {},
       true},

      // Symbolic links in the place of an output are never written through.
      {"FLAG.TXT is a link",
       C,
       {"/E:filing.txt"},
       {{Prep::kSymlink, "FLAG.TXT", "other.txt"}},
       0,
       "",
       {{"P/ERRORES.TXT", Line("ERRBAND")}}},
      {"FLAG.TXT is a link to nothing yet",
       P,
       {"/E:filing.txt"},
       {{Prep::kSymlink, "FLAG.TXT", "victim.txt"}},
       0,
       "",
       {{"P/ERRORES.TXT", Line("ERRBAND")}}},
      {"listing is a link",
       C,
       {"/E:filing.txt", "/R:link.txt"},
       {{Prep::kSymlink, "link.txt", "other.txt"}},
       1,
       "",
       {{"P/ERRORES.RST", kSuccess}}},
      {"listing is a link",
       P,
       {"/E:filing.txt", "/R:link.txt"},
       {{Prep::kSymlink, "link.txt", "other.txt"}},
       0,
       kFallbackBox,
       {{"P/ERRORES.RST", kPrintedId}}},
      {"status file is a link",
       C,
       {"/E:filing.txt", "/R:list.txt"},
       {{Prep::kSymlink, "list.RST", "other.txt"}},
       1,
       "",
       {{"list.txt", Line("RESULT2")}}},
      {"status file is a link",
       P,
       {"/E:filing.txt", "/R:list.txt"},
       {{Prep::kSymlink, "list.RST", "other.txt"}},
       0,
       "",
       {{"list.txt", Line("RESULT2")}}},

      // A full disk: no status file claims a success, and a listing that
      // cannot take its reports is named on standard error.
      {"clean filing, listing on a full disk",
       C,
       {"/E:filing.txt", "/R:full/list.txt"},
       {kFullDir},
       1,
       ListingLost("full/list.txt") + "\n",
       {{"full/list.txt", ""}},
       kFullDisk},
      {"findings, listing on a full disk",
       C,
       {"/E:bad.txt", "/R:full/list.txt"},
       {kFullDir},
       1,
       ListingLost("full/list.txt") + "\n",
       {{"full/list.txt", ""}},
       kFullDisk},
      {"findings, listing on a full disk",
       P,
       {"/E:bad.txt", "/R:full/list.txt"},
       {kFullDir},
       0,
       Box(ListingLost("full/list.txt")),
       {{"full/list.txt", ""}},
       kFullDisk},
      {"flag file on a full disk",
       C,
       {"/E:filing.txt", "/F:full/flag.txt"},
       {kFullDir},
       1,
       "",
       {{"P/ERRORES.RST", kSuccess}},
       kFullDisk},
      {"flag file on a full disk",
       P,
       {"/E:filing.txt", "/F:full/flag.txt"},
       {kFullDir},
       0,
       "",
       {{"P/ERRORES.RST", kPrintedId}},
       kFullDisk},
      // The barcode source cannot be written whole: nothing is printed, and
      // no status file stands for a printed filing.
      {"barcode source on a full disk",
       P,
       {"/E:filing.txt"},
       {},
       0,
       "",
       {{"P/ERRORES.TXT", Line("ERRFPDF")}},
       {Fault::kFullDisk, "F_PDF.Txt"}},

      // A data file that cannot be read to its end is a failed validation:
      // the key in the listing, no status file, the flag file gone.
      {"the first read of the data file fails",
       C,
       {"/E:filing.txt", "/R:list.txt"},
       {kEarlierSuccess},
       1,
       "",
       {{"list.txt", Line("DAT001")}, {"list.RST", std::nullopt}},
       {Fault::kFailedRead, "/filing.txt"}},
      {"the first read of the data file fails",
       P,
       {"/E:filing.txt", "/R:list.txt"},
       {kEarlierSuccess},
       0,
       "",
       {{"list.txt", Line("DAT001")}, {"list.RST", std::nullopt}},
       {Fault::kFailedRead, "/filing.txt"}},
      {"2 GB without a line end under a memory limit",
       C,
       {"/E:huge.txt", "/R:list.txt"},
       {kEarlierSuccess, {Prep::kSparseFile, "huge.txt", "", off_t{2} << 30}},
       1,
       "",
       {{"list.txt", Line("ERRTAM")}, {"list.RST", std::nullopt}},
       {Fault::kMemoryLimit}},
      {"2 GB without a line end under a memory limit",
       P,
       {"/E:huge.txt", "/R:list.txt"},
       {kEarlierSuccess, {Prep::kSparseFile, "huge.txt", "", off_t{2} << 30}},
       0,
       "",
       {{"list.txt", Line("ERRTAM")}, {"list.RST", std::nullopt}},
       {Fault::kMemoryLimit}},

      // A named listing that cannot be created after a clean run with that
      // name: the old success beside it goes.
      {"listing is a FIFO after a clean run",
       C,
       {"/E:bad.txt", "/R:list.txt"},
       {{Prep::kFifo, "list.txt"}, kEarlierSuccess},
       1,
       "",
       {{"P/ERRORES.TXT", Line("ERRTAM")}, {"list.RST", std::nullopt}}},
      {"listing is a directory after a clean run",
       P,
       {"/E:bad.txt", "/R:list.txt"},
       {{Prep::kDir, "list.txt"}, {Prep::kFile, "list.RST", "7351000000001"}},
       0,
       kFallbackBox,
       {{"P/ERRORES.TXT", Line("ERRTAM")}, {"list.RST", std::nullopt}}},

      // printmod deletes the barcode source at its exit: it is never the listing.
      {"listing is the barcode source",
       P,
       {"/E:filing.txt", "/R:F_PDF.Txt"},
       {},
       0,
       "",
       {{"P/ERRORES.TXT", Line("WIN200")}}},

      // Standard error holds only the lines of printmod's message boxes.
      {"no runtime directory in the environment",
       P,
       {"/E:filing.txt"},
       {},
       0,
       "",
       {{"P/ERRORES.RST", kPrintedId}},
       {},
       {"XDG_RUNTIME_DIR"}},
  };
  for (const Road& road : roads) RunRoad(road);
}

// A read that fails at the start, in the middle or at the end of any sweep a
// run makes over the data file: every run the fault reaches fails as above;
// the first sweep the run does not make leaves the outcome of a run without it.
TEST(FaultRoads, AFailedReadInAnySweepFailsTheRun) {
  // More than one read block, so that a read in the middle of the file fails.
  const std::string data = FilingBytes(CleanFiling(4200));
  // Without the fault checkmod finds the file clean; printmod refuses it for
  // paper, which takes no more than 25 recipients.
  const struct {
    std::string program;
    int exitCode;
    std::vector<Outcome> unfaulted;
  } programs[] = {{C, 1, {{"list.RST", kSuccess}}}, {P, 0, {{"list.txt", Line("90007")}, {"list.RST", std::nullopt}}}};
  for (const auto& p : programs) {
    if (!IsProgramBuilt(p.program)) continue;
    for (std::size_t at : {std::size_t{0}, data.size() / 2, data.size()}) {
      int injected = 0;
      for (int sweep = 1; sweep <= 20; ++sweep) {
        const Road road{"read at " + std::to_string(at) + " in sweep " + std::to_string(sweep),
                        p.program,
                        {"/E:big.txt", "/R:list.txt"},
                        {kEarlierSuccess, {Prep::kFile, "big.txt", data}},
                        p.exitCode,
                        "",
                        {{"list.txt", Line("DAT001")}, {"list.RST", std::nullopt}},
                        {Fault::kFailedRead, "/big.txt", sweep, at}};
        SCOPED_TRACE(road.program + ": " + road.name);
        const RoadRun run(road);
        if (!run.FaultInjected()) {
          run.Expect(p.exitCode, "", p.unfaulted);
          break;
        }
        ++injected;
        run.Expect(road.exitCode, road.standardError, road.after);
      }
      if (at == 0) {
        EXPECT_GE(injected, 1);
      }
    }
  }
}

}  // namespace
