// How long zelmor-bot takes from its start until it is ready for a partner: with --connect, until
// its connection reaches a listener of ours (accept); with --serve, until it says that it listens
// (its standard error, written right after the listen). Every level of every program given (an
// older build beside the new one, say) in turn, round by round, so that each sees the same
// machine; the median and the spread of each, with the CPU time the program had used by then.
//   bot_start [--rounds N] ZELMOR-BOT [ZELMOR-BOT...]
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// CPU time the process has used so far, all its threads together, those already ended too, in
// milliseconds (the scheduler's own account: unlike the wall clock it hardly depends on what else
// the machine runs).
double CpuMilliseconds(pid_t pid) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) return -1;
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

struct Sample {
    double ms = -1;
    double cpuMs = -1;
};

// Waits until fd is readable or the deadline passes.
bool WaitReadable(int fd, double deadline) {
    pollfd watched{fd, POLLIN, 0};
    for (;;) {
        const int left = static_cast<int>(deadline - Milliseconds());
        if (left <= 0) return false;
        const int ready = poll(&watched, 1, left);
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

pid_t Start(const std::vector<std::string>& arguments, int errorFd) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (errorFd >= 0) dup2(errorFd, STDERR_FILENO);
        execv(argv[0], argv.data());
        std::perror(argv[0]);
        _exit(127);
    }
    return child;
}

void Stop(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

// --connect: our listener on a free loopback port; the time to its accept.
Sample TimeConnect(const std::string& program, const char* level) {
    Sample sample;
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        std::perror("bot_start: listen");
        std::exit(1);
    }
    const int devnull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const double start = Milliseconds();
    const pid_t child = Start({program, "--connect", "127.0.0.1", "--port",
                               std::to_string(ntohs(address.sin_port)), "--level", level},
                              devnull);
    if (WaitReadable(listener, start + 5000)) {
        sample.ms = Milliseconds() - start;
        sample.cpuMs = CpuMilliseconds(child);
    }
    Stop(child);
    close(devnull);
    close(listener);
    return sample;
}

// --serve: the time to its line that says it listens, which names the port.
Sample TimeServe(const std::string& program, const char* level, int port) {
    Sample sample;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) std::exit(1);
    const double start = Milliseconds();
    const pid_t child =
        Start({program, "--serve", "--port", std::to_string(port), "--level", level}, pipeEnds[1]);
    close(pipeEnds[1]);
    std::string said;
    while (sample.ms < 0 && WaitReadable(pipeEnds[0], start + 5000)) {
        char buffer[256];
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        said.append(buffer, static_cast<std::size_t>(got));
        if (said.find(std::to_string(port)) != std::string::npos) { // in either language
            sample.ms = Milliseconds() - start;
            sample.cpuMs = CpuMilliseconds(child);
        }
    }
    if (sample.ms < 0) std::fprintf(stderr, "bot_start: %s", said.c_str());
    Stop(child);
    close(pipeEnds[0]);
    return sample;
}

// A free loopback port for --serve, found by binding to port 0 and letting it go.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

void Report(const char* what, std::vector<Sample>& samples) {
    std::vector<double> ms, cpu;
    for (const Sample& sample : samples)
        if (sample.ms >= 0) {
            ms.push_back(sample.ms);
            cpu.push_back(sample.cpuMs);
        }
    if (ms.empty()) {
        std::printf("%-16s no sample\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%-16s median %6.2f ms (min %6.2f, max %6.2f)   CPU median %6.2f ms   %zu of %zu\n", what,
                ms[ms.size() / 2], ms.front(), ms.back(), cpu[cpu.size() / 2], ms.size(), samples.size());
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 21;
    int first = 1;
    if (argc > 3 && std::strcmp(argv[1], "--rounds") == 0) {
        rounds = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--rounds N] ZELMOR-BOT [ZELMOR-BOT...]\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> programs(argv + first, argv + argc);
    const char* const levels[] = {"easy", "middle", "strong"};
    std::vector<std::vector<Sample>> connect(programs.size() * 3), serve(programs.size() * 3);
    for (int round = 0; round < rounds; ++round)
        for (std::size_t program = 0; program < programs.size(); ++program)
            for (int level = 0; level < 3; ++level) {
                connect[program * 3 + level].push_back(TimeConnect(programs[program], levels[level]));
                serve[program * 3 + level].push_back(TimeServe(programs[program], levels[level], FreePort()));
            }
    std::printf("zelmor-bot from start, %d interleaved rounds:\n", rounds);
    for (std::size_t program = 0; program < programs.size(); ++program) {
        if (programs.size() > 1) std::printf("%s\n", programs[program].c_str());
        for (int level = 0; level < 3; ++level) {
            Report((std::string("connect ") + levels[level]).c_str(), connect[program * 3 + level]);
            Report((std::string("listen ") + levels[level]).c_str(), serve[program * 3 + level]);
        }
    }
    return 0;
}
