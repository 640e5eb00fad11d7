// Every text operation of the catalog on any text and arguments.
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "text/text_operations.h"

using namespace lumivex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput in(data, size);
    const auto operations = TextOperations();
    const TextOperation& op = operations[in.Byte() % operations.size()];
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < op.argument_count; ++i) arguments.emplace_back(in.Field(8));
    op.run(in.Rest(), arguments);
    return 0;
}
