// Writes the generated base of N profiles that the benchmarks use, for measuring whole runs of
// the programs on it (e.g. `/usr/bin/time -v vantrel --grab x.png FILE`):
//   vantrel-bench-write-base N FILE.VTX [NAMES.txt]
// NAMES.txt gets the base's names in UTF-8, one a line in the base's order, e.g. for sort(1).
#include "GeneratedBase.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || std::atoi(argv[1]) < 0) {
        std::fprintf(stderr, "usage: vantrel-bench-write-base N FILE.VTX [NAMES.txt]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[2]);
    vantrel::bench::writeGeneratedBase(path, std::atoi(argv[1]));
    if (argc == 4)
        vantrel::bench::writeNamesOf(path, QString::fromLocal8Bit(argv[3]));
    return 0;
}
