/* Time from the program's launch to its start window on the screen.
 *
 * Starts the program on the X display DISPLAY names and waits for the first
 * window it maps there (the start window, with or without a window
 * manager); prints the milliseconds from the launch to the server's map,
 * then ends the program. Run once per launch, so that every launch starts
 * a fresh process as the installer's does:
 *
 *   cc -O2 -o build/launch_to_start_window bench/launch_to_start_window.c -lxcb
 *   DISPLAY=:N QT_QPA_PLATFORM=xcb build/launch_to_start_window build/korvo
 *
 * The program restarts itself once with large pages for its heap; with the
 * user's GLIBC_TUNABLES=glibc.malloc.hugetlb=0 it does not, and with
 * glibc.malloc.hugetlb=1 already set it runs on large pages without the
 * restart.
 */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* x = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(x)) {
    fprintf(stderr, "no X display\n");
    return 2;
  }
  /* Every window mapped on the root (a top-level window, or the frame a
   * window manager puts around one) is told here. */
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));

  const double start = now_ms();
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int shown = 0;
  xcb_generic_event_t* e;
  while (!shown && (e = xcb_wait_for_event(x)) != NULL) {
    if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) shown = 1;
    free(e);
  }
  const double took = now_ms() - start;
  kill(child, SIGTERM);
  waitpid(child, NULL, 0);
  xcb_disconnect(x);
  if (!shown) return 1;
  printf("%.1f\n", took);
  return 0;
}
