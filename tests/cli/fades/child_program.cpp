#include "child_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace lumivex::test_support {
namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

void CloseIfOpen(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

ChildProgram::ChildProgram(const std::string& path, const std::vector<std::string>& arguments,
                           ChildOutput output) {
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        return;
    }
    // A child that closes its input early must not end the test with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], 0);
        dup2(err[1], 2);
        switch (output) {
            case ChildOutput::kPipe: dup2(out[1], 1); break;
            case ChildOutput::kFull: {
                const int full = open("/dev/full", O_WRONLY);
                dup2(full, 1);
                break;
            }
            case ChildOutput::kClosed: close(1); break;
        }
        signal(SIGPIPE, SIG_DFL);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    in_ = in[1];
    out_fd_ = out[0];
    err_fd_ = err[0];
}

ChildProgram::~ChildProgram() {
    CloseInput();
    CloseIfOpen(out_fd_);
    CloseIfOpen(err_fd_);
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool ChildProgram::Write(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(in_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void ChildProgram::CloseInput() { CloseIfOpen(in_); }

bool ChildProgram::Pump(Clock::time_point deadline) {
    pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
    if (out_fd_ < 0 && err_fd_ < 0) return false;
    const int ready = poll(fds, 2, MillisecondsUntil(deadline));
    if (ready <= 0) return ready < 0 && errno == EINTR;
    char buffer[4096];
    for (int i = 0; i < 2; ++i) {
        if (fds[i].revents == 0) continue;
        int& fd = i == 0 ? out_fd_ : err_fd_;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            (i == 0 ? out_ : err_).append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            CloseIfOpen(fd);
        }
    }
    return true;
}

std::optional<std::string> ChildProgram::ReadLine(std::chrono::milliseconds bound) {
    const Clock::time_point deadline = Clock::now() + bound;
    for (;;) {
        const std::size_t end = out_.find('\n', out_read_);
        if (end != std::string::npos) {
            std::string line = out_.substr(out_read_, end - out_read_);
            out_read_ = end + 1;
            return line;
        }
        if (out_fd_ < 0 || Clock::now() >= deadline || !Pump(deadline)) return std::nullopt;
    }
}

int ChildProgram::Finish(std::chrono::milliseconds bound) {
    CloseInput();
    const Clock::time_point deadline = Clock::now() + bound;
    while ((out_fd_ >= 0 || err_fd_ >= 0) && Clock::now() < deadline && Pump(deadline)) {
    }
    if (pid_ <= 0) return -1;
    int status = 0;
    // Both pipes at their end: the child has ended or is ending, and waiting for it is
    // short. Otherwise it is still running at the bound.
    const bool ending = out_fd_ < 0 && err_fd_ < 0;
    if (!ending || waitpid(pid_, &status, 0) != pid_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return -1;
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                      const std::string& input, ChildOutput output,
                      std::chrono::milliseconds bound) {
    ChildProgram child(path, arguments, output);
    ProgramRun run;
    if (!child.started()) return run;
    child.Write(input);
    run.status = child.Finish(bound);
    run.out = child.out();
    run.err = child.err();
    return run;
}

}  // namespace lumivex::test_support
