#pragma once

#include "core/Amount.h"
#include "core/Model.h"

#include <string>

/// A price as a catalogue gives it, as text ("4.99", "2000000") or as a number, read once as a figure by the rule of
/// every figure of a reply: in dollars for what a store sells, and as a whole number of coins or diamonds for what they
/// buy, where a fraction is spoilt rather than cut short. A price that is absent, or no such figure, is spoilt, and its
/// product is not sold. It is written back as it came.
class CataloguePrice {
public:
    CataloguePrice() = default;
    /// A price of the app's own catalogue.
    CataloguePrice(const char* text) { ReadJson(Json(text)); }
    CataloguePrice(const std::string& text) { ReadJson(Json(text)); }

    /// Kept at the precision it came in, but spoilt past what a float holds, as no price of a store is.
    Amount<double> Dollars() const {
        return m_dollars.Given() && !m_floatDollars.Spoilt() ? m_dollars : Amount<double>::Unreadable();
    }
    Amount<int64_t> Whole() const { return m_whole.Given() ? m_whole : Amount<int64_t>::Unreadable(); }
    /// As it came, as a store shows a price in dollars: worth showing only where `Dollars` can be read.
    std::string DollarText() const { return Dollars().Spoilt() ? std::string() : FromJson<std::string>(m_wire); }

    bool ReadJson(const Json& json) {
        m_wire = json;
        m_dollars.ReadJson(json);
        m_floatDollars.ReadJson(json);
        m_whole.ReadJson(json);
        return true;
    }
    Json WriteJson() const { return m_wire; }

private:
    Json m_wire;
    Amount<double> m_dollars;
    Amount<float> m_floatDollars;
    Amount<int64_t> m_whole;
};
