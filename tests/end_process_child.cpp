// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A process that ends through endProcess, after losing a few blocks when asked to ("leak").
#include "cli/program_start.h"

#include <cstdlib>
#include <cstring>

namespace {
[[gnu::noinline]] void leak()
{
    for (int k = 0; k < 16; ++k) {
        void *volatile block = std::malloc(100);
        (void)block;
    }
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "leak") == 0)
        leak();
    quivrel::endProcess(0);
}
