#pragma once

#include <cstddef>

// Bytes requested from the global operator new since the program started (this test program
// replaces it), to show that reading a huge input does not take memory of its size.
std::size_t allocatedBytes();
