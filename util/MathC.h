#pragma once

class MathC
{
public:
    // A uniformly distributed whole number from low to up, both included.
    static int random(int up, int low);
};
