// Writes the fuzzer's seed corpus from the number syntax tables: every text
// alone, and every text as the odds and as the probability of a dialog.
//   write_seeds DIRECTORY
#include <cstdio>
#include <fstream>
#include <string>

#include "number_texts.h"

namespace {

int written = 0;

void writeSeed(const std::string& directory, const std::string& content) {
    std::ofstream(directory + "/seed-" + std::to_string(written++), std::ios::binary) << content;
}

void writeSeeds(const std::string& directory, const std::string& text) {
    using namespace std::string_literals;
    writeSeed(directory, text);
    writeSeed(directory, "A\0"s + text + "\0" "0.5"s);
    writeSeed(directory, "A\0" "2\0"s + text);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_seeds DIRECTORY\n");
        return 2;
    }
    for (const auto& number : numbertexts::kNumbers)
        writeSeeds(argv[1], number.text);
    for (const char* text : numbertexts::kNotNumbers)
        writeSeeds(argv[1], text);
    return 0;
}
