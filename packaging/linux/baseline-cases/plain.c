/* Within the baseline: libc at an old version. */
#include <stdio.h>

int main(void) { return puts("plain") < 0; }
