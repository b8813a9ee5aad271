#include "pc/host/printer_targets.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "support/test_machine.h"

namespace {

using pc::host::MakePrinterTarget;
using testing_support::TempDir;

bool SendAll(pc::PrinterTarget& target, const std::string& text) {
  for (char c : text)
    if (!target.Send(static_cast<uint8_t>(c))) return false;
  return true;
}

TEST(PrinterTargets, FileTargetAppendsTheRawBytes) {
  TempDir dir;
  std::string error;
  {
    auto target = MakePrinterTarget("file:" + dir.Str() + "/lpt1.prn", error);
    ASSERT_TRUE(target) << error;
    EXPECT_TRUE(target->Ready());
    EXPECT_TRUE(SendAll(*target, std::string("\x1b@A\0\xff", 5)));
  }
  auto again = MakePrinterTarget("file:" + dir.Str() + "/lpt1.prn", error);
  EXPECT_TRUE(SendAll(*again, "B"));
  again.reset();
  EXPECT_EQ(dir.Read("lpt1.prn"), std::string("\x1b@A\0\xff"
                                              "B",
                                              6));
}

TEST(PrinterTargets, CommandTargetFeedsTheCommand) {
  TempDir dir;
  std::string error;
  {
    auto target = MakePrinterTarget("command:cat > '" + dir.Str() + "/piped.prn'", error);
    ASSERT_TRUE(target) << error;
    EXPECT_TRUE(SendAll(*target, "PAGE\f"));
  }  // closing waits for the command
  EXPECT_EQ(dir.Read("piped.prn"), "PAGE\f");
}

// A command that fails must not count as printed: at the latest its page's
// form feed reports it, and the next page runs the command again.
TEST(PrinterTargets, CommandThatFailsAtItsEndFailsTheFormFeed) {
  TempDir dir;
  std::string error;
  auto target = MakePrinterTarget("command:cat >> '" + dir.Str() + "/tries'; exit 1", error);
  ASSERT_TRUE(target) << error;
  EXPECT_TRUE(target->Ready());  // running
  EXPECT_TRUE(SendAll(*target, "PAGE"));
  EXPECT_FALSE(target->Send('\f'));
  EXPECT_TRUE(SendAll(*target, "AGAIN"));
  EXPECT_FALSE(target->Send('\f'));
  EXPECT_EQ(dir.Read("tries"), "PAGE\fAGAIN\f");
}

TEST(PrinterTargets, CommandThatHasEndedFailsTheNextByte) {
  std::string error;
  for (const char* command : {"command:false", "command:kill -9 $$", "command:exit 0"}) {
    auto target = MakePrinterTarget(command, error);
    ASSERT_TRUE(target) << error;
    ASSERT_TRUE(target->Send('x'));
    ::usleep(100 * 1000);                      // long enough for the shell to have gone
    EXPECT_FALSE(target->Ready()) << command;  // the page is lost
  }
}

TEST(PrinterTargets, EachPageOfACommandIsItsOwnJob) {
  TempDir dir;
  std::string error;
  {
    auto target = MakePrinterTarget(
        "command:cat >> '" + dir.Str() + "/pages'; echo >> '" + dir.Str() + "/pages' END", error);
    ASSERT_TRUE(target) << error;
    EXPECT_TRUE(SendAll(*target, "ONE\fTWO\f"));
    EXPECT_EQ(dir.Read("pages"), "ONE\fEND\nTWO\fEND\n");  // both done by the form feeds
  }
  EXPECT_EQ(dir.Read("pages"), "ONE\fEND\nTWO\fEND\n");  // nothing started at the end
}

TEST(PrinterTargets, UnreachableTargetsAreNotReady) {
  TempDir dir;
  std::string error;
  auto none = MakePrinterTarget("none", error);
  EXPECT_FALSE(none->Ready());
  auto folder = MakePrinterTarget("file:" + dir.Str(), error);  // a folder takes no bytes
  EXPECT_FALSE(folder->Ready());
  EXPECT_FALSE(folder->Send('x'));
  auto device = MakePrinterTarget("device:" + dir.Str() + "/no-such-device", error);
  EXPECT_FALSE(device->Send('x'));
  auto quitter = MakePrinterTarget("command:exit 0", error);
  bool failed = false;
  for (int i = 0; i < 200000 && !failed; ++i) failed = !quitter->Send('x');
  EXPECT_TRUE(failed);  // the pipe breaks once the command has gone
  EXPECT_FALSE(MakePrinterTarget("lpt9", error));
  EXPECT_NE(error.find("none, file:PATH"), std::string::npos);
}

// A bit image whose dots are 0Ch bytes, then the page's real form feed.
const std::string kPictureWithFormFeedDots = std::string(
                                                 "\x1b"
                                                 "3\x18\r\n\x1bK\x03",
                                                 8) +
                                             std::string(1, '\0') + "\f\f\f" + "\f";

TEST(PrinterTargets, OnlyTheRealFormFeedEndsACommandsJob) {
  TempDir dir;
  std::string error;
  auto target = MakePrinterTarget(
      "command:cat >> '" + dir.Str() + "/jobs'; echo END >> '" + dir.Str() + "/jobs'", error);
  ASSERT_TRUE(target) << error;
  EXPECT_TRUE(SendAll(*target, kPictureWithFormFeedDots));
  EXPECT_EQ(dir.Read("jobs"), kPictureWithFormFeedDots + "END\n");
}

TEST(PrinterTargets, AFileTakesEachJobWholeAtItsEnd) {
  TempDir dir;
  std::string error;
  const std::string path = dir.Str() + "/lpt1.prn";
  auto target = MakePrinterTarget("file:" + path, error);
  ASSERT_TRUE(target) << error;
  std::string job = kPictureWithFormFeedDots;
  EXPECT_TRUE(SendAll(*target, job.substr(0, job.size() - 1)));
  EXPECT_EQ(dir.Read("lpt1.prn"), "");  // dots of 0Ch end no job
  EXPECT_TRUE(target->Send('\f'));
  EXPECT_EQ(dir.Read("lpt1.prn"), job);
  EXPECT_TRUE(SendAll(*target, "\x1b@"));
  EXPECT_EQ(dir.Read("lpt1.prn"), job);
  target.reset();  // the program's end ends the last job
  EXPECT_EQ(dir.Read("lpt1.prn"), job + "\x1b@");

  // A job the program's end cuts inside a command is dropped.
  target = MakePrinterTarget("file:" + path, error);
  EXPECT_TRUE(SendAll(*target, job.substr(0, 10)));
  target.reset();
  EXPECT_EQ(dir.Read("lpt1.prn"), job + "\x1b@");
}

// A device is a printer: it gets every byte as it comes, 0Ch dots included.
TEST(PrinterTargets, ADeviceGetsEveryByteAsItComes) {
  TempDir dir;
  const std::string fifo = dir.Str() + "/lp0";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] {
    int fd = ::open(fifo.c_str(), O_RDONLY);
    char c;
    while (::read(fd, &c, 1) == 1) received.push_back(c);
    ::close(fd);
  });
  std::string error;
  auto target = MakePrinterTarget("device:" + fifo, error);
  ASSERT_TRUE(target) << error;
  EXPECT_TRUE(SendAll(*target, kPictureWithFormFeedDots + "\x1b@"));
  target.reset();
  reader.join();
  EXPECT_EQ(received, kPictureWithFormFeedDots + "\x1b@");
}

// What a print command says on its standard error is the printer's
// complaint, kept for the screen that reports the failure; none of it
// reaches the terminal.
TEST(PrinterTargets, ACommandsComplaintIsKeptNotShown) {
  TempDir dir;
  int saved_stderr = ::dup(STDERR_FILENO);
  int capture = ::open((dir.Str() + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(capture, STDERR_FILENO);
  struct Case {
    std::string command;
    const char* complaint;  // a part of it
  } cases[] = {
      {"command:cat > /dev/null; echo 'out of paper' >&2; echo more >&2; exit 1", "out of paper"},
      {"command:no-such-print-command-here", "not found"},
      {"command:cat > /dev/null; exit 3", "ended with status 3"},
  };
  std::vector<std::string> complaints;
  for (const Case& c : cases) {
    std::string error;
    auto target = MakePrinterTarget(c.command, error);
    bool sent = SendAll(*target, "PAGE\f");
    complaints.push_back(target->TakeComplaint());
    EXPECT_FALSE(sent) << c.command;
    EXPECT_EQ(target->TakeComplaint(), "");  // taken once
  }
  ::dup2(saved_stderr, STDERR_FILENO);
  ::close(saved_stderr);
  ::close(capture);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_NE(complaints[i].find(cases[i].complaint), std::string::npos) << complaints[i];
  EXPECT_EQ(complaints[0], "out of paper");
  EXPECT_EQ(dir.Read("stderr"), "");
}

}  // namespace

namespace {

// A job costs what the job is: it goes onto the end of the printer file in
// place (the file is never copied), a job that a kill cut is taken back out
// at the next start, and one the disk refuses says why.
TEST(PrinterFile, AJobIsAppendedInPlaceAndACutOneIsTakenBackLater) {
  TempDir dir;
  std::string error;
  const std::string path = dir.Str() + "/printer.out";
  const std::string before(4096, 'x');
  dir.Write("printer.out", before);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  const ino_t inode = st.st_ino;
  {
    auto target = MakePrinterTarget("file:" + path, error);
    ASSERT_TRUE(target) << error;
    EXPECT_TRUE(SendAll(*target, "job one\f"));
  }
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_ino, inode);
  EXPECT_EQ(dir.Read("printer.out"), before + "job one\f");

  // A program killed in the middle of writing its job: the file size limit
  // ends it (SIGXFSZ) part of the way through.
  const std::string kept = before + "job one\f";
  pid_t child = ::fork();
  if (child == 0) {
    rlimit limit{kept.size() + 100, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, SIG_DFL);
    std::string ignored;
    auto target = MakePrinterTarget("file:" + path, ignored);
    SendAll(*target, std::string(100000, 'y') + "\f");
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  ASSERT_GT(dir.Read("printer.out").size(), kept.size());  // the cut job
  {
    auto target = MakePrinterTarget("file:" + path, error);
    EXPECT_TRUE(target->Ready());
    EXPECT_EQ(dir.Read("printer.out"), kept);
    EXPECT_TRUE(SendAll(*target, "job two\f"));
  }
  EXPECT_EQ(dir.Read("printer.out"), kept + "job two\f");
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename(), "printer.out");
}

TEST(PrinterFile, AJobTheDiskRefusesIsTakenOutAndSaysWhy) {
  TempDir dir;
  std::string error;
  const std::string path = dir.Str() + "/printer.out";
  dir.Write("printer.out", "old\f");
  auto target = MakePrinterTarget("file:" + path, error);
  bool sent = true;
  {
    testing_support::FileSizeLimit full_disk(100);
    sent = SendAll(*target, std::string(1000, 'z') + "\f");
  }
  EXPECT_FALSE(sent);
  EXPECT_EQ(target->TakeComplaint(), "File too large");
  EXPECT_EQ(dir.Read("printer.out"), "old\f");
}

}  // namespace
