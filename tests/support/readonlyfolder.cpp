/*
 * Makes a folder unwritable for as long as a ReadOnlyFolder lives. The constructor clears the
 * folder's write bits and drops CAP_DAC_OVERRIDE from the thread's effective capability set; the
 * destructor restores both. Capabilities are read and written with raw capget and capset calls.
 */
#include "support/readonlyfolder.h"

#include <QFile>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QFileDevice::Permissions writeBits = QFileDevice::WriteOwner | QFileDevice::WriteUser
                                           | QFileDevice::WriteGroup | QFileDevice::WriteOther;
// CAP_DAC_OVERRIDE has a number below 32, so its bit lies in the first element, data[0].
const quint32 overrideBit = 1u << CAP_DAC_OVERRIDE;

// The calling thread's capability sets; one call of the kernel's own
// interface, as the C library has no wrapper.
bool readCapabilities(__user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

void setOverride(bool effective)
{
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3];
    if (!readCapabilities(data))
        return;
    // Only the effective set changes; the permitted set keeps the bit, so the destructor can raise
    // it again.
    data[0].effective =
        effective ? data[0].effective | overrideBit : data[0].effective & ~overrideBit;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // The result is ignored: for a process that lacks the capability, nothing changes.
    syscall(SYS_capset, &header, data);
}

bool overrideIsEffective()
{
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3];
    return readCapabilities(data) && (data[0].effective & overrideBit);
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString &path)
    : path(path), previous(QFile::permissions(path)), overrideWasEffective(overrideIsEffective())
{
    QFile::setPermissions(path, previous & ~writeBits);
    setOverride(false);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    setOverride(overrideWasEffective);
    QFile::setPermissions(path, previous);
}
