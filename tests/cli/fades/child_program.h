#pragma once
// A program started by a native test as a child process over pipes: lines written to its
// standard input one at a time, its output read as it comes, every wait bounded.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace lumivex::test_support {

// Where the child's standard output goes.
enum class ChildOutput { kPipe, kFull, kClosed };

class ChildProgram {
  public:
    ChildProgram(const std::string& path, const std::vector<std::string>& arguments,
                 ChildOutput output = ChildOutput::kPipe);
    ~ChildProgram();  // ends a child still running
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool started() const { return pid_ > 0; }
    // Writes all of `bytes` to the child's standard input.
    bool Write(const std::string& bytes);
    void CloseInput();
    // The next line of standard output (without its line feed), once it has come;
    // std::nullopt when the bound passed first or the output ended.
    std::optional<std::string> ReadLine(std::chrono::milliseconds bound);
    // Everything left on standard output and error, and the exit status (-1: ended by a
    // signal or still running at the bound, then ended).
    int Finish(std::chrono::milliseconds bound);
    const std::string& out() const { return out_; }
    const std::string& err() const { return err_; }

  private:
    // Reads what is there from both pipes, waiting at most until `deadline`; false when
    // nothing more will come.
    bool Pump(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int in_ = -1, out_fd_ = -1, err_fd_ = -1;
    std::string out_, err_;
    std::size_t out_read_ = 0;  // how much of out_ ReadLine has handed on
};

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// Runs the program to its end with `input` on standard input, at most `bound`.
ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                      const std::string& input = {}, ChildOutput output = ChildOutput::kPipe,
                      std::chrono::milliseconds bound = std::chrono::seconds(60));

}  // namespace lumivex::test_support
