/* The portable program is built against glibc 2.31 but must run on 2.28.
   Three functions it calls have newer default versions there; the linker
   sends every call to them here (--wrap), and these reach versions that
   every glibc since 2.2.5 has. */
#define _GNU_SOURCE
#include <pthread.h>
#include <time.h>

/* log and pow: 2.29 gave them new versions without the old error-handling
   wrapper; the results are the same. */
double heat_log_2_2_5(double x);
double heat_pow_2_2_5(double x, double y);
__asm__(".symver heat_log_2_2_5,log@GLIBC_2.2.5");
__asm__(".symver heat_pow_2_2_5,pow@GLIBC_2.2.5");

double __wrap_log(double x);
double __wrap_pow(double x, double y);
int __wrap_pthread_cond_clockwait(pthread_cond_t* condition, pthread_mutex_t* mutex,
                                  clockid_t clock, const struct timespec* deadline);

double __wrap_log(double x) { return heat_log_2_2_5(x); }

double __wrap_pow(double x, double y) { return heat_pow_2_2_5(x, y); }

enum { kNanoseconds = 1000000000 };

/* pthread_cond_clockwait (2.30), which GCC 10's std::condition_variable
   uses for waits on the steady clock: the same wait on the realtime clock,
   which a condition made with the default attributes measures, its
   deadline as far from now as the given one. */
int __wrap_pthread_cond_clockwait(pthread_cond_t* condition, pthread_mutex_t* mutex,
                                  clockid_t clock, const struct timespec* deadline) {
    if (clock == CLOCK_REALTIME) return pthread_cond_timedwait(condition, mutex, deadline);
    struct timespec now, realtime;
    if (clock_gettime(clock, &now) != 0 || clock_gettime(CLOCK_REALTIME, &realtime) != 0) {
        return pthread_cond_timedwait(condition, mutex, deadline);
    }
    long long left = (long long)(deadline->tv_sec - now.tv_sec) * kNanoseconds +
                     (deadline->tv_nsec - now.tv_nsec);
    if (left < 0) left = 0;
    long long nanoseconds = realtime.tv_nsec + left % kNanoseconds;
    realtime.tv_sec += (time_t)(left / kNanoseconds + nanoseconds / kNanoseconds);
    realtime.tv_nsec = (long)(nanoseconds % kNanoseconds);
    return pthread_cond_timedwait(condition, mutex, &realtime);
}
