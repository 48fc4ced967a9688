/* Starts a program and prints the milliseconds until its first window is
 * mapped on the display: the time a user waits to see it. The watch on the
 * root window is in place before the program starts, so no map is missed;
 * the program is ended (SIGTERM, then SIGKILL) once its window shows.
 *
 *   first_map PROGRAM [ARG...]
 */
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void End(pid_t child) {
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, NULL, WNOHANG) == child) return;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: first_map PROGRAM [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "first_map: cannot open display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const double start = Now();
    pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        perror("first_map: exec");
        _exit(127);
    }
    if (child < 0) {
        perror("first_map: fork");
        return 1;
    }
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == MapNotify) {
                printf("%.1f\n", Now() - start);
                End(child);
                return 0;
            }
        }
        if (waitpid(child, NULL, WNOHANG) == child) {
            fprintf(stderr, "first_map: %s ended without showing a window\n", argv[1]);
            return 1;
        }
        if (Now() - start > 20000) {
            fprintf(stderr, "first_map: no window within 20 s\n");
            End(child);
            return 1;
        }
        fd_set in;
        FD_ZERO(&in);
        FD_SET(fd, &in);
        struct timeval wait = {0, 10000};
        select(fd + 1, &in, NULL, NULL, &wait);
    }
}
