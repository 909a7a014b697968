// Feeds libFuzzer's inputs to everything that reads a file. See scripts/fuzz.sh.

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <deque>

#include "app/settings.h"
#include "core/error.h"
#include "store/memory_card.h"

namespace quillon {

/// Takes the same bytes for a configuration file, a card file and "setup.cfg". A reader may
/// refuse them with an Error; anything else that it throws is a fault.
class FileReaders {
public:
    explicit FileReaders(const QString& data_dir) {
        for (const char* designation : {"Q420", "Y480", "Q740", "TW420A", "BZ630"}) {
            const Model& model = Model_named(designation);
            configurations_.emplace_back(
                model, Read_model_database(data_dir + '/' + model.Database_file(), model));
        }
    }

    void Read_as_any_file(const QByteArray& bytes) {
        QFile card(directory_.filePath("card.cfg"));
        if (!card.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || card.write(bytes) < 0)
            throw std::logic_error("the scratch file cannot be written");

        for (Configuration& configuration : configurations_) {
            Try_to_load(configuration, [&] { return bytes; });
            if (Takes_memory_card(configuration.model())) {
                Try_to_load(configuration, [&] {
                    return configuration.File_bytes_from_image(
                        Read_memory_card(configuration.model(), card.fileName()));
                });
            }
        }

        // Hashing a password in the clear is slow by design, and would take all the time, so
        // the password, quoted or not, is always taken for a hash.
        const qsizetype quote = bytes.startsWith('"') ? 1 : 0;
        const QByteArray line = bytes.left(quote) + "pbkdf2-sha256$" + bytes.mid(quote);
        if (const int port = Parse_settings(line).comm_port; port < 1 || port > 256)
            throw std::logic_error("an impossible port was accepted");
    }

private:
    // What is refused must change nothing; what is loaded must save, and load again the same.
    static void Try_to_load(Configuration& configuration, const std::function<QByteArray()>& file) {
        QByteArray expected = configuration.File_bytes();
        bool loaded = false;
        try {
            configuration.Load_file_bytes(file());
            loaded = true;
        } catch (const Error&) {
            // Refused.
        }
        if (loaded) {
            expected = configuration.File_bytes();
            configuration.Load_file_bytes(expected);
        }
        if (configuration.File_bytes() != expected)
            throw std::logic_error("a value was lost or changed");
    }

    QTemporaryDir directory_;
    std::deque<Configuration> configurations_;
};

}  // namespace quillon

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static char name[] = "fuzzer";
    static char* argv[] = {name};
    static int argc = 1;
    static const QCoreApplication application(argc, argv);
    static quillon::FileReaders readers(QUILLON_DATA_DIR);

    readers.Read_as_any_file(QByteArray(data, static_cast<qsizetype>(size)));
    return 0;
}
