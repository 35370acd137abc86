/* Preloaded (LD_PRELOAD) into the setup program's Wine process: every write() of one picture
   file's size sleeps after it, 50 ms or SLOW_PICTURE_WRITE_MS, so that a kill lands between a
   picture's bytes and its move into place, the window a whole-file write must survive, and so
   that a dialog's run lasts as long as on a slow or network drive. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

enum { kPictureFileSize = 131328, kDefaultSleepMs = 50 };

static useconds_t SleepAfterPicture(void) {
    static long ms = -1;
    if (ms < 0) {
        const char* given = getenv("SLOW_PICTURE_WRITE_MS");
        ms = given ? strtol(given, NULL, 10) : kDefaultSleepMs;
        if (ms < 0 || ms > 10000) ms = kDefaultSleepMs;
    }
    return (useconds_t)(ms * 1000);
}

ssize_t write(int fd, const void* data, size_t count) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real) real = (ssize_t (*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    const ssize_t written = real(fd, data, count);
    if (count == kPictureFileSize) usleep(SleepAfterPicture());
    return written;
}
