// Fuzz target: the game's command line. The input is the argument list, one argument per line
// (argv[0] is added). Parsing either fills the options or answers an exit status; it never
// crashes or throws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/CommandLine.h"

using namespace quillmere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::vector<std::string> args{"quillmere"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            args.push_back(current);
            current.clear();
        } else if (c != '\0') {
            current += c;
        }
    }
    if (!current.empty()) args.push_back(current);
    if (args.size() > 64) return -1;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    CommandLine cmd;
    (void)ParseCommandLine(static_cast<int>(args.size()), argv.data(), cmd);
    return 0;
}
