// Starts a program and measures it from outside, the same way for every program:
//   startup_timer PROGRAM [ARGUMENTS...]
// The moment just before the start goes to the program as TENSORA_PROBE_START_NS (CLOCK_MONOTONIC
// nanoseconds), for the probes to time their first frame against. When the program has ended, one line:
//   total_us=<start to end> peak_rss_kb=<the program's peak resident memory> exit=<its exit code>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    std::fflush(stdout);
    const std::int64_t start = MonotonicNs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        setenv("TENSORA_PROBE_START_NS", std::to_string(start).c_str(), 1);
        execvp(argv[1], argv + 1);
        std::fprintf(stderr, "cannot start %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("wait4");
            return 2;
        }
    }
    const std::int64_t end = MonotonicNs();
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("total_us=%lld peak_rss_kb=%ld exit=%d\n", static_cast<long long>((end - start) / 1000),
                usage.ru_maxrss, exitCode);
    return exitCode;
}
