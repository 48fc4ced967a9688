// kelvora-sim's command line from outside bytes: the input split at its zero
// bytes into the arguments. A command line it takes must be one the batch
// run can follow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "batch/sim_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"kelvora-sim"};
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += (char)data[i];
        }
    }
    if (!word.empty()) words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    SimOptions options;
    std::string error;
    if (!ParseSimOptions((int)argv.size(), argv.data(), &options, &error)) {
        if (error.empty()) std::abort();   // a refusal always says why
        return 0;
    }
    if (options.frames < 0 || options.every < 1 || options.cleanEvery < 0) std::abort();
    for (const FeedPlan& f : options.feeds)
        if (f.mix < 0 || f.mix > 99 || f.count < 1 || f.every < 1) std::abort();
    return 0;
}
