// Feeds libFuzzer's inputs to everything that reads a file. See scripts/fuzz.sh.

#include <QCoreApplication>

#include "fuzz/read_as_any_file.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static char name[] = "fuzzer";
    static char* argv[] = {name};
    static int argc = 1;
    static const QCoreApplication application(argc, argv);
    static quillon::FileReaders readers(QUILLON_DATA_DIR);

    readers.Read_as_any_file(QByteArray(data, static_cast<qsizetype>(size)));
    return 0;
}
