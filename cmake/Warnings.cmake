# One warning level for both compilers; the code builds cleanly under it.
add_library(lumivex_warnings INTERFACE)
target_compile_options(lumivex_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
