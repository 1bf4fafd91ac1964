// medoids: PAM clustering of the five built-in objects, seeded with the calendar time in seconds.
#include <cstdint>
#include <ctime>
#include <iostream>

#include "run.hpp"

int main() { return medoids::run(std::cout, static_cast<std::uint32_t>(std::time(nullptr))); }
