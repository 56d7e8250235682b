// Start-up of commands as a shell starts them: fork and exec from this small parent, whose own
// memory a child's peak (ru_maxrss) counts from the fork on, as it would a shell's. The
// commands run in turn, RUNS times each, the order reversed every other round so that none is
// always first; standard output and error go to /dev/null. For each: the median wall time,
// the median and the largest peak resident memory, and the median time as a multiple of the
// first command's.
// Usage: start_harness RUNS NAME COMMAND [ARGS...] [-- NAME COMMAND [ARGS...]]...
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kMaxCommands = 16 };

static int Ascending(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

static double Median(double* values, int count)
{
    qsort(values, (size_t)count, sizeof *values, Ascending);
    return count % 2 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
}

int main(int argc, char* argv[])
{
    if (argc < 4 || atoi(argv[1]) < 1) {
        fprintf(stderr, "usage: %s RUNS NAME COMMAND [ARGS...] [-- NAME COMMAND [ARGS...]]...\n", argv[0]);
        return 2;
    }
    const int runs = atoi(argv[1]);
    const char* names[kMaxCommands];
    char** commands[kMaxCommands];
    int count = 0;
    for (int i = 2; i < argc && count < kMaxCommands; ++i) {
        names[count] = argv[i++];
        commands[count++] = &argv[i];
        while (i < argc && strcmp(argv[i], "--") != 0)
            ++i;
        argv[i] = NULL;
    }
    double* times = calloc((size_t)(count * runs), sizeof *times);
    double* peaks = calloc((size_t)(count * runs), sizeof *peaks);
    for (int round = 0; round < runs; ++round) {
        for (int k = 0; k < count; ++k) {
            const int c = round % 2 ? count - 1 - k : k;
            struct timespec start, end;
            clock_gettime(CLOCK_MONOTONIC, &start);
            const pid_t child = fork();
            if (child == 0) {
                const int null = open("/dev/null", O_WRONLY);
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
                execvp(commands[c][0], commands[c]);
                _exit(127);
            }
            int status;
            struct rusage usage;
            wait4(child, &status, 0, &usage);
            clock_gettime(CLOCK_MONOTONIC, &end);
            if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
                fprintf(stderr, "%s did not run\n", names[c]);
                return 1;
            }
            times[c * runs + round] = (double)(end.tv_sec - start.tv_sec) * 1e3 + (double)(end.tv_nsec - start.tv_nsec) / 1e6;
            peaks[c * runs + round] = (double)usage.ru_maxrss;
        }
    }
    double first = 0;
    printf("%-28s %10s %12s %12s %8s\n", "command", "time, ms", "peak, MiB", "largest", "× first");
    for (int c = 0; c < count; ++c) {
        double largest = 0;
        for (int r = 0; r < runs; ++r)
            largest = peaks[c * runs + r] > largest ? peaks[c * runs + r] : largest;
        const double time = Median(times + c * runs, runs);
        const double peak = Median(peaks + c * runs, runs);
        if (c == 0)
            first = time;
        printf("%-28s %10.3f %12.2f %12.2f %8.2f\n", names[c], time, peak / 1024, largest / 1024, time / first);
    }
    return 0;
}
