// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz_vec.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "math/Elimination.h"
#include "math/Math_u.h"

namespace {

using namespace Math_u;

// Starts from a zero matrix, so any entry that FillPowerMatrix does not set for order N stays
// zero.
TMatrix PowerMatrix(int N) {
    TMatrix M{};
    FillPowerMatrix(M, N);
    return M;
}

// The number of prepared right-hand sides that each benchmark cycles through with Next %
// InputCount.
constexpr std::size_t InputCount = 1024;

// The fixed seed gives the same 1024 inputs on every call, so the solvers and FLINT see equal
// values. Without FullRange, every row is the first N entries of Example, which has 8 of them, so
// N must not exceed 8.
std::vector<std::vector<std::int64_t>> Inputs(int N, bool FullRange) {
    std::mt19937_64 Random(42);
    std::uniform_int_distribution<std::int64_t> Any(INT32_MIN, INT32_MAX);
    const std::vector<std::int64_t> Example{1, 2, 4, 8, 10, 20, 40, 80};
    std::vector<std::vector<std::int64_t>> Result(InputCount);
    for (auto& Values : Result) {
        for (int i = 0; i < N; ++i) {
            Values.push_back(FullRange ? Any(Random) : Example[static_cast<std::size_t>(i)]);
        }
    }
    return Result;
}

std::vector<TVector> Vectors(int N, bool FullRange) {
    std::vector<TVector> Result;
    for (const auto& Values : Inputs(N, FullRange)) {
        // Entries past N stay zero, and each value becomes a fraction over 1; for example, 40
        // becomes 40/1.
        TVector V{};
        for (int i = 0; i < N; ++i) {
            V[i] = TFraction{Values[static_cast<std::size_t>(i)], 1};
        }
        Result.push_back(V);
    }
    return Result;
}

// Solves the power system of order State.range(0) for a new right-hand side each iteration, the
// example values or (State.range(1) != 0) full-range ones.
template <typename TSolve>
void SolveEach(benchmark::State& State, TSolve Solve) {
    const int N = static_cast<int>(State.range(0));
    const auto Rhs = Vectors(N, State.range(1) != 0);
    const TMatrix M = PowerMatrix(N);
    std::size_t Next = 0;
    for (auto _ : State) {
        // Solve takes V by reference and may change it, so each iteration works on a copy and
        // leaves the prepared side as it was.
        TVector V = Rhs[Next++ % InputCount];
        Solve(M, V, N);
        benchmark::DoNotOptimize(V);
    }
}

// The command's call: the same power matrix each time, so the elimination is reused.
void BM_SolveSystem(benchmark::State& State) { SolveEach(State, SolveSystem); }
// Each registration runs orders 7 and 8, each with the example values and with full-range values.
BENCHMARK(BM_SolveSystem)->ArgNames({"N", "full_range"})->Args({7, 0})->Args({8, 0})->Args({7, 1})->Args({8, 1});

// Every operation of the elimination, matrix included, as without any reuse.
void BM_FullElimination(benchmark::State& State) {
    // The elimination of M is computed anew in every iteration before the side goes through it, so
    // both costs are timed together.
    SolveEach(State, [](const TMatrix& M, TVector& V, int N) { ApplyElimination(EliminateMatrix(M, N), V); });
}
BENCHMARK(BM_FullElimination)->ArgNames({"N", "full_range"})->Args({7, 0})->Args({8, 0})->Args({7, 1})->Args({8, 1});

// The right-hand side through the kept elimination, as for values outside the direct path.
void BM_KeptElimination(benchmark::State& State) {
    const int N = static_cast<int>(State.range(0));
    const auto Rhs = Vectors(N, true);
    // Eliminated once, before timing, so the loop times only ApplyElimination, on full-range sides
    // only.
    const TElimination E = EliminateMatrix(PowerMatrix(N), N);
    std::size_t Next = 0;
    for (auto _ : State) {
        TVector V = Rhs[Next++ % InputCount];
        ApplyElimination(E, V);
        benchmark::DoNotOptimize(V);
    }
}
BENCHMARK(BM_KeptElimination)->ArgNames({"N"})->Arg(7)->Arg(8);

// The same interpolations with FLINT, for comparison.
void BM_FlintInterpolate(benchmark::State& State) {
    const int N = static_cast<int>(State.range(0));
    const auto Values = Inputs(N, State.range(1) != 0);
    // Xs hold 1 .. N, and every Y vector is built before the loop, so the loop times only the
    // interpolation into the one reused Poly.
    fmpz* Xs = _fmpz_vec_init(N);
    std::vector<fmpz*> Ys;
    for (int i = 0; i < N; ++i) {
        fmpz_set_si(Xs + i, i + 1);
    }
    for (const auto& V : Values) {
        fmpz* Y = _fmpz_vec_init(N);
        for (int i = 0; i < N; ++i) {
            fmpz_set_si(Y + i, V[static_cast<std::size_t>(i)]);
        }
        Ys.push_back(Y);
    }
    fmpq_poly_t Poly;
    fmpq_poly_init(Poly);
    std::size_t Next = 0;
    for (auto _ : State) {
        fmpq_poly_interpolate_fmpz_vec(Poly, Xs, Ys[Next++ % InputCount], N);
        benchmark::DoNotOptimize(Poly);
    }
    // Every FLINT object set up above is cleared here, after the timed loop.
    fmpq_poly_clear(Poly);
    for (fmpz* Y : Ys) {
        _fmpz_vec_clear(Y, N);
    }
    _fmpz_vec_clear(Xs, N);
}
BENCHMARK(BM_FlintInterpolate)->ArgNames({"N", "full_range"})->Args({7, 0})->Args({8, 0})->Args({7, 1})->Args({8, 1});

// A scratch folder of its own, removed with it.
class TScratch {
public:
    // mkdtemp replaces the trailing XXXXXX in Folder's own buffer with a unique name and creates
    // the folder. On failure Folder is emptied, so Ok is false and the destructor removes nothing.
    TScratch() : Folder((std::filesystem::temp_directory_path() / "zelvanor-bench-XXXXXX").string()) {
        if (mkdtemp(Folder.data()) == nullptr) {
            Folder.clear();
        }
    }
    ~TScratch() {
        if (!Folder.empty()) {
            std::filesystem::remove_all(Folder);
        }
    }
    // Copying is deleted, and with it the implicit moves, so only one object ever removes the
    // folder.
    TScratch(const TScratch&) = delete;
    TScratch& operator=(const TScratch&) = delete;
    [[nodiscard]] bool Ok() const { return !Folder.empty(); }
    [[nodiscard]] std::string Path(const char* Name) const { return Folder + "/" + Name; }

private:
    std::string Folder;
};

// Full-range lines, seven and eight values alternating.
void WriteBatchInput(const std::string& Path, long Lines) {
    std::mt19937_64 Random(7);
    std::uniform_int_distribution<std::int64_t> Any(INT32_MIN, INT32_MAX);
    std::ofstream Out(Path);
    for (long L = 0; L < Lines; ++L) {
        const int N = L % 2 == 0 ? 8 : 7;
        for (int i = 0; i < N; ++i) {
            Out << (i > 0 ? "\t" : "") << Any(Random);
        }
        Out << '\n';
    }
}

// Wall-clock seconds of the whole shell command, process start included, or -1 when std::system
// reports a status other than 0.
double SecondsOf(const std::string& Command) {
    const auto Start = std::chrono::steady_clock::now();
    const int Status = std::system(Command.c_str());
    const std::chrono::duration<double> Elapsed = std::chrono::steady_clock::now() - Start;
    return Status == 0 ? Elapsed.count() : -1;
}

std::string FileText(const std::string& Path) {
    // Binary mode, so the two outputs are compared byte for byte with no line-ending translation.
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// zelvanor-cli --batch end to end, process start and output included, beside the floor program
// that does nothing but this job on valid input; both runs alternate, and both must print the
// same bytes.
void BM_CliBatch(benchmark::State& State) {
    const long Lines = State.range(0);
    const TScratch Scratch;
    if (!Scratch.Ok()) {
        State.SkipWithError("no temporary folder for the batch input");
        return;
    }
    const std::string Input = Scratch.Path("batch_input.tsv");
    WriteBatchInput(Input, Lines);
    // Both commands read the same file through shell redirection, running the programs named by
    // ZELVANOR_CLI and ZELVANOR_FLOOR.
    const std::string Cli = std::string(ZELVANOR_CLI) + " --batch < " + Input;
    const std::string Floor = std::string(ZELVANOR_FLOOR) + " < " + Input;
    // A first run of each program writes to a file, to check that both print identical bytes. If
    // either run fails or the bytes differ, the benchmark is skipped instead of timed.
    if (SecondsOf(Cli + " > " + Scratch.Path("cli.out")) < 0 ||
        SecondsOf(Floor + " > " + Scratch.Path("floor.out")) < 0 ||
        FileText(Scratch.Path("cli.out")) != FileText(Scratch.Path("floor.out"))) {
        State.SkipWithError("zelvanor-cli --batch and the floor program disagree");
        return;
    }
    std::vector<double> CliSeconds;
    std::vector<double> FloorSeconds;
    for (auto _ : State) {
        // CliSeconds gains one entry per iteration, so this counts the iterations already done.
        // Iteration 0 runs the CLI first, iteration 1 runs the floor program first, and so on.
        const auto Iteration = CliSeconds.size();
        // The order alternates, so that neither always runs on a warmer machine.
        for (int Turn = 0; Turn < 2; ++Turn) {
            if ((Turn + Iteration) % 2 == 0) {
                CliSeconds.push_back(SecondsOf(Cli + " > /dev/null"));
            } else {
                FloorSeconds.push_back(SecondsOf(Floor + " > /dev/null"));
            }
        }
        // With UseManualTime, only the CLI run's seconds count as the iteration's time; the floor
        // run is measured only for the counters.
        State.SetIterationTime(CliSeconds.back());
    }
    std::sort(CliSeconds.begin(), CliSeconds.end());
    std::sort(FloorSeconds.begin(), FloorSeconds.end());
    // Medians of the sorted times: with 15 iterations, index 7 is the middle one of 15.
    const double CliMedian = CliSeconds[CliSeconds.size() / 2];
    const double FloorMedian = FloorSeconds[FloorSeconds.size() / 2];
    // For example, 200000 lines in a median of 0.5 s give 400000 lines per second. A
    // ratio_to_floor above 1 means zelvanor-cli took longer than the floor program.
    State.counters["lines_per_second"] = static_cast<double>(Lines) / CliMedian;
    State.counters["floor_lines_per_second"] = static_cast<double>(Lines) / FloorMedian;
    State.counters["ratio_to_floor"] = CliMedian / FloorMedian;
}
// 200000 lines per run and exactly 15 iterations, each timed by SetIterationTime.
BENCHMARK(BM_CliBatch)->Arg(200000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

}  // namespace

// Defines main, which runs all the benchmarks registered above.
BENCHMARK_MAIN();
