/* log's default version is GLIBC_2.29; linked with GlibcBaseline.c and
   --wrap, the old one. */
#include <math.h>
#include <stdlib.h>

int main(int count, char** arguments) { return count > 1 && log(atof(arguments[1])) > 1; }
