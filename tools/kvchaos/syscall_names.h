// syscall_names.h -- the name of a system call, for messages: "write",
// "ftruncate".  x86_64 knows every call; other architectures the common
// ones.  A call it does not know reads "system call N".
#pragma once

#include <cstdint>
#include <string>

std::string syscall_name(uint64_t nr);
