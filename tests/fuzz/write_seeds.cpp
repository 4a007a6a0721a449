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
    const std::string nul(1, '\0'); // separates name, odds and probability
    writeSeed(directory, text);
    writeSeed(directory, "A" + nul + text + nul + "0.5");
    writeSeed(directory, "A" + nul + "2" + nul + text);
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
