// Start-up: from launching the program until its main window is shown
// (startup_program), beside a bare window of the same widgets
// (startup_bare), each a process of its own, launched in turns. Under X11
// when DISPLAY is set, else offscreen.
//
//     startup_bench --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h> // environ

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// Launches `program` and waits for it to leave; its wall time in seconds.
double launch(const char* program) {
    char* const argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error(std::string("cannot launch ") + program);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " did not show its window");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <const char* Program>
void startup(benchmark::State& bench) {
    for (auto _ : bench)
        bench.SetIterationTime(launch(Program));
}

constexpr char kProgram[] = STARTUP_PROGRAM;
constexpr char kBare[] = STARTUP_BARE;

} // namespace

BENCHMARK_TEMPLATE(startup, kProgram)->Name("startup/program")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(startup, kBare)->Name("startup/bare")->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (const char* display = std::getenv("DISPLAY"); display == nullptr || *display == 0)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
