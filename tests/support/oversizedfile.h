#ifndef DORL_TESTS_OVERSIZEDFILE_H
#define DORL_TESTS_OVERSIZEDFILE_H

#include <QString>

// Runs the current row of a test function again in a child process of this
// test executable, in which no allocation beyond a limit succeeds, as when
// memory runs out, and hands it a sparse file far larger than that limit.
// The limit is RLIMIT_AS, or under AddressSanitizer, which reserves more
// address space than such a limit leaves, its allocator's options. So reading
// the file whole fails at once and for certain, whatever the machine's
// memory, and a failure that ends a process ends the child alone.
//
// The test function asks isChild() which side it runs on: the parent calls
// runInChild() and returns; the child does the test's work on path().
namespace OversizedFile {

bool isChild();
// In the child: the parent's file.
QString path();
// In the parent: makes the file in the working folder, runs the child on it
// and fails the row with the end of what the child printed unless the child
// passed it; skips the row where the file system cannot hold the file.
void runInChild();

} // namespace OversizedFile

#endif
