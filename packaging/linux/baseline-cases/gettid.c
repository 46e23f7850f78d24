/* gettid came with glibc 2.30. */
#define _GNU_SOURCE
#include <unistd.h>

int main(void) { return gettid() == 0; }
