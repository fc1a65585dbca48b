#pragma once

#include "rules.h"

namespace kirra {

// The settings the engine reads at the moment of use. The settings layer implements it; the
// engine never sees the settings record itself.
class EngineOptions {
public:
    virtual ~EngineOptions() = default;
    virtual Rules rules() const = 0;
    virtual bool flyCards() const = 0;
    // A network client takes the server's rules with every deal; they replace its own.
    virtual void adoptRules(const Rules& rules) = 0;
};

// Options held in memory, for tools and tests.
class FixedOptions : public EngineOptions {
public:
    explicit FixedOptions(Rules rules = {}, bool flyCards = false) : rules_(rules), fly_(flyCards) {}
    Rules rules() const override { return rules_; }
    bool flyCards() const override { return fly_; }
    void adoptRules(const Rules& rules) override { rules_ = rules; }
    void setFlyCards(bool on) { fly_ = on; }

private:
    Rules rules_;
    bool fly_;
};

}  // namespace kirra
