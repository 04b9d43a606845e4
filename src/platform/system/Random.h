#pragma once

namespace corvane::platform {

// Source of random fractions 0 <= r < 1.
class Random {
public:
    virtual ~Random() = default;
    virtual double fraction() = 0;
};

// Seeded once from the clock, on first use.
class SystemRandom : public Random {
public:
    double fraction() override;
};

Random& random();
void setRandom(Random* replacement); // nullptr: back to the real one

} // namespace corvane::platform
