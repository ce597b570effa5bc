#pragma once

#include "core/Model.h"
#include "core/Text.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// What a figure of a reply stands for, which decides whether it may be below zero and where it may go.
namespace figure_kind {
/// Money that a reply pays, sets or asks: the wallet and `Payment` take it. Never below zero.
struct Money {};
/// Any other figure that cannot be below zero: a level, experience, a count, entries, points, a rank, a percent.
struct Count {};
/// A figure whose field gives a meaning of its own to a value below zero, such as "no limit".
struct Signed {};
/// A count that is 1 or more wherever it is given: the player's level, which has no level 0, or an experience target,
/// which divides.
struct Positive {};
} // namespace figure_kind

/// A figure that a reply gives the player, read at the width of its field. A member that is present and no number of
/// that width (text that is no number, another type, too large, a fraction where a whole one is asked, infinite, below
/// zero where none can be, or 0 where none can be) leaves it spoilt, and so does one given as null; a spoilt figure
/// spoils whatever it is part of: a sum, a product, a list. It is a number only when asked (`Number`), so that each
/// place that shows, sums or compares one has to say what a spoilt one does. Dollars come as a float.
template <class Figure, class Kind>
    requires std::integral<Figure> || std::floating_point<Figure>
class ReplyFigure {
public:
    constexpr ReplyFigure() = default;
    constexpr ReplyFigure(Figure value)
        : m_value(Fits(value) ? value : Figure{}), m_given(true), m_spoilt(!Fits(value)) {}

    /// The same figure at another width, or of another kind where asked for by name; spoilt where this one cannot hold
    /// it.
    template <class Other, class OtherKind>
        requires std::integral<Figure> && std::integral<Other>
    constexpr explicit(!std::is_same_v<Kind, OtherKind>) ReplyFigure(const ReplyFigure<Other, OtherKind>& other)
        : ReplyFigure(other.m_spoilt || !std::in_range<Figure>(other.m_value) ? Unreadable()
                      : other.m_given ? ReplyFigure(static_cast<Figure>(other.m_value))
                                      : ReplyFigure()) {}

    /// What a reply gives in place of a figure that cannot be read.
    static constexpr ReplyFigure Unreadable() {
        ReplyFigure figure;
        figure.m_given = figure.m_spoilt = true;
        return figure;
    }

    /// The figure, or none when the reply spoilt it: the caller decides what a spoilt one does. Absent, it is the
    /// default.
    constexpr std::optional<Figure> Number() const { return m_spoilt ? std::nullopt : std::optional(m_value); }
    /// The figure when the reply gave one that can be read: none when it left it out or spoilt it.
    constexpr std::optional<Figure> Known() const { return m_given ? Number() : std::nullopt; }
    /// Whether the reply carried it, readable or not.
    constexpr bool Given() const { return m_given; }
    constexpr bool Spoilt() const { return m_spoilt; }

    bool ReadJson(const Json& json) {
        // Text reads by the rule of a number, so that "250000.00" is as whole as 250000.0, and "150.9" is a fraction.
        if constexpr (std::integral<Figure>) {
            Figure whole{};
            if (json.is_string() && !model_detail::ReadScalar(json, whole))
                if (const std::optional<double> number = Text::Parse<double>(json.get<std::string>()))
                    return ReadJson(Json(*number));
        }
        Figure value{};
        m_spoilt = !model_detail::ReadScalar(json, value) || !Fits(value) || IsFraction(json);
        m_value = m_spoilt ? Figure{} : value;
        m_given = true;
        // Read either way, so that a spoilt figure is kept where an optional one would be dropped as absent.
        return true;
    }

    // Written back as text that is no number, so that it is read back spoilt and never as 0.
    Json WriteJson() const { return m_spoilt ? Json(unreadableText) : model_detail::WriteScalar(m_value); }

private:
    static constexpr const char* unreadableText = "unreadable";

    // A float past its range reads as infinite, which is no figure either.
    static constexpr bool Fits(Figure value) {
        if (!std::isfinite(static_cast<double>(value))) return false;
        if constexpr (std::is_same_v<Kind, figure_kind::Positive>) return value > Figure{};
        return std::is_same_v<Kind, figure_kind::Signed> || value >= Figure{};
    }

    // One rule for a fraction where a whole figure is asked, whether it comes as a number or as text: it is spoilt, not
    // rounded, since a price or a count cut short is a different figure.
    static bool IsFraction(const Json& json) {
        if constexpr (std::integral<Figure>) {
            if (json.is_number_float()) {
                const double number = json.get<double>();
                return std::nearbyint(number) != number;
            }
        }
        return false;
    }

    template <class Other, class OtherKind>
        requires std::integral<Other> || std::floating_point<Other>
    friend class ReplyFigure;

    Figure m_value{};
    bool m_given = false;
    bool m_spoilt = false;
};

/// A sum of money that a reply pays, sets or asks.
template <class Figure>
using Amount = ReplyFigure<Figure, figure_kind::Money>;
/// A figure of a reply that is no money and cannot be below zero.
template <class Figure>
using Count = ReplyFigure<Figure, figure_kind::Count>;
/// A figure of a reply that is 1 or more: the player's level, or an experience target.
template <class Figure>
using PositiveCount = ReplyFigure<Figure, figure_kind::Positive>;
/// A figure of a reply that may be below zero, where its field says what that means.
template <class Figure>
using SignedFigure = ReplyFigure<Figure, figure_kind::Signed>;

/// The amount as a balance that a counter of type `Counter` is set to: none when the reply left it out or spoilt it, or
/// when it is past the counter, for a balance that cannot be read leaves the counter as it is.
template <std::integral Counter, std::integral Figure, class Kind>
constexpr std::optional<Counter> BalanceOf(const ReplyFigure<Figure, Kind>& figure) {
    const std::optional<Figure> number = figure.Known();
    if (!number || *number < 0 || !std::in_range<Counter>(*number)) return std::nullopt;
    return static_cast<Counter>(*number);
}

/// Both figures in one: spoilt where either is, or where the two pass the width together.
template <class Figure, class Kind>
constexpr ReplyFigure<Figure, Kind> Together(const ReplyFigure<Figure, Kind>& one,
                                             const ReplyFigure<Figure, Kind>& other) {
    using Result = ReplyFigure<Figure, Kind>;
    Figure sum{};
    const std::optional<Figure> first = one.Number(), second = other.Number();
    if (!first || !second) return Result::Unreadable();
    if constexpr (std::integral<Figure>) {
        if (__builtin_add_overflow(*first, *second, &sum)) return Result::Unreadable();
    } else {
        sum = *first + *second;
    }
    return one.Given() || other.Given() ? Result(sum) : Result();
}

/// One figure so many times, as a bet times its cards or a prize times its winners: spoilt where either is, or where
/// the product passes the width.
template <class Figure, class Kind, class Times>
    requires std::integral<Times> || std::floating_point<Times>
constexpr ReplyFigure<Figure, Kind> Multiplied(const ReplyFigure<Figure, Kind>& figure, Times times) {
    using Result = ReplyFigure<Figure, Kind>;
    const std::optional<Figure> number = figure.Number();
    if (!number) return Result::Unreadable();
    if constexpr (std::integral<Figure> && std::integral<Times>) {
        Figure product{};
        if (!std::in_range<Figure>(times) || __builtin_mul_overflow(*number, static_cast<Figure>(times), &product))
            return Result::Unreadable();
        return figure.Given() ? Result(product) : Result();
    } else {
        const double product = static_cast<double>(*number) * static_cast<double>(times);
        if constexpr (std::integral<Figure>) {
            if (!(product >= static_cast<double>(std::numeric_limits<Figure>::min()) &&
                  product < static_cast<double>(std::numeric_limits<Figure>::max())))
                return Result::Unreadable();
        }
        return figure.Given() ? Result(static_cast<Figure>(product)) : Result();
    }
}

/// The figures of a list, or none when one of them is spoilt: a list with one spoilt member is spoilt whole.
template <class Figure, class Kind>
std::optional<std::vector<Figure>> NumbersOf(const std::vector<ReplyFigure<Figure, Kind>>& figures) {
    std::vector<Figure> numbers;
    numbers.reserve(figures.size());
    for (const ReplyFigure<Figure, Kind>& figure : figures) {
        const std::optional<Figure> number = figure.Number();
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

/// The largest of a list, spoilt where one of them is; not given for an empty list.
template <class Figure, class Kind>
ReplyFigure<Figure, Kind> LargestOf(const std::vector<ReplyFigure<Figure, Kind>>& figures) {
    ReplyFigure<Figure, Kind> largest;
    for (const ReplyFigure<Figure, Kind>& figure : figures) {
        const std::optional<Figure> number = figure.Number();
        if (!number) return ReplyFigure<Figure, Kind>::Unreadable();
        if (!largest.Given() || *number > *largest.Number()) largest = figure;
    }
    return largest;
}

/// For a log line, which names a spoilt figure where a screen would show nothing of it.
template <class Figure, class Kind>
std::string ForLog(const ReplyFigure<Figure, Kind>& figure) {
    const std::optional<Figure> number = figure.Number();
    return number ? std::to_string(*number) : "an unreadable amount";
}
