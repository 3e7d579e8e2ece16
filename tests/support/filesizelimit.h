#ifndef DORL_TESTS_FILESIZELIMIT_H
#define DORL_TESTS_FILESIZELIMIT_H

#include <sys/resource.h>

// While it lives, every write that takes a file past `bytes` fails as on a
// full disk ("File too large"), without the signal that would end the test.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit previous;
    void (*previousHandler)(int);
};

#endif
