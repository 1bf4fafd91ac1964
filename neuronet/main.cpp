// neuronet: trains the 2-4-4-2-1 network, seeded with the calendar time in seconds.
#include <cstdint>
#include <ctime>
#include <iostream>

#include "run.hpp"

int main() { return neuronet::run(std::cout, static_cast<std::uint32_t>(std::time(nullptr))); }
