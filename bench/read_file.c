/* The floor for a whole run of a command-line tool: a C program that only reads its files, like
   "cat FILE... > /dev/null". process_bench compares kuzbrik-cli's start-up and run against it. */
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    char buffer[65536];
    for (int i = 1; i < argc; ++i) {
        int fd = open(argv[i], O_RDONLY);
        if (fd < 0) {
            return 1;
        }
        while (read(fd, buffer, sizeof buffer) > 0) {
        }
        close(fd);
    }
    return 0;
}
