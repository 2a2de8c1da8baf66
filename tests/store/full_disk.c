/* A full disk for one folder, loaded with LD_PRELOAD: once the budget set by
 * plumtuck_full_disk_set() is spent, a write that would make a file under the
 * folder longer fails with ENOSPC, as on a real full disk; writes over bytes
 * a file already has still succeed. A budget below zero means no limit. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static char g_folder[PATH_MAX];
static long long g_budget = -1;

void plumtuck_full_disk_set(const char* folder, long long budget) {
  snprintf(g_folder, sizeof g_folder, "%s", folder ? folder : "");
  g_budget = budget;
}

static int under_folder(int fd) {
  if (!g_folder[0]) return 0;
  char link[64], target[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, target, sizeof target - 1);
  if (n <= 0) return 0;
  target[n] = '\0';
  const size_t len = strlen(g_folder);
  return strncmp(target, g_folder, len) == 0 && (target[len] == '/' || target[len] == '\0');
}

/* 0 when the file may grow to `end` bytes; -1 (errno ENOSPC) when the disk is full. */
static int take_to(int fd, long long end) {
  if (g_budget < 0 || !under_folder(fd)) return 0;
  struct stat st;
  if (fstat(fd, &st) != 0) return 0;
  const long long grow = end - (long long)st.st_size;
  if (grow <= 0) return 0;
  if (grow > g_budget) {
    errno = ENOSPC;
    return -1;
  }
  g_budget -= grow;
  return 0;
}

static int take(int fd, off_t offset, size_t count) {
  return count == 0 ? 0 : take_to(fd, (long long)offset + (long long)count);
}

typedef ssize_t (*pwrite_fn)(int, const void*, size_t, off_t);
typedef ssize_t (*write_fn)(int, const void*, size_t);
typedef ssize_t (*writev_fn)(int, const struct iovec*, int);
typedef int (*ftruncate_fn)(int, off_t);

/* The next definition of `name` (libc's, or a sanitizer's wrapper of it). */
#define REAL(name, type)     \
  static type real = 0;      \
  if (!real) real = (type)dlsym(RTLD_NEXT, name)

ssize_t pwrite64(int fd, const void* buf, size_t count, off_t offset) {
  REAL("pwrite64", pwrite_fn);
  if (take(fd, offset, count)) return -1;
  return real(fd, buf, count, offset);
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) {
  REAL("pwrite", pwrite_fn);
  if (take(fd, offset, count)) return -1;
  return real(fd, buf, count, offset);
}

ssize_t write(int fd, const void* buf, size_t count) {
  REAL("write", write_fn);
  const off_t at = lseek(fd, 0, SEEK_CUR);
  if (at >= 0 && take(fd, at, count)) return -1;
  return real(fd, buf, count);
}

ssize_t writev(int fd, const struct iovec* iov, int n) {
  REAL("writev", writev_fn);
  size_t count = 0;
  for (int i = 0; i < n; ++i) count += iov[i].iov_len;
  const off_t at = lseek(fd, 0, SEEK_CUR);
  if (at >= 0 && take(fd, at, count)) return -1;
  return real(fd, iov, n);
}

int ftruncate(int fd, off_t length) {
  REAL("ftruncate", ftruncate_fn);
  if (take_to(fd, length)) return -1;
  return real(fd, length);
}
