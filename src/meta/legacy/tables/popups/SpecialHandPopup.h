#pragma once

#include "shell/bases/BaseSpecialPopup.h"

/// Announces a special hand of a table game. All share one template, and differ only in what they show.
template <class T>
class SpecialHandPopup : public BaseSpecialPopup<T> {
public:
    static constexpr const char* templateName = "SpecialHandPopup";

private:
    void OnCreate() override {
        const Node& node = this->GetNode();
        node.Set("headline", std::string(T::hand.headline));
        node.Set("hand", std::string(T::hand.cards));
        node.Set("dice", std::string(T::hand.dice));
        node.Set("balls", T::hand.balls);
        node.Set("picture", std::string(T::hand.picture));
    }

    Button closeButton{this, "closeButton", [this] { this->Close(); }};
};

/// What a popup shows: cards such as "10H QS", two dice such as "44", a number of balls, or a picture.
struct SpecialHand {
    const char* headline;
    const char* cards = "";
    const char* dice = "";
    int balls = 0;
    const char* picture = "";
};

#define SPECIAL_HAND(Name, ...)                                                                                        \
    struct Name : SpecialHandPopup<Name> {                                                                             \
        static constexpr SpecialHand hand{__VA_ARGS__};                                                                \
    };
