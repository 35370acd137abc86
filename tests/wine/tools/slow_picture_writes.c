/* Preloaded (LD_PRELOAD) into the setup program's Wine process: every write() of one picture
   file's size sleeps 50 ms after it, so that a kill lands between a picture's bytes and its move
   into place, the window a whole-file write must survive. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <unistd.h>

enum { kPictureFileSize = 131328 };

ssize_t write(int fd, const void* data, size_t count) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real) real = (ssize_t (*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    const ssize_t written = real(fd, data, count);
    if (count == kPictureFileSize) usleep(50000);
    return written;
}
