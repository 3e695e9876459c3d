/* Runs a program with its output thrown away and prints what the kernel counted for it alone: user and
   system CPU time and wall time in microseconds, peak resident memory in kilobytes, and its exit code.
   A child's peak memory starts from that of the process it was started from, so process_bench starts
   its children through this small program rather than from its own, bigger, process. */
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long microseconds(struct timeval t) {
    return t.tv_sec * 1000000L + t.tv_usec;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: child_usage PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) {
        return 2;
    }
    struct timespec end;
    clock_gettime(CLOCK_MONOTONIC, &end);
    const long wall = (end.tv_sec - start.tv_sec) * 1000000L + (end.tv_nsec - start.tv_nsec) / 1000;
    printf("%ld %ld %ld %ld %d\n", microseconds(usage.ru_utime), microseconds(usage.ru_stime), wall,
           usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}
