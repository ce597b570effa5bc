#pragma once

class Haptics {
public:
    virtual ~Haptics() = default;

    /// The lightest tick that the device has.
    virtual void Selection() = 0;
    virtual void MediumImpact() = 0;
    virtual void HeavyImpact() = 0;
};
