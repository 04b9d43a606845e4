/*
 * Supplies random fractions in [0, 1) from a 64-bit Mersenne Twister. The generator is reached
 * through a Seam, so a test can put fixed values in its place.
 */
#include "platform/system/Random.h"

#include "platform/system/Seam.h"

#include <chrono>
#include <cmath>
#include <random>

namespace corvane::platform {

double SystemRandom::fraction()
{
    static std::mt19937_64 engine(
        static_cast<std::mt19937_64::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    const double r = std::generate_canonical<double, 53>(engine);
    // nextafter gives the largest double below 1, so the upper bound stays open.
    return r < 1.0 ? r : std::nextafter(1.0, 0.0); // some library versions can return 1

}

Random& random()
{
    return Seam<Random, SystemRandom>::get();
}

void setRandom(Random* replacement)
{
    Seam<Random, SystemRandom>::set(replacement);
}

} // namespace corvane::platform
